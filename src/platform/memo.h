#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

class QPlainTextEdit;

// A multi-line, read-only text panel with word wrap and no horizontal scrolling (the help
// panel). It starts hidden and empty, and lies in front of the form's other controls. Until it
// is first shown, filled or asked for its text control, a hidden stand-in of its name, place,
// font and place in the tab order holds its place: a text control lays its empty page out in
// the desktop's face when it is made, which would cost every screen a second face at start. Lines
// are kept as given (8-bit text; shown as UTF-8 when they are valid UTF-8, else as Latin-1); a line
// of more than a few thousand characters is shown in pieces, each on a line of its own, so that
// no text of any shape holds the window while the panel lays it out.
class TMemo : public TControl {
public:
    TMemo(TForm& form, const std::string& name, int left, int top, int width, int height,
          const std::optional<FontSpec>& font = std::nullopt);

    void SetVisible(bool visible) override;

    void SetVerticalScrollBar(bool on);
    bool VerticalScrollBar() const { return verticalScrollBar_; }

    void SetLines(const std::vector<std::string>& lines);
    const std::vector<std::string>& Lines() const { return lines_; }

    // The longest line the panel lays out as one paragraph; a longer one is shown in pieces of
    // at most this many characters, each ending after its last space where it has one.
    static constexpr int LongestShownLine = 2000;

    // The largest file LoadFromFile shows: a help text is a few kilobytes.
    static constexpr std::size_t MaxFileSize = 1024 * 1024;

    // Replaces the content by the lines of the file at path (relative paths are taken from the
    // current directory). A line ends at CR LF, LF or CR; an empty file gives no lines. Throws
    // PlatformError, naming the file and leaving the content as it was, when there is no such
    // file ("File not found: About.txt"), when it cannot be read or is no regular file (a FIFO,
    // a device or a socket is never waited for: "About.txt cannot be read") and when it is larger
    // than MaxFileSize ("About.txt is too large to show"); a larger file is not read beyond that
    // size.
    void LoadFromFile(const std::string& path);

    // Takes the keyboard focus and remembers where it was (the first time, while the panel
    // keeps it), so that no key reaches a control the panel covers; the keys then scroll the
    // panel. While the panel is shown, every control it covers (even in part) takes no focus:
    // Tab, Backtab and the arrow keys among radio buttons pass over it, its access key does
    // nothing, and a control that held the focus when the panel showed hands it to the panel.
    void TakeFocus();
    // Gives the focus back to where TakeFocus found it, when the panel still holds it.
    void ReturnFocus();

    // The text control (made now if it was not yet).
    QPlainTextEdit* TextEdit() const;

private:
    void Display();
    // Puts the text control in the stand-in's place, once.
    void MakeTextEdit();

    std::vector<std::string> lines_;
    bool verticalScrollBar_ = false;
    bool made_ = false;
};

// Whether a shown panel lies over the control (its keys and its access key then do nothing).
bool IsCoveredByPanel(const QWidget& control);

// Splits file content into lines: CR LF, LF or CR end a line; a last line without an end
// counts; empty content gives no lines.
std::vector<std::string> SplitLines(const std::string& content);
