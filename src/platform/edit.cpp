#include "platform/edit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>

#include "platform/application.h"
#include "platform/form.h"

// Qt asks its validator about every change a person makes, before the change stands, and takes
// back one it calls Invalid with the caret and the selection it had: the way in for the rule.
class EntryValidator : public QValidator {
public:
    EntryValidator(TEdit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        const std::string proposed = input.toStdString();
        if (edit_.programWrite_ || proposed == edit_.accepted_) {
            return Acceptable;
        }
        const std::optional<std::string> kept = edit_.Judge(proposed);
        if (!kept) {
            edit_.Form().App().Beep();
            return Invalid;
        }
        if (*kept != proposed) {
            const QString cleaned = QString::fromStdString(*kept);
            pos = KeptPosition(input, pos, cleaned);
            input = cleaned;
        }
        edit_.accepted_ = *kept;
        return Acceptable;
    }

private:
    // Where the caret at pos of the proposed text stands among the characters the rule kept;
    // the end when the kept text is not the proposed one with characters dropped.
    static int KeptPosition(const QString& proposed, int pos, const QString& kept) {
        qsizetype j = 0;
        qsizetype atCaret = kept.size();
        for (qsizetype i = 0; i < proposed.size(); ++i) {
            if (i == pos) {
                atCaret = j;
            }
            if (j < kept.size() && proposed.at(i) == kept.at(j)) {
                ++j;
            }
        }
        if (j != kept.size()) {
            return static_cast<int>(kept.size());
        }
        return static_cast<int>(pos >= proposed.size() ? kept.size() : atCaret);
    }

    TEdit& edit_;
};

namespace {

// Click and double-click come from the mouse events themselves: QLineEdit has no signals
// for them.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(QWidget* parent) : QLineEdit(parent) {}

    std::function<void()> released;
    std::function<void()> doubleClicked;
    std::function<bool()> openKey;
    std::function<void()> exited;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (exited) {
            exited();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool open = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_F2) &&
                          (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (open && openKey && openKey()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            released) {
            released();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && doubleClicked) {
            doubleClicked();
        }
    }
};

} // namespace

TEdit::TEdit(TForm& form, const std::string& name, const std::string& text, int left, int top,
             int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new EditWidget(form.ClientArea()), name, left, top, width, height, font) {
    auto* widget = static_cast<EditWidget*>(Widget());
    widget->setText(QString::fromStdString(text));
    widget->setCursorPosition(0);
    accepted_ = text;
    widget->released = [this] {
        if (OnClick) {
            Guarded(OnClick);
        }
    };
    widget->doubleClicked = [this] {
        if (OnDblClick) {
            Guarded(OnDblClick);
        }
    };
    widget->exited = [this] {
        if (OnExit) {
            Guarded(OnExit);
        }
    };
    widget->openKey = [this] {
        if (!OnOpenKey) {
            return false;
        }
        Guarded(OnOpenKey);
        return true;
    };
    // Only a person's edit: textChanged would also fire, stale, after a put-back inside it.
    QObject::connect(widget, &QLineEdit::textEdited, widget, [this] {
        if (entryRule_ && Text() != accepted_) {
            KeepAcceptedText();
            if (Text() == accepted_) {
                return;
            }
        }
        UpdateQtMaxLength();
        if (OnChange) {
            Guarded(OnChange);
        }
    });
    UpdateQtMaxLength();
}

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

std::string TEdit::Text() const {
    return LineEdit()->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (LineEdit()->text() == value) {
        return;
    }
    {
        const QSignalBlocker block(LineEdit());
        // Raise Qt's limit first, or setText would cut a text longer than MaxLength.
        if (LineEdit()->maxLength() < value.size()) {
            LineEdit()->setMaxLength(static_cast<int>(value.size()));
        }
        programWrite_ = true;
        LineEdit()->setText(value);
        programWrite_ = false;
        accepted_ = text;
    }
    UpdateQtMaxLength();
    if (OnChange) {
        OnChange();
    }
}

void TEdit::SetMaxLength(int limit) {
    maxLength_ = std::max(0, limit);
    UpdateQtMaxLength();
}

void TEdit::SetEntryRule(EntryRule rule) {
    entryRule_ = std::move(rule);
    accepted_ = Text();
    if (entryRule_ && LineEdit()->validator() == nullptr) {
        LineEdit()->setValidator(new EntryValidator(*this, LineEdit()));
    }
    UpdateQtMaxLength();
}

std::optional<std::string> TEdit::Judge(const std::string& proposed) const {
    std::optional<std::string> kept = entryRule_ ? entryRule_(proposed) : proposed;
    if (kept && maxLength_ > 0) {
        // A longer text the program wrote may still be edited, as long as it grows no longer.
        const qsizetype limit =
            std::max<qsizetype>(maxLength_, QString::fromStdString(accepted_).size());
        if (QString::fromStdString(*kept).size() > limit) {
            return std::nullopt;
        }
    }
    return kept;
}

void TEdit::KeepAcceptedText() {
    std::optional<std::string> kept = Judge(Text());
    const std::string text = kept ? *kept : accepted_;
    const QSignalBlocker block(LineEdit());
    programWrite_ = true;
    LineEdit()->setText(QString::fromStdString(text));
    programWrite_ = false;
    accepted_ = text;
}

void TEdit::UpdateQtMaxLength() {
    // Qt's own default (32767) stands for "no limit". Under an entry rule the limit counts the
    // kept text, so Qt must not cut what is typed or pasted before the rule sees it.
    constexpr int unlimited = 32767;
    const int limit = maxLength_ > 0 && !entryRule_ ? maxLength_ : unlimited;
    const int wanted = std::max(limit, static_cast<int>(LineEdit()->text().size()));
    if (LineEdit()->maxLength() != wanted) {
        const QSignalBlocker block(LineEdit());
        LineEdit()->setMaxLength(wanted);
    }
}

void TEdit::SetReadOnly(bool readOnly) {
    LineEdit()->setReadOnly(readOnly);
}

void TEdit::SetTabStop(bool tabStop) {
    LineEdit()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TEdit::SelectAll() {
    LineEdit()->selectAll();
}

std::string TEdit::SelectedText() const {
    return LineEdit()->selectedText().toStdString();
}
