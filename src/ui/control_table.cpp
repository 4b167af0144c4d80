/*
 * Finds each control's layout row by name and applies the row's accessible name and, for edits,
 * its typing limit, throwing at the first control without a row.
 */
#include "ui/control_table.h"

#include <stdexcept>

void ApplyRows(std::span<const ControlRow> table, std::initializer_list<TControl*> controls) {
    for (TControl* control : controls) {
        const std::string name = control->Name();
        const ControlRow* found = nullptr;
        for (const ControlRow& row : table) {
            if (row.Name == name) {
                found = &row;
                break;
            }
        }
        if (found == nullptr) {
            throw std::logic_error("no layout row for control " + name);
        }
        if (!found->AccessibleName.empty()) {
            control->SetAccessibleName(std::string(found->AccessibleName));
        }
        // The cast gives null for other kinds of control, so the MaxLength in their rows is
        // ignored.
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            edit->SetMaxLength(found->MaxLength);
            edit->SetReadOnly(found->MaxLength == 0);
        }
    }
}
