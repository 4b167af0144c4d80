#pragma once

#include <string>

#include <QFont>

// A control's font as the screens describe it: a face name, a character height in pixels,
// bold and underline. The face names are the designed ones; ToQFont maps them to installed faces.
struct FontSpec {
    std::string Family = "Times New Roman";
    int PixelHeight = 13;
    bool Bold = true;
    bool Underline = false;
};

// The installed face that stands in for a designed face name: "Times New Roman" and
// "Times New Roman Special G1" become Liberation Serif, "System" becomes Liberation Sans.
// Any other name is passed through unchanged.
std::string ResolveFontFamily(const std::string& family);

QFont ToQFont(const FontSpec& spec);
