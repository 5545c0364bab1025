/*
 * Checks the time sources: a fake clock that moves only when told and notifies listeners, the
 * millisecond tick count taken from the environment's clock, and the system clock measured against
 * the C library's local time. FakeClock starts at a fixed moment and stands still. Each Advance
 * moves it first and then calls the listeners in the order they were added. ZoneInformationAt
 * describes a named zone at a UTC instant as a TTimeZoneInformation whose last field tells whether
 * daylight time, standard time or neither applies.
 */
#include "platform/system/DateTime.h"
#include "platform/system/SystemClock.h"
#include "platform/system/TickCount.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace plat {
namespace {

TEST(FakeClockTest, StandsStillUntilAdvancedThenTellsListenersInOrder)
{
    testing::FakeClock clock;
    EXPECT_EQ(clock.Now(), EncodeDate(2024, 1, 15) + EncodeTime(12, 0, 0, 0));
    EXPECT_EQ(clock.Now(), clock.Now());

    const TDateTime start = EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 59, 0);
    clock.SetNow(start);
    std::vector<std::string> heard;
    std::vector<TDateTime> seen;
    int removable = 0;
    // This listener removes the second one on its first call. The removal happens
    // mid-notification, yet heard[1] shows the second listener is already skipped in that same
    // step.
    clock.AddAdvanceListener([&](int ms) {
        heard.push_back("first " + std::to_string(ms));
        clock.RemoveAdvanceListener(removable);
    });
    // The id is stored after the first listener was added, which works because listeners run only
    // during Advance.
    removable = clock.AddAdvanceListener([&](int ms) { heard.push_back("second " + std::to_string(ms)); });
    clock.AddAdvanceListener([&](int ms) {
        heard.push_back("third " + std::to_string(ms));
        seen.push_back(clock.Now());
    });

    // A thousand 1 ms steps from one second before midnight must land exactly on the next
    // midnight, with no rounding error piling up across the steps.
    for (int i = 0; i < 1000; ++i)
        clock.Advance(1);
    const TDateTimeParts parts = DecodeDateTime(clock.Now());
    EXPECT_EQ(parts.Year, 2024);
    EXPECT_EQ(parts.Hour, 0);
    EXPECT_EQ(parts.Sec, 0);
    EXPECT_EQ(parts.MSec, 0) << "a thousand steps of 1 ms add up to exactly one second";
    EXPECT_EQ(clock.Date(), EncodeDate(2024, 1, 1));
    // Only the first and third listeners remain, and each hears every one of the 1000 steps.
    ASSERT_EQ(heard.size(), 2000u) << "the second listener was removed during the first step";
    EXPECT_EQ(heard[0], "first 1");
    EXPECT_EQ(heard[1], "third 1");
    // 1.0 / MSecsPerDay is one millisecond expressed as a fraction of a day.
    EXPECT_EQ(seen.front(), start + 1.0 / MSecsPerDay) << "listeners see the clock already moved";

    const TTimeZoneInformation paris{-60, 0, -60, tzDaylight};
    clock.SetTimeZone(paris);
    EXPECT_EQ(clock.TimeZone(), paris);
}

TEST(TickCountTest, CountsTheEnvironmentClocksMillisecondsAcrossTheWrap)
{
    testing::ScopedEnvironment env;
    const std::uint32_t start = TickCountMs();
    EXPECT_EQ(TickCountMs(), start) << "the fake clock stands still";
    env.Clock().Advance(250);
    EXPECT_EQ(TickCountMs() - start, 250u);

    // 100 ms before the 32-bit count wraps (in 2022).
    const std::int64_t beforeWrapMs = 900 * (std::int64_t{1} << 32) - 100;
    // TDateTime counts days, so the milliseconds are divided by MSecsPerDay.
    env.Clock().SetNow(static_cast<double>(beforeWrapMs) / MSecsPerDay);
    const std::uint32_t late = TickCountMs();
    // Taken modulo 2^32, 900 * 2^32 - 100 leaves 2^32 - 100, which is 0xFFFFFFFF - 99. After
    // another 300 ms the count reads 200.
    EXPECT_EQ(late, 0xFFFFFFFFu - 99);
    env.Clock().Advance(300);
    EXPECT_EQ(TickCountMs(), 200u);
    EXPECT_EQ(TickCountMs() - late, 300u) << "differences stay right across the wrap";
}

TEST(SystemClockTest, NowIsTheLocalWallClock)
{
    // std::time may read the kernel's coarse clock, a few milliseconds behind the one the
    // system clock reads: the bounds come from the precise one, or Now() can pass them.
    auto localNow = [] {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&seconds, &local);
        return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
               EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
    };
    const TDateTime before = localNow();
    const TDateTime now = SystemClock().Now();
    // localNow drops milliseconds, so the upper bound adds a whole second to cover the rest of
    // that second.
    const TDateTime after = localNow() + 1.0 / SecsPerDay;
    EXPECT_GE(now, before);
    EXPECT_LT(now, after);
    // Date is the whole-day part of Now.
    EXPECT_EQ(SystemClock().Date(), std::trunc(SystemClock().Now()));
}

TEST(SystemClockTest, ZonesDescribeThemselvesAsTheOperatingSystemDid)
{
    struct Case {
        const char* Zone;
        const char* At;  // UTC
        TTimeZoneInformation Expected;
    };
    // The same zone keeps its first three fields in both seasons, and only the last field changes.
    // Zones without daylight time, UTC and an unknown name give zero in the third field and
    // tzUnknown.
    const Case cases[] = {
        {"Europe/Berlin", "2024-07-01T12:00:00Z", {-60, 0, -60, tzDaylight}},
        {"Europe/Berlin", "2024-01-15T12:00:00Z", {-60, 0, -60, tzStandard}},
        {"America/New_York", "2024-07-01T12:00:00Z", {300, 0, -60, tzDaylight}},
        {"America/New_York", "2024-12-01T12:00:00Z", {300, 0, -60, tzStandard}},
        {"Australia/Sydney", "2024-01-15T12:00:00Z", {-600, 0, -60, tzDaylight}},
        {"Asia/Kolkata", "2024-07-01T12:00:00Z", {-330, 0, 0, tzUnknown}},
        {"Asia/Tokyo", "2024-07-01T12:00:00Z", {-540, 0, 0, tzUnknown}},
        {"UTC", "2024-07-01T12:00:00Z", {0, 0, 0, tzUnknown}},
        {"No/Such_Zone", "2024-07-01T12:00:00Z", {0, 0, 0, tzUnknown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.At);
        std::tm utc{};
        // strptime and timegm read the instant as UTC whatever the process time zone is, and it is
        // passed on in milliseconds.
        ASSERT_NE(strptime(c.At, "%Y-%m-%dT%H:%M:%SZ", &utc), nullptr);
        const std::int64_t msecs = static_cast<std::int64_t>(timegm(&utc)) * 1000;
        EXPECT_EQ(ZoneInformationAt(c.Zone, msecs), c.Expected);
    }
}

}  // namespace
}  // namespace plat
