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
//
// An entry rule judges each change a person makes (a key, a paste, a cut, a drop, an undo)
// before it reaches the text: it is asked with the text the change would leave and answers with
// the text to keep (the same, or a cleaner one made by dropping characters of it) or with
// std::nullopt to refuse the change whole: the text, the caret and the selection then stay as
// they were and the application beeps once. MaxLength counts the kept text, and a change past
// it is refused the same way. The rule knows only texts: what they mean is the screen's.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const std::string& name, const std::string& text, int left, int top,
          int width, int height, const std::optional<FontSpec>& font = std::nullopt);

    std::string Text() const;
    void SetText(const std::string& text);

    // 0 = no limit.
    void SetMaxLength(int limit);
    int MaxLength() const { return maxLength_; }

    void SetReadOnly(bool readOnly);

    using EntryRule = std::function<std::optional<std::string>(const std::string& proposed)>;
    // An empty rule takes every change as it is (the default).
    void SetEntryRule(EntryRule rule);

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
    // The keyboard focus left the edit (to another control, a menu or another window).
    std::function<void()> OnExit;

private:
    friend class EntryValidator;
    // What the rule makes of a proposed text, within MaxLength; std::nullopt refuses it.
    std::optional<std::string> Judge(const std::string& proposed) const;
    // A person's change that did not pass the rule (an undo back past a refusal) is taken back.
    void KeepAcceptedText();

    // Qt's own limit: max(MaxLength, current length), so Qt never cuts the text.
    void UpdateQtMaxLength();

    int maxLength_ = 0;
    EntryRule entryRule_;
    // The text as the last program write or accepted change left it.
    std::string accepted_;
    bool programWrite_ = false;
};
