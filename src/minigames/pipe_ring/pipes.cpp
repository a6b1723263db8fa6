/*
 * Moves the ring up the pipe and builds the pipe around it. In each physics step the ring gathers
 * the zones its sweep has newly touched and enters them from the bottom up. A boundary makes the
 * generator add a block ahead and remove the oldest, whose prop lines hand their props back to the
 * pool. Prop lines are cut by a closed ring, and obstacles break the ring according to whether it
 * is open or closed at entry. Cuts, the finish and breaks are reported to GameManager, whose state
 * in turn decides whether input counts and whether obstacles are picked at random.
 */
#include "minigames/pipe_ring/pipes.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "minigames/pipe_ring/game_manager.h"
#include "minigames/pipe_ring/services.h"
#include "platform/prefs.h"

#include <algorithm>

namespace chirpo::Ringclimb {
namespace {

constexpr float kTilt = 8;

/// A unit direction turned by up to `kTilt` degrees about each axis.
Vec3 Scattered(Vec3 direction) {
    const Quat turn =
        FromEuler({Random.Range(-kTilt, kTilt), Random.Range(-kTilt, kTilt), Random.Range(-kTilt, kTilt)});
    return Normalized(turn * direction);
}

GameManager* Manager() { return GameManager::Instance(); }

} // namespace

// Both edges are world heights worked out from the node at each call, so a zone needs nothing but
// its place in a block.
float Zone::From() const { return Self().Position().y - half; }
float Zone::To() const { return Self().Position().y + half; }

void Flying::OnPhysicsStep() {
    if (isKinematic) return;
    const float step = Time::Delta();
    velocity.y -= gravity * step;
    Self().Move(velocity * step);
    Self().Rotate(spin * step);
}

// The pool.

Node& PropPool::GetProp() {
    // Entries whose node has gone are dropped on the way to the first live one. A reused prop is
    // still inactive, so the caller must place it and switch it on.
    while (!listOfProps.empty()) {
        Ref<Node> prop = listOfProps.front();
        listOfProps.erase(listOfProps.begin());
        if (prop) return *prop;
    }
    ++propAmount;
    PipeGenerator* generator = PipeGenerator::Instance();
    // The generator must have chosen its skin before the first prop is asked for.
    if (!generator || !generator->Prop()) throw std::runtime_error("the prop pool has no prop to copy");
    Node& prop = Spawn(generator->Prop(), &Self());
    prop.Add<Flying>();
    return prop;
}

// Stopping the flight is enough here: the old velocity and spin stay, but PropLine::Cut overwrites
// both when it next releases the prop.
void PropPool::ReturnProp(Node& prop) {
    prop.SetParent(&Self());
    if (Flying* flying = prop.Get<Flying>()) flying->isKinematic = true;
    prop.SetActive(false);
    listOfProps.push_back(&prop);
}

// Prop lines.

void PropLine::OnCreate() {
    // The props are placed at the markers but remain children of the pool, so destroying the block
    // does not take them with it.
    PropPool* pool = PropPool::Instance();
    if (!pool) return Log::Warn("{}: no prop pool, so no props", Self().Path());
    for (Node* marker : Self().Children()) {
        if (marker->Name != "Marker") continue;
        Node& prop = pool->GetProp();
        prop.SetPosition(marker->Position());
        prop.SetRotation(marker->Rotation());
        prop.SetActive(true);
        propsList.push_back(&prop);
    }
}

void PropLine::Cut() {
    const Vec3 centre = Self().Position();
    for (const Ref<Node>& prop : propsList) {
        if (!prop) continue;
        Flying* flying = prop->Get<Flying>();
        if (!flying) continue;
        flying->isKinematic = false;
        const Vec3 d = Scattered(Normalized(prop->Position() - centre));
        flying->velocity = d * explosionForce * Random.Range(0.9f, 1.1f);
        flying->spin = d * explosionForce * Random.Range(-1.5f, 1.5f) * 57.3f;
    }
}

void PropLine::OnDestroy() {
    // The pool may have gone first, as the scene closes.
    PropPool* pool = PropPool::Instance();
    if (!pool) return;
    // Cut props stay in the list, so they fly until their block is removed and then return to the
    // pool with the uncut ones.
    for (const Ref<Node>& prop : propsList)
        if (prop) pool->ReturnProp(*prop);
    propsList.clear();
}

// Blocks.

void Pipe::OnCreate() {
    // The type and the spawn point must be set before this runs. The obstacle becomes a child of
    // the block and goes with it.
    PipeGenerator* generator = PipeGenerator::Instance();
    if (!spawnPoint || !generator) return;
    if (const Template* obstacle = generator->GetObstacle(type, spawnPoint->LocalPosition().y))
        Spawn(*obstacle, &Self(), spawnPoint->Position(), FromEuler({0, 0, 0}));
}

const ShopItemData& PipeGenerator::ChosenSkin() {
    const std::string chosen = Prefs::GetString("skin_selected", kFirstSkin);
    if (chosen == kRandomSkin) {
        std::vector<const ShopItemData*> unlocked;
        for (const ShopItemData& skin : Skins())
            if (ShopManager::IsUnlocked(skin)) unlocked.push_back(&skin);
        // Needs at least one unlocked skin to pick from, just as the fallback below needs
        // kFirstSkin to be among the skins.
        return *Random.Pick(unlocked);
    }
    if (const ShopItemData* skin = FindSkin(chosen)) return *skin;
    Log::Warn("the pipe ring has no skin \"{}\", so it wears {}", chosen, kFirstSkin);
    return *FindSkin(kFirstSkin);
}

void PipeGenerator::OnCreate() {
    if (!Register()) return;
    if (propOf) selectedProp = propOf(ChosenSkin());
}

void PipeGenerator::OnStart() {
    for (int i = 0; i < startLength; ++i) GenerateBlock();
}

void PipeGenerator::OnFrame() {
    if (buildOnSpace && Input::KeyPressed(Key::Space)) GenerateBlock();
}

void PipeGenerator::GenerateBlock() {
    if (finishSpawned) return;
    // Counts the block about to be added: with three standing and a maxLength of 3, the oldest
    // goes first. As the ring enters the third block, the first is removed and a fourth is added,
    // leaving one behind the ring and one ahead.
    if (std::ssize(listOfGeneratedPipes) + 1 > maxLength && !listOfGeneratedPipes.empty()) {
        if (Node* oldest = listOfGeneratedPipes.front()) oldest->Destroy();
        listOfGeneratedPipes.erase(listOfGeneratedPipes.begin());
    }
    const Quat upright = FromEuler({0, 0, 0});
    if (spawnFinish && finishPipe) {
        listOfGeneratedPipes.push_back(&Spawn(finishPipe, &Self(), lastSpawnPoint, upright));
        finishSpawned = true;
    } else if (!pipeTemplates.empty()) {
        listOfGeneratedPipes.push_back(&Spawn(Random.Pick(pipeTemplates), &Self(), lastSpawnPoint, upright));
    }
    lastSpawnPoint.y += pipeLength;
}

// Leaves out an obstacle low on a block when the one before was high, as the two would stand close
// together. The height is remembered even then: for heights 3, -3, -3 the second block stays empty
// and the third gets its obstacle.
const Template* PipeGenerator::GetObstacle(PropType type, float yPos) {
    if (yPos < 0 && lastYPos > 0) {
        lastYPos = yPos;
        return nullptr;
    }
    lastYPos = yPos;
    const std::vector<Template>& list = type == PropType::Medium ? mediumObstacles
                                        : type == PropType::Big  ? bigObstacles
                                                                 : smallObstacles;
    if (list.empty()) return nullptr;
    // Blocks built before play starts take the first obstacle of their list, so the opening does
    // not vary in this.
    const bool playing = Manager() && Manager()->gameState == GameState::Game;
    return playing ? &Random.Pick(list) : &list.front();
}

// The ring.

void CutterAnim::OnStart() { radius = PipeRadius(static_cast<PropType>(std::clamp(SizeID, 1, 3) - 1)) + openBeyond; }

void CutterAnim::OnFrame() {
    const float pipe = PipeRadius(static_cast<PropType>(std::clamp(SizeID, 1, 3) - 1));
    const float wanted = pipe + (Cut ? closedBeyond : openBeyond);
    // Closes a share of the gap per frame, about 47% at 60 frames a second. The cap of 1 makes a
    // frame longer than 1/28 s land on the wanted radius instead of overshooting it.
    radius += (wanted - radius) * std::min(1.f, sharpness * Time::Delta());
    Self().SetScale({radius, 1, radius});
}

float PlayerController::Height() const { return Self().Position().y; }

void PlayerController::SetCut(bool on) {
    isCutting = on;
    if (cutterAnim) cutterAnim->Cut = on;
}

void PlayerController::OnFrame() {
    // A release made outside play is not seen here, which is why Revive opens the ring itself.
    if (!Manager() || Manager()->gameState != GameState::Game) return;
    if (Input::Pressed() && !Input::IsOverWidget()) SetCut(true);
    else if ((Input::Released() || Input::Cancelled()) && isCutting) SetCut(false);
}

void PlayerController::OnPhysicsStep() {
    if (isBroken) return;
    const float before = Height();
    Self().Move({0, speed * Time::Delta(), 0});
    // The span runs from the ring's lower edge before the move to its upper edge after it, so a
    // thin band cannot be jumped over in one step, even at the finish's fivefold speed.
    const float from = before - kRingHalf, to = Height() + kRingHalf;
    std::erase_if(inside, [&](const Ref<Zone>& zone) { return !zone || !zone->on || zone->To() < from; });
    // Gathered before any is entered, because entering a boundary builds and destroys blocks, and
    // zones with them.
    std::vector<Zone*> entered;
    for (Zone* zone : Zone::All())
        if (zone->on && zone->From() <= to && zone->To() >= from &&
            std::ranges::find(inside, Ref<Zone>(zone)) == inside.end())
            entered.push_back(zone);
    // Bands met in the same step are taken by their lower edge, so a boundary is handled before
    // what lies higher.
    std::ranges::sort(entered, {}, &Zone::From);
    for (Zone* zone : entered) {
        // Listed before Enter, so that the clearing in Breake forgets the very zone that broke the
        // ring.
        inside.push_back(zone);
        if (isBroken) break;
        Enter(*zone);
    }
}

// The ring's state counts at the moment of entry: opening or closing within a band changes
// nothing, and a band entered while invulnerable does not break the ring once that time runs out.
void PlayerController::Enter(Zone& zone) {
    if (isBroken) return;
    if (zone.tag == Tags::kBoundary) return EnterBlock(zone);
    if (zone.tag == Tags::kClosedBreaks) {
        if (isCutting && !isInvulnerable) Breake(DeathCause::Obstacle);
    } else if (zone.tag == Tags::kOpenBreaks) {
        if (!isCutting && !isInvulnerable) Breake(DeathCause::Obstacle);
    } else if (zone.tag == Tags::kFinish) {
        if (Manager()) Manager()->GameOver(true);
        SpeedUp();
        if (SoundManager* sound = SoundManager::Instance()) sound->WinSound();
    } else if (zone.tag == Tags::kPropLine && isCutting) {
        PropLine* line = zone.Self().Get<PropLine>();
        if (line) line->Cut();
        if (cutParticles) cutParticles(zone.Self().Position());
        if (Manager()) Manager()->AddCut();
        // A cut adds two to the counter, so the first cuts of a block pass 0, then 1, and so on.
        // The cut that completes the bonus step has already reset the counter and passes -1.
        if (SoundManager* sound = SoundManager::Instance())
            sound->CollectSound(Manager() ? Manager()->bonusCounter / 2 - 1 : 0);
    }
}

void PlayerController::EnterBlock(Zone& zone) {
    // The blocks standing at the start already cover the first boundaries, so those are counted
    // off without building.
    if (ignorePipes <= 0) {
        if (PipeGenerator* generator = PipeGenerator::Instance()) generator->GenerateBlock();
    } else {
        ignorePipes -= 1;
    }
    if (GameManager* manager = Manager()) {
        // The step towards the next bonus must be completed within one block. A completed step
        // protects the bonus at one boundary; without it the bonus falls to 0.
        manager->bonusCounter = 0;
        if (lastPipeComplete) lastPipeComplete = false;
        else manager->SetBonus(0);
    }
    const PropType type = zone.pipe ? zone.pipe->Type() : PropType::Small;
    const int size = static_cast<int>(type) + 1;
    // A closed ring cannot widen onto a thicker pipe.
    if (isCutting && mySize < size) return Breake(DeathCause::Pipe);
    // Reached just when the ring fits. Going from size 1 to 2 closed returns above, while 3 to 1
    // closed comes here. A boundary that broke the ring therefore stays on and is met again after
    // a revive.
    mySize = size;
    if (cutterAnim) cutterAnim->SizeID = size;
    zone.on = false;
}

// Hides the cutter and not the ring's own node, which still has to run the revive. isBroken stops
// both the climb and further zones.
void PlayerController::Breake(DeathCause cause) {
    deathCause = cause;
    if (SoundManager* sound = SoundManager::Instance()) sound->LostSound();
    isBroken = true;
    if (cutter) cutter->SetActive(false);
    inside.clear();
    if (breakEffectTemplate) Spawn(breakEffectTemplate, nullptr, Self().Position(), Self().Rotation());
    Broke.Raise();
    if (GameManager* manager = Manager()) {
        manager->SetBonus(0);
        manager->GameOver(false);
    }
}

void PlayerController::Revive() {
    isBroken = false;
    if (cutter) cutter->SetActive(true);
    SetCut(false);
    inside.clear();
    isInvulnerable = true;
    // A second revive inside the time gets its full length, instead of being cut short by the
    // first one's timer.
    CancelTimer("Invulnerable");
    After("Invulnerable", invulnerableFor, [this] { isInvulnerable = false; });
    // The ring will meet the boundary it broke on again, and that boundary has already had its
    // block built; skipping it once keeps the pipe from moving on a block too early.
    if (deathCause == DeathCause::Pipe) ignorePipes = 1;
}

void BreakEffect::OnCreate() {
    if (CameraShake* shake = CameraShake::Instance()) shake->Shake(2);
    const Vec3 centre = Self().Position();
    for (const Ref<Flying>& piece : cutterPieces) {
        if (!piece) continue;
        Vec3 d = piece->Self().Position() - centre;
        d.y = 0;
        // A piece on the axis has no outward direction, and normalizing a zero vector would fail,
        // so it goes along x.
        d = Length(d) > 1e-4f ? Normalized(d) : Vec3(1, 0, 0);
        // Tilts the flight upwards: an outward length of 1 and a rise of 0.8 come to about 0.78
        // out and 0.62 up once normalized.
        const Vec3 u = Normalized(Vec3(d.x, 0.8f, d.z));
        piece->isKinematic = false;
        piece->velocity = u * explosionForce * Random.Range(0.5f, 1.5f);
        piece->spin = u * explosionForce * Random.Range(-1.5f, 1.5f) * 57.3f;
    }
    Self().Destroy(5);
}

} // namespace chirpo::Ringclimb
