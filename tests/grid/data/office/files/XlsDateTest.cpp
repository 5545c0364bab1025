/*
 * Checks DateTextToSerial against 1900-system serials. 1900-03-01 is 61, not 60, because the
 * system counts a 1900-02-29, and a time is the fraction of a day.
 */
#include "grid/data/office/files/XlsWorkbook.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

TEST(XlsDates, BecomeSerialNumbersOfThe1900System)
{
    const std::pair<const char*, double> cases[] = {
        {"1900-01-01", 1},     {"1900-02-28", 59}, {"1900-03-01", 61},
        {"2021-12-02", 44532}, {"12:00:00", 0.5},  {"2021-12-02 06:00:00", 44532.25},
    };
    for (const auto& [text, serial] : cases) {
        double value = -1;
        EXPECT_TRUE(DateTextToSerial(text, value)) << text;
        EXPECT_DOUBLE_EQ(value, serial) << text;
    }
    // Refused: empty text, month 13, a one-digit hour, words, and a T between date and time.
    for (const char* text : {"", "2021-13-01", "2021-12-02 6:00", "noon", "2021-12-02T06:00:00"}) {
        double value = 0;
        EXPECT_FALSE(DateTextToSerial(text, value)) << text;
    }
}

}  // namespace
}  // namespace skelda::grid
