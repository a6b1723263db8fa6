/*
 * Builds the balloon game's node tree in code and wires it to its controllers; the play itself
 * runs in those controllers and in the piece components added here. WireScene drives the build:
 * world first, then balloon and shield, then the screens, since later builders take references to
 * what earlier ones made. Obstacle groups and skies are handed over as factory functions, which
 * MainController receives for spawning. Widgets are passed to the controllers as fields, and
 * buttons call back into controller methods. Lambdas hold references to nodes and components, so
 * those must outlive the events and tweens that use them.
 */
#include "minigames/balloon/scene.h"

#include "engine/audio/sound.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "minigames/balloon/frames.h"
#include "minigames/balloon/groups.h"
#include "minigames/balloon/main_controller.h"
#include "minigames/balloon/pieces.h"
#include "minigames/common/game_ads.h"
#include "platform/prefs.h"

namespace chirpo::Floatwise {
namespace {

// These counts set how many numbered assets are loaded, from 0 up: skies 0 to 4, bottoms 0 to 5,
// skins 0 to 4. kSkins also sets the number of shop pages, so a new skin needs both its model and
// its shop picture.
constexpr int kSkins = 5, kSkies = 5, kBottoms = 6;
constexpr Vec2 kBalloonAt{0, 3.3f};
constexpr float kBalloonRadius = 0.62f, kShieldRadius = 0.9f;
/// The play area's centre in the world; the shield moves about it.
constexpr Vec2 kAreaCentre{0, 6.4f}, kAreaHalf{3.6f, 6.4f};
// Given in world units, like kBalloonAt. AddShield subtracts kAreaCentre, because the shield is a
// child of the play area.
constexpr Vec2 kShieldRest{0, 5.6f};
constexpr float kGravity = 9.81f;
// MakeGroup walks through this list and wraps at its end, so the list must not be empty.
const std::vector<Color> kObstacleColours{0xFF7A66, 0x3E9BF0, 0xB78CFF, 0x3FB838, 0xFF9EC4, 0xFF9330};

std::string SkinModel(int skin) { return "balloon/skin_" + std::to_string(skin); }

// The sky.

BackItem& AddBackItem(Node& parent) {
    // The first sky and bottom stand in until another is chosen. Inside this node a smaller z is
    // nearer the camera, which is why the pennant sits at -0.1 and its digits slightly in front of
    // it.
    Node& node = parent.AddChild("BackItem");
    BackItem& item = node.Add<BackItem>();
    for (int i = 0; i < kSkies; ++i) item.backSprites.push_back(LoadTexture("balloon/sky_" + std::to_string(i)));
    for (int i = 0; i < kBottoms; ++i) item.botSprites.push_back(LoadTexture("balloon/bottom_" + std::to_string(i)));
    Node& sky = node.AddChild("Sky");
    item.backImage = sky.Add<Sprite>(item.backSprites[0], Vec2(7.2f, 12.5f));
    Node& bottom = node.AddChild("Bottom");
    item.bottomSprite = bottom.Add<Sprite>(item.botSprites[0], Vec2(7.2f, 2));
    item.bottomImage = &bottom;
    // A pennant with the level's number, at the level's first sky.
    Node& flag = node.AddChild("LevelFlag", {-2.55f, 1.5f, -0.1f});
    flag.Add<Sprite>(LoadTexture("balloon/pennant"), Vec2(1.5f, 1.5f));
    item.levelText = &flag;
    std::vector<Ref<Sprite>> digits;
    for (int i = 0; i < 3; ++i)
        digits.push_back(
            &flag.AddChild("Digit", {0, 0, -0.01f}).Add<Sprite>(LoadTexture("balloon/digit_0"), Vec2(0.42f, 0.5f)));
    // Captures the digit references by value, since the local vector is gone once AddBackItem
    // returns. A negative level shows as 0, so the text has at least one character and size() - 1
    // cannot wrap.
    item.showNumber = [digits](int level) {
        const std::string text = std::to_string(std::max(level, 0));
        for (int i = 0; i < std::ssize(digits); ++i) {
            const bool shown = i < std::ssize(text);
            digits[i]->Self().SetActive(shown);
            // A digit past the end of the text is hidden and skipped, so text[i] is not read out
            // of range.
            if (!shown) continue;
            digits[i]->Look.texture = LoadTexture(std::string("balloon/digit_") + text[i]);
            // Centres the row whatever its length. For level 12 the offsets are -0.17 and 0.17,
            // giving x of -0.12 and 0.22 after the 0.05 shift; for level 7 the single digit lands
            // on 0.05.
            const float across = (static_cast<float>(i) - static_cast<float>(text.size() - 1) / 2) * 0.34f;
            digits[i]->Self().SetLocalPosition({0.05f + across, 0.24f, -0.01f});
        }
    };
    return item;
}

// The pieces.

Node& AddBody(Node& node, Body2D::Motion kind, float mass = 1) {
    // Shared base for the solid pieces: the tag marks the node as an obstacle, and the drag values
    // slow its flight and spin once it moves freely. Callers add the collider, the look and the
    // behaviour.
    node.Tag = kObstacleTag;
    Body2D& body = node.Add<Body2D>(kind);
    body.Mass = mass;
    body.Drag = 0.3f;
    body.SpinDrag = 0.5f;
    return node;
}

// Scales a child and not the body's node, so the collider size given by the caller is unaffected.
// Depth takes the shorter side: a plank of 3 by 0.4 is 0.4 deep, not 3.
Node& AddLook(Node& node, const std::string& model, Vec2 size, Color colour) {
    Node& look = AddModel(node, model, {.name = "Look"});
    look.SetScale({size.x, size.y, std::min(size.x, size.y)});
    Tint(look, colour);
    return look;
}

// Takes the diameter, while the collider wants a radius: 0.6 across gives a radius of 0.3. The
// body starts kinematic, so gravity leaves it alone until something changes its kind.
Node& AddBallObstacle(Node& parent, const std::string& model, Vec2 at, float across, Color colour) {
    Node& node = AddBody(parent.AddChild("Ball", Vec3(at, 0)), Body2D::Kinematic);
    node.Add<CircleCollider2D>(across / 2).Bounce = 0.3f;
    AddLook(node, model, {across, across}, colour);
    return node;
}

// Builds one piece under its group and returns the new node, or the group itself for a kind that
// makes no node. The position is local to the group.
Node& AddPiece(Node& group, const Piece& piece, Color colour) {
    const Vec3 at(piece.at, 0);
    switch (piece.kind) {
    case PieceKind::Ruby: {
        Node& ruby = group.AddChild("Ruby", at);
        ruby.Tag = kRubyTag;
        // A trigger reports the touch without pushing back, so a ruby does not knock whatever
        // collects it.
        ruby.Add<CircleCollider2D>(0.38f).IsTrigger = true;
        ruby.Add<Ruby>();
        // The spin runs on the look child, so the node with the collider keeps still.
        Node& look = AddModel(ruby, "balloon/ruby", {.scale = 0.5f, .name = "Look"});
        Tween::Spin(look, {0, 360, 0}, 2.4f).Loop(Tween::kForever, Tween::Restart);
        return ruby;
    }
    case PieceKind::Ball: {
        // A ball is round, so just size.x counts; size.y is ignored.
        Node& ball = AddBallObstacle(group, "balloon/ball", piece.at, piece.size.x, colour);
        Obstacle& obstacle = ball.Add<StaticObstacle>();
        // A floaty piece becomes dynamic with no gravity: it stays where it is until hit, then
        // drifts away. Both settings are needed, as a kinematic body would not react to a hit and
        // a dynamic one with gravity would fall at once.
        if (piece.floaty) {
            ball.Get<Body2D>()->Kind = Body2D::Dynamic;
            ball.Get<Body2D>()->GravityScale = 0;
            obstacle.noGravity = true;
        }
        return ball;
    }
    case PieceKind::Block:
    case PieceKind::Timer:
    case PieceKind::Stubborn: {
        // The three box kinds share body, turn, collider and look. A Stubborn piece weighs 3
        // against 1 for the others, so the same hit moves it less.
        Node& block =
            AddBody(group.AddChild("Block", at), Body2D::Kinematic, piece.kind == PieceKind::Stubborn ? 3.f : 1.f);
        block.SetLocalEuler({0, 0, piece.turn});
        block.Add<BoxCollider2D>(piece.size).Bounce = 0.2f;
        const bool stubborn = piece.kind == PieceKind::Stubborn;
        // A Stubborn piece keeps its own colour, so that it can be told apart in any group; the
        // other two kinds take the group's running colour.
        AddLook(block,
                stubborn                         ? "balloon/weight"
                : piece.kind == PieceKind::Timer ? "balloon/clock_block"
                                                 : "balloon/block",
                piece.size, stubborn ? Color(0x8E7CC3) : colour);
        // A plain block is finished here. Timer and Stubborn go on to get a MoveObstacle instead,
        // and floaty is not read for them.
        if (piece.kind == PieceKind::Block) {
            Obstacle& obstacle = block.Add<StaticObstacle>();
            if (piece.floaty) {
                block.Get<Body2D>()->Kind = Body2D::Dynamic;
                block.Get<Body2D>()->GravityScale = 0;
                obstacle.noGravity = true;
            }
            return block;
        }
        MoveObstacle& mover = block.Add<MoveObstacle>();
        // dropBelow feeds a different field for each kind: for Stubborn it is the height for the
        // fall itself, for Timer the height for the timing, with seconds as the delay.
        if (stubborn) {
            mover.staticUntilMove = mover.fallInPos = true;
            mover.startFallPosY = piece.dropBelow;
        } else {
            mover.fallInTime = true;
            mover.startTimingPosY = piece.dropBelow;
            mover.startFallTime = piece.seconds;
        }
        return block;
    }
    case PieceKind::Dropper: {
        Node& ball = AddBallObstacle(group, "balloon/spiky", piece.at, piece.size.x, colour);
        MoveObstacle& mover = ball.Add<MoveObstacle>();
        mover.fallInPos = true;
        mover.startFallPosY = piece.dropBelow;
        // The force flags follow from the values, so a zero in the piece's data switches that
        // force off.
        mover.hasLeftForce = piece.leftForce != 0;
        mover.leftForce = piece.leftForce;
        mover.hasUpForce = piece.upForce != 0;
        mover.upForce = piece.upForce;
        mover.autoRotate = piece.torque != 0;
        // The sign of the torque becomes a direction and its size a force: -40 gives clockwise
        // with 40, and 40 gives the other way with 40.
        mover.clockwiseRotate = piece.torque < 0;
        mover.rotateForce = std::abs(piece.torque);
        return ball;
    }
    case PieceKind::Spinner: {
        Node& bar = AddBody(group.AddChild("Spinner", at), Body2D::Kinematic, 2);
        bar.Add<BoxCollider2D>(piece.size).Bounce = 0.3f;
        AddLook(bar, "balloon/plank", piece.size, colour);
        RotateStaticObstacle& spinner = bar.Add<RotateStaticObstacle>();
        // The same split of sign and size as for the dropper's torque: a spin of -90 is clockwise
        // at 90. dropBelow serves here as the start height.
        spinner.clockwise = piece.spin < 0;
        spinner.rotateForce = std::abs(piece.spin);
        spinner.startPosY = piece.dropBelow;
        return bar;
    }
    // A launcher has no node of its own. MakeGroup looks for this kind and equips the whole group
    // as a thrower, so the group is returned.
    case PieceKind::Launcher: break;
    }
    return group;
}

/// A ball for the thrower, which flies to the right.
Node& ThrownBall(Node& parent) {
    // Built at the parent's origin, with the mass raised from AddBody's default of 1 to 2 so that
    // it hits harder.
    Node& ball = AddBallObstacle(parent, "balloon/ball", {}, 0.6f, kSun);
    ball.Get<Body2D>()->Mass = 2;
    ball.Add<StaticObstacle>();
    return ball;
}

// Builds a whole group from its spec. One launcher among the pieces is enough to give the group
// SpecialGroupObstacle and a thrower model at its left edge; otherwise it gets GroupObstacle,
// never both.
Node& MakeGroup(Node& parent, const GroupSpec& spec) {
    Node& group = parent.AddChild(spec.name);
    const bool throws = std::ranges::any_of(spec.pieces, [](const Piece& p) { return p.kind == PieceKind::Launcher; });
    if (throws) {
        group.Add<SpecialGroupObstacle>().obstaclePrefab = ThrownBall;
        AddModel(group, "balloon/thrower", {.at = {-3.75f, 0, 0}, .name = "Thrower"});
    } else {
        group.Add<GroupObstacle>();
    }
    // Starting from the group's number varies the colours between groups. With 6 colours and a
    // number of 4, the pieces take entries 4, 5, 0, 1 and so on. A ruby or launcher also uses up a
    // turn, though it shows no group colour.
    int colour = GroupNumber(spec.name);
    for (const Piece& piece : spec.pieces) AddPiece(group, piece, kObstacleColours[colour++ % kObstacleColours.size()]);
    return group;
}

// The world.

void AddWorld(Node& scene, MainController& game) {
    // The upright plane lets the pieces move in x and y, with gravity pulling towards lower y. One
    // unit is one metre, so sizes and speeds read directly in world units.
    Physics2D::Configure({.plane = Physics2D::Plane::Upright, .gravity = {0, -kGravity}, .unitsPerMetre = 1});
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 0;
    light.FogAmount = 0;
    light.SunDirection = {-0.4f, 0.6f, -0.7f};
    AddCamera(scene, {.at = {0, 6.4f, -30}, .lookAt = {0, 6.4f, 0}, .orthoSize = 6.4f});
    // The camera looks from z -30 towards 0, so a z of 6 puts the skies behind the obstacles.
    game.backRegion = scene.AddChild("Backs", {0, 0, 6});
    game.spawnRegion = scene.AddChild("Obstacles");
    game.backPrefab = AddBackItem;
    // Each factory keeps a reference to its spec, not a copy, so the list behind GroupObstacles()
    // must stay in place for as long as groups can be spawned.
    for (const GroupSpec& spec : GroupObstacles())
        game.obstaclePrefabs.push_back({spec.name, [&spec](Node& parent) -> Node& { return MakeGroup(parent, spec); }});
}

/// Bits of the balloon's skin, which fly apart when it pops.
std::vector<Ref<Node>> AddParts(Node& player) {
    std::vector<Ref<Node>> parts;
    // Seven bits stand about 51.4 degrees apart on a circle of radius 0.3, each turned to face
    // outwards. That offset from the centre also tells the Broke handler which way a bit flies, so
    // it must not be zero.
    for (int i = 0; i < 7; ++i) {
        const float angle = static_cast<float>(i) * 360.f / 7;
        const Vec3 way = Vec3(std::cos(Radians(angle)), std::sin(Radians(angle)), 0);
        Node& part =
            StartHidden(AddModel(player, "balloon/scrap", {.at = way * 0.3f, .turn = {0, 0, angle}, .name = "Part"}));
        parts.push_back(&part);
        (void)way;
    }
    return parts;
}

MyPlayer& AddPlayer(Node& scene) {
    Node& node = scene.AddChild("Player", Vec3(kBalloonAt, 0));
    // Kinematic, so no hit or gravity can move the balloon, and a trigger, so touches are reported
    // without a push.
    node.Add<Body2D>(Body2D::Kinematic);
    node.Add<CircleCollider2D>(kBalloonRadius).IsTrigger = true;
    MyPlayer& player = node.Add<MyPlayer>();
    Node& icon = node.AddChild("Icon");
    // Adds one model per skin, all named "Skin", so their order under the icon is what ties a
    // model to its skin number.
    for (int skin = 0; skin < kSkins; ++skin) AddModel(icon, SkinModel(skin), {.name = "Skin"});
    // The bob and the tilt run on the icon and not on the balloon's node, so the collider stays
    // put. Their lengths differ, 1.1 and 1.7 seconds, which keeps the two out of step.
    Tween::MoveLocal(icon, {0, 0.12f, 0}, 1.1f).With(Ease::InOutSine).Loop();
    Tween::RotateLocal(icon, {0, 0, 4}, 1.7f).With(Ease::InOutSine).Loop();
    player.icon = &icon;
    player.bubble = &AddModel(node, "balloon/string", {.name = "Bubble"});
    player.bubbleParts = AddParts(node);
    // Makes a loose copy of the skin that falls away. The number is clamped to 0 to 4, so a stray
    // value still finds a model. The fall ends at 0.05 + 1.6 = 1.65 seconds, just before the node
    // is destroyed at 1.7.
    player.playerIconPrefab = [](Node& parent, int skin) -> Node& {
        Node& loose = AddModel(parent, SkinModel(std::clamp(skin, 0, kSkins - 1)), {.name = "LooseIcon"});
        Tween::Move(loose, loose.Position() + Vec3(0.6f, -6, 0), 1.6f).With(Ease::InQuad).Delay(0.05f);
        Tween::Spin(loose, {0, 0, 540}, 1.6f);
        loose.Destroy(1.7f);
        return loose;
    };
    player.Broke.Add(&player, [&player] {
        for (const Ref<Node>& part : player.bubbleParts) {
            // The direction has to be read before the position is reset on the next line.
            const Vec3 way = Normalized(part->LocalPosition());
            // An earlier pop leaves the bits far out and shrunk to 0.01, so place and scale are
            // put back before the new flight starts.
            part->SetLocalPosition(way * 0.3f);
            part->SetScale(1);
            Tween::MoveLocal(*part, way * 2.2f + Vec3(0, -0.6f, 0), 0.5f).With(Ease::OutQuad);
            // The shrinking begins at 0.35 seconds, while the flight still has 0.15 to go, and
            // ends at 0.65.
            Tween::Scale(*part, 0.01f, 0.3f).Delay(0.35f);
        }
        Sparkle(player.Self().Position(), 1.6f, kCoral);
    });
    return player;
}

// Hangs the shield under a play area node, so its positions are measured from the area's centre:
// the rest height 5.6 becomes 5.6 - 6.4 = -0.8. restPosition uses the same local measure and must
// match the node's starting place.
Protection& AddShield(Node& scene) {
    Node& area = scene.AddChild("PlayArea", Vec3(kAreaCentre, 0));
    Node& node = area.AddChild("Protection", Vec3(kShieldRest - kAreaCentre, 0));
    node.Tag = kShieldTag;
    Body2D& body = node.Add<Body2D>();
    body.GravityScale = 0;
    // At 30 against 1 to 3 for the pieces, the shield knocks them aside and is barely moved
    // itself. With no gravity and no rotation, it neither sinks nor turns from a hit.
    body.Mass = 30;
    body.FixedRotation = true;
    // Continuous checks catch contacts along the whole path, so a fast drag does not carry the
    // shield through a thin piece between two steps.
    body.Continuous = true;
    node.Add<CircleCollider2D>(kShieldRadius).Friction = 0.2f;
    Protection& shield = node.Add<Protection>();
    shield.restPosition = kShieldRest - kAreaCentre;
    Node& look = AddModel(node, "balloon/shield", {.name = "Look"});
    Tween::Spin(look.Child("Star"), {0, 0, 360}, 6).Loop(Tween::kForever, Tween::Restart);
    shield.Bumped.Add(&shield, [&look] {
        Sound::PlayNamed("balloon/bump", 0.6f, Random.Range(0.9f, 1.15f));
        // Bumps can come faster than the 0.25 second punch. Ending the old tween and restoring the
        // scale first keeps the look from growing with each hit.
        Tween::KillAll(look);
        look.SetScale(1);
        Tween::Punch(look, Vec3(0.15f), 0.25f);
    });
    shield.Collected.Add(&shield, [&node] {
        Sound::PlayNamed("balloon/ruby");
        // The offset puts the sparkle above the shield and nearer the camera, so that the shield
        // does not cover it.
        Sparkle(node.Position() + Vec3(0, 0.8f, -0.5f), 0.8f, kCoral);
    });
    return shield;
}

// The screens.

Label& AddNumberPill(Node& parent, const std::string& name, const std::string& icon, Vec2 at) {
    return AddPill(parent, name, icon, at, 200);
}

// The name passed to each pill is the one Child looks up afterwards, so the two must change
// together. The controller gets both the label, to write to, and the whole pill, to show or hide.
void AddClassicHud(Node& screen, ClassicController& classic) {
    Label& score = AddNumberPill(screen, "Score", Icons::kTime, {360, 1204});
    classic.scoreText = score;
    classic.scoreObj = &screen.Child("Score");
    Label& level = AddNumberPill(screen, "Level", "balloon/pennant", {360, 1110});
    classic.levelText = level;
    classic.levelObj = &screen.Child("Level");
}

// Track, fill and backing take their width from ChallengeController::kBarWidth, so the drawn bar
// keeps to the controller's own measure.
void AddChallengeHud(Node& screen, MainController& game, ChallengeController& challenge) {
    Node& progress = AddGroup(screen, "LevelProgress", {360, 1090}, {560, 100});
    AddBox(progress,
           {.size = {ChallengeController::kBarWidth + 16, 56}, .color = kWhite, .below = kShadow.WithAlpha(0.2f)});
    Node& track = AddGroup(progress, "Track", {}, {ChallengeController::kBarWidth, 40});
    AddBox(track, {.size = {ChallengeController::kBarWidth, 40}, .color = kTrack});
    // The fill starts at the full width of the track; the controller receives it as progressMask
    // to show how far the level has come.
    Image& fill = AddBox(track, {.size = {ChallengeController::kBarWidth, 40}, .color = kGood, .name = "Progress"});
    challenge.progressMask = fill;
    Node& from = AddCard(progress, {.at = {-240, 0}, .size = {84, 84}, .color = kSun, .name = "CurrentLevel"});
    challenge.currLevelChallengeText = AddLabel(from, "1", {.size = {70, 60}, .fontSize = 44, .color = kInk});
    Node& to = AddCard(progress, {.at = {240, 0}, .size = {84, 84}, .color = kGrass, .name = "NextLevel"});
    challenge.nextLevelChallengeText = AddLabel(to, "2", {.size = {70, 60}, .fontSize = 44, .color = kWhite});
    challenge.levelProgress = &progress;

    // Passes true, as the home button on the result panel does; the guide and shop panels pass
    // false when they close.
    Button& home = AddButton(screen, "HomeBtnClick:true", {.at = {190, 1204}, .icon = Icons::kHome, .color = kSun},
                             [&game] { game.HomeBtnClick(true); });
    challenge.homeBtn = home.Self();

    // A hand drags the shield: the run starts with the first drag.
    Node& guide = AddGroup(screen, "ChallengeGuide", {360, 560}, {600, 300});
    AddHandHint(guide, {-140, -20}, {140, -20});
    challenge.challengeGuide = &guide;
}

// The title and the game-over card take up the same upper part of the frame, so they are separate
// nodes and can be switched one against the other. Positions in here count from the frame's
// centre: a y of 330 is 970 on the screen.
void AddStartFrame(Node& screen, MainController& game, ClassicController& classic) {
    Node& frame = AddGroup(screen, "StartFrame", {360, 640}, {720, 1280});
    game.startFrame = &frame;
    Node& title = AddGroup(frame, "GameTitle", {0, 330}, {560, 420});
    AddIcon(title, "balloon/title", {}, 440);
    Sway(title, {0, 0, 3}, 2.2f);
    game.gameTitle = &title;

    Node& over = AddCard(frame, {.at = {0, 250}, .size = {460, 280}, .color = kCream, .name = "GameOverTitle"});
    AddIcon(over, "balloon/popped", {0, 70}, 130);
    AddIcon(over, Icons::kTime, {-150, -60}, 64);
    classic.gameOverScoreText =
        AddLabel(over, "0", {.at = {-70, -60}, .size = {120, 70}, .fontSize = 56, .name = "GameOverScore"});
    AddIcon(over, Icons::kBest, {60, -60}, 64);
    classic.bestScoreText =
        AddLabel(over, "0", {.at = {140, -60}, .size = {120, 70}, .fontSize = 56, .name = "BestScore"});
    classic.gameOverTitle = &over;

    Button& classicButton = AddButton(frame, "LoadAndStartClassic",
                                      {.at = {-120, 20}, .icon = "balloon/endless", .color = kSky, .size = 180},
                                      Bind(game, &MainController::LoadAndStartClassic));
    Beckon(classicButton.Self());
    AddButton(frame, "LoadChallenge", {.at = {120, 20}, .icon = "balloon/levels", .color = kGrass, .size = 180},
              Bind(game, &MainController::LoadChallenge));
    AddButton(frame, "ShowShop", {.at = {-195, -160}, .icon = "balloon/shop", .color = kPink, .size = 120},
              Bind(game, &MainController::ShowShop));
    AddButton(frame, "ShowGuide", {.at = {-65, -160}, .icon = "balloon/help", .color = kSun, .size = 120},
              Bind(game, &MainController::ShowGuide));
    // The toggle's first state comes from the stored choice, so it agrees with what Music will do.
    Toggle& music = AddToggle(frame, "ButtonMusicToggle",
                              {.at = {65, -160}, .icon = "balloon/music_on", .color = kGrape, .size = 120},
                              "balloon/music_off", Music::IsEnabled());
    music.Changed.Add(&music, [](bool on) {
        Sound::PlayButton();
        if (Music::instance) Music::instance->SetEnabled(on);
    });
    Toggle& sound = AddToggle(frame, "ButtonSoundToggle",
                              {.at = {195, -160}, .icon = Icons::kSoundOn, .color = kCoral, .size = 120},
                              Icons::kSoundOff, Sound::IsEnabled());
    sound.Changed.Add(&sound, [](bool on) {
        // The order matters for the click: switching on unmutes first, so the click is heard, and
        // switching off mutes first, so it is not.
        if (Sound::instance) Sound::instance->SetEnabled(on);
        Sound::PlayButton();
    });
}

// Built hidden, like the other panels; the controller gets the panel's root, so showing it brings
// the dimming and the card along with it.
void AddGuideFrame(Node& scene, MainController& game) {
    const Panel guide = AddPanel(scene, "GuideFrame", {.size = {620, 760}, .icon = "balloon/help", .accent = kSun});
    AddIcon(guide.card, "balloon/guide", {0, 40}, 520);
    AddHandHint(guide.card, {-150, -20}, {150, 20});
    AddCloseButton(guide, "HomeBtnClick:false", [&game] { game.HomeBtnClick(false); });
    StartHidden(guide.root);
    game.guideFrame = &guide.root;
}

// Builds one page per skin in a carousel, with a single button below that serves for both buying
// and selecting. The balloon must already exist, as playerChanged calls straight into it.
void AddShopFrame(Node& scene, MainController& game, MyPlayer& player) {
    const Panel panel = AddPanel(scene, "ShopFrame", {.size = {660, 760}, .icon = "balloon/shop", .accent = kPink});
    ShopFrame& shop = panel.root.Add<ShopFrame>();
    Label& rubies = AddPill(panel.card, "ShopRubies", "balloon/ruby", {0, 290}, 200);
    rubies.Self().Add<CurrencyBallance>().label = rubies;
    Node& window = AddGroup(panel.card, "Window", {0, 40}, {600, 360});
    // The window is 600 wide and pages of 260 stand 300 apart, so clipping leaves the middle page
    // whole and about half of each neighbour in view.
    window.Need<Widget>().Clips = true;
    Carousel& pages = AddGroup(window, "Skins", {}, {600, 360}).Add<Carousel>();
    pages.Spacing = 300;
    pages.Touched.Add(&pages, [] { Sound::PlayButton(); });
    for (int skin = 0; skin < kSkins; ++skin) {
        Node& page = AddGroup(pages.Self(), "Page", {}, {260, 340});
        AddBox(page, {.size = {250, 330}, .color = kWhite, .radius = 60, .below = kShadow.WithAlpha(0.15f)});
        AddIcon(page, "balloon/skin_picture_" + std::to_string(skin), {0, 20}, 220);
        // The lock and the tick sit in the same corner of the page, so they are meant to take
        // turns.
        Node& lock = AddIcon(page, Icons::kLock, {80, -120}, 70).Self();
        lock.Name = "Lock";
        // pageLocks, pageImages and the carousel's Items grow together in this loop, so one index
        // means the same skin in all three.
        shop.pageLocks.push_back(&lock);
        Node& image = AddBox(page, {.at = {80, -120}, .size = {72, 72}, .color = kGood, .name = "Image"}).Self();
        AddIcon(image, Icons::kYes, {}, 50);
        shop.pageImages.push_back(&image);
        pages.Items.push_back(&page.Add<CarouselItem>());
    }
    Button& button = AddButton(panel.card, "SelectTypeClick",
                               {.at = {0, -230}, .color = kGrass, .size = 110, .width = 300, .text = "SELECT"},
                               Bind(shop, &ShopFrame::SelectTypeClick));
    shop.button = button;
    // Label, Face and Body are found by the names AddButton gives its parts; a changed name there
    // breaks these lookups.
    shop.buttonText = button.Self().Child("Label").Need<Label>();
    shop.buttonFace = button.Self().Child("Face").Need<Image>();
    // Despite their names, these two hold colours for the button's face: one for a skin that can
    // be selected, one for a skin to be bought.
    shop.selectSprite = kGrass;
    shop.buySprite = kSun;
    shop.rubyIcon = &AddIcon(button.Self().Child("Body"), "balloon/ruby", {-100, 0}, 60).Self();
    shop.snapScrollRect = pages;
    shop.playerChanged = [&player] { player.UpdateSprite(); };
    shop.Bought.Add(&shop, [] {
        Sound::PlayNamed(Sounds::kWin);
        ThrowConfetti();
    });
    AddCloseButton(panel, "HomeBtnClick:false", [&game] { game.HomeBtnClick(false); });
    StartHidden(panel.root);
    game.shopFrame = &panel.root;
}

void AddContinueFrame(Node& scene, MainController& game) {
    const Panel panel = AddPanel(scene, "ContinueFrame", {.size = {560, 620}, .icon = Icons::kVideo, .accent = kGrape});
    ContinueFrame& offer = panel.root.Add<ContinueFrame>();
    // The panel's root is both the owner of the component and the content it shows and hides.
    offer.content = &panel.root;
    AddIcon(panel.card, "balloon/popped", {0, 120}, 170);
    // The ring shares its centre with the picture, and at 250 against 170 it runs round it.
    Image& ring = AddRingGauge(panel.card, {0, 120}, 250, kGrape);
    offer.progressBar = ring;
    offer.timer = AddLabel(panel.card, "10", {.at = {0, -40}, .size = {160, 80}, .fontSize = 64, .name = "Timer"});
    AddButton(panel.card, "OnShowRewardedClick",
              {.at = {-110, -190}, .icon = Icons::kVideo, .color = kGood, .size = 140},
              Bind(offer, &ContinueFrame::OnShowRewardedClick));
    AddButton(panel.card, "OnNoClick", {.at = {110, -190}, .icon = Icons::kClose, .color = kLow, .size = 120},
              Bind(offer, &ContinueFrame::OnNoClick));
    StartHidden(panel.root);
    game.continueFrame = offer;
}

void AddResultFrame(Node& scene, MainController& game, ChallengeController& challenge) {
    const Panel panel =
        AddPanel(scene, "LevelCompleteFrame", {.size = {560, 600}, .icon = "balloon/levels", .accent = kGrass});
    Image& status = AddIcon(panel.card, "balloon/completed", {0, 90}, 260);
    status.Self().Name = "Status";
    challenge.status = status;
    challenge.completedSprite = "balloon/completed";
    challenge.failedSprite = "balloon/failed";
    // Next and replay stand on the same spot, so just one of them should show at a time, next
    // after a win and replay after a loss.
    challenge.nextBtn =
        AddButton(panel.card, "NextClick", {.at = {90, -170}, .icon = Icons::kNext, .color = kGood, .size = 140},
                  Bind(challenge, &ChallengeController::NextClick))
            .Self();
    challenge.replayBtn =
        AddButton(panel.card, "ReplayClick", {.at = {90, -170}, .icon = Icons::kAgain, .color = kSun, .size = 140},
                  Bind(challenge, &ChallengeController::ReplayClick))
            .Self();
    AddButton(panel.card, "HomeBtnClick:true", {.at = {-110, -170}, .icon = Icons::kHome, .color = kSky, .size = 120},
              [&game] { game.HomeBtnClick(true); });
    StartHidden(panel.root);
    challenge.levelCompleteFrame = &panel.root;
    challenge.Finished.Add(&challenge, [](bool won) {
        if (!won) return;
        ThrowConfetti();
        SparkleOnScreen({360, 800}, kSun);
    });
}

// A white sheet over the full 720 by 1280 screen, on a canvas of its own with the effects' order.
// It stays in the scene at opacity 0 between flashes.
void AddFlash(Node& scene, MainController& game) {
    Node& effects = AddCanvas(scene, "Flash", kEffectOrder);
    Image& white =
        AddBox(effects, {.at = {360, 640}, .size = {720, 1280}, .color = kWhite, .radius = 0, .name = "Flash"});
    white.Opacity = 0;
    game.flash = [&white] {
        // A second flash within 0.45 seconds would otherwise leave two tweens pulling at the same
        // opacity. With the old one ended, each flash starts again at 0.85.
        Tween::KillAll(white.Self());
        white.Opacity = 0.85f;
        Tween::Value(white.Self(), white.Opacity, 0, 0.45f).With(Ease::OutQuad);
    };
}

// Makes the companion that holds music and sound. BaseController::OnCreate calls it when no
// GameMaster exists yet, and GameMaster::OnCreate then keeps the node alive between scenes.
Node& AddGameMaster(Node& root) {
    Node& node = root.AddChild("GameMaster");
    node.Add<GameMaster>();
    Music& music = node.Add<Music>();
    music.audioSource = node.Add<SoundSource>();
    // Indexed by Music::Type. The empty first entry stands for no music: FadeTo finds no clip
    // there and stays silent.
    music.musicClips = {SoundPtr(), LoadSound("balloon/tune")};
    Sound& sound = node.Add<Sound>();
    sound.audioSource = node.Add<SoundSource>();
    sound.loopAudioSource = node.Add<SoundSource>();
    sound.buttonClips = {LoadSound(Sounds::kTick)};
    // Sound::Play indexes this list by the Others value, so the order here must follow that enum.
    sound.otherClips = {LoadSound("balloon/failed"), LoadSound("balloon/complete"), LoadSound("balloon/break"),
                        LoadSound("balloon/die")};
    node.Add<DDOLCameraUI>();
    return node;
}

// Every one of the four back steps leaves the game directly, with no ad attached to the round.
RoundDef BalloonRound() {
    return {.back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
            .byAd = false,
            .exitButton = "GOSmallGames",
            .yes = ""};
}

} // namespace

// Runs once per scene to put the whole game together. Moving a step is risky: the shop needs the
// player, the drag area needs the shield, and the screens need both mode controllers.
void WireScene(Node& scene) {
    Node& node = scene.AddChild("MainController");
    MainController& game = node.Add<MainController>();
    // BaseController::OnCreate reads sceneName and gameMaster, so both must be set before it runs.
    game.sceneName = "GameBalloon";
    game.gameMaster = AddGameMaster;
    game.round = AddGameRound(scene, BalloonRound());
    // The companion outlives its scene by design, so leaving the game has to destroy it by hand,
    // or it would stay on in the next scene.
    game.round->Leaving.Add(&game, [] {
        if (GameMaster::instance) GameMaster::instance->Self().DestroyNow();
    });
    AddWorld(scene, game);
    game.player = AddPlayer(scene);
    game.protection = AddShield(scene);

    Node& screen = AddCanvas(scene);
    ProtectionController& drag = AddGroup(screen, "DragArea", {360, 640}, {720, 1280}).Add<ProtectionController>();
    drag.protection = game.protection;
    // The area's half size in world units matches the drag area in pixels: 7.2 by 12.8 units over
    // 720 by 1280 is 0.01 unit per pixel on both axes.
    drag.areaHalfSize = kAreaHalf;
    drag.shieldRadius = kShieldRadius;
    drag.Touched.Add(&drag, [&game] {
        Sound::PlayNamed("balloon/touch");
        // FindChild returns a pointer that may be null, so a shield without a look just skips the
        // punch.
        if (Node* look = game.protection->Self().FindChild("Look")) Tween::Punch(*look, Vec3(0.08f), 0.2f);
    });
    game.classicController = node.Add<ClassicController>();
    game.challengeController = node.Add<ChallengeController>();
    AddClassicHud(screen, *game.classicController);
    AddChallengeHud(screen, game, *game.challengeController);
    Label& rubies = AddPill(screen, "Rubies", "balloon/ruby", {600, 1204}, 200);
    rubies.Self().Add<CurrencyBallance>().label = rubies;
    AddStartFrame(screen, game, *game.classicController);
    AddGuideFrame(scene, game);
    AddShopFrame(scene, game, *game.player);
    AddContinueFrame(scene, game);
    AddResultFrame(scene, game, *game.challengeController);
    AddFlash(scene, game);
    // Level 1 is entered at the start of a run, so the sparkle sound is kept for levels after it.
    game.LevelEntered.Add(&game, [](int level) {
        if (level > 1) Sound::PlayNamed(Sounds::kSparkle, 0.7f);
    });
}

} // namespace chirpo::Floatwise
