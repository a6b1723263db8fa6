/*
 * Shows a round of the block rules as scene nodes and passes what the rules report on to the HUD,
 * the share score and the end display. Each frame the column steps the rules' manager, then makes,
 * moves, dresses or destroys nodes until they match its blocks. A press travels from the block's
 * node to the column by id, and on to the rules, which answer through callbacks. The column
 * compares the state before and after a tap to raise its signals. The callbacks must be linked
 * before the rules place any blocks.
 */
#include "minigames/rocket/block_mode.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/round.h"
#include "platform/desktop.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

/// The clock ticks, and turns red, over the last seconds.
constexpr int kHurrySeconds = 10;
/// How much of the way to its sky the background moves each frame.
constexpr float kSkyEase = 0.01f;
constexpr Vec3 kBlockBox{1.9f, 1.2f, 1.9f};
/// About when a new row, eased down from high above, reaches its place.
constexpr float kLanding = 0.15f;

// A share of 0 gives `from` and 1 gives `to`; alpha stays that of `from`.
Color Toward(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a};
}

} // namespace

// The HUD.

void BlockHud::CheckShowTutorial() {
    if (!tutorial) return;
    // Tweens already on the hand stop first, so that none works against the shrink. The callback
    // holds a Ref and tests it, since the hand may be gone by then.
    Tween::KillAll(*tutorial);
    Tween::Scale(*tutorial, 0, 0.2f).Then([hint = tutorial] {
        if (hint) hint->SetActive(false);
    });
}

void BlockHud::CurrentPoints(int points) {
    if (pointsLabel) ShowCount(*pointsLabel, points);
}

void BlockHud::TimeLabel(const std::string& text) {
    if (timeLabel) timeLabel->Text = text;
}

void BlockHud::TimeLeft(float seconds) {
    if (clockRing) clockRing->SetFill(seconds / BlockManager::kRoundSeconds);
    // The fraction is cut off, so 9.98 gives 9 and ticks, while 9.96 on a later frame gives 9
    // again and returns. Time in the last second counts as 0 and still ticks; exactly 0 does not.
    const int whole = static_cast<int>(seconds);
    if (whole == std::exchange(lastWholeSecond, whole) || whole >= kHurrySeconds || seconds <= 0) return;
    if (timeLabel) timeLabel->Tint = kLow;
    if (clockPill) Tween::Punch(*clockPill, Vec3(0.15f), 0.3f);
    PlaySound("rocket_blocks/tick");
}

void BlockHud::TotalScore(int points) {
    total = points;
    // The round is over, even where it ended before the first star.
    CheckShowTutorial();
    Refresh();
}

void BlockHud::ShowBestScore() {
    // Stays set, so an end display tracked later shows its best row at once.
    bestShown = true;
    Refresh();
}

void BlockHud::UpdateBestScore(int points) {
    best = points;
    Refresh();
}

void BlockHud::Track(Label& totalLabel, Label& bestLabel, Node& bestRow) {
    shown.push_back({totalLabel, bestLabel, bestRow});
    Refresh();
}

void BlockHud::Refresh() {
    // Entries stay in the list after their end display is destroyed, hence the test on each Ref.
    for (const Shown& each : shown) {
        if (each.total) each.total->SetNumber(total);
        if (each.best) each.best->SetNumber(best);
        if (each.bestRow) each.bestRow->SetActive(bestShown);
    }
}

// Sharing.

void ShareTwitter::Share() {
    Desktop::ShareText("Share to Friends",
                       fmt::format("I climbed {} star blocks in Chirpo's rocket game. Can you climb more?", score));
}

// A block.

Node& BlockPiece::Look() const { return Self().Child("Graphics/BlockBase_00"); }

void BlockPiece::OnCreate() { Self().Pressed.Add(this, &BlockPiece::OnPress); }

void BlockPiece::OnPress() {
    if (column) column->Tap(id);
}

