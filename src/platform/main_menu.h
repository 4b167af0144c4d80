#pragma once

#include <functional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class TForm;

// A form's menu bar. Items carry the designed name as the QAction's objectName and a caption
// whose "&" marks the access key. Commands run their handler through the application's guard,
// whether chosen from the menu or by a shortcut key. The calls that take an item's name throw
// PlatformError when there is no such item.
class TMainMenu {
public:
    explicit TMainMenu(TForm& form);

    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    // A drop-down in the bar, or inside the drop-down named parent.
    QMenu* AddDropDown(const std::string& name, const std::string& caption,
                       const std::string& parent = {});
    // A command in the bar, or inside the drop-down named parent.
    QAction* AddCommand(const std::string& name, const std::string& caption,
                        std::function<void()> onClick, const std::string& parent = {});

    // A dividing line after the items added so far to the drop-down named parent (or the bar).
    void AddSeparator(const std::string& parent = {});

    // The command's shortcut keys in Qt's portable text: one ("Ctrl+Z") or several separated by
    // "; " ("Ctrl+Y; Ctrl+Shift+Z"); empty text removes them. A text that names no key throws
    // PlatformError and leaves the shortcuts as they were.
    void SetShortcuts(const std::string& name, const std::string& keys);
    // The shortcuts as set, in the same text form ("" when none).
    std::string Shortcuts(const std::string& name) const;

    // A disabled item shows greyed; neither a person nor its shortcut can choose it.
    void SetEnabled(const std::string& name, bool enabled);
    bool IsEnabled(const std::string& name) const;

    // Makes the command checkable, one of the group of that name: choosing one checks it and
    // unchecks the others of its group (choosing the checked one keeps it checked).
    void AddToExclusiveGroup(const std::string& name, const std::string& group);
    // Makes the command a switch of its own: each choice checks it or unchecks it, and its
    // handler then reads the new state (IsChecked).
    void MakeToggle(const std::string& name);
    // The program's check: unchecks the others of the group, and runs no handler. Unchecking
    // leaves no item of the group checked. Throws for a command that is not checkable.
    void SetChecked(const std::string& name, bool checked);
    bool IsChecked(const std::string& name) const;

    // The item (command or drop-down) of that name, nullptr when there is none.
    QAction* Find(const std::string& name) const;
    // Triggers the named command as a person choosing it would (throws PlatformError when
    // there is no such item).
    void Click(const std::string& name) const;

    QMenuBar* Bar() const { return bar_; }

private:
    QMenu* FindMenu(const std::string& name) const;
    QAction& Item(const std::string& name) const;

    TForm& form_;
    QMenuBar* bar_;
};
