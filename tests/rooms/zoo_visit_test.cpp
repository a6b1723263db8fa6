/*
 * Checks the zoo's prices, countdown and time stamps on plain values, with no scene running.
 */
#include "rooms/zoo/zoo_controller.h"
#include "rooms/zoo/zoo_visit.h"

#include <gtest/gtest.h>

namespace chirpo {

TEST(ZooVisit, PricesGoByPageAndAnyOtherNumberCostsNinety) {
    // A page holds three foods, and both of its ends are tried: 0 to 2 cost 60, 3 to 5 cost 70 and
    // 6 to 8 cost 80.
    const std::pair<int, int> prices[] = {{0, 60}, {2, 60}, {3, 70}, {5, 70}, {6, 80}, {8, 80}, {9, 90}, {-1, 90}};
    for (const auto& [food, price] : prices) EXPECT_EQ(ZooController::GetFoodCoin(food), price) << food;
}

TEST(ZooVisit, TheCountdownShowsTwoHalvesAndKeepsThemForATimeItCannotShow) {
    using Halves = std::pair<std::string, std::string>;
    const Halves before{"12", "34"};
    // Below an hour the halves are minutes and seconds, from 3600 on hours and minutes, so 60 and
    // 3600 look alike.
    const std::pair<int, Halves> cases[] = {{0, {"00", "00"}},     {59, {"00", "59"}},   {1, {"00", "01"}},
                                            {60, {"01", "00"}},    {3599, {"59", "59"}}, {3600, {"01", "00"}},
                                            {86399, {"23", "59"}}, {86400, before},      {-5, before}};
    for (const auto& [left, shown] : cases) EXPECT_EQ(ZooVisit::Halves(left, before), shown) << left;
}

TEST(ZooVisit, AStampIsAMonthAndSecondsAndAnythingElseIsNoStamp) {
    const DateTime night{.year = 2026, .month = 3, .day = 5, .hour = 23, .minute = 59, .second = 30};
    // The day counts in full: 5 * 86400 + 86370 = 518370.
    EXPECT_EQ(ZooVisit::Stamp(night), "3-518370");
    const auto read = ZooVisit::Read("3-518370");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->month, 3);
    EXPECT_EQ(read->seconds, 518370);
    // The last one is too large for a 32-bit number.
    for (const char* bad : {"0", "", "3", "-", "3-", "a-1", "3-1x", "3 -1", "3-99999999999"})
        EXPECT_FALSE(ZooVisit::Read(bad)) << bad;
}

} // namespace chirpo
