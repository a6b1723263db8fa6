/*
 * Plays levels by touch to see that special bubbles follow their rules, that pieces of several
 * cells go as one, and that levels with a cluster can be won. A test starts a level, notes what is
 * on the board, then fires until the wanted effect shows, the level ends or the allowed shots run
 * out. The outcome is judged from the noted cells and from events gathered by listeners, which are
 * tied to a node under the game so that destroying it ends them.
 */
#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/specials/moving_cluster.h"
#include "tests/support/bubble_bot.h"
#include "tests/support/mini_games.h"

#include <functional>
#include <optional>
#include <set>

namespace chirpo::BubbleShooter {
namespace {

/// What the board said while a family was played: its sounds and the codes that popped, fell or erupted.
struct Heard {
    // Multisets keep repeats, which the adder's rule needs: it asks for code 36 at least twice.
    std::multiset<std::string> sounds;
    std::multiset<int> popped, fell, erupted, shotsPops;
    int effects = 0;

    // Owns the subscriptions. It has to be destroyed before this object goes, because the
    // callbacks write to it.
    Ref<Node> owner;

    void Listen(BubbleManager& game) {
        owner = &game.Self().AddChild("Heard");
        Node* o = owner.Get();
        game.Sound.Add(o, [this](const std::string& clip) { sounds.insert(clip); });
        game.Popped.Add(o, [this](Vec3, int code) { popped.insert(code); });
        game.Fell.Add(o, [this](Vec3, int code) { fell.insert(code); });
        game.Erupted.Add(o, [this](Vec3, int code) { erupted.insert(code); });
        game.ShotsPop.Add(o, [this](Vec3, int delta) { shotsPops.insert(delta); });
        game.EffectAt.Add(o, [this](Vec3, int) { ++effects; });
    }
};

/// A special met on the board, with the code it had when the level began.
struct Met {
    Ref<Bubble> bubble;
    Index cell;
    int code = 0;
    // True while the same bubble object is still in its first cell, whatever its type is now. A
    // repainted bubble stays on the board; a destroyed one, or one replaced by another, has left
    // it.
    bool OnBoard() const { return bubble && Game()._grid->Get(cell) == bubble.Get(); }
};

std::vector<Met> Find(const std::function<bool(int)>& member) {
    std::vector<Met> found;
    const BubbleGrid& grid = *Game()._grid;
    // Goes row by row and then by column, an order the test of several-celled pieces relies on to
    // group cells in threes.
    for (int row = 0; row < grid.rows; ++row)
        for (int col = 0; col < grid.cols; ++col)
            if (Bubble* b = grid.Get(row, col); b && member(b->type)) found.push_back({b, {row, col}, b->type});
    return found;
}

bool Beside(Index a, Index b) {
    for (Index n : Misc::GetNeighbours(a))
        if (n == b) return true;
    return false;
}

/// A shot that lands beside one of the specials still on the board: one that makes a group, or, for the specials
/// that a shot must touch, one that makes none, as a popped neighbour would end the walk round the shot before them.
/// Otherwise the bot's best shot.
float AimBeside(const std::vector<Met>& met, bool group = true) {
    BubbleManager& game = Game();
    // Starting at -1 means that a landing with negative worth is never chosen, and if nothing
    // better turns up the last line falls back on the best shot.
    Plan best{90, -1};
    for (float angle = 16; angle <= 164; angle += 2) {
        Index cell;
        if (!TraceCell(game, angle, cell)) continue;
        const bool beside =
            std::ranges::any_of(met, [cell](const Met& m) { return m.OnBoard() && Beside(m.cell, cell); });
        if (!beside) continue;
        const int worth = Predict(game, cell, game._shooter->type).Worth();
        // Turns the order round for a shot that must only touch: with 1 << 20 = 1048576, a worth
        // of 50 becomes 1048526 and one of 1030 becomes 1047546, so the poorer shot wins and the
        // value stays positive.
        const int wanted = group ? worth : (1 << 20) - worth;
        if (wanted > best.worth) best = {angle, wanted};
    }
    return best.worth >= 0 ? best.angle : BestShot(game, game._shooter->type).angle;
}

struct Family {
    const char* name;
    int level;
    std::function<bool(int)> member;
    /// Whether the family's rule has been seen to act, given the specials met and what was heard.
    std::function<bool(const std::vector<Met>&, const Heard&)> acted;
    /// Met by a shot that pops a group beside it, rather than by one that only touches it.
    bool group = false;
};

/// The cluster bubble where the aim's trace ends, if it ends on the cluster.
const Bubble* FirstOnCluster(const BubbleManager& game) {
    const std::vector<Vec2>& path = game.AimPath();
    return path.empty() ? nullptr : game.moveMesh->TouchedBy({path.back().x, path.back().y, 0});
}

/// A shot at the cluster: at a bubble of its own colour, as near the cell the cluster hangs from as may be.
std::optional<float> AimAtCluster() {
    BubbleManager& game = Game();
    std::optional<float> best;
    // Low enough that a shot with negative worth still counts, since meeting the cluster at all is
    // enough.
    int bestWorth = -1 << 20;
    for (float angle = 16; angle <= 164; angle += 2) {
        // The scan leaves the game aimed at its last angle, 164, so callers must aim again.
        game.HandleTouchMoved(AimPoint(game, angle));
        const Bubble* met = FirstOnCluster(game);
        if (!met) continue;
        // A bubble of the shooter's colour at row 2, column 7 gives 100 - 10 * (2 + 2) = 60; one
        // of another colour at row 0, column 5 gives 0. The right colour outweighs up to nine
        // steps of distance.
        const int worth = (met->type == game._shooter->type ? 100 : 0) - 10 * (met->row + std::abs(met->col - 5));
        if (worth > bestWorth) {
            best = angle;
            bestWorth = worth;
        }
    }
    return best;
}

bool AnyGone(const std::vector<Met>& met) {
    return std::ranges::any_of(met, [](const Met& m) { return !m.OnBoard(); });
}

// Looks at the type now, not the noted code, and only at bubbles still in their cells, so one that
// popped does not count as turned.
bool AnyTurnedTo(const std::vector<Met>& met, const std::function<bool(int)>& now) {
    return std::ranges::any_of(met, [&now](const Met& m) { return m.bubble && m.OnBoard() && now(m.bubble->type); });
}

bool In(int code, int low, int high) { return code >= low && code <= high; }

} // namespace

TEST(BubbleSpecialsPlay, EachFamilyOfSpecialsIsMetOnItsLevelAndSeenToAct) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    const Family families[] = {
        {"a covered colour is uncovered by a group that pops beside it", 2, [](int c) { return In(c, 21, 28); },
         [](const auto& met, const auto&) { return AnyTurnedTo(met, Codes::IsColour); }, true},
        {"a colour changer takes the launcher's colour", 2, [](int c) { return c == 33; },
         [](const auto& met, const auto&) { return AnyTurnedTo(met, Codes::IsColour) || AnyGone(met); }, true},
        {"an adder fills its empty neighbours", 3, [](int c) { return c == 36; },
         [](const auto&, const Heard& heard) { return heard.popped.count(36) >= 2; }},
        {"ice goes with the shot", 3, [](int c) { return c == 37; },
         [](const auto& met, const Heard& heard) { return AnyGone(met) && heard.sounds.count("boom_ice"); }},
        {"shots +3 adds three shots", 5, [](int c) { return c == 39; },
         [](const auto& met, const Heard& heard) { return AnyGone(met) && heard.shotsPops.count(3); }},
        {"a range bomb and a row bomb go off", 5, [](int c) { return c == 34 || c == 35; },
         [](const auto& met, const Heard& heard) {
             // Either bomb's sound is enough, so the row passes once one of the two kinds has gone
             // off.
             return AnyGone(met) && (heard.sounds.count("boom_blast") || heard.sounds.count("boom_transverse"));
         }},
        {"a rainbow swallows the shot and stays", 4, [](int c) { return c == 32; },
         [](const auto& met, const Heard& heard) { return heard.popped.count(32) && !AnyGone(met); }},
        {"a cold eruption turns its line to snow", 8, [](int c) { return In(c, 41, 43); },
         [](const auto& met, const Heard& heard) {
             return !heard.erupted.empty() && AnyTurnedTo(met, [](int c) { return c == Codes::Snow; });
         }},
        {"snow takes two hits", 18, [](int c) { return c == 38; },
         [](const auto& met, const auto&) {
             // Reads the bubble itself, which must still exist: the first of its two hits leaves
             // it below level 2.
             return std::ranges::any_of(met, [](const Met& m) { return m.bubble && m.bubble->current_level < 2; });
         }},
        {"a splash repaints what is round it", 10, [](int c) { return c == 30; },
         [](const auto& met, const Heard& heard) {
             return heard.effects > 0 && (AnyGone(met) || AnyTurnedTo(met, Codes::IsColour));
         }},
        {"an oblique eruption freezes its diagonal", 10, [](int c) { return c == 44 || c == 45; },
         [](const auto& met, const Heard& heard) {
             return (heard.erupted.count(44) || heard.erupted.count(45)) &&
                    AnyTurnedTo(met, [](int c) { return c == Codes::Snow; });
         }},
        {"shots -3 takes three shots", 4, [](int c) { return c == 40; },
         [](const auto& met, const Heard& heard) { return AnyGone(met) && heard.shotsPops.count(-3); }},
        {"a friend of several cells is rescued once, with its picture", 6, [](int c) { return c == 55 || c == 56; },
         [](const auto& met, const Heard& heard) {
             // The picture has to be up at the moment of the check, thirty frames after the shot
             // has settled.
             return AnyGone(met) && heard.sounds.count("savedog") && IsShown("SaveAnimals");
         }},
        {"a bounce piece turns the shot away", 14, [](int c) { return In(c, 69, 72); },
         [](const auto&, const Heard& heard) { return heard.sounds.count("bounce") > 0; }},
        {"a windmill turns the shot away", 13, [](int c) { return c == 48 || c == 49 || In(c, 201, 205); },
         [](const auto&, const Heard& heard) { return heard.sounds.count("bounce") > 0; }},
        {"a scheme piece turns the shot away", 16, [](int c) { return c == 47 || In(c, 206, 208); },
         [](const auto&, const Heard& heard) { return heard.sounds.count("bounce") > 0; }},
        {"a hinged colour joins a group of its colour", 1, [](int c) { return In(c, 81, 88); },
         [](const auto&, const Heard& heard) {
             // These codes are the plain colours plus 80: a hinged bubble of colour 3 has code 83
             // and reports that code when it pops.
             return std::ranges::any_of(heard.popped, [](int c) { return In(c, 81, 88); });
         },
         true},
        {"a clouded colour never matches and drops", 7, [](int c) { return In(c, 61, 68); },
         [](const auto&, const Heard& heard) {
             // What was heard adds up over all shots, so a single clouded pop at any time in the
             // level makes this fail for good.
             return std::ranges::any_of(heard.fell, [](int c) { return In(c, 61, 68); }) &&
                    !std::ranges::any_of(heard.popped, [](int c) { return In(c, 61, 68); });
         },
         true},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        StartLevel(app, family.level);
        Heard heard;
        // Starts after the level is built, so what went before is not heard.
        heard.Listen(Game());
        const std::vector<Met> met = Find(family.member);
        ASSERT_FALSE(met.empty()) << "level " << family.level << " holds the family";
        bool seen = false;
        // The end of the level is looked at here and not right after the shot, so the shot that
        // ends it is still judged.
        for (int shot = 0; shot < 60 && !seen && !Game().iswinorlose; ++shot) {
            ASSERT_TRUE(app.Until([] { return Game().iswinorlose || (Ready() && Game()._shooter); }, 8));
            if (Game().iswinorlose) break;
            Fire(app, AimBeside(met, family.group));
            app.Step(30);
            seen = family.acted(met, heard);
        }
        EXPECT_TRUE(seen) << "level " << family.level;
        heard.owner->DestroyNow();
    }
}

