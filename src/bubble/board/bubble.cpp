// The bubble component's state, the colour dealer, and the tables of what each code looks and sounds like.
#include "bubble/board/bubble.h"

#include "bubble/board/constants.h"
#include "engine/math/random.h"

#include <algorithm>

namespace chirpo::BubbleShooter {

void Bubble::initLevel() { current_level = type == Codes::Snow ? 2 : 1; }

// Runs at each enabling, so a bubble switched off and on again starts with these four flags clear.
void Bubble::OnEnable() { isRanged = isCollision = isEnergyCollision = isShooter = false; }

int Bubble::CharToType(std::string_view token) { return Codes::CharToType(token); }

int Bubble::GetRandomColor() { return Random.Int(1, maxNormalColorType); }

// Draws again until the colour differs; an `exclude` outside 1 to 7 accepts the first draw.
int Bubble::GetRandomColorOtherThan(int exclude) {
    int colour = GetRandomColor();
    while (colour == exclude) colour = GetRandomColor();
    return colour;
}

// A list of none or one is answered without a random draw, and leaves the dealer's history as it
// was.
int Bubble::GetRandomColorFromList(const std::vector<int>& all) {
    if (all.size() < 2) return all.empty() ? Codes::None : all.front();
    return GetRandomColorFromList(all, Random.Int(0, int(all.size())));
}

// The first four deals fill the ring of recent colours; after that each deal overwrites the oldest
// slot. A pick outside the list is clamped to its ends.
int Bubble::GetRandomColorFromList(const std::vector<int>& all, int pick) {
    if (all.empty()) return Codes::None;
    if (all.size() == 1) return all.front();
    const int n = int(all.size());
    int i = std::clamp(pick, 0, n - 1);
    // A third alike moves on to the next entry, wrapping round: with {1, 2, 3} and 2 dealt twice,
    // a pick of 2 becomes 3. This relies on the list holding each colour once.
    if (all[size_t(i)] == *_lastTwo && all[size_t(i)] == *_lastOne) i = (i + 1) % n;
    std::vector<int>& ring = ballType;
    const auto recent = [&](int colour) { return std::ranges::find(ring, colour) != ring.end(); };
    const auto deal = [&](int colour) {
        // The older value must be saved before `_lastOne` is overwritten, or both would hold the
        // new colour.
        _lastTwo = *_lastOne;
        _lastOne = colour;
        return colour;
    };
    // `TypeJudge` turns true on the fourth deal, when the ring is full and the index goes back to
    // 0.
    if (*TypeJudge || *indexType > 3) {
        if (ring.size() < 4) ring.resize(4, Codes::None);
        // A reference, so that moving the slot on also moves the shared index.
        int& slot = indexType;
        slot %= 4;
        if (recent(all[size_t(i)])) {
            // The first colour in list order that is not in the ring: with {1, 2, 3, 4} and a ring
            // of {1, 2, 3, 1}, a pick of 2 deals 4.
            if (const auto fresh = std::ranges::find_if(all, [&](int colour) { return !recent(colour); });
                fresh != all.end()) {
                ring[size_t(slot)] = *fresh;
                slot = (slot + 1) % 4;
                return deal(*fresh);
            }
        }
        // Reached when the pick is not recent, or when every colour on the list is; then the pick
        // stands, repeated or not.
        ring[size_t(slot)] = all[size_t(i)];
        slot = (slot + 1) % 4;
    } else {
        // While the ring fills, a recent colour may come again; only the rule against three alike
        // applies.
        ring.push_back(all[size_t(i)]);
        if (*indexType == 3) {
            TypeJudge = true;
            indexType = 0;
        } else {
            indexType += 1;
        }
    }
    return deal(all[size_t(i)]);
}

bool HasOwnSprite(int code) {
    if (Codes::IsColour(code) || Codes::IsBooster(code)) return true;
    if (code >= 33 && code <= 38) return true;
    if (code >= 41 && code <= 45) return true;
    constexpr std::array kOthers = {31, 49, 51, 52, 57, 58, 70, 72, 73, 75, 76, 78, 97, 99};
    return std::ranges::find(kOthers, code) != kOthers.end();
}

// A code in the gaps counts as 1: 15 and 27 do, while 14 and 26 stand as themselves.
int getBullType(int num) {
    const auto in = [num](int low, int high) { return num >= low && num <= high; };
    if (in(1, 8) || in(11, 14) || in(21, 26) || in(31, 40) || in(55, 58) || in(69, 72)) return num;
    return num == 51 || num == 52 || num == 97 || num == 99 ? num : 1;
}

int GetTypeNumber(int type) { return type >= 1 && type <= 6 ? type : 9; }

// The colour test comes first, and its group pops with an effect but no sound. Codes 11 and 12 are
// the reverse, and a code not listed has neither.
BoomLook BoomOf(int code) {
    if (Codes::IsColour(code) || code == 31 || code == 51 || code == 52) return {G::effect_boom2, {}};
    if (code >= 21 && code <= 28) return {G::effect_Cover, "boom_covering"};
    switch (code) {
    case 11: return {-1, "cleanball"};
    case 12: return {-1, "clourball"};
    case 32: return {G::effect_boom2, "boom_vortext"};
    case 33: return {G::effect_changeColorBull, "boom_turncolor"};
    case 34: return {G::effect_boom3, "boom_blast"};
    case 35: return {G::effect_Lightning, "boom_transverse"};
    case 36: return {G::effect_addBull, "boom_bubbleball"};
    case 37: return {G::effect_binboom, "boom_ice"};
    case 38: return {G::effect_xueboom, "boom_snow"};
    case 39: return {G::effect_zengjiabushuboom, "boom_zengjia"};
    case 40: return {G::effect_jianshaobushuboom, "boom_jianshao"};
    default: return {};
    }
}

// The names are views of string literals, so the result may be kept for as long as needed.
BoardPiece BoardPieceOf(int code) {
    if (code >= 21 && code <= 28) return {"PlaySpecial/ball_21_26"};
    if (code >= 201 && code <= 205) {
        static constexpr std::array<std::string_view, 5> kBlades = {
            "Windmill/ball_201", "Windmill/ball_202", "Windmill/ball_203", "Windmill/ball_204", "Windmill/ball_205"};
        return {kBlades[size_t(code - 201)], 0, true};
    }
    // The tables hold six entries, so the index is good only for codes 91 to 96. Code 94 gives
    // index 3: "Laser/ball_94", turned by 60.
    if (Codes::IsLaser(code)) {
        static constexpr std::array<std::string_view, 6> kLasers = {"Laser/ball_91", "Laser/ball_92", "Laser/ball_93",
                                                                    "Laser/ball_94", "Laser/ball_95", "Laser/ball_96"};
        static constexpr std::array<float, 6> kTurns = {0, 0, 60, 60, 120, 120};
        return {kLasers[size_t(code - 91)], kTurns[size_t(code - 91)]};
    }
    switch (code) {
    case 15: return {"MoveRotate/ball_rotate"};
    case 30: return {"PlaySpecial/ball_30"};
    case 32: return {"PlaySpecial/ball_32"};
    case 39: return {"AddOrReduce/ball_39"};
    case 40: return {"AddOrReduce/ball_40"};
    case 46: return {"PlaySpecial/ball_46"};
    // The values after the name are the turn, then `bounce`, then `scheme`; the false is needed
    // here to reach the last.
    case 47: return {"Scheme/ball_47", 0, false, true};
    case 206: return {"Scheme/ball_206", -180, false, true};
    case 207: return {"Scheme/ball_207", 120, false, true};
    case 208: return {"Scheme/ball_208", 60, false, true};
    case 48: return {"Windmill/ball_48", 0, true};
    case 50: return {"PlaySpecial/ball_50", 0, true};
    case 51: return {"SaveAnimals/Ball_51"};
    case 55: return {"SaveAnimals/Ball_55"};
    case 56: return {"SaveAnimals/Ball_56"};
    case 53: return {"Monsters/Ball53"};
    case 54: return {"Monsters/Ball54"};
    case 59: return {"Monsters/Ball59"};
    case 60: return {"Monsters/Ball60"};
    case 69: return {"PlaySpecial/LeftBounceBall", -60, true};
    case 71: return {"PlaySpecial/RightBounceBall", -120, true};
    case 98: return {"PlaySpecial/ball_98"};
    default: return {};
    }
}

} // namespace chirpo::BubbleShooter
