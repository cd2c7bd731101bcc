// The unit's heartbeat interval rule and its bounded field copy.
#include <gtest/gtest.h>
#include <string.h>

#include "ThreadManage/EasUnitCommon.h"

namespace {

TEST(EasHeartbeatInterval, TwoThirdsOfTheLifetimeIn64BitsAndNeverZero) {
    struct Case {
        int64 seconds;
        int ms;
    };
    const Case cases[] = {
        {30, 20000},
        {10, 6666},
        {1, 666},
        {0, 0},
        {-1, 0},
        {-2147483647LL - 1, 0},
        {2147483647, 0x7fffffff},    // two thirds of it in ms no longer fits an int
        {1610612, 1073741333},       // expires * 2000 overflows 32 bits; the result still fits
        {4294967295LL, 0x7fffffff},  // an unsigned 32-bit "heartbeat" at its largest
    };
    for (const Case& c : cases) EXPECT_EQ(EasHeartbeatIntervalMs(c.seconds), c.ms) << c.seconds << " s";
}

TEST(EasCopyField, CutsToTheNarrowerFieldAndNeverReadsPastTheSource) {
    char src[8];
    memset(src, 'a', sizeof src);  // not terminated
    char wide[16];
    memset(wide, 'x', sizeof wide);
    EasCopyField(wide, src);
    EXPECT_STREQ(wide, "aaaaaaaa");
    char narrow[4];
    EasCopyField(narrow, src);
    EXPECT_STREQ(narrow, "aaa");
}

}  // namespace
