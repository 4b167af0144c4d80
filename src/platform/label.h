#pragma once

#include <optional>
#include <string>

#include "platform/control.h"

class QLabel;

// A text label, shown as plain text. Given no size (width or height 0) it sizes itself to its
// caption, again on every caption change. Its accessible name follows the caption.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const std::string& name, const std::string& caption, int left, int top,
           int width = 0, int height = 0, const std::optional<FontSpec>& font = std::nullopt);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return autoSize_; }

    // The caption stands centred across the label's width (else at its left edge).
    void SetCentred(bool centred);
    // A label whose caption would be cut gets the width the caption needs, from its left edge;
    // a wide enough label keeps its width.
    void FitCaptionWidth();

    QLabel* Label() const;

private:
    bool autoSize_;
};
