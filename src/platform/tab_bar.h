#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

class QTabBar;

// A row of tabs that chooses which of several views a form shows; the form shows and hides the
// views itself. "&" in a caption marks its access key.
//
// OnChange runs (guarded) when a person picks another tab; SetTabIndex is the program's choice
// and runs OnChange directly when the tab changes.
class TTabBar : public TControl {
public:
    TTabBar(TForm& form, const std::string& name, const std::vector<std::string>& captions,
            int left, int top, int width, int height,
            const std::optional<FontSpec>& font = std::nullopt);

    int TabCount() const;
    std::string TabCaption(int index) const;
    int TabIndex() const;
    // Throws PlatformError for an index outside the tabs.
    void SetTabIndex(int index);

    QTabBar* Bar() const;

    std::function<void()> OnChange;
};
