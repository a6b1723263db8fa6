/*
 * Builds the rolling-block game under a scene node: the room, the swipe reader, the controller,
 * the round and the screens. Levels come later, when the controller calls the `MakeLevel` it is
 * given here, which lays the tiles, hedges them in and stands the block on the start. The block
 * knows the floor by its rays, so the colliders and the tag set here decide where it can roll and
 * what it paints.
 */
#include "minigames/tileroll/scene.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/tileroll/game_controller.h"
#include "minigames/tileroll/player_move.h"

namespace chirpo::Tileroll {
namespace {

/// Tiles are 2 across with their tops at y = 0; the block is 2 × 2 × 4.
constexpr float kPitch = 2, kTileDepth = 0.5f, kWallHeight = 2;
// `PlayerMove::OnStart` draws one of these for the block, and the tiles it paints take the same.
const std::vector<Color> kBlockColours{0xFF7A66, 0x3E9BF0, 0xB78CFF, 0x3FB838, 0xFF9EC4, 0xFF9330};
const std::vector<Color> kBackdrops{0xBDEBFF, 0xFFE3F0, 0xE4F7CF, 0xFFF0C7};

// Centres the floor on the origin: five columns run from -4 to 4, four from -3 to 3, which is why
// the halving is done in floats. Indices outside the floor work too, as the ring of walls needs.
Vec3 CellCentre(const Floor& floor, int row, int column) {
    return {kPitch * (static_cast<float>(column) - static_cast<float>(floor.columns - 1) / 2), 0,
            kPitch * (static_cast<float>(row) - static_cast<float>(floor.rows - 1) / 2)};
}

void AddTile(Node& level, Vec3 at) {
    Node& tile = AddModel(level, "tileroll/floor_tile", {.at = at, .name = "Tile"});
    // `detectGrounds` ignores a collider whose node lacks this tag.
    tile.Tag = "GameTag1";
    // From -0.5 up to 0, so the block's sideways rays, at 0.3, pass over it.
    tile.Add<BoxCollider>(Vec3(kPitch, kTileDepth, kPitch), Vec3(0, -kTileDepth / 2, 0));
    GroundPiece& piece = tile.Add<GroundPiece>();
    piece.Painted.Add(&piece, [&tile](Color) {
        PlaySound("tileroll/paint");
        // Shrunk first, so that the tween has something to spring back from.
        tile.SetScale(0.85f);
        Tween::Scale(tile, 1, 0.25f).With(Ease::OutBack);
    });
}

/// A low hedge to see, standing in a box as tall as the block, which is what the block's rays meet.
void AddWall(Node& level, Vec3 at) {
    Node& wall = AddModel(level, "tileroll/hedge", {.at = at, .name = "Wall", .still = true});
    wall.Add<BoxCollider>(Vec3(kPitch, kWallHeight, kPitch), Vec3(0, kWallHeight / 2, 0));
}

PlayerMove& AddBlock(Node& level, Vec3 at) {
    Node& node = level.AddChild("Block");
    PlayerMove& block = node.Add<PlayerMove>();
    block.ad = node.Add<SoundSource>();
    block.moveAudio = LoadSound("tileroll/roll");
    block.moveForbidden = LoadSound("tileroll/warning");
    block.materials = kBlockColours;
    // Half the block's height above the floor, so that it stands on y = 0.
    block.player = node.AddChild("Body", at + Vec3(0, kPitch, 0));
    Node& look = AddModel(*block.player, "tileroll/block");
    // All the probes need a node, since the `Place` methods write to them unchecked. They hang
    // from the block's node, not from its body, so they don't turn with it during a roll.
    for (Ref<Node>* probe :
         {&block.right, &block.left, &block.up, &block.down, &block.rightup, &block.rightdown, &block.leftup,
          &block.leftdown, &block.forwardright, &block.forwardleft, &block.backright, &block.backleft,
          &block.rightleft_UP, &block.rightleft_DOWN, &block.updown_left, &block.updown_right, &block.vertical})
        *probe = node.AddChild("Probe");
    block.Banner = [](bool shown) { shown ? GameAds::ShowBottomBanner() : GameAds::HideBanners(); };
    // Has to be joined before `PlayerMove::OnStart`, which raises it once.
    block.ColourChosen.Add(&block, [&look](Color colour) { Tint(look, colour); });
    return block;
}

/// Floors the level: its tiles, a wall on every cell round them, and the block on the start.
PlayerMove& MakeLevel(Node& scene, const Floor& floor) {
    Node& level = scene.AddChild("TilerollLevel");
    // Goes one cell beyond the floor on all sides. The search for neighbours looks one further,
    // from -2 to `rows` + 1, so `IsTile` has to answer false for indices outside the floor.
    for (int row = -1; row <= floor.rows; ++row)
        for (int column = -1; column <= floor.columns; ++column) {
            const Vec3 at = CellCentre(floor, row, column);
            if (floor.IsTile(row, column)) {
                AddTile(level, at);
                continue;
            }
            // Corners count, so a lone tile gets eight walls. A gap that touches no tile stays
            // bare.
            bool nearTile = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) nearTile = nearTile || floor.IsTile(row + dr, column + dc);
            if (nearTile) AddWall(level, at);
        }
    return AddBlock(level, CellCentre(floor, floor.startRow, floor.startColumn));
}

void AddPlayroom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 12;
    light.FogAmount = 0.3f;
    light.SunDirection = {-0.35f, 0.85f, -0.4f};
    // Looking from -z puts +z up the screen, which is the way an upward swipe rolls the block.
    AddCamera(scene, {.at = {0, 21, -15}, .lookAt = {0, 0, 1.2f}, .fov = 42});
    // Lower than the tiles' colliders, which end at -0.5.
    Node& mat = AddModel(scene, "tileroll/playmat", {.at = {0, -0.6f, 0}, .still = true});
    mat.Add<Background>().materials = kBackdrops;
    AddModel(scene, "tileroll/toys", {.still = true});
    AddMusic(scene, "tileroll/tune");
}

