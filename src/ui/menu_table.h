#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/main_menu.h"

// One entry of a screen's menu bar, in order: an item with a parent lies in that drop-down, an
// item without a handler is a drop-down itself.
template <class Form> struct MenuItem {
    std::string_view Name;
    std::string_view Caption;
    std::string_view Parent;
    void (Form::*Click)();
};

// Builds the menu bar of a screen from its table; each command runs the screen's handler.
template <class Form>
void BuildMenu(TMainMenu& menu, Form& form, std::span<const MenuItem<Form>> items) {
    for (const MenuItem<Form>& item : items) {
        const std::string name(item.Name);
        const std::string caption(item.Caption);
        const std::string parent(item.Parent);
        if (item.Click == nullptr) {
            menu.AddDropDown(name, caption, parent);
        } else {
            menu.AddCommand(
                name, caption, [&form, click = item.Click] { (form.*click)(); }, parent);
        }
    }
}
