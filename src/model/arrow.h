#pragma once

#include <optional>
#include <string>

// The caption of the arrow beside the Total Federal Tax, from the previous run's total and this
// one's: empty when there was no previous total, "/\" when the total went up, "\/" when it went
// down, "=" when it stayed. A negative previous total leaves the caption as it is (nullopt).
std::optional<std::string> ArrowCaption(float previous, float total);
