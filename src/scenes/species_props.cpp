#include "scenes/species_props.h"

#include "engine/render/particles.h"
#include "kit/widgets.h"
#include "platform/product.h"
#include "rooms/props/basset_props.h"
#include "rooms/props/bear_props.h"
#include "rooms/props/cat_props.h"
#include "rooms/props/giraffe_props.h"
#include "rooms/props/labrador_props.h"
#include "rooms/props/lion_props.h"
#include "rooms/props/seal_props.h"

// Where things are: the pet stands at the origin facing the camera, which looks along +z from z = -5, so +x is the
// screen's right and the pet's left. Its mouth is about (0, 0.97, -0.45) and the top of its head about 1.6 up.
namespace chirpo {
namespace {

constexpr Vec3 kMouth{-0.02f, 0.97f, -0.46f};
/// The bear's yard has a knoll behind the pet, under the beehive.
constexpr Vec3 kKnollAt{-0.1f, 0, 4.2f};

template <class Prop> Prop& AddProp(Room& yard, const PetRig& rig, const std::string& name, int action) {
    Prop& prop = yard.root.AddChild(name).Add<Prop>();
    prop.playerControl = rig.root->Need<PlayerAniController>();
    prop.CurrentAniType = action;
    return prop;
}

/// A prop's own model, hidden until its action, under the prop or under a part of the pet.
Node& AddItem(Node& parent, const std::string& model, Vec3 at = {}, Vec3 turn = {}, float scale = 1) {
    return StartHidden(AddModel(parent, model, {.at = at, .turn = turn, .scale = scale, .castsShadow = true}));
}

void AddSounds(Room& yard, const PetRig& rig, int action, std::vector<MoveSounds::Cue> cues) {
    auto& sounds = AddProp<MoveSounds>(yard, rig, "PropSounds", action);
    sounds.Source = sounds.Self().Add<SoundSource>();
    sounds.Cues = std::move(cues);
}

MoveSounds::Cue At(float seconds, const std::string& sound, float volume = 1) {
    return {seconds, LoadSound(sound), volume};
}

Node& Hand(const PetRig& rig) { return rig.root->Child("HandR"); }

// The labrador heads a ball, catches a bone in its mouth and scoops up a rolling ball.
void AddLabradorProps(Room& yard, const PetRig& rig) {
    auto& ball = AddProp<MoveBallController>(yard, rig, "Ball", 1);
    ball.StartPosition = {2.2f, 0.3f, -1.6f};
    ball.ChildItem = AddItem(ball.Self(), "props/ball", ball.StartPosition);
    // Kicked up three times from the right foot, then sky-high, and away over the fence.
    ball.Path1 = {{1.4f, 1.2f, -1.3f}, {0.4f, 0.6f, -0.8f}, {-0.14f, 0.17f, -0.55f}};
    ball.PathExit = {{-2, 2.2f, 1}, {-4, 0.8f, 3}};
    AddSounds(yard, rig, 1,
              {At(1.4f, "props/boing"), At(2.45f, "props/boing"), At(3.15f, "props/boing"), At(3.85f, "props/boing")});

    auto& bone = AddProp<MoveBone>(yard, rig, "Bone", 3);
    bone.StartPosition = {2, 0.4f, -1.6f};
    bone.ChildItem = AddItem(bone.Self(), "props/bone", bone.StartPosition);
    bone.Path1 = {{1.1f, 1.7f, -1.2f}, kMouth};
    bone.RotationSet = {0, 0, 720};
    bone.HandBone = AddItem(*rig.lips, "props/bone", {0, -0.02f, -0.02f}, {0, 0, 4});
    bone.MoveTime = 4.2f;
    AddSounds(yard, rig, 3, {At(1.3f, "ui/pop"), At(2, "props/crunch"), At(2.7f, "props/crunch")});

    auto& small = AddProp<MoveSmallBallControl>(yard, rig, "SmallBall", 4);
    small.StartPosition = {2.4f, 0.08f, -0.9f};
    small.ChildItem = AddItem(small.Self(), "props/small_ball", small.StartPosition);
    small.Path1 = {{1.2f, 0.08f, -0.7f}, {-0.36f, 0.1f, -0.42f}};
    small.HandBall = AddItem(Hand(rig), "props/small_ball", {0, -0.02f, 0.1f});
    small.MoveTime = 5.4f;
    AddSounds(yard, rig, 4, {At(3.5f, "ui/pop"), At(4, "ui/sparkle")});
}

// The basset chases a ball and a bone that hop about it and roll away.
void AddBassetProps(Room& yard, const PetRig& rig) {
    const auto chase = [&](MoveBassetBall& prop, const std::string& model, float y) {
        prop.ChildItem = AddItem(prop.Self(), model, {2.2f, y, -1.2f});
        prop.ball_posA1 = prop.Self().AddChild("Landing", {0.55f, y, -0.75f});
        prop.ball_posA31 = prop.Self().AddChild("RollAway", {-1.3f, y, -0.9f});
        prop.ball_posA41 = prop.Self().AddChild("RollBack", {-0.5f, y, -0.75f});
        prop.Action2Time = 1.1f;
        prop.Action3Time = 3.6f;
        prop.Action4Time = 4.7f;
        prop.MoveTime = 5.4f;
        AddSounds(yard, rig, prop.CurrentAniType,
                  {At(1.1f, "props/boing"), At(1.95f, "props/boing"), At(2.8f, "props/boing"), At(3.6f, "ui/whoosh")});
    };
    chase(AddProp<MoveBassetBall>(yard, rig, "Ball", 1), "props/ball", 0.16f);
    chase(AddProp<MoveBassetBone>(yard, rig, "Bone", 3), "props/bone", 0.06f);
}

// The cat munches a fish that it finds in its paws, and catches another thrown to it.
void AddCatProps(Room& yard, const PetRig& rig) {
    auto& found = AddProp<MoveCatFish>(yard, rig, "Fish", 3);
    found.ChildItem = AddItem(*rig.lips, "food/fish", {0.02f, -0.24f, 0.1f}, {}, 0.9f);
    found.DelayTime = 0.6f;
    found.MoveTime = 5.6f;
    AddSounds(yard, rig, 3,
              {At(0.6f, "ui/sparkle"), At(1.8f, "props/crunch"), At(3.2f, "props/crunch"), At(5.4f, "props/crunch")});

    auto& thrown = AddProp<MoveFish>(yard, rig, "ThrownFish", 4);
    thrown.StartPosition = {2.2f, 1.6f, -1.4f};
    thrown.ChildItem = AddItem(thrown.Self(), "food/fish", thrown.StartPosition);
    thrown.Path1 = {{0.9f, 1.05f, -1.1f}, {-0.38f, 0.62f, -0.5f}};
    thrown.RotationSet = {0, 0, 360};
    thrown.HandFish = AddItem(Hand(rig), "food/fish", {0, -0.06f, 0.12f}, {0, 0, 90}, 0.9f);
    thrown.MoveTime = 4.6f;
    AddSounds(yard, rig, 4, {At(1.5f, "ui/whoosh"), At(2.1f, "ui/pop")});
}

// The lion eats an apple in one big bite.
void AddLionProps(Room& yard, const PetRig& rig) {
    auto& apple = AddProp<MoveAppleLion>(yard, rig, "Apple", 4);
    apple.ChildItem = AddItem(*rig.lips, "food/apple", {0, -0.34f, 0.1f}, {}, 0.9f);
    apple.BlendShapes = rig.skin;
    apple.MoveTime = 5.8f;
    AddSounds(yard, rig, 4, {At(0.4f, "ui/sparkle"), At(5.6f, "props/crunch"), At(5.9f, "props/crunch")});
}

// The seal balances a ball on its nose, catches a fish and splashes in a pool.
void AddSealProps(Room& yard, const PetRig& rig) {
    auto& ball = AddProp<MoveSealBall>(yard, rig, "Ball", 1);
    ball.ball_out_parent = ball.Self();
    ball.EndPos = ball.Self().AddChild("Rest", {2.4f, 0.2f, -1.4f});
    ball.ChildItem = AddItem(ball.Self(), "props/beach_ball", ball.EndPos->Position(), {}, 0.8f);
    ball.ball_posA1 = ball.Self().AddChild("OnNose", {0, 1.58f, -0.3f});
    ball.ball_body_parent = rig.head;
    ball.ball_posA51 = ball.Self().AddChild("Off", {-0.9f, 0.2f, -0.8f});
    ball.ball_posA52 = ball.Self().AddChild("Away", {-2.6f, 0.2f, -1.2f});
    ball.JumpTime = 1.2f;
    ball.JumpTime2 = 1.4f;
    AddSounds(yard, rig, 1, {At(1.1f, "props/boing"), At(2.3f, "props/boing"), At(3.7f, "props/boing")});

    auto& fish = AddProp<MoveSealFish>(yard, rig, "Fish", 3);
    fish.EndPos = fish.Self().AddChild("Rest", {2.2f, 1.2f, -1.5f});
    fish.ChildItem = AddItem(fish.Self(), "food/fish", fish.EndPos->Position());
    fish.actionB_path = fish.Self().AddChild("Mouth", kMouth);
    fish.MouthFish = AddItem(*rig.lips, "food/fish", {0, -0.1f, 0.04f}, {0, 90, 0}, 0.9f);
    fish.ShowTime = 1.1f;
    fish.MoveTime = 4.2f;
    AddSounds(yard, rig, 3, {At(1.1f, "ui/pop"), At(2, "props/crunch"), At(2.7f, "props/crunch")});

    auto& pool = AddProp<MoveSealWater>(yard, rig, "Pool", 5);
    pool.ChildItem = AddItem(pool.Self(), "props/pool", {0, 0, 0.1f});
    pool.PlayerPos = pool.Self().AddChild("InPool", {0, 0.06f, 0.1f});
    pool.EndPos = pool.Self().AddChild("OnLawn", {});
    Node& splash = pool.Self().AddChild("Splash", {0, 0.3f, 0.1f});
    splash.Add<Particles>(ParticleDef{.rate = 70,
                                      .life = {0.5f, 0.8f},
                                      .speed = {1.6f, 2.6f},
                                      .size = {0.08f, 0.15f},
                                      .spread = 30,
                                      .area = {1, 0.05f, 1},
                                      .gravity = {0, -6, 0},
                                      .colors = {0xBFEFFF, kWhite, 0x7FD8FF}});
    pool.WaterEffect = StartHidden(splash);
    pool.ShowTime = 0.7f;
    pool.HideTime = 4.2f;
    pool.MoveTime = 4.6f;
    AddSounds(yard, rig, 5, {At(0.7f, "props/splash"), At(1.8f, "props/splash"), At(3, "props/splash")});
}

// The giraffe nibbles a carrot, drinks at its trough and admires itself in a hand mirror.
void AddGiraffeProps(Room& yard, const PetRig& rig) {
    auto& carrot = AddProp<MoveGiraffeCarrot>(yard, rig, "Carrot", 3);
    // Held up to the mouth, its tip first.
    const Vec3 atMouth{0.1f, -0.28f, 0.1f}, tipUp{0, 0, 20};
    carrot.ChildItem = AddItem(*rig.lips, "food/carrot", atMouth, tipUp);
    carrot.Carrot2 = AddItem(*rig.lips, "props/carrot_bitten1", atMouth, tipUp);
    carrot.Carrot3 = AddItem(*rig.lips, "props/carrot_bitten2", atMouth, tipUp);
    carrot.Carrot2Time = 2.4f;
    carrot.Carrot3Time = 4.2f;
    carrot.MoveTime = 5.6f;
    AddSounds(yard, rig, 3, {At(2.3f, "props/crunch"), At(4.1f, "props/crunch"), At(5.5f, "props/crunch")});

    Node& trough = AddModel(yard.root, "props/trough", {.at = {1.15f, 0, 0.2f}, .turn = {0, 90, 0}});
    auto& water = AddProp<MoveGiraffeWater>(yard, rig, "Water", 4);
    water.playerWaterTrans = trough.Parent()->AddChild("DrinkingSpot", {0.5f, 0, 0.2f});
    water.playerWaterTrans->SetLocalEuler({0, 90, 0});
    water.CameraTrans = yard.camera->Self();
    water.CameraTargetTrans = yard.root.AddChild("DrinkCloseUp", {0.75f, 1.4f, -3.8f});
    water.ActionClip = LoadSound("props/slurp");
    water.BackTime = 8;
    water.CameraDelyTime = 5.4f;

    auto& mirror = AddProp<MoveGiraffeMirror>(yard, rig, "Mirror", 5);
    // Up beside its face on its right, where its paw holds it; the glass faces the giraffe.
    mirror.ChildItem = StartHidden(rig.lips->AddChild("MirrorPlace", {0.3f, -0.38f, 0.16f}));
    mirror.ChildItem->SetScale(0.85f);
    mirror.Template = [](Node& parent) -> Node& {
        return AddModel(parent, "props/hand_mirror", {.turn = {0, 235, -12}, .name = "HandMirror"});
    };
    mirror.MoveTime = 4.6f;
    AddSounds(yard, rig, 5, {At(0.3f, "ui/sparkle"), At(2.2f, "ui/sparkle")});
}

// The bear catches an apple, flies the camera round the yard, and sends its double to the beehive.
void AddBearProps(Room& yard, const PetRig& rig) {
    auto& apple = AddProp<MoveApple>(yard, rig, "Apple", 1);
    apple.StartPosition = {2.4f, 1.6f, -1.6f};
    apple.ChildItem = AddItem(apple.Self(), "food/apple", apple.StartPosition);
    apple.Apple = apple.ChildItem;
    apple.Path1 = {{1.2f, 1.7f, -1.1f}, {-0.42f, 0.62f, -0.42f}};
    apple.interactionSystem = rig.hand;
    rig.hand->ReachSeconds = 0.4f;
    rig.hand->CarrySeconds = 1.2f;
    rig.hand->HoldSeconds = 0.7f;
    apple.BlendShapes = rig.skin;
    apple.AimIKSet = rig.aim;
    apple.ParentSet = apple.Self();
    AddSounds(yard, rig, 1, {At(1.6f, "ui/pop"), At(3.2f, "props/crunch"), At(3.4f, "props/crunch")});

    auto& flight = AddProp<MoveCamera>(yard, rig, "CameraFlight", 5);
    flight.StartPosition = {-2.6f, 4.2f, -6.5f};
    Camera& flying =
        AddCamera(flight.Self(), {.at = flight.StartPosition, .lookAt = {0, 0.9f, 0}, .name = "FlyingCamera"});
    flying.SetEnabled(false);
    flying.Self().Add<FaceTarget>().Target = rig.lips;
    flight.TempCameraSet = flying;
    flight.MainCameraSet = yard.camera->cam;
    flight.Path1 = {{-1.6f, 3, -5.6f}, {0.6f, 1.9f, -4.4f}, {0.5f, 1.3f, -3.1f}};

    auto& run = AddProp<MovePlayer>(yard, rig, "HoneyRun", 3);
    const PetRig twin = AddPet(yard.root, {.species = "Bear", .name = "BearDouble", .start = "idle"});
    run.Player = StartHidden(*twin.root);
    run.Aniset = twin.animator;
    run.PlayerMain = rig.skin->Self();
    run.IKSet = twin.body;
    twin.body->SetEnabled(false);
    run.AimIKSet = twin.aim;
    Node& target = yard.root.AddChild("HoneyScent");
    auto& follow = target.Add<AimMove>();
    follow.aimIK = twin.aim;
    follow.SetEnabled(false);
    run.AimMoveSet = follow;
    run.AimBox = target;
    run.AimBoxDefault = {0, 1.1f, -1.4f};
    run.AimBoxLeft = {1.6f, 0, 0};
    run.AimBoxRight = {-1.6f, 0, 0};
    // The runs are as long as the run's stride covers in their time, so its feet do not slide.
    run.Path1 = {{-0.8f, 0, 1}, {-0.4f, 0, 2.4f}, {1, 0, 3.4f}};
    run.Path2 = {{0.2f, 0, 2.6f}, {-1, 0, 3.2f}, {-0.4f, 0, 4.6f}, {0.9f, 0, 4.4f}, {1.5f, 0, 2.6f}, {0.4f, 0, 1.2f}};
    run.Honeycomb = StartHidden(AddModel(yard.root, "props/hive", {.at = {0.6f, 2.1f, 4.2f}, .scale = 1.3f}));
    // The second run goes over the knoll under the hive, up and down again on its feet.
    AddModel(yard.root, "yard/knoll", {.at = kKnollAt, .ground = true, .still = true});
    AddModel(yard.root, "yard/knoll_flowers", {.at = kKnollAt, .still = true, .castsShadow = false});
    // It chases the double round the lawn.
    Node& bee = StartHidden(AddModel(*twin.root, "props/bee", {.at = {0.2f, 1.5f, -0.45f}, .scale = 1.6f}));
    Tween::MoveLocal(bee, {-0.2f, 1.7f, -0.6f}, 0.35f).With(Ease::InOutSine).Loop();
    run.Bee = bee;
    AddSounds(yard, rig, 3, {At(3.5f, "ui/whoosh"), At(5.5f, "props/buzz"), At(6.8f, "props/buzz")});
}

} // namespace

std::array<const char*, 5> ActionIcons() {
    const std::string& species = Product::Pet();
    if (species == "Labrador") return {"⚽", "🌀", "🦴", "🥎", "🎵"};
    if (species == "Basset") return {"⚽", "🌀", "🦴", "🙌", "🎵"};
    if (species == "Cat") return {"🤸", "🌀", "🐟", "🐠", "🎵"};
    if (species == "Lion") return {"🤸", "🌀", "🤧", "🍎", "🎵"};
    if (species == "Seal") return {"icons/ball", "🌀", "🐟", "🙌", "🌊"};
    if (species == "Giraffe") return {"🤸", "🌀", "🥕", "💧", "🪞"};
    if (species == "Bear") return {"🍎", "🌀", "🐝", "🙌", "🎥"};
    return {"🤸", "🌀", "🤧", "🙌", "🎵"};
}

std::set<int> AddSpeciesProps(Room& yard, const PetRig& rig) {
    const std::string& species = Product::Pet();
    if (species == "Labrador") AddLabradorProps(yard, rig);
    else if (species == "Basset") AddBassetProps(yard, rig);
    else if (species == "Cat") AddCatProps(yard, rig);
    else if (species == "Lion") AddLionProps(yard, rig);
    else if (species == "Seal") AddSealProps(yard, rig);
    else if (species == "Giraffe") AddGiraffeProps(yard, rig);
    else if (species == "Bear") AddBearProps(yard, rig);
    std::set<int> taken;
    for (const MoveProp* prop : yard.root.AllInChildren<MoveProp>(true))
        if (!dynamic_cast<const MoveSounds*>(prop)) taken.insert(prop->CurrentAniType);
    return taken;
}

} // namespace chirpo
