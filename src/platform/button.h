#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/control.h"

class QPushButton;

// A push button; "&" in the caption marks its Alt access key. OnClick runs (guarded) when a
// person clicks it or presses it from the keyboard (Space, Enter or the access key).
class TButton : public TControl {
public:
    TButton(TForm& form, const std::string& name, const std::string& caption, int left, int top,
            int width, int height, const std::optional<FontSpec>& font = std::nullopt);

    QPushButton* Button() const;

    std::function<void()> OnClick;
};