TEST(BubbleSpecialsPlay, PiecesOfSeveralCellsNeverLeaveAPartBehind) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    // The create-bomb piece and the windmill's centre, and the energy tracks: each goes whole in one shot.
    for (const auto& [level, codes] :
         {std::pair{13, std::vector<int>{97, 98, 99}}, std::pair{14, std::vector<int>{73, 74, 75, 76, 77, 78}}}) {
        SCOPED_TRACE(level);
        StartLevel(app, level);
        const std::vector<Met> met = Find([&](int c) { return std::ranges::find(codes, c) != codes.end(); });
        // One cell for each code, three or six in all, which also keeps the steps of three below
        // inside the list.
        ASSERT_EQ(met.size(), codes.size());
        bool gone = false;
        for (int shot = 0; shot < 150 && !gone && !Game().iswinorlose; ++shot) {
            ASSERT_TRUE(app.Until([] { return Game().iswinorlose || (Ready() && Game()._shooter); }, 8));
            if (Game().iswinorlose) break;
            Fire(app, AimBeside(met));
            // A track of three goes as one: its cells are all there or all gone.
            for (size_t first = 0; first < met.size(); first += 3) {
                // Checked after each shot, so a piece that loses one cell now and the rest later
                // is caught.
                const int left = int(std::count_if(met.begin() + long(first), met.begin() + long(first) + 3,
                                                   [](const Met& m) { return m.OnBoard(); }));
                EXPECT_TRUE(left == 0 || left == 3) << "piece from " << met[first].code << ": " << left << " left";
            }
            gone = !std::ranges::any_of(met, [](const Met& m) { return m.OnBoard(); });
        }
        EXPECT_TRUE(gone);
    }
}

