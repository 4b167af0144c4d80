#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class TForm;

// A form's menu bar. Items carry the designed name as the QAction's objectName and a caption
// whose "&" marks the access key. Commands run their handler through the application's guard.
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

    // The item (command or drop-down) of that name, nullptr when there is none.
    QAction* Find(const std::string& name) const;
    // Triggers the named command as a person choosing it would (throws PlatformError when
    // there is no such item).
    void Click(const std::string& name) const;

    QMenuBar* Bar() const { return bar_; }

private:
    QMenu* FindMenu(const std::string& name) const;

    TForm& form_;
    QMenuBar* bar_;
};
