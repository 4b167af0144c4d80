#pragma once

#include <optional>
#include <string>

#include "platform/control.h"

class QGroupBox;

// A frame with a caption set into its top line. It holds no items: the controls drawn inside it
// are siblings on the form, created after it so they lie in front.
class TGroupBox : public TControl {
public:
    TGroupBox(TForm& form, const std::string& name, const std::string& caption, int left, int top,
              int width, int height, const std::optional<FontSpec>& font = std::nullopt);

    QGroupBox* Box() const;
};
