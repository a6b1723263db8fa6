/*
 * Turns the text of the levels file into `LevelPlan` records, and works out how the camera should
 * frame one of them. `ParseLevels` cuts the text into lines and words, opens a plan at each
 * "level" line and hands the other lines to `ReadLine`, which fills in the newest plan. `Whole`
 * can judge a plan only when its last line has been read, so it runs when the next level opens or
 * the text ends. Failures travel as strings, an empty one meaning success, and the first failure
 * stops the reading. `FrameLevel` takes no part in parsing and only reads a plan.
 */
#include "minigames/rope/levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace chirpo::Rope {
namespace {

// The words are views into `line`, so they last only as long as the text they were cut from. A
// blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it, so the search gives npos, which the minimum turns
        // into the line's end.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be a number: "3x" stops before its end and is refused. `from_chars` also
// reads "inf" and "nan", which the finite check turns away, so that no such value reaches the
// framing.
std::optional<float> Number(std::string_view word) {
    float value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The numbers after a line's first word, or nothing when one is not a number or their count is not one of `counts`.
std::optional<std::vector<float>> Numbers(const std::vector<std::string_view>& words, std::vector<size_t> counts) {
    std::vector<float> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
        const auto number = Number(words[i]);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (std::ranges::find(counts, numbers.size()) == counts.end()) return std::nullopt;
    return numbers;
}

// A new word here is enough for `ReadLine` to accept the piece, but how many numbers of motion it
// takes is decided there by its kind.
const std::map<std::string_view, PieceKind, std::less<>> kPieces{{"shelf", PieceKind::Shelf},
                                                                 {"moving", PieceKind::Moving},
                                                                 {"rotate", PieceKind::Rotate},
                                                                 {"balance", PieceKind::Balance},
                                                                 {"turning_balance", PieceKind::TurningBalance}};

/// Reads one line into the level; an empty answer is a success.
std::string ReadLine(const std::vector<std::string_view>& words, LevelPlan& level) {
    // The caller must skip blank lines first, since the first word is read unchecked.
    const std::string_view what = words[0];
    if (what == "ball") {
        const auto n = Numbers(words, {2});
        if (!n) return "ball takes x y";
        level.ball = {(*n)[0], (*n)[1]};
    } else if (what == "cube") {
        const auto n = Numbers(words, {2});
        if (!n) return "cube takes x y";
        level.cubes.emplace_back((*n)[0], (*n)[1]);
    } else if (what == "rope" || what == "rod") {
        // rope X Y [DYNAMITE]: the ball, or the dynamite of that index
        const auto n = Numbers(words, {2, 3});
        if (!n) return fmt::format("{} takes x y [dynamite]", what);
        RopePlan rope{.kind = what == "rod" ? RopeKind::Rod : RopeKind::Plain, .anchor = {(*n)[0], (*n)[1]}};
        if (n->size() == 3) {
            rope.holds = static_cast<int>((*n)[2]);
            // The index must name a dynamite already read, so dynamite lines go before the ropes
            // that hold them. Comparing with the number as written refuses fractions: 1.5 becomes
            // 1, which differs from 1.5. A written -1 is refused too; leaving the number out is
            // what chooses the ball.
            if (rope.holds < 0 || rope.holds >= std::ssize(level.dynamite) || float(rope.holds) != (*n)[2])
                return "a rope holds a dynamite that comes before it";
            // The dynamite's own line does not say whether it hangs; only a rope that holds it
            // settles that.
            level.dynamite[static_cast<size_t>(rope.holds)].hanging = true;
        }
        level.ropes.push_back(rope);
    } else if (what == "catch") {
        const auto n = Numbers(words, {3});
        if (!n || (*n)[2] <= 0) return "catch takes x y radius";
        level.ropes.push_back({.kind = RopeKind::Catching, .anchor = {(*n)[0], (*n)[1]}, .catchRadius = (*n)[2]});
    } else if (what == "dynamite") {
        const auto n = Numbers(words, {2, 3});
        if (!n) return "dynamite takes x y [radius]";
        level.dynamite.push_back({.at = {(*n)[0], (*n)[1]}, .radius = n->size() == 3 ? (*n)[2] : 3.f});
    } else if (what == "spring") {
        const auto n = Numbers(words, {2, 3});
        if (!n) return "spring takes x y [angle]";
        level.springs.push_back({.at = {(*n)[0], (*n)[1]}, .angle = n->size() == 3 ? (*n)[2] : 0.f});
    } else if (const auto piece = kPieces.find(what); piece != kPieces.end()) {
        // KIND X Y W H ANGLE [A B C]: moving sways by (A, B) at frequency C; the turning ones take their speed as A
        const auto n = Numbers(words, {5, 6, 8});
        if (!n) return fmt::format("{} takes x y width height angle [and its motion]", what);
        PiecePlan plan{.kind = piece->second, .at = {(*n)[0], (*n)[1]}, .size = {(*n)[2], (*n)[3]}, .angle = (*n)[4]};
        if (plan.size.x <= 0 || plan.size.y <= 0) return "a piece has a size";
        const bool moves = plan.kind == PieceKind::Moving;
        const bool turns = plan.kind == PieceKind::Rotate || plan.kind == PieceKind::TurningBalance;
        // Each kind must come with exactly its own count. A shelf with 6 numbers fails because it
        // does not turn, and a moving piece with 6 fails because it lacks the 8 it needs. Once
        // this has passed, the reads of index 5 to 7 below are within bounds.
        if (moves != (n->size() == 8) || turns != (n->size() == 6))
            return fmt::format("{} takes {} numbers of motion", what, moves ? 3 : turns ? 1 : 0);
        if (moves) {
            plan.sway = {(*n)[5], (*n)[6]};
            plan.frequency = (*n)[7];
        }
        if (turns) plan.speed = (*n)[5];
        level.pieces.push_back(plan);
    } else if (what == "cut") {
        const auto n = Numbers(words, {5});
        if (!n || (*n)[4] < 0) return "cut takes x1 y1 x2 y2 seconds";
        level.cuts.push_back({.from = {(*n)[0], (*n)[1]}, .to = {(*n)[2], (*n)[3]}, .at = (*n)[4]});
    } else {
        return fmt::format("nothing is called \"{}\"", what);
    }
    return {};
}

// The ropes, cubes and cuts can come in any order within a level, so their absence shows only at
// its end.
std::string Whole(const LevelPlan& level) {
    if (level.ropes.empty()) return "it has no rope";
    if (level.cubes.empty()) return "it has no cube";
    if (level.cuts.empty()) return "it has no cuts to win it";
    return {};
}

} // namespace

// `error` must be empty on entry, because the loop runs only while it is. After a failure the last
// plan may be half filled, so look at `error` before using the result.
std::vector<LevelPlan> ParseLevels(std::string_view text, std::string& error) {
    std::vector<LevelPlan> levels;
    int number = 0, begun = 0;
    const auto fail = [&](int line, std::string why) {
        if (error.empty()) error = fmt::format("line {}: {}", line, why);
    };
    // The bound lets `at` equal the size, so a text ending in a newline gives one more, empty
    // line, which is skipped. With "a\n" `at` goes 0, 2, 3 and the loop ends.
    for (size_t at = 0; at <= text.size() && error.empty();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Without a '#' the search gives npos, and the whole line is kept.
        line = line.substr(0, line.find('#'));
        const auto words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "level") {
            // The comma calls `fail`, which returns nothing, and then gives `levels` as the
            // result.
            if (words.size() != 2) return fail(number, "level takes a name"), levels;
            if (!levels.empty())
                if (std::string why = Whole(levels.back()); !why.empty())
                    return fail(begun, fmt::format("level {}: {}", levels.back().name, why)), levels;
            levels.push_back({.name = std::string(words[1])});
            begun = number;
            continue;
        }
        if (levels.empty()) return fail(number, "a level begins with \"level NAME\""), levels;
        if (std::string why = ReadLine(words, levels.back()); !why.empty()) return fail(number, why), levels;
    }
    // No "level" line follows the last level, so it is checked here.
    if (error.empty() && !levels.empty())
        if (std::string why = Whole(levels.back()); !why.empty())
            fail(begun, fmt::format("level {}: {}", levels.back().name, why));
    if (error.empty() && levels.empty()) error = "no levels";
    return levels;
}

