#pragma once

#include <string>
#include <vector>

/// The letter runner's course, "EndTest": the obstacle groups in the order they are met, each holding one letter of
/// the alphabet, and the finish last. This is data; `scene.cpp` builds a group from it, and `Check` says what is wrong
/// with a course before a child finds out.
namespace chirpo::Runner::Course {

/// What can stand on the road. A wall and a cart can only be gone round; the rest can be jumped, rolled under or
/// broken.
enum class Piece { Barrel, Pots, Fence, Bar, Wall, Cart, Spring, Coins, AirCoins, Letter, PowerUp, Pack, Finish };

/// In the group's own lane, wherever the generator put the group.
constexpr int kOwnLane = -1;
/// How far walls and carts keep from a letter along the road, so that a child who goes round one still reaches it.
constexpr float kLetterRoom = 18;
/// How far a cart rolls towards the runner between being seen and being met.
constexpr float kCartDrift = 30;

struct Place {
    Piece piece;
    /// 0, 1, 2 across the road, or `kOwnLane`.
    int lane;
    /// Ahead of the group's start.
    float z;
    char letter = 0;
};

/// A stage that the group builds itself from the part container, lane by lane.
struct Stage {
    /// The part in lanes 1, 2 and 3; 0 is an empty lane.
    int parts[3];
    float z[3];
};

struct Group {
    std::string name;
    float length;
    std::vector<Place> places;
    std::vector<Stage> stages;
    /// The stages draw their parts and offsets at random.
    bool randomized = false;
};

/// How far along z a piece reaches from its place, each way.
float Reach(Piece piece);
bool IsObstacle(Piece piece);
/// Only gone round, never over or under.
bool BlocksLane(Piece piece);

/// The parts that groups build themselves from, in the container's order: index 0 is an empty lane.
const std::vector<Piece>& Parts();
/// The part's node name, which tells a blocker by "Blocker".
std::string PartName(Piece piece);

/// The course of the folder "EndTest", in order, the finish last.
const std::vector<Group>& EndTest();

/// Every fault of a course, in words: letters missing, twice or out of order, a finish that is not last, a row
/// with no way through, a pick-up that shares its place with an obstacle, or a letter hemmed in by a wall or a cart.
/// Empty for a good course.
std::vector<std::string> Check(const std::vector<Group>& course);

} // namespace chirpo::Runner::Course
