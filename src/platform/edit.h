#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/control.h"

class QLineEdit;

// A one-line edit.
//
// SetText is the program's write: an equal text does nothing; a different one is set with
// Qt's signals blocked and then OnChange runs directly. A person's edit runs OnChange through
// the guard. Either way OnChange may write the edit again (a put-back); that write runs
// OnChange once more, nested, and the nesting stops as soon as a write changes nothing.
//
// MaxLength limits only what a person types; a program write is never cut.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const std::string& name, const std::string& text, int left, int top,
          int width, int height, const std::optional<FontSpec>& font = std::nullopt);

    std::string Text() const;
    void SetText(const std::string& text);

    // 0 = no limit.
    void SetMaxLength(int limit);

    void SetReadOnly(bool readOnly);

    // false: the Tab key skips the edit (a click still focuses it).
    void SetTabStop(bool tabStop);

    void SelectAll();
    std::string SelectedText() const;

    QLineEdit* LineEdit() const;

    std::function<void()> OnChange;
    std::function<void()> OnClick;    // mouse button released over the edit
    std::function<void()> OnDblClick; // mouse double-click
    // Enter or F2 in the edit: the keyboard's way to what a double-click opens.
    std::function<void()> OnOpenKey;

private:
    // Qt's own limit: max(MaxLength, current length), so Qt never cuts the text.
    void UpdateQtMaxLength();

    int maxLength_ = 0;
};
