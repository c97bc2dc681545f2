// The damage list's merge rule, and damage as the surface records it.

#include <gtest/gtest.h>

#include "SurfaceFixture.h"

namespace {

// Checks which rectangles a damage list holds, and in what order, after a series of additions. The
// parameterised cases drive TDamageList directly; the SurfaceDamage tests go through a surface,
// where rectangles are cut to size before they reach the list.
struct TMergeCase {
    const char* Name;
    std::vector<TRect> Added;
    std::vector<TRect> Expected;
};

class DamageMerge : public testing::TestWithParam<TMergeCase> {};

TEST_P(DamageMerge, KeepsEntriesThatNoSingleOtherContains) {
    TDamageList list;
    for (const TRect& r : GetParam().Added)
        list.Add(r);
    std::vector<TRect> got;
    for (TDamageNode* e = list.First(); e; e = TDamageList::NextDamage(e))
        got.push_back(e->FRect);
    // Comparing vectors checks the order too, which is how a replacement in place is told from a
    // removal and an append.
    EXPECT_EQ(got, GetParam().Expected);
}

// In ReplacementKeepsLaterCoveredEntries the big rectangle takes the first entry's place and the
// search ends there, so {6, 6, 9, 9} stays although it is now covered.
INSTANTIATE_TEST_SUITE_P(
    Rules, DamageMerge,
    testing::Values(
        TMergeCase{"InnerAfterOuterIsDropped", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}},
        TMergeCase{"OuterReplacesInnerInPlace", {{2, 2, 5, 5}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
        TMergeCase{"EqualIsDropped", {{1, 1, 4, 4}, {1, 1, 4, 4}}, {{1, 1, 4, 4}}},
        TMergeCase{"PartialOverlapsStaySeparate",
                   {{0, 0, 10, 10}, {5, 5, 15, 15}},
                   {{0, 0, 10, 10}, {5, 5, 15, 15}}},
        TMergeCase{"ReplacementKeepsLaterCoveredEntries",
                   {{0, 0, 4, 4}, {6, 6, 9, 9}, {0, 0, 10, 10}},
                   {{0, 0, 10, 10}, {6, 6, 9, 9}}},
        TMergeCase{"FirstDecidingEntryWins",
                   // (5,5,9,9) contains the second entry, but the first
                   // contains it and decides: nothing changes.
                   {{0, 0, 4, 4}, {6, 6, 9, 9}, {0, 0, 10, 10}, {5, 5, 9, 9}},
                   {{0, 0, 10, 10}, {6, 6, 9, 9}}},
        TMergeCase{"TouchingEdgesDoNotIntersect",
                   {{0, 0, 5, 5}, {5, 0, 10, 5}},
                   {{0, 0, 5, 5}, {5, 0, 10, 5}}},
        TMergeCase{
            "EmptyRectanglesAreAppended", {{0, 0, 10, 10}, {}, {}}, {{0, 0, 10, 10}, {}, {}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SurfaceDamage, IsClampedToTheSurfaceNotToTheClipRectangle) {
    TTestSurface s(20, 20);
    s->FClipRect = {10, 10, 20, 20};
    // Lies wholly outside the clip rectangle, yet is recorded as {0, 0, 5, 5}.
    s->AddDamage({-5, -5, 5, 5});
    // Its edges are reversed: put in order it is {15, -4, 30, 8}, which the surface's bounds cut
    // to {15, 0, 20, 8}.
    s->AddDamage({30, 8, 15, -4});
    EXPECT_EQ(DamageOf(*s), (std::vector<TRect>{{0, 0, 5, 5}, {15, 0, 20, 8}}));
    s->ClearDamage();
    EXPECT_TRUE(DamageOf(*s).empty());
}

TEST(SurfaceDamage, FillsReportTheirClippedRectangle) {
    TTestSurface s(20, 20);
    // The left edge is cut from -3 to 0 before the damage is recorded.
    s->FillRect({-3, 2, 4, 6}, 1);
    s->FillRect({1, 3, 2, 4}, 1); // inside the first: no new entry
    EXPECT_EQ(DamageOf(*s), (std::vector<TRect>{{0, 2, 4, 6}}));
}

} // namespace
