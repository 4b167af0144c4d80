#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/control.h"

class QRadioButton;

// A radio button. The radio buttons of one form form one group, checking one unchecking the
// others, unless SetGroup puts some in a group of their own. OnClick runs only when the button
// becomes checked (by mouse or keyboard); clicking the one already checked runs nothing.
class TRadioButton : public TControl {
public:
    TRadioButton(TForm& form, const std::string& name, const std::string& caption, int left,
                 int top, int width, int height,
                 const std::optional<FontSpec>& font = std::nullopt);

    bool Checked() const;
    // A program change: when it makes the button checked, OnClick runs directly afterwards.
    void SetChecked(bool checked);

    // Makes the button one of the named group of its form, apart from the form's other buttons.
    void SetGroup(const std::string& group);

    QRadioButton* Radio() const;

    std::function<void()> OnClick;
};
