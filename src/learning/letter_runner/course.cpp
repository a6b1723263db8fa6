#include "learning/letter_runner/course.h"

#include <fmt/format.h>

#include <cmath>

namespace chirpo::Runner::Course {
namespace {

constexpr float kFirstRow = 4, kLetterAt = kFirstRow + kLetterRoom, kSecondRow = kLetterAt + kLetterRoom, kLength = 46,
                kPowerUpAt = 44, kSpringLanding = 20;

/// A row of the road, one mark a lane: B barrel, P pots, F fence, R bar to roll under, W wall, C cart, S spring,
/// . empty.
std::vector<Place> Row(const char* marks, float z) {
    std::vector<Place> row;
    for (int lane = 0; lane < 3 && marks[lane]; ++lane) {
        switch (marks[lane]) {
        case 'B': row.push_back({Piece::Barrel, lane, z}); break;
        case 'P': row.push_back({Piece::Pots, lane, z}); break;
        case 'F': row.push_back({Piece::Fence, lane, z}); break;
        case 'R': row.push_back({Piece::Bar, lane, z}); break;
        case 'W': row.push_back({Piece::Wall, lane, z}); break;
        case 'C': row.push_back({Piece::Cart, lane, z}); break;
        case 'S':
            row.push_back({Piece::Spring, lane, z - 4});
            row.push_back({Piece::AirCoins, lane, z});
            break;
        default: break;
        }
    }
    return row;
}

/// One letter between two rows, with coins leading to it in the group's own lane.
Group LetterGroup(char letter, const char* first, const char* second, bool pack = false) {
    Group group{.name = fmt::format("Group{:02d}_{}", letter - 'A' + 1, letter), .length = kLength};
    for (const char* marks : {first, second}) {
        const auto row = Row(marks, marks == first ? kFirstRow : kSecondRow);
        group.places.insert(group.places.end(), row.begin(), row.end());
    }
    group.places.push_back({Piece::Coins, kOwnLane, kLetterAt - 5});
    group.places.push_back({Piece::Letter, kOwnLane, kLetterAt, letter});
    group.places.push_back({Piece::Coins, kOwnLane, kLetterAt + 5});
    group.places.push_back({pack ? Piece::Pack : Piece::PowerUp, kOwnLane, kPowerUpAt});
    // A spring's high jump comes down some 30 further on: onto open road, not onto the next group's first row.
    if (std::string_view(second).find('S') != std::string_view::npos) group.length += kSpringLanding;
    return group;
}

std::vector<Group> Build() {
    std::vector<Group> course;
    course.push_back(
        {.name = "Group00_Start", .length = 20, .places = {{Piece::Coins, kOwnLane, 4}, {Piece::Coins, kOwnLane, 12}}});
    // Gentle at first: one thing at a time, then two lanes, then walls to go round and carts to dodge.
    const struct {
        char letter;
        const char *first, *second;
        bool pack;
    } letters[] = {
        {'A', "...", ".B."},       {'B', "B..", "..B"},       {'C', ".P.", "P.."},       {'D', "..B", "FFF"},
        {'E', "W..", ".B.", true}, {'F', ".W.", "B.P"},       {'G', "RR.", "..W"},       {'H', "P.P", "S.."},
        {'I', "FFF", ".W."},       {'J', "B.B", "RRR"},       {'K', "WW.", "..P", true}, {'L', ".WW", "FFF"},
        {'M', "W..", "P.B"},       {'N', "..W", "W.W"},       {'O', "RRR", ".S."},       {'P', "BPB", "WW."},
        {'Q', ".W.", "FFF", true}, {'R', "W.W", "..W"},       {'S', "PBP", ".RR"},       {'T', "FFF", "W.S"},
        {'U', "W.W", "BB."},       {'V', ".WW", "RRR", true}, {'W', "WW.", ".W."},       {'X', "BPB", "FFF"},
        {'Y', "S.W", "W.W"},       {'Z', "RRR", "B.P"},
    };
    for (const auto& [letter, first, second, pack] : letters)
        course.push_back(LetterGroup(letter, first, second, pack));
    // Carts come down the road a long way once seen, so they have a stretch of their own, away from the letters.
    course.push_back({.name = "Group27_Carts",
                      .length = 66,
                      .places = {{Piece::Cart, 0, 22},
                                 {Piece::Coins, kOwnLane, 31},
                                 {Piece::Cart, 2, 40},
                                 {Piece::Coins, kOwnLane, 48},
                                 {Piece::Cart, 1, 56}}});
    // A stretch that lays out its own parts, different on every run.
    Group mixed{.name = "Group28_Mixed", .length = 40, .randomized = true};
    // One stage: drawn at random, a second one would land among the first one's parts.
    mixed.stages = {{{1, 2, 3}, {0, 0, 0}}};
    mixed.places = {{Piece::Coins, kOwnLane, 24}, {Piece::Coins, kOwnLane, 32}};
    course.push_back(mixed);
    course.push_back(
        {.name = "Group29_Finish",
         .length = 40,
         .places = {{Piece::Coins, 0, 6}, {Piece::Coins, 1, 6}, {Piece::Coins, 2, 6}, {Piece::Finish, 1, 22}}});
    return course;
}

} // namespace

float Reach(Piece piece) {
    switch (piece) {
    case Piece::Wall: return 1.2f;
    case Piece::Cart: return 2.2f;
    case Piece::Coins: return 2.5f;
    case Piece::AirCoins: return 6;
    case Piece::Letter:
    case Piece::PowerUp:
    case Piece::Pack: return 1;
    default: return 0.7f;
    }
}

bool IsObstacle(Piece piece) {
    switch (piece) {
    case Piece::Barrel:
    case Piece::Pots:
    case Piece::Fence:
    case Piece::Bar:
    case Piece::Wall:
    case Piece::Cart: return true;
    default: return false;
    }
}

bool BlocksLane(Piece piece) { return piece == Piece::Wall || piece == Piece::Cart; }

const std::vector<Piece>& Parts() {
    // Index 0 is an empty lane; 4 is the wall, whose name says "Blocker".
    static const std::vector<Piece> parts{Piece::Barrel, Piece::Barrel, Piece::Pots, Piece::Fence, Piece::Wall};
    return parts;
}

std::string PartName(Piece piece) {
    switch (piece) {
    case Piece::Barrel: return "Barrel";
    case Piece::Pots: return "Pots";
    case Piece::Fence: return "Fence";
    case Piece::Bar: return "RollBar";
    case Piece::Wall: return "Blocker";
    case Piece::Cart: return "Cart";
    default: return "Part";
    }
}

const std::vector<Group>& EndTest() {
    static const std::vector<Group> course = Build();
    return course;
}

std::vector<std::string> Check(const std::vector<Group>& course) {
    std::vector<std::string> faults;
    std::string letters;
    for (size_t g = 0; g < course.size(); ++g) {
        const Group& group = course[g];
        const bool last = g + 1 == course.size();
        bool finish = false;
        for (const Place& place : group.places) {
            if (place.piece == Piece::Letter) letters += place.letter;
            if (place.piece == Piece::Finish) finish = true;
            if (place.z < 0 || place.z > group.length)
                faults.push_back(fmt::format("{}: a piece at {} lies outside the group", group.name, place.z));
        }
        if (finish != last)
            faults.push_back(
                fmt::format("{}: {}", group.name, last ? "the last group has no finish" : "a finish before the end"));
        // Every row keeps a lane free of walls and carts.
        for (const Place& place : group.places) {
            if (!BlocksLane(place.piece)) continue;
            int blocked = 0;
            for (const Place& other : group.places)
                if (BlocksLane(other.piece) && std::abs(other.z - place.z) < Reach(place.piece) + Reach(other.piece))
                    ++blocked;
            if (blocked >= 3) faults.push_back(fmt::format("{}: no way through at {}", group.name, place.z));
        }
        // What lies in the group's own lane may end up in any lane, so it keeps clear of every obstacle.
        for (const Place& item : group.places) {
            if (item.lane != kOwnLane) continue;
            for (const Place& obstacle : group.places)
                if (IsObstacle(obstacle.piece) &&
                    std::abs(obstacle.z - item.z) < Reach(item.piece) + Reach(obstacle.piece))
                    faults.push_back(
                        fmt::format("{}: a pick-up at {} meets an obstacle at {}", group.name, item.z, obstacle.z));
        }
        // Walls and carts stand well away from a letter, in whatever lane it lands, to leave time to go round them; a
        // cart comes on towards the runner once seen, so it keeps further off.
        for (const Place& letter : group.places) {
            if (letter.piece != Piece::Letter) continue;
            for (const Place& blocker : group.places)
                if (BlocksLane(blocker.piece) &&
                    std::abs(blocker.z - letter.z) < kLetterRoom + (blocker.piece == Piece::Cart ? kCartDrift : 0))
                    faults.push_back(fmt::format("{}: the letter at {} is hemmed in by a {} at {}", group.name,
                                                 letter.z, PartName(blocker.piece), blocker.z));
        }
        // A stage's parts land anywhere up to the largest offset when drawn at random.
        for (const Stage& stage : group.stages) {
            float far = 0;
            for (int lane = 0; lane < 3; ++lane) far = std::max(far, group.randomized ? 14.f : stage.z[lane]);
            for (const Place& item : group.places)
                if (item.lane == kOwnLane && item.z - Reach(item.piece) < far + Reach(Piece::Wall))
                    faults.push_back(fmt::format("{}: a pick-up at {} may meet a part of a stage", group.name, item.z));
        }
    }
    std::string alphabet;
    for (char letter = 'A'; letter <= 'Z'; ++letter) alphabet += letter;
    if (letters != alphabet) faults.push_back(fmt::format("the letters run \"{}\", not A to Z", letters));
    return faults;
}

} // namespace chirpo::Runner::Course
