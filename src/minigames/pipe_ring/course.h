#pragma once

#include "engine/math/color.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The pipe ring's course as data, and the rules that need no scene: the blocks of pipe and what they carry, the
/// obstacles, the skins, the colour sets, the run's sums, and the checker that proves a ring can climb every block.
///
/// A block is `kPipeLength` tall with its origin at its middle, so its heights run from -5 to 5; its boundary lies at
/// its foot. Heights of prop lines and obstacles are the block's own, an obstacle's extent is about its spawn point.
namespace chirpo::Ringclimb {

/// A block's thickness, and the ring size that fits it (1 + the value).
enum class PropType { Small = 0, Medium = 1, Big = 2 };

/// What an obstacle breaks: "GameTag4" breaks an open ring, "GameTag5" a closed one.
enum class Breaks { OpenRing, ClosedRing };

struct ObstaclePlan {
    std::string name;
    Breaks breaks = Breaks::ClosedRing;
    /// Below and above its spawn point.
    float below = 0.5f, above = 0.5f;
};

struct BlockPlan {
    std::string name;
    PropType type = PropType::Small;
    /// Heights of its prop lines, from the foot up.
    std::vector<float> lines;
    /// Where an obstacle may stand.
    std::optional<float> spawnPoint;
};

constexpr float kPipeLength = 10;
/// Half the ring's own height, and half the height of a prop line's and a boundary's trigger.
constexpr float kRingHalf = 0.08f, kLineHalf = 0.1f, kBoundaryHalf = 0.15f;
/// Where the finish's trigger lies in its block.
constexpr float kFinishAt = -1;
/// Cuts in one block that raise the bonus: each cut adds 2 to the counter, which steps at 22.
constexpr int kCutsForBonus = 11, kBonusStep = 22, kMaxBonus = 5;
/// The room a finger needs between letting go and holding again, in units of climb (at 10 a second).
constexpr float kSlack = 0.45f;

struct Course {
    std::vector<BlockPlan> blocks;
    BlockPlan finish;
    /// By `PropType`; the first entry of each is what the ring meets while it climbs behind the menu.
    std::array<std::vector<ObstaclePlan>, 3> obstacles;
};

/// The course that ships.
const Course& Shipped();
/// Pipe radius of a thickness.
float PipeRadius(PropType type);

/// A skin: the look of the props, sold in the shop. `name` is its asset name, and the key "<name>_unlocked".
struct ShopItemData {
    std::string name;
    int price = 0;
    bool isPreunlocked = false;
    /// The prop's model and the shop's picture.
    std::string propTemplate, icon;
};
/// In load order; "pipe_1" first.
const std::vector<ShopItemData>& Skins();
const ShopItemData* FindSkin(const std::string& name);
constexpr const char* kRandomSkin = "pipe_0_random";
constexpr const char* kFirstSkin = "pipe_1";

struct ColorSet {
    Color mainColor, lightColor;
};
const std::vector<ColorSet>& ColorSets();

// The run's sums.

/// The stored level as the game plays it: a spoilt number below 1 reads as the first, as in the rolling-block game.
int LevelOf(int stored);
/// A stored score or best as the game shows it: a spoilt one below nothing reads as nothing.
int ScoreOf(int stored);
/// One more, never wrapping round.
int NextLevel(int level);
/// The score that fills the bar, never wrapping round however high the level.
int WantedScore(int startScore, int level);
/// The bar's fill for a score, as the game tracks it.
float FillFor(int score, int startScore, int wantedScore);
/// A won run's coins.
int RewardFor(int score, int startScore);
/// One more cut, never wrapping round.
int AddScore(int score, int bonus);

// The checker.

/// Where the ring must be open or closed to climb a block, in the block's heights.
struct Span {
    float from = 0, to = 0;
};
struct BlockWay {
    std::vector<Span> open, closed;
    /// The prop lines that can be cut without breaking.
    int cuttable = 0;
};
/// The spans that a ring must keep to in `block`, carrying `obstacle` (or none).
BlockWay WayThrough(const BlockPlan& block, const ObstaclePlan* obstacle);
/// What is wrong with a course, one sentence each, naming the block or obstacle; empty when every block can be
/// climbed with a bonus whatever obstacle it gets, and the finish reached.
std::vector<std::string> CheckCourse(const Course& course);
/// What is wrong with the skins and colour sets.
std::vector<std::string> CheckLooks(const std::vector<ShopItemData>& skins, const std::vector<ColorSet>& colours);

} // namespace chirpo::Ringclimb
