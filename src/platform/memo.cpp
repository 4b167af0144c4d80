#include "platform/memo.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextBlock>
#include <QVariant>

#include "platform/form.h"
#include "platform/platform_error.h"

namespace {

constexpr const char* kCoveredProperty = "coveredByPanel";

// Lines are bytes; built-in texts are UTF-8, and a file in some other 8-bit code still shows
// every byte as a character.
QString ToDisplay(const std::string& line) {
    const QByteArray bytes = QByteArray::fromStdString(line);
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter) &&
        !bytes.contains(QByteArrayLiteral("\xEF\xBF\xBD"))) {
        text = QString::fromLatin1(bytes);
    }
    return text;
}

// Shown in front of every control of the form, whenever and in whatever order they were made.
class MemoWidget : public QPlainTextEdit {
public:
    explicit MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {}

    // The panel counts a paragraph it has not drawn yet as one line, however many lines it
    // wraps into, so the scroll range grows while a person pages through the text and the thumb
    // misstates where the shown text lies. Laying every paragraph out at once makes the count
    // exact (a help text is a few kilobytes); switching centring on and off has the panel
    // recompute its range from it.
    void FitScrollRange() {
        if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !isVisible()) {
            return;
        }
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);
        }
        const bool centred = centerOnScroll();
        setCenterOnScroll(!centred);
        setCenterOnScroll(centred);
    }

    // Takes the keyboard focus, remembering where it was the first time while the panel keeps it.
    void TakeFocus() {
        QWidget* focused = window()->focusWidget();
        if (focused != this) {
            focusBefore_ = focused;
        }
        setFocus(Qt::OtherFocusReason);
    }
    void ReturnFocus() {
        if (window()->focusWidget() == this && focusBefore_ != nullptr &&
            focusBefore_->isEnabled() && !focusBefore_->isHidden()) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
        focusBefore_ = nullptr;
    }

protected:
    // A control under the shown panel is out of the person's sight: the Tab keys skip it, and
    // keep the focus on the panel when nothing else is in view.
    bool focusNextPrevChild(bool next) override {
        if (!isVisible()) {
            return QPlainTextEdit::focusNextPrevChild(next);
        }
        for (QWidget* w = Step(this, next); w != nullptr && w != this; w = Step(w, next)) {
            if (w->window() == window() && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) != 0 && !Covers(*w)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }
    void showEvent(QShowEvent* event) override {
        QPlainTextEdit::showEvent(event);
        raise();
        CoverControls();
        FitScrollRange();
    }
    void hideEvent(QHideEvent* event) override {
        UncoverControls();
        QPlainTextEdit::hideEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        FitScrollRange();
    }
    // A covered control's own access key would still press it through Qt's shortcut map.
    // Qt's arrow keys among radio buttons of one group check the next one whatever its focus
    // policy: a button in view moves only among the buttons in view.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button != nullptr && !IsCoveredByPanel(*button) && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                key == Qt::Key_Right) {
                MoveAmongButtonsInView(*button, key);
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::Shortcut &&
            IsCoveredByPanel(*static_cast<QWidget*>(watched))) {
            return true;
        }
        return QPlainTextEdit::eventFilter(watched, event);
    }

