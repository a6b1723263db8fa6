#include "app/app.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "tests/support/play.h"

#include <deque>
#include <map>
#include <set>

namespace chirpo {
namespace {

/// Something worth pressing, by its path, and where a press lands on it now.
using Spot = std::string;
using Spots = std::map<Spot, Vec2>;

/// Whatever listens to the pointer, and the reachable words and pictures on controls such as a carousel's items.
Spots Reachable() {
    Spots spots;
    for (const Pressable& pressable : Pressables()) spots.emplace(pressable.path, pressable.point);
    // A label on a button is the button itself; one on an item of a carousel is a place of its own.
    const auto sameAsItsControl = [&](const UiItem& item) {
        return std::ranges::any_of(spots, [&](const auto& spot) {
            return item.path.starts_with(spot.first + "/") && item.rect.Contains(spot.second);
        });
    };
    for (const UiItem& item : VisibleUi())
        if (item.reachable && Rect::Between({}, Screen::Size()).Contains(item.rect.Centre()) && !sameAsItsControl(item))
            spots.emplace(item.path, item.rect.Centre());
    return spots;
}

/// Those of the spots that are widgets.
std::set<Spot> Controls(const Spots& spots) {
    std::set<Spot> controls;
    ForEachNode([&](Node& node) {
        if (node.Get<Widget>() && spots.contains(node.Path())) controls.insert(node.Path());
    });
    return controls;
}

/// A developer's test scene, which no button opens.
bool Unasked(const SceneDef& scene) {
    const std::vector<std::string> benches = Benches();
    return std::ranges::find(benches, scene.name) != benches.end();
}

/// Every scene, by taps alone from the first screen: each control and touchable thing of a scene reached so far is
/// pressed in a fresh copy of that scene, and then, where a press opened something in place, each thing that it
/// showed. A scene that nothing leads away from is a dead end.
class Reach : public testing::TestWithParam<bool> {
protected:
    void Explore(const std::string& scene) {
        const Spots firsts = Fresh(scene);
        // A screen of few controls may want a choice before its go button works, so there every pair is tried. Things
        // in the world, such as the parts of a pet, do not count.
        const bool fewThings = Controls(firsts).size() <= kFewThings;
        for (const auto& [first, at] : firsts) {
            if (Finished(scene)) return;
            if (Press(scene, {first})) continue;
            for (const auto& [second, where] : Reachable())
                if (fewThings ? second != first : !firsts.contains(second)) Deeper(scene, {first, second}, firsts);
        }
    }

    /// Follows what each press opened, such as a panel over a panel, a few presses deep.
    void Deeper(const std::string& scene, std::vector<Spot> presses, const Spots& before) {
        if (Press(scene, presses) || presses.size() == kDeepest) return;
        Spots opened = Reachable();
        std::erase_if(opened, [&](const auto& spot) {
            return before.contains(spot.first) || std::ranges::find(presses, spot.first) != presses.end();
        });
        // Only a small panel, such as a question or a result, is looked into further.
        if (presses.size() > 1 && opened.size() > kSmallPanel) return;
        const Spots now = Reachable();
        for (const auto& [next, at] : opened) {
            if (Finished(scene)) return;
            presses.push_back(next);
            Deeper(scene, presses, now);
            presses.pop_back();
        }
    }

    /// Once every scene is reached, a scene needs only to be left.
    bool Finished(const std::string& scene) const {
        return left.contains(scene) && std::ranges::all_of(Catalogue(), [this](const SceneDef& each) {
                   return Unasked(each) || reached.contains(each.name);
               });
    }

    /// The scene as it opens; nothing, for one that moves on by itself.
    Spots Fresh(const std::string& scene) {
        app.Load(scene);
        (void)app.Until([&] { return Note(Scenes::ActiveName()) != scene; }, kSettling);
        CloseAnyAd();
        if (Scenes::ActiveName() == scene) return Reachable();
        left.insert(scene);
        return {};
    }

    /// True if the presses led to another scene. Scenes passed through on the way, such as a loading screen, count as
    /// reached too.
    bool Press(const std::string& scene, const std::vector<Spot>& presses) {
        Fresh(scene);
        for (const Spot& spot : presses) {
            const Spots now = Reachable();
            if (!now.contains(spot) || Scenes::ActiveName() != scene) break;
            app.Tap(now.at(spot));
            const float settle = &spot == &presses.back() ? kLeaving : kOpening;
            (void)app.Until([&] { return Note(Scenes::ActiveName()) != scene; }, settle);
            CloseAnyAd();
        }
        if (Scenes::ActiveName() == scene) return false;
        left.insert(scene);
        // On through any loading screen.
        (void)app.Until([&] { return Note(Scenes::ActiveName()).empty(); }, kLeaving);
        return true;
    }

    /// As a child does, once it can be closed.
    void CloseAnyAd() {
        while (IsShown("CloseAd")) {
            app.UntilReachable("CloseAd", kLongestAd);
            app.Tap("CloseAd");
            (void)app.Until([&] { return Note(Scenes::ActiveName()).empty(); }, kOpening);
        }
    }

    const std::string& Note(const std::string& now) {
        if (reached.insert(now).second) waiting.push_back(now);
        return now;
    }

    Driver app{{.ads = GetParam()}};
    /// A child who has won the races that open the others, so that every track can be reached.
    const bool racesWon = [] {
        Prefs::SetInt("Racer_Level", 20);
        for (const char* won : {"Map1_Level1", "Map1_Level2", "Map2_Level1", "Map2_Level2"}) Prefs::SetInt(won, 1);
        return true;
    }();
    std::set<std::string> reached{Scenes::ActiveName()}, left;
    std::deque<std::string> waiting{Scenes::ActiveName()};

    static constexpr size_t kFewThings = 6, kDeepest = 3, kSmallPanel = 4;
    /// For a panel to open, and for a way out to finish its farewells, such as coins flying to the purse.
    static constexpr float kSettling = 1.5f, kOpening = 1.5f, kLeaving = 4, kLongestAd = 40;
};

TEST_P(Reach, EverySceneIsReachedByTapsFromTheFirstScreenAndLeftAgain) {
    while (!waiting.empty()) {
        const std::string scene = waiting.front();
        waiting.pop_front();
        if (!Finished(scene)) Explore(scene);
    }
    for (const SceneDef& scene : Catalogue()) {
        if (Unasked(scene)) {
            EXPECT_FALSE(reached.contains(scene.name)) << scene.name << " is a developer's, but a child's tap opens it";
            continue;
        }
        EXPECT_TRUE(reached.contains(scene.name)) << scene.name << " is not reached by taps";
        EXPECT_TRUE(!reached.contains(scene.name) || left.contains(scene.name)) << scene.name << " is a dead end";
    }
}

INSTANTIATE_TEST_SUITE_P(Play, Reach, testing::Bool(), [](const auto& ads) { return ads.param ? "AdsOn" : "AdsOff"; });

} // namespace
} // namespace chirpo