// The column.

void BlockColumn::OnCreate() { Link(); }

void BlockColumn::Link() {
    // Runs from both OnCreate and PlaceStartingBlocks, whichever comes first; the second call does
    // nothing. The callbacks look at `hud`, `share` and the rest only when called, so those may be
    // set after linking.
    if (std::exchange(linked, true)) return;
    BlockLinks& links = manager.links;
    links.CheckShowTutorial = [this] {
        if (hud) hud->CheckShowTutorial();
    };
    links.CurrentPoints = [this](int points) {
        if (hud) hud->CurrentPoints(points);
    };
    links.TimeLabel = [this](const std::string& text) {
        if (hud) hud->TimeLabel(text);
    };
    links.TotalScore = [this](int points) {
        if (hud) hud->TotalScore(points);
    };
    links.ShowBestScore = [this] {
        if (hud) hud->ShowBestScore();
    };
    links.UpdateBestScore = [this](int points) {
        if (hud) hud->UpdateBestScore(points);
    };
    links.ShareScore = [this](int points) {
        if (share) share->score = points;
    };
    links.Sound = [this](const BlockBehavior& block) {
        Node* node = NodeOf(block.id);
        const BlockPiece* piece = node ? node->Get<BlockPiece>() : nullptr;
        // Set even when there is no clip to play: Tap reads it to decide whether the block
        // squashes.
        heard = true;
        if (audioPlayer && piece && piece->soundClip) audioPlayer->PlayOneShot(piece->soundClip);
    };
    links.ShowEnd = [this](bool full) {
        if (showEnd) showEnd(full);
    };
}

void BlockColumn::SetColors(std::vector<std::pair<Color, Color>> skies) {
    colors = std::move(skies);
    // At least 1 even for an empty list, for which EaseSky leaves the sky alone.
    manager.colors = std::max(static_cast<int>(colors.size()), 1);
}

void BlockColumn::PlaceStartingBlocks() {
    Link();
    manager.PlaceStartingBlocks();
    Sync();
}

// Null once the rules have dropped the block. The pointer leads into the manager's own blocks, so
// look it up again after the rules have run, as Tap does.
BlockBehavior* BlockColumn::Find(int id) {
    for (BlockBehavior& block : manager.blocks)
        if (block.id == id) return &block;
    return nullptr;
}

Node* BlockColumn::NodeOf(int id) const {
    // Null both for an unknown id and for a node that has been destroyed.
    const auto found = nodes.find(id);
    return found == nodes.end() ? nullptr : found->second.Get();
}

void BlockColumn::Tap(int id) {
    BlockBehavior* block = Find(id);
    if (!block) return;
    // Taken before the rules run, to tell afterwards what this tap changed: points going from 4 to
    // 5 raise Broke once. Sync comes last because it may destroy the node used here.
    const bool wasOver = manager.isGameOver;
    const int points = manager.currentPoints, skyColor = manager.currentColor;
    Node* node = NodeOf(id);
    const Vec3 at = node ? node->Position() : Vec3();
    heard = false;
    manager.Tap(*block);
    // Every tap that is heard is seen too.
    if (node && heard) Tween::Punch(node->Child("Graphics"), {0.12f, -0.18f, 0.12f}, 0.25f);
    const BlockBehavior* tapped = Find(id);
    // Only the tap that ends the round raises this; wrong blocks tapped after the end do not.
    if (!wasOver && manager.isGameOver && tapped && tapped->wrong) WentWrong.Raise(at);
    if (manager.currentPoints != points) Broke.Raise(at);
    if (manager.currentColor != skyColor) SkyStepped.Raise();
    Sync();
}

Vec3 BlockColumn::PlaceOf(const BlockBehavior& block) const { return {block.x, block.y * rowPitch, 0}; }

