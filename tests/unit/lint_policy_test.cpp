// The lint's times: --at and the cutoffs of a policy file. Expected seconds are
// counted by hand from known midnights (2000-01-01 is 946684800, 2024-01-01 is
// 1704067200, 2025-01-01 is 1735689600) and the days of the months between.
#include "lint/policy.h"

#include <gtest/gtest.h>

namespace {

struct time_case {
    const char *text;
    bool ok;
    long long seconds;
};

constexpr time_case TIMES[] = {
    {"1970-01-01", true, 0},
    {"1969-12-31", true, -86400},
    {"2000-03-01", true, 946684800 + (31 + 29) * 86400LL},         // 2000 is a leap year
    {"2024-02-29", true, 1704067200 + (31 + 28) * 86400LL},
    {"2023-02-29", false, 0},
    {"2100-02-29", false, 0},                                      // 2100 is not
    {"2025-02-01T00:00:00Z", true, 1735689600 + 31 * 86400LL},
    {"2025-02-01T00:00:00+01:00", true, 1735689600 + 31 * 86400LL - 3600},
    {"2025-02-01T01:30:00-0130", true, 1735689600 + 31 * 86400LL + 3 * 3600},
    {"2025-02-01t12:00z", true, 1735689600 + 31 * 86400LL + 12 * 3600},
    {"2025-02-01T00:00:00.75Z", true, 1735689600 + 31 * 86400LL},
    {"2025-02-01T00:00:00", false, 0},                             // local: no zone
    {"2025-02-01T24:00:00Z", false, 0},
    {"2025-13-01", false, 0},
    {"2025-02-00", false, 0},
    {"2025-2-01", false, 0},
    {"2025-02-01Z", false, 0},
    {"2025-02-01T00:00:00Zx", false, 0},
    {"", false, 0},
};

TEST(LintTime, DatesAndOffsets) {
    for (const time_case &c : TIMES) {
        long long t = 12345;
        bool ok = lint::parse_time(c.text, t);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok && ok) {
            EXPECT_EQ(t, c.seconds) << c.text;
        }
    }
}

// Rejected from the cutoff on, never before; ALWAYS never, NEVER always.
TEST(LintTime, CutoffHoldsFromItsSecond) {
    long long cut = lint::utc_date(2013, 2, 1);
    EXPECT_FALSE(lint::rejected(cut, cut - 1));
    EXPECT_TRUE(lint::rejected(cut, cut));
    EXPECT_FALSE(lint::rejected(lint::ALWAYS, cut));
    EXPECT_TRUE(lint::rejected(lint::NEVER, lint::NEVER));
}

} // namespace
