/*
 * Builds the whole table in code: walls, paddle, ball, music, manager, screens and blocks. The
 * pieces find each other by node names and by components on the same node, so names such as
 * "Paddle" and "Bottom" are part of the rules. What a block drops is kept as a function that
 * builds the node, and it runs only when the block is hit. The screens must exist before the
 * blocks, whose points are drawn on them, and before the manager starts, because it writes to
 * their labels.
 */
#include "minigames/bricks/scene.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/render/visibility.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/bricks/effects.h"
#include "minigames/bricks/game_break_manager.h"
#include "minigames/bricks/pieces.h"
#include "minigames/bricks/power_ups.h"
#include "minigames/common/game_ads.h"

namespace chirpo::Bricks {
namespace {

/// From the top. '#' is a plain block; the others drop a Longer or Shorter paddle, a Ball, or a Turtle's slow motion.
constexpr std::string_view kLayout[] = {
    ".##...##.", //
    "#B##.##B#", //
    "####T####", //
    "#S#####L#", //
    ".##B#B##.", //
    ".#T###S#.", //
    "..L###B..", //
    "...#L#...", //
    "....#....", //
};
// Indexed by the row of the layout, so a new row there needs a colour here.
constexpr Color kRowColors[] = {0xFF7FB4, 0xFF6A5C, 0xFF9A3C, 0xFFD23C, 0x8ED84B,
                                0x3CD0B4, 0x50B8FF, 0xA47CFF, 0xFF7FB4};
// Serves as both the collider's size and the grid's spacing, so neighbours touch. Nine columns
// take 41.4 units of the 47 between the side walls.
constexpr Vec2 kBlockSize{4.6f, 3.8f};
constexpr float kTopRow = 31, kSideWall = 23.5f, kTopWall = 42, kPaddleLine = -31, kBallRadius = 1.4f;

Node& AddWall(Node& scene, Vec2 at) {
    Node& wall = scene.AddChild("Wall", Physics2D::Lift(at));
    // PlaySoundOnHit_Simple plays through the source of its own node.
    wall.Add<SoundSource>();
    wall.Add<PlaySoundOnHit_Simple>().Sound = LoadSound("bricks/wall");
    return wall;
}

void AddTable(Node& scene) {
    // Without gravity a ball runs straight between hits, and Ball alone governs its speed.
    Physics2D::Configure({.plane = Physics2D::Plane::Table, .gravity = {}, .unitsPerMetre = 3});
    Environment& light = scene.Add<Environment>();
    light.SunDirection = {-0.4f, 0.85f, 0.3f};
    light.ShadowRadius = 56;
    light.FogAmount = 0;
    Camera& camera = AddCamera(scene, {.at = {0, 150, -60}, .fov = 34});
    // The camera is about 162 units from the middle of the table, so the range from 100 to 260
    // holds the scene.
    camera.Near = 100;
    camera.Far = 260;
    AddModel(scene, "bricks/table", {.still = true});

    for (const float side : {-1.f, 1.f}) {
        // The box is 20 wide and its centre lies 10 beyond the wall line, which puts its inner
        // face exactly at 23.5. The top wall is placed the same way, with its face at 42.
        AddWall(scene, {side * (kSideWall + 10), 0}).Add<BoxCollider2D>(Vec2(20, 140));
        // The paddle cannot get outside a ball that runs along a wall, so a round post sends it back into play.
        AddWall(scene, {side * kSideWall, kTopWall - 1}).Add<CircleCollider2D>(3.3f);
    }
    AddWall(scene, {0, kTopWall + 10}).Add<BoxCollider2D>(Vec2(80, 20));
    // Covers z from -70 to -50, well below the paddle line at -31. As a trigger it lets the ball
    // in and reports it, and Ball::OnTriggerEnter looks for this name.
    scene.AddChild("Bottom", {0, 0, -60}).Add<BoxCollider2D>(Vec2(200, 20)).IsTrigger = true;
}

// Also the template for the extra ball, so it sets no position; whoever makes the ball places it.
Node& AddBall(Node& parent) {
    Node& ball = parent.AddChild("Ball");
    auto& shape = ball.Add<CircleCollider2D>(kBallRadius);
    // Full bounce and no friction let a hit turn the ball without slowing it.
    shape.Bounce = 1;
    shape.Friction = 0;
    Body2D& body = ball.Add<Body2D>();
    // The body itself must not spin, because Rolling turns the model below it and works out its
    // axis without regard to any turn of the parent.
    body.Continuous = body.FixedRotation = true;
    ball.Add<Ball>();
    // Balls pass through each other: a knock from the side would leave one crawling across the table.
    ball.Layer = LayerNamed("Ball");
    Physics2D::SetLayersMeet(ball.Layer, ball.Layer, false);

    // Raised by its radius so that the model rests on the table. It is a child of the ball because
    // Rolling looks for the body among its parents, and both use the same radius so that the turn
    // matches the travel.
    Node& model = AddModel(ball, "bricks/ball", {.at = kUp * kBallRadius, .scale = kBallRadius, .name = "Model"});
    model.Add<Rolling>().Radius = kBallRadius;
    model.Child("Spots").Add<RandomColor>();
    model.Add<Particles>(ParticleDef{.rate = 50,
                                     .life = {0.25f, 0.35f},
                                     .speed = {0, 0.5f},
                                     .size = {2, 2.6f},
                                     .growth = 0.1f,
                                     .colors = {kWhite.WithAlpha(0.35f)}});
    return ball;
}

void AddPaddle(Node& scene) {
    // PowerUpBase::OnTriggerEnter accepts only a node of this name.
    Node& paddle = AddModel(scene, "bricks/paddle", {.at = {0, 0, kPaddleLine}, .name = "Paddle"});
    // Domed, so that where the ball lands steers it.
    paddle.Add<PolygonCollider2D>(std::vector<Vec2>{
        {-5.4f, -1.4f}, {5.4f, -1.4f}, {5.8f, 0.7f}, {2.9f, 1.55f}, {0, 1.8f}, {-2.9f, 1.55f}, {-5.8f, 0.7f}});
    // Kinematic, so balls cannot push it; Paddle::OnFrame sets its position directly.
    paddle.Add<Body2D>(Body2D::Kinematic);
    paddle.Add<Paddle>();
    paddle.Add<Particles>(ParticleDef{.picture = "fx/star",
                                      .life = {0.3f, 0.6f},
                                      .speed = {10, 26},
                                      .size = {0.8f, 1.8f},
                                      .growth = 0.2f,
                                      .direction = {0, 0.6f, 0.8f},
                                      .spread = 60,
                                      .area = {8, 0, 0},
                                      .drag = 3,
                                      .spin = 300,
                                      .colors = {kSun, kWhite, kPink}});
    // Besides the stars, this is what ends a run of blocks whenever the ball comes back to the
    // paddle.
    paddle.Add<EmitParticlesOnHit>();
    paddle.Add<SoundSource>();
    paddle.Add<PlaySoundOnHit_Simple>().Sound = LoadSound("bricks/paddle");
    paddle.Add<PlayClipOnHit>().Clip = "bounce";
}

// What blocks drop.

Node& AddBadge(Node& parent, const std::string& picture, float size) {
    Node& badge = parent.AddChild("Badge", {0, 3.4f, -0.6f});
    // Tipped almost flat, so that the picture faces the camera high above the table.
    badge.SetLocalEuler({80, 0, 0});
    badge.Add<Sprite>(LoadTexture(picture), Vec2(size));
    return badge;
}

Node& AddCoinPop(Node& parent) {
    Node& effect = parent.AddChild("CoinPop");
    Node& coin = AddBadge(effect, Icons::kCoin, 3.6f);
    // The coin rises for 0.4 seconds and then shrinks for 0.2, and the whole effect is destroyed
    // at 0.6, just as it ends.
    Tween::MoveLocal(coin, {0, 10, 3}, 0.4f).With(Ease::OutBack);
    Tween::Scale(coin, 0.01f, 0.2f).With(Ease::InBack).Delay(0.4f);
    effect.Destroy(0.6f);
    return effect;
}

template <class Kind> Kind& AddPowerUp(Node& parent, const std::string& picture, const std::string& sound) {
    Node& node = parent.AddChild("PowerUp");
    // Only the badge pulses; the node that carries the collider keeps its size.
    Tween::Scale(AddBadge(node, picture, 5.4f), 1.12f, 0.4f).Loop();
    node.Add<CircleCollider2D>(2.6f).IsTrigger = true;
    node.Add<SoundSource>();
    Kind& powerUp = node.Add<Kind>();
    // Replaces the default of 5. From the top row at 31 to the paddle at -31 are 62 units, a slide
    // of about five seconds.
    powerUp.DropSpeed = 12;
    powerUp.Sound = LoadSound(sound);
    return powerUp;
}

// Pairs the picture with the builder, so that a block's badge always matches what falls from it.
// An empty picture means that the block wears none.
struct Drop {
    /// Worn by the block and by what it drops.
    std::string picture;
    // Called by Spawn when the block is hit, and returns the root of what it made.
    Template make;
};

Drop DropFor(char letter) {
    // The one name stands for both the picture and the sound. The builder copies the name and the
    // amount, because it runs long after this function has returned.
    const auto resize = [](const char* name, float by) {
        return Drop{name, [=](Node& parent) -> Node& {
                        ChangeSize& powerUp = AddPowerUp<ChangeSize>(parent, name, name);
                        // Only the width changes: a paddle at scale 1 goes to 1.25 with a longer
                        // one, or to 0.85 with a shorter one.
                        powerUp.SizeIncrease = {by, 0, 0};
                        return powerUp.Self();
                    }};
    };
    switch (letter) {
    case 'L': return resize("bricks/longer", 0.25f);
    case 'S': return resize("bricks/shorter", -0.15f);
    case 'B':
        return {"bricks/extra", [](Node& parent) -> Node& {
                    ExtraBall& powerUp = AddPowerUp<ExtraBall>(parent, "bricks/extra", "bricks/extra");
                    powerUp.BallPrefab = AddBall;
                    return powerUp.Self();
                }};
    case 'T':
        return {"bricks/slow", [](Node& parent) -> Node& {
                    return AddPowerUp<ChangeSpeed>(parent, "bricks/slow", "bricks/slow").Self();
                }};
    // Takes the plain '#', which gives just the coin's little show; the coin itself is counted by
    // DropPowerUpOnHit for every kind of block.
    default: return {"", AddCoinPop};
    }
}

void ShowPoints(Node& screen, Vec3 at, int points, Color color) {
    // The block's place in the world is turned into screen coordinates once, so the label does not
    // follow a block that falls.
    const Vec2 from = Vec2(Camera::Main()->ToScreen(at)) - Vec2(0, 40);
    Label& label =
        AddLabel(screen, "+" + std::to_string(points),
                 {.at = from, .fontSize = 44, .color = kWhite, .outline = color.Darker(0.4f), .name = "Points"});
    Tween::Move(label.Self(), {from.x, from.y - 40, 0}, 0.7f);
    // The fade waits 0.4 seconds and takes 0.3, so it ends together with the drift at 0.7, when
    // the label is destroyed.
    Tween::Value(label.Self(), label.Opacity, 0, 0.3f).Delay(0.4f);
    label.Self().Destroy(0.7f);
}

void AddBlock(Node& wall, Node& screen, Vec2 at, Color color, const Drop& drop, bool falls) {
    Node& node = AddModel(wall, "bricks/block", {.at = Physics2D::Lift(at), .name = "Block", .still = true});
    Tint(node, color);
    if (!drop.picture.empty()) AddBadge(node.Child("Brick"), drop.picture, 3.2f);
    node.Add<BoxCollider2D>(kBlockSize);
    // Block::OnCreate listens to this component for the moment the block leaves view. Without it
    // the block could never count as destroyed.
    node.Add<Visibility>();
    node.Add<DropPowerUpOnHit>().effect_obj = drop.make;
    node.Add<SoundSource>();
    node.Add<PlaySoundOnHit_Pitch>().Sound = LoadSound("bricks/block");
    Block& block = node.Add<Block>();
    block.FallDown = falls;
    // Both handlers copy the colour, since the parameter is gone when they run; the nodes are held
    // by reference.
    block.Scored.Add(&screen,
                     [&node, &screen, color](int points) { ShowPoints(screen, node.Position(), points, color); });
    // Raised only by a block that vanishes on the spot, so a falling one gives no sparkle.
    block.Vanished.Add(&node, [&node, color] { Sparkle(node.ToWorld(kUp * 3.f), 8, color); });
}

void AddBlocks(Node& scene, Node& screen) {
    Node& wall = scene.AddChild("Blocks");
    for (int row = 0; row < std::ssize(kLayout); ++row) {
        for (int column = 0; column < std::ssize(kLayout[row]); ++column) {
            const char letter = kLayout[row][column];
            // The signed size lets the columns left of the middle go negative. Of nine columns,
            // column 0 lands at x = -4 * 4.6 = -18.4 and column 4 at 0; row 8 lies at 31 - 8 * 3.8
            // = 0.6.
            const Vec2 at = Vec2(0, kTopRow) + Vec2(column - std::ssize(kLayout[row]) / 2, -row) * kBlockSize;
            // Plain blocks in rows 1, 4 and 7, counted from 0, fall off the table. Those with a
            // power-up vanish in place, whatever their row.
            if (letter != '.')
                AddBlock(wall, screen, at, kRowColors[row], DropFor(letter), letter == '#' && row % 3 == 1);
        }
    }
}

void AddScreens(Node& scene, GameBreakManager& game) {
    Node& screen = AddCanvas(scene);
    // ShowResult hides this node when the round ends, and everything on it with it.
    game._objmain = screen;
    const auto counters =
        AddCounters(screen, {{"Score", Icons::kScore}, {"Best", Icons::kBest}, {"Coins", Icons::kCoin}});
    // The counters come back in the order in which they were listed above.
    game.label_score = counters[0];
    game.label_best_score = counters[1];
    game.label_coin = counters[2];
    Node& tap = AddHandHint(screen, {440, 440}, {440, 440});
    Node& swipe = AddHandHint(screen, {200, 160}, {520, 160});
    // Stays hidden until the first serve, so that only the tap hint shows at the start.
    swipe.SetActive(false);

    // Only a completed round pays, when it ends; the pause stops the balls.
    Round& round =
        AddGameRound(scene, {.pays = Payday::AtEnd,
                             .pauseStopsTime = true,
                             .confirmPanel = "_objissure",
                             .result = RoundDef::ResultPanel{.name = "Result",
                                                             .title = "",
                                                             .values = {Icons::kScore, Icons::kBest, Icons::kCoin},
                                                             .again = {"Restart", Step::Reload},
                                                             .home = {"BackTOSelectGameScene", Step::Leave}}});
    // The labels must be listed in the same order as the panel's values: score, best, coins.
    game.TakeRound(round, game._objresult, game._objissure,
                   {&game.win_you_score, &game.win_best_score, &game.win_you_coin});

    game.FeedbackText = AddLabel(screen, "",
                                 {.at = {360, 560},
                                  .size = {500, 96},
                                  .fontSize = 60,
                                  .color = kWhite,
                                  .outline = kGrape.Darker(0.4f),
                                  .name = "Feedback"});
    game.GameNotStartedText = "Tap to play!";
    game.GameCompletedText = "Well done!";
    game.GameFailedText = "Nice try!";

    Node& resultCard = round.ResultPanel->Child("Card");
    // The swipe hint is held by a Ref because it is destroyed five seconds after a serve, while
    // this handler may run for another serve after a pause. The Ref is then empty and the hint is
    // skipped.
    game.StateChanged.Add(&game, [&game, &tap, &resultCard, swipe = Ref<Node>(swipe)](GameState state) {
        tap.SetActive(state == GameState::NotStarted);
        if (state == GameState::Playing && swipe) {
            swipe->SetActive(true);
            swipe->Destroy(5);
        }
        if (state != GameState::Completed && state != GameState::Failed) return;
        // The last word becomes the result panel's title.
        game.FeedbackText->Self().SetParent(&resultCard, false);
        game.FeedbackText->Self().SetLocalPosition({0, 222, 0});
    });
}

} // namespace

void WireScene(Node& scene) {
    AddTable(scene);
    AddPaddle(scene);
    // The ball's lower edge is at -28.4 and the top of the paddle's dome at -29.2, so the two do
    // not touch before the serve.
    AddBall(scene).SetPosition({0, 0, kPaddleLine + 4});

    // Has a source of its own, because PlayMusic loops it and changes its pitch every frame, which
    // the manager's one-shots should not share.
    Node& music = scene.AddChild("Music");
    music.Add<SoundSource>();
    music.Add<PlayMusic>().BackgroundMusic = LoadSound("bricks/tune");

    Node& manager = scene.AddChild("GameBreakManager");
    // SwitchTo fetches this source on every change of state, even when it plays nothing.
    manager.Add<SoundSource>();
    GameBreakManager& game = manager.Add<GameBreakManager>();
    game.StartSound = LoadSound("bricks/start");
    game.FailedSound = LoadSound("bricks/lost");
    // Fills in the round and the labels that the manager's OnCreate and OnStart use, as well as
    // _objmain, which the next line dereferences.
    AddScreens(scene, game);
    AddBlocks(scene, *game._objmain);
}

} // namespace chirpo::Bricks
