#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/edit.h"
#include "platform/font_spec.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/string_grid.h"

// A control's face in a layout table: a face name and pixel height; height 0 keeps the form's
// font.
struct ControlFont {
    std::string_view Face;
    int Height;
    bool Bold;
    bool Underline;
};

inline constexpr ControlFont FormFont{"", 0, false, false};
constexpr ControlFont Bold(int height) {
    return {"Times New Roman", height, true, false};
}
constexpr ControlFont Regular(int height) {
    return {"Times New Roman", height, false, false};
}

// One control of a screen as designed: its name (the objectName), its caption, its place and
// size in the client area, its font, and what a screen reader says for it.
struct ControlRow {
    std::string_view Name;
    // What a label, button, frame or radio button shows; an edit's first text.
    std::string_view Caption;
    int Left, Top, Width, Height; // 0 x 0: a label sized to its caption
    ControlFont Font;
    // Empty: the one the control takes from its caption.
    std::string_view AccessibleName = {};
    // Edits only: the most characters a person may type; 0 makes the edit read-only.
    int MaxLength = 0;
};

// The row of the named control; a name that is not in the table does not compile.
template <std::size_t N>
consteval const ControlRow& RowOf(const ControlRow (&table)[N], std::string_view name) {
    for (const ControlRow& row : table) {
        if (row.Name == name) {
            return row;
        }
    }
    throw "no row of the layout table has this name";
}

// The font of a designed face.
inline FontSpec FontOf(const ControlFont& font) {
    return FontSpec{std::string(font.Face), font.Height, font.Bold, font.Underline};
}

// Builds the control of a row in place (controls can be neither copied nor moved): name,
// caption, place, size and font. A grid takes its column and row counts after the row.
template <class T, class... Extra>
T MakeControl(TForm& form, const ControlRow& row, Extra... extra) {
    std::optional<FontSpec> font;
    if (row.Font.Height > 0) {
        font = FontSpec{std::string(row.Font.Face), row.Font.Height, row.Font.Bold,
                        row.Font.Underline};
    }
    const std::string name(row.Name);
    if constexpr (std::is_same_v<T, TMemo>) {
        static_assert(sizeof...(Extra) == 0);
        return T(form, name, row.Left, row.Top, row.Width, row.Height, font);
    } else if constexpr (std::is_same_v<T, TStringGrid>) {
        static_assert(sizeof...(Extra) == 2, "a grid takes its column and row counts");
        return T(form, name, extra..., row.Left, row.Top, row.Width, row.Height, font);
    } else {
        static_assert(sizeof...(Extra) == 0);
        return T(form, name, std::string(row.Caption), row.Left, row.Top, row.Width, row.Height,
                 font);
    }
}

// Gives each control what its row says beyond place, caption and font: the accessible name
// when the row has one and, for an edit, its length limit or read-only state. Every control must
// have a row (std::logic_error otherwise).
void ApplyRows(std::span<const ControlRow> table, std::initializer_list<TControl*> controls);
