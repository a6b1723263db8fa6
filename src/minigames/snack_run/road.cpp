/*
 * Moves the objects on the road and decides what happens when the car meets them. Each physics
 * step adds Rate() times the step's time to `journey`, places the object on its line and, at 1,
 * calls Arrived(), which by default hides it for reuse. Triggers report contact, and the handlers
 * check the lane and flags shared by PlayerController: a boost pushes traps and traffic aside,
 * while an unboosted hit ends in PlayerController::Crash(). Pickups pay out, and counts for
 * achievements and challenges go through Tools.
 */
#include "minigames/snack_run/road.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/player_controller.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/spawn.h"
#include "minigames/snack_run/wallet.h"

namespace chirpo::Snackrun {
namespace {

constexpr float kPushedRate = 5;
constexpr Vec2 kPush{-105, 80};
constexpr int kHonkOneIn = 20;

bool IsCar(const Collider& other) { return other.Self().Tag == "Player"; }

const Sounds& Sound() { return Initialization::data->sounds; }

void Count(std::initializer_list<const char*> achievements, std::initializer_list<const char*> challenges) {
    for (const char* name : achievements) Tools::AchievementIncrease(name);
    for (const char* name : challenges) Tools::ChallengeIncrease(name);
}

} // namespace

// Reads a single digit: index 10 of "Road Lane 1" gives 1. The cast matters, as std::isdigit is
// undefined for negative char values.
int DigitAt(const std::string& name, size_t index) {
    return index < name.size() && std::isdigit(static_cast<unsigned char>(name[index])) ? name[index] - '0' : -1;
}

// The search begins at the parent, so the node's own name does not count. The -1 matches none of
// the lanes 0 to 2, so an object outside the lanes is not hit.
int LaneOf(const Node& node) {
    for (const Node* lane = node.Parent(); lane; lane = lane->Parent())
        if (lane->Name.starts_with("Road Lane")) return DigitAt(lane->Name, kLaneDigit);
    return -1;
}

// The trip.

void RoadObject::OnCreate() {
    startPos = defaultStart = Self().LocalPosition();
    endPos = defaultEnd = EndOf(startPos);
}

float RoadObject::Rate() const { return PlayerController::staticSpeed * 0.1f; }

void RoadObject::OnPhysicsStep() {
    // At road speed 10 the rate is 1, a trip of one second; a pushed object flies off in 0.2 s.
    journey += Time::Delta() * (pushed ? kPushedRate : Rate());
    Place();
    if (journey >= 1) Arrived();
}

void RoadObject::Place() {
    // Clamped, so a step past 1 or a negative journey still leaves the object on its line.
    const Vec2 at = startPos + (endPos - startPos) * Clamp01(journey);
    Self().SetLocalPosition({at, 0});
}

void RoadObject::Arrived() {
    journey = 0;
    if (pushed) {
        pushed = false;
        startPos = defaultStart;
        endPos = defaultEnd;
    }
    // Back at its start before it is hidden, so it does not show up at its old place when it is
    // used again.
    Place();
    Self().SetActive(false);
}

void RoadObject::Push() {
    startPos = Self().LocalPosition();
    endPos = startPos + kPush;
    journey = 0;
    pushed = true;
}

bool RoadObject::SameLaneAsCar() const { return LaneOf(Self()) == PlayerController::roadLane; }

// Coins and boosts.

void Pickup::Arrived() {
    entered = false;
    RoadObject::Arrived();
}

void Pickup::OnTriggerStay(Collider& other) {
    // Checked throughout the contact and not just at its beginning, since the car may land or
    // change into this lane while the two already touch.
    if (!IsCar(other) || PlayerController::isJumping || entered || !SameLaneAsCar() || PlayerController::stopPlayer)
        return;
    entered = true;
    // Skips to the end of the trip, where Arrived() puts it away; `entered` stops a second payout
    // until then.
    journey = 0.99f;
    if (kind == Coin) {
        Wallet::AddCoins(1, false);
        GameSounds::Play(Sound().pickup);
        Count({}, {"My Money!", "Money Maker!", "Each Penny Counts!"});
    } else {
        PlayerController::BoostSpeed(10);
        GameSounds::Play(Sound().carBoost);
        Count({"My First Boost!", "Gotta Go Fast!", "Faster Than Light!"},
              {"Late To Work!", "Speeding Ticket!", "Racing Soul!"});
    }
}

// Traps.

float Trap::Rate() const { return PlayerController::staticSpeed * 0.1f; }

void Trap::Arrived() {
    entered = false;
    RoadObject::Arrived();
}

void Trap::OnTriggerEnter(Collider& other) {
    if (IsCar(other) && PlayerController::isJumping)
        Count({"Avoid Problems!", "Bouncy Bouncy!", "Like A Bunny!"},
              {"You Better Jump!", "Not Today!", "Up And Down!"});
    OnTriggerStay(other);
}

void Trap::OnTriggerStay(Collider& other) {
    if (!IsCar(other) || PlayerController::isJumping || entered || !SameLaneAsCar() || Game::crashed) return;
    if (PlayerController::boost) {
        // A pushed trap may still touch the car for a moment; the sound belongs to the first push.
        if (!pushed) GameSounds::Play(Sound().carCrash);
        Push();
        Count({}, {"I Hate Traps!", "Strong Mouse!", "Trap Killer!"});
        return;
    }
    entered = true;
    GameSounds::Play(Sound().carCrash);
    Flash::Show();
    PlayerController::Crash();
}

// Traffic.

void Traffic::OnCreate() {
    RoadObject::OnCreate();
    ownSpeed = speed;
    if (!body) body = Self().FindChild("Vehicle/Body");
    if (!smokes) smokes = Self().FindChild("Vehicle/Smokes");
    if (body && normal.empty())
        if (const Image* picture = body->Get<Image>()) normal = picture->Shown();
}

// A bus of speed 4 on a road of speed 10 moves at 0.6 of a trip a second. When the road stops at 0
// the rate turns to -0.4 and the bus draws ahead again.
float Traffic::Rate() const { return Pause::pauseGame ? 0 : (PlayerController::staticSpeed - speed) * 0.1f; }

void Traffic::Arrived() {
    // Read before the base call, which clears `pushed`.
    const bool wasPushed = pushed;
    RoadObject::Arrived();
    speed = ownSpeed;
    if (!wasPushed) return;
    if (body) {
        if (Image* picture = body->Get<Image>()) picture->Show(normal);
        if (Motions* idle = body->Get<Motions>()) idle->Play("Idle");
    }
    if (smokes) smokes->SetActive(false);
}

void Traffic::ShowCrashed() {
    if (body) {
        if (Motions* idle = body->Get<Motions>()) idle->Stop();
        if (Image* picture = body->Get<Image>(); picture && !crashed.empty()) picture->Show(crashed);
    }
    if (smokes) smokes->SetActive(true);
    GameSounds::Play(Sound().carCrash);
}

void Traffic::OnTriggerEnter(Collider& other) {
    if (other.Self().Name == "Road") {
        SpawnTraffic::Passed();
        if (Random.Int(0, kHonkOneIn) == 0) GameSounds::Play(Sound().carHonk);
        return;
    }
    // No check for a jump here: unlike traps, vehicles cannot be jumped over.
    if (!IsCar(other) || !SameLaneAsCar() || pushed || Game::crashed) return;
    if (PlayerController::boost) {
        Push();
        Count({"Watch Out!", "Driving Like A Maniac!", "Terminator!"},
              {"Clean Your Way!", "Nobody Can Stop Me!", "Leave No One Alive!"});
    } else {
        Flash::Show();
        // With its own speed and the road's both at 0, the vehicle stands still where it was hit.
        speed = 0;
        PlayerController::Crash();
    }
    ShowCrashed();
}

// The roadside.

float Environment::Rate() const { return PlayerController::staticSpeed * 0.1f * (large ? 0.077f : 1); }

void Environment::OnTriggerExit(Collider& other) {
    if (other.Self().Name.find("Environment") == std::string::npos || !Self().Parent()) return;
    // Leaving the "Environment" box asks for another prop in the same layer; "Layer #2" gives 2 at
    // index 7.
    SpawnEnvironment::Place(DigitAt(Self().Parent()->Name, kLayerDigit));
}

float Line::Rate() const { return PlayerController::staticSpeed * 0.065f; }

void Line::OnFrame() {
    // A marking runs from 283 to -283, so 0.21 is about the middle of its trip; the second marking
    // then follows half a trip behind.
    if (!started || Self().LocalPosition().x > 0.21f || !Self().Parent()) return;
    started = false;
    if (Self().Parent()->ChildCount() > 1) Self().Parent()->ChildAt(1).SetActive(true);
}

float Wind::Rate() const { return PlayerController::staticSpeed * 0.2f; }

void Wind::OnEnable() {
    // The height is new, the x is kept, and the end is worked out again because it depends on the
    // start.
    startPos = {defaultStart.x, Random.Range(-100, 100)};
    endPos = EndOf(startPos);
    journey = 0;
    Place();
}

void Wind::Arrived() {
    journey = 0;
    Place();
    Self().SetActive(false);
}

} // namespace chirpo::Snackrun