TEST(BubbleSpecialsPlay, ABotWinsAClusterLevelOfEachKindAndItsShotsStopOnTheCluster) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    for (const int level : {9, 19}) {
        SCOPED_TRACE(level);
        StartLevel(app, level);
        CreateMesh& cluster = *Game().moveMesh;
        const int kind = CommonDataBubble::current_game_addType;
        EXPECT_EQ(kind, level == 9 ? 1 : 2);
        const int built = cluster.boxGrid->Count();
        ASSERT_GT(built, 10);
        EXPECT_TRUE(cluster.Self().IsActive());
        // The aim's dots end where the cluster would stop the shot.
        const std::optional<float> towards = AimAtCluster();
        ASSERT_TRUE(towards);
        Game().HandleTouchMoved(AimPoint(Game(), *towards));
        EXPECT_TRUE(cluster.TouchedBy({Game().AimPath().back().x, Game().AimPath().back().y, 0}));
        bool stopped = false, dropped = false;
        Node& owner = Game().Self().AddChild("Watch");
        // A drop counts only while the level is undecided, because a win makes the cluster fall
        // too.
        cluster.Dropped.Add(&owner, [&] { dropped = dropped || !Game().iswinorlose; });
        int lastCount = built;
        // First at the cluster, until it has dropped or the shots for it are spent; then the board is cleared.
        for (int shot = 0; shot < 300 && !Game().iswinorlose; ++shot) {
            ASSERT_TRUE(app.Until([] { return Game().iswinorlose || (Ready() && Game()._shooter); }, 8));
            if (Game().iswinorlose) break;
            // A hinged cluster gets up to 60 shots, the other kind 8; after that, after a drop, or
            // when no angle meets the cluster, the bot plays for the board.
            const std::optional<float> atCluster =
                shot < (kind == 2 ? 60 : 8) && !dropped ? AimAtCluster() : std::nullopt;
            if (atCluster) Fire(app, *atCluster);
            else {
                PlayShot(app);
                // Fire waits for the board by itself; PlayShot does not.
                ASSERT_TRUE(app.Until(Ready, 12));
            }
            (void)app.Until([] { return Game().iswinorlose || Game()._shooter || Game()._grid->Count() == 0; }, 3);
            // Compared with the last count and not the first, so that one bubble added and one
            // taken later are still seen.
            stopped = stopped || cluster.boxGrid->Count() != lastCount;
            lastCount = cluster.boxGrid->Count();
        }
        EXPECT_TRUE(Game().iswinorlose && CommonDataBubble::game_win_or_lose) << "won";
        EXPECT_TRUE(stopped) << "a shot stopped on the cluster and changed it";
        if (kind == 2) {
            EXPECT_TRUE(dropped) << "taking its hinge cell dropped the hinged cluster";
        }
        // The callback writes to locals of this loop, so it has to go before they do.
        owner.DestroyNow();
        app.UntilReachable("gamenext", 20);
        // Read while the won level is still up, before the tap that moves on to the next.
        EXPECT_EQ(cluster.boxGrid->Count(), 0) << "the won level's cluster falls away";
        app.Tap("gamenext");
        TapWhenReachable(app, "buttonplayclose");
    }
}

} // namespace chirpo::BubbleShooter
