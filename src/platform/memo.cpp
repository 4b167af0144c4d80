#include "platform/memo.h"

#include <filesystem>
#include <fstream>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>

#include "platform/form.h"
#include "platform/platform_error.h"

namespace {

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

protected:
    void showEvent(QShowEvent* event) override {
        QPlainTextEdit::showEvent(event);
        raise();
        FitScrollRange();
    }
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        FitScrollRange();
    }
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

TMemo::TMemo(TForm& form, const std::string& name, int left, int top, int width, int height,
             const std::optional<FontSpec>& font)
    : TControl(form, new MemoWidget(form.ClientArea()), name, left, top, width, height, font) {
    QPlainTextEdit* edit = TextEdit();
    edit->setReadOnly(true);
    // Read-only still lets a person select, copy and move the caret with the keyboard.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetVerticalScrollBar(false);
    edit->setVisible(false);
}

QPlainTextEdit* TMemo::TextEdit() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

void TMemo::SetVerticalScrollBar(bool on) {
    verticalScrollBar_ = on;
    TextEdit()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    Display();
}

void TMemo::Display() {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_) {
        shown.push_back(ToDisplay(line));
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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw PlatformError(name + " cannot be read");
    }
    // One byte more than allowed tells a file that is too large without reading all of it.
    std::string content(MaxFileSize + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (file.bad()) {
        throw PlatformError(name + " cannot be read");
    }
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (content.size() > MaxFileSize) {
        throw PlatformError(name + " is too large to show");
    }
    SetLines(SplitLines(content));
}