Framing FrameLevel(const LevelPlan& plan, float screen) {
    // Room round each thing for its own size, and for a ball that swings out from under its anchor.
    constexpr float kMargin = 0.65f, kMost = 9, kLeast = 5.5f;
    // The shares of the screen's height under the top row and over the banner, and of its width clear of the top
    // row's corner buttons.
    constexpr float kTopRow = 0.125f, kBanner = 0.085f, kClearAcross = 0.8f;
    constexpr float kClear = 1 - kTopRow - kBanner;
    // The box starts inside out, so the first thing taken sets all its sides. The ball is always
    // taken, so it never stays that way.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    const auto take = [&](Vec2 at, float reach) {
        low = {std::min(low.x, at.x - reach), std::min(low.y, at.y - reach)};
        high = {std::max(high.x, at.x + reach), std::max(high.y, at.y + reach)};
    };
    take(plan.ball, kMargin);
    for (const RopePlan& rope : plan.ropes) take(rope.anchor, std::max(0.4f, rope.catchRadius * 0.6f));
    for (Vec2 cube : plan.cubes) take(cube, kMargin);
    for (const DynamitePlan& each : plan.dynamite) take(each.at, kMargin);
    for (const SpringPlan& spring : plan.springs) take(spring.at, kMargin + 0.4f);
    for (const PiecePlan& piece : plan.pieces) {
        // Shelves and moving pieces reach half their longer side; those that turn or tilt reach
        // half their diagonal, which covers them at every angle. For a size of 3 by 4 that is 2
        // against 2.5.
        const float reach = piece.kind == PieceKind::Shelf || piece.kind == PieceKind::Moving
                                ? std::max(piece.size.x, piece.size.y) / 2
                                : Length(piece.size) / 2;
        // Both ends of the sway are taken. For a piece without sway the two boxes are the same.
        take(piece.at + piece.sway, reach + kMargin / 2);
        take(piece.at - piece.sway, reach + kMargin / 2);
    }
    const Vec2 size = high - low;
    // The axis that needs more room decides. A box 6 wide and 12 high on a screen of 0.5 needs 6 /
    // 0.79 = 7.59 for its height and 3 / 0.8 / 0.5 = 7.5 for its width, so the half height is
    // 7.59. The limits win over the fit, and the floor under `screen` keeps the division from
    // zero.
    const float half =
        std::clamp(std::max(size.y / 2 / kClear, size.x / 2 / kClearAcross / std::max(screen, 0.1f)), kLeast, kMost);
    // The level's middle goes to the middle of the clear part, which lies a little below the screen's.
    const Vec2 middle = (low + high) / 2.f;
    // The clear part's middle lies half of 0.125 - 0.085 of the screen's height below the centre,
    // and that height is twice `half`, which leaves 0.04 × `half`. Raising the camera by this, 0.3
    // for a half height of 7.5, lowers the level on the screen.
    return {.centre = {middle.x, middle.y + (kTopRow - kBanner) * half}, .halfHeight = half};
}

} // namespace chirpo::Rope
