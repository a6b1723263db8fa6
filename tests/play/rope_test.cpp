#include "minigames/rope/ropes.h"
#include "tests/support/mini_games.h"

namespace chirpo::Rope {

TEST(Rope, ACutCrossesARopeOnlyWhereBothLinesReach) {
    struct Case {
        const char* story;
        Vec3 from, to, anchor, held;
        bool cuts;
    } cases[] = {
        {"straight across", {-2, 5, 0}, {2, 5, 0}, {0, 7, 0}, {0.5f, 3, 0}, true},
        {"stops short of the rope", {-3, 5, 0}, {-1, 5, 0}, {0, 7, 0}, {0, 3, 0}, false},
        {"within the margin past its end", {-2, 1.5f, 0}, {2, 1.5f, 0}, {0.2f, 7, 0}, {0, 3, 0}, true},
        {"beyond the margin", {-2, 0.5f, 0}, {2, 0.5f, 0}, {0.2f, 7, 0}, {0, 3, 0}, false},
        {"a vertical rope", {-2, 4, 0}, {2, 6, 0}, {1, 7, 0}, {1, 3, 0}, true},
        {"a vertical stroke", {0.3f, 7, 0}, {0.3f, 3, 0}, {-2, 5, 0}, {2, 4, 0}, true},
        {"a vertical stroke that stops short", {0.3f, 7, 0}, {0.3f, 6, 0}, {-2, 5, 0}, {2, 4, 0}, false},
        {"a point", {1, 5, 0}, {1, 5, 0}, {0, 7, 0}, {2, 3, 0}, false},
        {"parallel", {-2, 6, 0}, {2, 2, 0}, {-1, 6, 0}, {3, 2, 0}, false},
    };
    for (const Case& each : cases) {
        Vec3 crossing;
        EXPECT_EQ(CheckIntersection(each.from, each.to, each.anchor, each.held, crossing), each.cuts) << each.story;
    }
}

} // namespace chirpo::Rope
