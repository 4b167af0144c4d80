#include "platform/edit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/form.h"

namespace {

// Click and double-click come from the mouse events themselves: QLineEdit has no signals
// for them.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(QWidget* parent) : QLineEdit(parent) {}

    std::function<void()> released;
    std::function<void()> doubleClicked;
    std::function<bool()> openKey;

protected:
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
    widget->openKey = [this] {
        if (!OnOpenKey) {
            return false;
        }
        Guarded(OnOpenKey);
        return true;
    };
    // Only a person's edit: textChanged would also fire, stale, after a put-back inside it.
    QObject::connect(widget, &QLineEdit::textEdited, widget, [this] {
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
        LineEdit()->setText(value);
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

void TEdit::UpdateQtMaxLength() {
    // Qt's own default (32767) stands for "no limit".
    constexpr int unlimited = 32767;
    const int limit = maxLength_ > 0 ? maxLength_ : unlimited;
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