private:
    // Once focus is on a control in view, Qt's Tab chain and the arrow keys among radio buttons
    // of a group would still move it onto a control under the panel (and check a radio button
    // there): while the panel is shown, the controls it covers take no focus at all, and a
    // control that held the focus hands it to the panel.
    void CoverControls() {
        QWidget* client = parentWidget();
        if (client == nullptr || !covered_.empty()) {
            return;
        }
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (w == this || isAncestorOf(w) || !Covers(*w)) {
                continue;
            }
            covered_.push_back({w, w->focusPolicy()});
            w->setFocusPolicy(Qt::NoFocus);
            w->setProperty(kCoveredProperty, true);
            w->installEventFilter(this);
        }
        for (QAbstractButton* b : client->findChildren<QAbstractButton*>()) {
            if (!IsCoveredByPanel(*b) && (b->autoExclusive() || b->group() != nullptr)) {
                inView_.push_back(b);
                b->installEventFilter(this);
            }
        }
        QWidget* focused = window()->focusWidget();
        if (focused != nullptr && focused->property(kCoveredProperty).toBool()) {
            TakeFocus();
        }
    }
    void UncoverControls() {
        for (const CoveredControl& c : covered_) {
            if (c.widget != nullptr) {
                c.widget->removeEventFilter(this);
                c.widget->setProperty(kCoveredProperty, QVariant());
                c.widget->setFocusPolicy(c.policy);
            }
        }
        covered_.clear();
        for (const QPointer<QAbstractButton>& b : inView_) {
            if (b != nullptr) {
                b->removeEventFilter(this);
            }
        }
        inView_.clear();
    }

    // As Qt moves among the buttons of a group (the nearest in the key's direction, one in line
    // first; a checked button passes the check on), over the buttons in view only.
    static void MoveAmongButtonsInView(QAbstractButton& from, int key) {
        QList<QAbstractButton*> group;
        if (from.group() != nullptr) {
            group = from.group()->buttons();
        } else if (from.parentWidget() != nullptr) {
            for (QAbstractButton* b : from.parentWidget()->findChildren<QAbstractButton*>()) {
                if (b->autoExclusive() && b->group() == nullptr) {
                    group.push_back(b);
                }
            }
        }
        const QRect target(from.mapToGlobal(QPoint(0, 0)), from.size());
        const QPoint goal = target.center();
        QAbstractButton* candidate = nullptr;
        qint64 best = 0;
        for (QAbstractButton* b : group) {
            if (b == &from || b->window() != from.window() || !b->isEnabled() || b->isHidden() ||
                IsCoveredByPanel(*b)) {
                continue;
            }
            const QRect area(b->mapToGlobal(QPoint(0, 0)), b->size());
            const QPoint p = area.center();
            const qint64 dx = qAbs(p.x() - goal.x());
            const qint64 dy = qAbs(p.y() - goal.y());
            const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
            qint64 score = 0;
            if (vertical && area.x() < target.right() && target.x() < area.right()) {
                score = (dy << 16) + dx;
            } else if (!vertical && area.y() < target.bottom() && target.y() < area.bottom()) {
                score = (dx << 16) + dy;
            } else {
                score = (qint64{1} << 30) + dx * dx + dy * dy;
            }
            const bool ahead = (key == Qt::Key_Up && p.y() < goal.y()) ||
                               (key == Qt::Key_Down && p.y() > goal.y()) ||
                               (key == Qt::Key_Left && p.x() < goal.x()) ||
                               (key == Qt::Key_Right && p.x() > goal.x());
            if (ahead && (candidate == nullptr || score < best)) {
                candidate = b;
                best = score;
            }
        }
        if (candidate == nullptr) {
            return;
        }
        if (from.isCheckable() && from.isChecked() && candidate->isCheckable()) {
            candidate->click();
        }
        candidate->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason
                                                                     : Qt::TabFocusReason);
    }

    static QWidget* Step(QWidget* w, bool next) {
        return next ? w->nextInFocusChain() : w->previousInFocusChain();
    }
    // Whether the panel lies over any part of the widget (a part of the panel itself is not
    // covered by it, nor is anything outside the panel's own parent).
    bool Covers(const QWidget& w) const {
        QWidget* client = parentWidget();
        if (isAncestorOf(&w) || client == nullptr || !client->isAncestorOf(&w)) {
            return false;
        }
        const QRect area(w.mapTo(client, QPoint(0, 0)), w.size());
        return geometry().intersects(area);
    }

    struct CoveredControl {
        QPointer<QWidget> widget;
        Qt::FocusPolicy policy;
    };
    std::vector<CoveredControl> covered_;
    std::vector<QPointer<QAbstractButton>> inView_;
    QPointer<QWidget> focusBefore_;
};