/// On the first floors, a hand swipes the way of the first roll that paints them all.
void AddFirstSwipeHint(Node& screen, const GameController& game) {
    constexpr int kHintedFloors = 2;
    const int level = GameManager::getlevel();
    if (level > kHintedFloors || game.floors.empty()) return;
    // `ResourceNumber` counts from 1, hence the - 1. An empty list has been turned away above, as
    // it has nothing to index.
    const auto rolls = SolveFloor(game.floors[GameController::ResourceNumber(level, std::ssize(game.floors)) - 1]);
    if (!rolls || rolls->empty()) return;
    const Vec2 middle{360, 480};
    const Vec2 way = rolls->front() == Roll::Up      ? Vec2(0, 1)
                     : rolls->front() == Roll::Down  ? Vec2(0, -1)
                     : rolls->front() == Roll::Right ? Vec2(1, 0)
                                                     : Vec2(-1, 0);
    // For a roll up, the hand goes from (360, 330) to (360, 630).
    AddHandHint(screen, middle - way * 150.f, middle + way * 150.f).Destroy(6);
}

void AddScreens(Node& scene, GameController& game) {
    Node& screen = AddCanvas(scene);
    Node& pill = AddCard(screen, {.at = {360, 1204}, .size = {260, 80}, .color = kCream, .name = "Level"});
    game.LevelText = AddLabel(pill, "", {.size = {240, 64}, .fontSize = 44, .name = "LevelText"});
    AddButton(screen, "retry2", {.at = {644, 1204}, .icon = Icons::kAgain, .color = kSun},
              Bind(game, &GameController::retry2));
    AddFirstSwipeHint(screen, game);

    const Panel rate = AddPanel(scene, "ratepanel", {.size = {560, 420}, .icon = "⭐", .accent = kSun});
    for (int star = -2; star <= 2; ++star) AddIcon(rate.card, "⭐", {90.f * static_cast<float>(star), 20}, 76);
    AddButton(rate.card, "Rate", {.at = {0, -110}, .icon = Icons::kYes, .color = kGrass, .size = 136},
              Bind(game, &GameController::Rate));
    AddCloseButton(rate, "HideRate", Bind(game, &GameController::HideRate));
    game.ratepanel = rate.root;

    game.Celebrated.Add(&game, [] {
        ThrowConfetti();
        for (const Vec2& at : {Vec2(200, 800), Vec2(520, 760), Vec2(360, 960)}) SparkleOnScreen(at, kSun);
    });
}

// Leaves out the result's `again`, which needs the controller. `WireScene` fills it in through
// `result`, so a panel has to be set here.
RoundDef TilerollRound() {
    return {.back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
            .byAd = false,
            .exitButton = "GOSmallGames",
            .yes = "",
            .result = RoundDef::ResultPanel{.name = "levelComplete", .title = "Well done!"}};
}

} // namespace

void WireScene(Node& scene) {
    AddPlayroom(scene);
    scene.AddChild("Swipes").Add<SwipeController>();
    scene.AddChild("GameManager").Add<GameManager>();
    Node& node = scene.AddChild("GameController");
    GameController& game = node.Add<GameController>();
    game.ad = node.Add<SoundSource>();
    game.celebrateAudio = LoadSound("tileroll/celebrate");
    std::string error;
    // Read before `AddScreens`, whose swipe hint is worked out from the floors. A parse error is
    // logged and the scene is still built.
    game.floors = ParseFloors(Assets::Read("data/tileroll/levels.txt"), error);
    if (!error.empty()) Log::Error("data/tileroll/levels.txt: {}", error);
    // Called after this function has returned, so the scene, held by reference, must outlive the
    // controller.
    game.MakeLevel = [&scene](const Floor& floor) -> PlayerMove& { return MakeLevel(scene, floor); };
    RoundDef def = TilerollRound();
    // Has to be in `def` before `AddGameRound` reads it.
    def.result->again = {"nextLevel", Step::Nothing, Bind(game, &GameController::nextLevel)};
    game.round = AddGameRound(scene, def);
    game.levelComplete = game.round->ResultPanel;
    AddScreens(scene, game);
}

} // namespace chirpo::Tileroll
