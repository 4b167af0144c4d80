/*
 * Chooses the caption by the sign of the previous total, comparing the two totals only when it is
 * positive.
 */
#include "model/arrow.h"

std::optional<std::string> ArrowCaption(float previous, float total) {
    if (previous == 0) {
        return std::string();
    }
    if (previous > 0) {
        if (previous < total) {
            return std::string("/\\");
        }
        if (previous > total) {
            return std::string("\\/");
        }
        return std::string("=");
    }
    return std::nullopt;
}
