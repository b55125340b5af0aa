// When a stored value counts as given: beyond 0.001 of its unit, positive only for resistances,
// either sign for forces, and never for a value that is not a number.
#include "num_present.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

TEST(NumPresent, PositiveAndNonzeroRulesAtTheirLimits) {
    const double nan = std::nan("");
    struct {
        double v;
        bool positive, nonzero;
    } cases[] = {
        {0.0, false, false},
        {0.001, false, false},       // the tolerance itself is still nothing
        {0.0011, true, true},
        {-0.001, false, false},
        {-0.0011, false, true},      // a negative force is there; a negative resistance is not
        {-5000.0, false, true},
        {250.0, true, true},
        {HUGE_VAL, true, true},
        {-HUGE_VAL, false, true},
        {nan, false, false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Num_Present_Positive(c.v), c.positive);
        EXPECT_EQ(Num_Present_Nonzero(c.v), c.nonzero);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