void BlockColumn::Dress(BlockPiece& piece, const BlockBehavior& block) {
    // Materials are touched only on a change, which also keeps the shake below to a single play. A
    // new piece and an untouched block are both false, so the model keeps its own look until then.
    if (piece.used == block.used && piece.wrong == block.wrong) return;
    piece.used = block.used;
    piece.wrong = block.wrong;
    const Color tint = block.wrong ? wrongTint : block.used ? usedTint : kWhite;
    const Color glow = block.wrong ? wrongTint.Darker(0.6f) : kBlack;
    ForEachMaterial(piece.Look(), [tint, glow](Material& material) {
        material.tint = tint;
        material.glow = glow;
    });
    if (block.wrong) Tween::Shake(piece.Look(), {0.18f, 0.05f, 0}, 0.5f);
}

void BlockColumn::Sync() {
    // Blocks that the rules let go of sink into the clouds and are gone.
    for (auto each = nodes.begin(); each != nodes.end();) {
        if (Find(each->first)) {
            ++each;
            continue;
        }
        // The node may already be gone by other means; its entry is erased either way.
        if (each->second) each->second->Destroy();
        each = nodes.erase(each);
    }
    for (const BlockBehavior& block : manager.blocks) {
        // An unknown id gets an empty Ref here, so a new block and one whose node was destroyed
        // are both built below.
        Ref<Node>& node = nodes[block.id];
        if (!node) {
            Node& made = Self().AddChild(fmt::format("{}Block{}", block.canBeBroken ? "Right" : "Wrong", block.id),
                                         PlaceOf(block));
            Node& graphics = made.AddChild("Graphics");
            if (makeBlock) makeBlock(graphics, block.canBeBroken, block.look);
            // A new row drops in from the sky and lands with a squash.
            if (!block.isInitial) Tween::Punch(graphics, {0.1f, -0.16f, 0.1f}, 0.25f).Delay(kLanding);
            if (!graphics.FindChild("BlockBase_00")) Log::Warn("{}: the block's look has no BlockBase_00", made.Path());
            made.Add<BoxCollider>(kBlockBox);
            BlockPiece& piece = made.Add<BlockPiece>();
            piece.id = block.id;
            piece.canBeBroken = block.canBeBroken;
            piece.isInitial = block.isInitial;
            piece.column = *this;
            const std::vector<SoundPtr>& sounds = block.canBeBroken ? rightSounds : wrongSounds;
            // The look wraps round the list: look 2 of three sounds takes the last, of two sounds
            // the first. An empty list leaves the piece silent.
            if (!sounds.empty()) piece.soundClip = sounds[static_cast<size_t>(block.look) % sounds.size()];
            node = made;
        }
        // Done for old and new nodes alike, since the rules may have moved a block or changed
        // whether it can be tapped.
        node->SetLocalPosition(PlaceOf(block));
        node->Need<BoxCollider>().SetEnabled(block.Tappable());
        Dress(node->Need<BlockPiece>(), block);
    }
}

void BlockColumn::EaseSky() {
    if (colors.empty() || manager.isGameOver || !sky) return;
    // The index wraps, so with five skies colour 5 is the first again. Each call closes a
    // hundredth of the remaining gap, and the fog copies the horizon after it has moved.
    const auto& [top, horizon] = colors[static_cast<size_t>(manager.currentColor) % colors.size()];
    sky->SkyTop = Toward(sky->SkyTop, top, kSkyEase);
    sky->SkyHorizon = Toward(sky->SkyHorizon, horizon, kSkyEase);
    sky->Fog = sky->SkyHorizon;
}

void BlockColumn::OnFrame() {
    EaseSky();
    // The rules step first, so that the clock and the nodes show this frame's state. Once the
    // round is over the clock is no longer updated, but Sync goes on.
    manager.Frame(Time::Delta());
    if (hud && !manager.isGameOver) hud->TimeLeft(manager.currentTime);
    Sync();
}

} // namespace chirpo::Rocket