// The panel lays a paragraph out as a whole, in a time that grows with the square of its length
// when it has no space to break at: a help file of one 1 MiB line would hold the window for
// most of a minute. Pieces that end after a space still wrap between words.
constexpr qsizetype kLongestShownLine = TMemo::LongestShownLine;

void AppendShown(QString line, QStringList& shown) {
    while (line.size() > kLongestShownLine) {
        qsizetype cut = line.lastIndexOf(QChar(' '), kLongestShownLine - 1) + 1;
        if (cut <= 0) {
            cut = kLongestShownLine;
            // Never between the two halves of a character outside the basic plane.
            if (line.at(cut - 1).isHighSurrogate()) {
                --cut;
            }
        }
        shown.push_back(line.left(cut));
        line.remove(0, cut);
    }
    shown.push_back(std::move(line));
}

// Closes the file however the read ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::string current;
    bool open = false; // a line has started and not yet ended
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += c;
            open = true;
        }
    }
    if (open) {
        lines.push_back(std::move(current));
    }
    return lines;
}

namespace {

QWidget* StandIn(QWidget* parent) {
    auto* standIn = new QWidget(parent);
    // In the tab order where the panel will be.
    standIn->setFocusPolicy(Qt::StrongFocus);
    standIn->setVisible(false);
    return standIn;
}

} // namespace

TMemo::TMemo(TForm& form, const std::string& name, int left, int top, int width, int height,
             const std::optional<FontSpec>& font)
    : TControl(form, StandIn(form.ClientArea()), name, left, top, width, height, font) {}

void TMemo::MakeTextEdit() {
    if (made_) {
        return;
    }
    made_ = true;
    auto* edit = new MemoWidget(Form().ClientArea());
    edit->setVisible(false);
    edit->setReadOnly(true);
    // Read-only still lets a person select, copy and move the caret with the keyboard.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ReplaceWidget(edit);
    SetVerticalScrollBar(verticalScrollBar_);
}

void TMemo::SetVisible(bool visible) {
    if (visible) {
        MakeTextEdit();
    }
    TControl::SetVisible(visible);
}

bool IsCoveredByPanel(const QWidget& control) {
    return control.property(kCoveredProperty).toBool();
}

void TMemo::TakeFocus() {
    static_cast<MemoWidget*>(TextEdit())->TakeFocus();
}

void TMemo::ReturnFocus() {
    if (!made_) {
        return;
    }
    static_cast<MemoWidget*>(TextEdit())->ReturnFocus();
}

QPlainTextEdit* TMemo::TextEdit() const {
    // Making the text control changes no state a caller can see but the widget's own.
    const_cast<TMemo*>(this)->MakeTextEdit();
    return static_cast<QPlainTextEdit*>(Widget());
}

void TMemo::SetVerticalScrollBar(bool on) {
    verticalScrollBar_ = on;
    if (made_) {
        TextEdit()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    Display();
}

void TMemo::Display() {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_) {
        AppendShown(ToDisplay(line), shown);
    }
    TextEdit()->setPlainText(shown.join(QChar('\n')));
    static_cast<MemoWidget*>(TextEdit())->FitScrollRange();
}

void TMemo::LoadFromFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
        throw PlatformError("File not found: " + name);
    }
    // Only a regular file holds a text: opening a FIFO waits for a writer, and a device may
    // never end. Such a file is not opened at all; and in case one took the file's place since,
    // the open does not wait and what was opened is checked again.
    if (!std::filesystem::is_regular_file(status)) {
        throw PlatformError(name + " cannot be read");
    }
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        throw PlatformError(name + " cannot be read");
    }
    // One byte more than allowed tells a file that is too large without reading all of it.
    std::string content(MaxFileSize + 1, '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t got = ::read(file.Get(), content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw PlatformError(name + " cannot be read");
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    content.resize(size);
    if (content.size() > MaxFileSize) {
        throw PlatformError(name + " is too large to show");
    }
    SetLines(SplitLines(content));
}
