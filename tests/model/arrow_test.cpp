/*
 * Checks ArrowCaption against a table of previous and new totals: a zero previous total gives an
 * empty caption, a positive one gives an arrow or an equals sign, and a negative one gives no
 * caption.
 */
#include "model/arrow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ArrowCaption, FromPreviousAndThisTotal) {
    struct Case {
        float previous;
        float total;
        // Empty text and nullopt are different results here.
        std::optional<std::string> caption;
    };
    const Case cases[] = {
        {0, 90737, ""}, // the first run has no previous total
        {0, 0, ""},
        {-0.0f, 5, ""},
        {90737, 90738, "/\\"},
        {90737, 90736, "\\/"},
        {90737, 90737, "="},
        {0.5f, 0, "\\/"},
        {-1, 5, std::nullopt}, // left as it is
        {-1, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrowCaption(c.previous, c.total), c.caption)
            << "previous " << c.previous << ", total " << c.total;
    }
}

} // namespace
