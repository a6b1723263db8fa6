#pragma once

#include "engine/audio/sound.h"
#include "engine/base/signal.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "minigames/rocket/blocks.h"

#include <map>

/// The block mode's pieces in the scene: the column that keeps a node for each block of the rules, the blocks' own
/// taps, the HUD that the column reports to, and the share button's score. `WireBlocksScene` puts them together.
///
///     BlockColumn& column = scene.AddChild("BlockCreator").Add<BlockColumn>();
///     column.makeBlock = [](Node& block, bool right, int look) { AddModel(block, ...); };
///     column.hud = hud;                   // the column asks it for the six operations by their names
///     column.PlaceStartingBlocks();        // the eighteen blocks, there before the first frame
///
/// Everything lives with the scene; a new round is the scene loaded anew.
namespace chirpo {
class Environment;
class Image;
class Label;
class SoundSource;
} // namespace chirpo

namespace chirpo::Rocket {

/// The mode's HUD, on "GUIManager": the points, the clock, the hand that shows the first tap, and the end's score and
/// best wherever an end display shows them.
class BlockHud : public Component {
public:
    Ref<Label> pointsLabel, timeLabel;
    /// The clock's ring, which empties with the time left.
    Ref<Image> clockRing;
    Ref<Node> clockPill, tutorial;
    int total = 0, best = 0;
    bool bestShown = false;

    /// The first right tap: the hand has shown what to do and goes.
    void CheckShowTutorial();
    void CurrentPoints(int points);
    void TimeLabel(const std::string& text);
    void TotalScore(int points);
    void ShowBestScore();
    void UpdateBestScore(int points);

    /// The share of the round's time still left, for the ring; the last seconds tick.
    void TimeLeft(float seconds);
    /// An end display's labels: filled now and kept up to date. `bestRow` shows once the best is shown.
    void Track(Label& totalLabel, Label& bestLabel, Node& bestRow);

private:
    struct Shown {
        Ref<Label> total, best;
        Ref<Node> bestRow;
    };
    void Refresh();
    std::vector<Shown> shown;
    int lastWholeSecond = -1;
};

/// The share button's score, on "TwitterShare": a parent can send it on from the desktop.
class ShareTwitter : public Component {
public:
    int score = 0;
    void Share();
};

/// The kill zone under the column, into which the climbed rows sink.
class BlockKill : public Component {};

class BlockColumn;

/// A block's node: which of the rules' blocks it shows, and what it wears.
class BlockPiece : public Component {
public:
    int id = 0;
    bool canBeBroken = false, isInitial = false;
    SoundPtr soundClip;
    /// What it wears now: nothing yet, passed through, or the wrong one tapped.
    bool used = false, wrong = false;
    Ref<BlockColumn> column;

    /// "Graphics/BlockBase_00", the look that changes.
    Node& Look() const;

private:
    void OnPress();
    void OnCreate() override;
};

/// On "BlockCreator": the rules of a round and a node for each of its blocks.
class BlockColumn : public Component {
public:
    BlockManager manager;
    /// A row's height in the world: the rules count in rows.
    float rowPitch = 1.3f;
    /// The templates: builds a block's look under "Graphics" of its node, from the right or the wrong list.
    std::function<void(Node& graphics, bool right, int look)> makeBlock;
    std::vector<SoundPtr> rightSounds, wrongSounds;
    /// `usedMaterial` and `wrongMaterial`, as tints of the look.
    Color usedTint = 0xB4BCCB, wrongTint = 0xFF5A48;
    Ref<Environment> sky;
    Ref<BlockHud> hud;
    Ref<SoundSource> audioPlayer;
    Ref<ShareTwitter> share;
    /// The end display, full or banner.
    std::function<void(bool full)> showEnd;

    /// Where the effects hang on: a right block broken, a wrong one tapped, the sky moved on.
    Signal<Vec3> Broke, WentWrong;
    Signal<> SkyStepped;

    /// The skies, top and horizon, that the background eases toward, one after the other.
    void SetColors(std::vector<std::pair<Color, Color>> skies);
    /// The scene's eighteen blocks, made as it is wired.
    void PlaceStartingBlocks();
    void Tap(int id);
    BlockBehavior* Find(int id);
    Node* NodeOf(int id) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Link();
    void Sync();
    void Dress(BlockPiece& piece, const BlockBehavior& block);
    Vec3 PlaceOf(const BlockBehavior& block) const;
    void EaseSky();

    std::vector<std::pair<Color, Color>> colors;
    std::map<int, Ref<Node>> nodes;
    bool linked = false, heard = false;
};

} // namespace chirpo::Rocket
