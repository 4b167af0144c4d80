#pragma once

#include <span>
#include <string>
#include <string_view>

#include "help/help_panel.h"
#include "help/topics.h"
#include "platform/main_menu.h"
#include "platform/memo.h"

// What choosing a menu item does.
enum class MenuAction {
    DropDown,  // opens the items that name it as their parent
    Command,   // runs the screen's handler
    Topic,     // shows a built-in help topic in the screen's panel
    FileTopic, // shows a help file in the screen's panel
    CloseHelp, // hides the screen's panel
    Separator, // a dividing line, no name, nothing to choose
};

// One entry of a screen's menu bar, in order: an item with a parent lies in that drop-down.
template <class Form> struct MenuRow {
    MenuAction Action;
    std::string_view Name;
    std::string_view Caption;
    std::string_view Parent = {};
    // Topic: the topic's heading; FileTopic: the file's name.
    std::string_view Topic = {};
    // Command: the handler.
    void (Form::*Click)() = nullptr;
    // Shortcut keys in Qt's portable text ("Ctrl+Z", or "Ctrl+Y; Ctrl+Shift+Z"); empty: none.
    std::string_view Shortcuts = {};
    // Not empty: a checkable command, one checked at a time among the commands of this group.
    std::string_view Group = {};
    // A command checked and unchecked by each choice, on its own.
    bool Toggle = false;
};

// Builds the menu bar of a screen from its table: commands run the screen's handlers, help
// items show their topic in the screen's panel. A topic heading that is not a built-in topic
// throws here, when the screen is made.
template <class Form>
void BuildMenu(TMainMenu& menu, Form& form, TMemo& panel, std::span<const MenuRow<Form>> rows) {
    for (const MenuRow<Form>& row : rows) {
        const std::string name(row.Name);
        const std::string caption(row.Caption);
        const std::string parent(row.Parent);
        switch (row.Action) {
        case MenuAction::DropDown:
            menu.AddDropDown(name, caption, parent);
            break;
        case MenuAction::Command:
            menu.AddCommand(
                name, caption, [&form, click = row.Click] { (form.*click)(); }, parent);
            break;
        case MenuAction::Topic: {
            const HelpTopic& topic = FindTopic(row.Topic);
            menu.AddCommand(
                name, caption, [&panel, &topic] { ShowTopic(panel, topic); }, parent);
            break;
        }
        case MenuAction::FileTopic:
            menu.AddCommand(
                name, caption,
                [&panel, file = std::string(row.Topic)] { ShowFileTopic(panel, file); }, parent);
            break;
        case MenuAction::CloseHelp:
            menu.AddCommand(
                name, caption, [&panel] { CloseHelp(panel); }, parent);
            break;
        case MenuAction::Separator:
            menu.AddSeparator(parent);
            continue;
        }
        if (!row.Shortcuts.empty()) {
            menu.SetShortcuts(name, std::string(row.Shortcuts));
        }
        if (!row.Group.empty()) {
            menu.AddToExclusiveGroup(name, std::string(row.Group));
        }
        if (row.Toggle) {
            menu.MakeToggle(name);
        }
    }
}
