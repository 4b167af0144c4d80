#pragma once

#include <string>

// Text <-> number conversions of the run-time library the screens are written against.
// Real-number-to-text lives in the model (FormatAmount).

std::string IntToStr(long long value);

// Reads text as a whole number: optional leading blanks, an optional "+" or "-", one or more
// decimal digits and nothing after them, within the 32-bit signed range. Any other text gives
// fallback.
int StrToIntDef(const std::string& text, int fallback);

// As StrToIntDef, but a text that is not such a number throws PlatformError.
int StrToInt(const std::string& text);
