#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The three modal boxes the program shows. The application owns one implementation; tests
// install ScriptedDialogs in place of the real one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Plain message box: caption = program title, no icon, one OK button; returns when closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // One-line input box with OK and Cancel. OK gives the edited text, Cancel (or closing the
    // box) gives defaultText.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
    // The standard error box: caption = program title, stop icon, one OK button. text is shown
    // as given (the guard has already appended the full stop).
    virtual void ShowError(const std::string& text) = 0;
};

// The real boxes, built on QMessageBox and QInputDialog, application-modal and centred on the
// screen.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(std::string title);

    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& text) override;

private:
    std::string title_;
};

enum class DialogKind { Message, Input, Error };

// One box as a ScriptedDialogs saw it. For an input box Text is the prompt; for the others
// Caption is the program title.
struct ShownDialog {
    DialogKind Kind;
    std::string Caption;
    std::string Text;
    std::string DefaultText; // input box only
    std::string Result;      // input box only: what it returned
};

// Answers boxes from a queue and records every box shown, without opening any window.
class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(std::string title = "PELLADON");

    // The next input box returns answer as if typed and confirmed with OK; std::nullopt
    // answers it with Cancel. An input box with no queued answer is cancelled.
    void QueueInput(std::optional<std::string> answer);

    // Runs while a box is "open" (after it is recorded, before it returns), so a test can
    // observe the program's state at that moment.
    std::function<void(const ShownDialog&)> WhileShown;

    const std::vector<ShownDialog>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }

    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& text) override;

private:
    void Record(ShownDialog dialog);

    std::string title_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<ShownDialog> shown_;
};
