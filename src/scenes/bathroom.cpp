#include "scenes/bathroom.h"

#include "core/care/bath_reactions.h"
#include "core/care/click_trigger.h"
#include "core/care/foam_renderer.h"
#include "core/care/pet_reactions.h"
#include "core/care/state_trigger.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/hose.h"
#include "kit/widgets.h"
#include "platform/product.h"
#include "rooms/bath_room_ui_control.h"
#include "scenes/chat.h"
#include "scenes/dress_up.h"
#include "scenes/wall_mirror.h"

// The room is modelled like the others and then turned to be seen along x, since its tools slide in world y and z.
namespace chirpo {
namespace {

constexpr float kTurn = 90;
constexpr Vec3 kPetAt{0, 0.2f, 0};
/// Over the mirror that hangs by the basin, turned so that the camera sees the pet in it.
constexpr Vec3 kMirrorAt{-1.15f, 1.98f, 2.3f}, kMirrorTurn{-11, -16, 0};
constexpr Vec3 kSoapAt{-0.66f, 0.46f, -0.9f}, kNozzleAt{0.72f, 1.56f, -0.62f}, kBeakerAt{0.66f, 0.34f, -0.9f};
constexpr Vec3 kTrayAt{0, 0.55f, -0.44f}, kBrushInBeaker{-0.07f, 0.44f, 0}, kBrushLean{0, 0, 10};
/// Time for the child to try first, before a dirty pet takes a shower by itself.
constexpr float kAutoWashDelay = 14;
/// The hand shower's hose runs from the end of its handle to the foot of the stand that it hangs on.
constexpr Vec3 kHandleEnd{0.19f, -0.38f, 0.07f}, kStandFoot{0.93f, 0.05f, -0.52f};
constexpr Color kHoseColor = 0xE8EDF2;

/// A group that is laid out as the camera sees it.
Node& AddTurned(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.SetPosition({});
    node.SetEuler({0, kTurn, 0});
    return node;
}

/// A canvas that comes and goes with a turned group, but stays square to the screen.
Node& AddHintCanvas(Node& group) {
    Node& canvas = AddCanvas(group, "Hints");
    canvas.SetEuler({});
    return canvas;
}

ParticleDef Bubbles(float rate, Vec3 area, float size) {
    return {.picture = "bathroom/bubble",
            .rate = rate,
            .life = {1.5f, 3},
            .speed = {0.15f, 0.35f},
            .size = {size / 2, size},
            .spread = 45,
            .area = area};
}

Node& AddWater(Node& parent, Vec3 at, Vec3 area) {
    Node& water = parent.AddChild("Water", at);
    water.Add<Particles>(ParticleDef{.rate = 170,
                                     .life = {0.5f, 0.6f},
                                     .speed = {1.4f, 2},
                                     .size = {0.025f, 0.04f},
                                     .direction = -kUp,
                                     .spread = 13,
                                     .area = area,
                                     .gravity = {0, -5, 0},
                                     .streak = 0.05f,
                                     .colors = {kWhite, 0x8FE0FF, 0x4FB8F5}});
    water.SetActive(false);
    return water;
}

/// Something to pick up: it squashes and pops under the finger.
Node& AddTool(Node& parent, const std::string& name, const std::string& model, Vec3 at, Vec3 grip, Vec3 gripCentre) {
    Node& tool = parent.AddChild(name, at);
    Node& look = AddModel(tool, model, {.castsShadow = false});
    tool.Add<BoxCollider>(grip, gripCentre);
    tool.Pressed.Add([&look] {
        PlaySound(Sounds::kPop);
        Tween::Punch(look, {0.2f, -0.2f, 0.2f}, 0.35f);
    });
    return tool;
}

/// Lets a tool slide that far up, down and sideways from a point, running a list of its own at each step.
template <class Trigger> Trigger& AddSlide(Node& tool, Vec3 centre, Vec2 reach) {
    auto& slide = tool.Add<Trigger>();
    slide.boundaryMin = {centre.y - reach.y, centre.z - reach.x};
    slide.boundaryMax = {centre.y + reach.y, centre.z + reach.x};
    slide.playmovereactioncollection = tool.Add<PLayerReactionCollection>();
    return slide;
}

FoamFactory& AddFoam(Node& tub) {
    tub.Add<FoamRenderer>(LoadTexture("bathroom/foam"));
    auto& factory = tub.Add<FoamFactory>();
    for (const auto& [size, tint] : {std::pair(0.15f, kWhite), {0.12f, 0xFFF4F9}, {0.09f, kWhite}})
        factory.foam.push_back([size = size, tint = tint](Node& parent) -> Node& {
            Node& puff = parent.AddChild("Foam");
            puff.Add<FoamPuff>(size, tint).Offset = CosmeticRandom.InsideSphere() * 0.13f;
            return puff;
        });
    return factory;
}

Node& AddSoap(Node& tub, FoamFactory& foam) {
    Node& soap = AddTool(tub, "Soap", "bathroom/soap", kSoapAt, {0.5f, 0.45f, 0.2f}, {});
    soap.Add<Particles>(Bubbles(1.5f, Vec3(0.2f), 0.1f));
    auto& slide = AddSlide<TouchMoveZoneTrigger>(soap, tub.ToWorld(kUp * 1.3f), {0.95f, 0.95f});
    auto& lather = slide.playmovereactioncollection->Append<PLayerMoveTowerReaction>();
    lather.foamfactory = foam;
    lather._clip = LoadSound("bathroom/lather");
    lather.audiosource = soap.Add<SoundSource>();
    return soap;
}

/// Adds a step that runs the water to one list, and returns another list that stops it.
PLayerReactionCollection& AddFlow(PLayerReactionCollection& on, Node& water, FoamFactory& foam, Animator& pet,
                                  SoundPtr spray) {
    auto& run = on.Append<PLayerMoveNozzleReaction>();
    run.foamfactory = foam;
    run.nozzle = run.water = water;
    run.PlayerAni = pet;
    run._clip = std::move(spray);
    run.audiosource = on.Self().Add<SoundSource>();

    auto& off = on.Self().Add<PLayerReactionCollection>();
    auto& stop = off.Append<PLayerMoveEndNozzleReaction>();
    stop.water = water;
    stop.PlayerAni = pet;
    return off;
}

Node& AddHandShower(Node& tub, FoamFactory& foam, Animator& pet) {
    Node& nozzle = AddTool(tub, "Nozzle", "bathroom/hand_shower", kNozzleAt, {0.46f, 0.62f, 0.2f}, {0.06f, -0.1f, 0});
    Node& hose = tub.AddChild("Hose");
    Tube& tube = hose.Add<Tube>();
    tube.Radius = 0.022f;
    tube.Look = {.tint = kHoseColor, .gloss = 0.6f};
    Hose& hang = hose.Add<Hose>();
    hang.From = nozzle, hang.FromAt = kHandleEnd;
    hang.To = tub, hang.ToAt = kStandFoot;
    auto& slide = AddSlide<TouchMoveZoneTrigger>(nozzle, tub.ToWorld(kUp * 1.7f), {0.9f, 0.9f});
    slide.playmoveendreactioncollection =
        AddFlow(*slide.playmovereactioncollection, AddWater(nozzle, {0, -0.06f, 0}, Vec3(0.14f, 0, 0.1f)), foam, pet,
                LoadSound("bathroom/spray"));
    return nozzle;
}

/// Returns the automatic wash, and adds its water to what a return to the main view hides.
Node& AddRainShower(Node& tub, FoamFactory& foam, Animator& pet, BathRoomUIControl& control) {
    Node& water = AddWater(tub, {0, 2.26f, -0.2f}, {0.55f, 0, 0.6f});
    auto& rain = water.Add<SoundSource>();
    rain.Clip = LoadSound("bathroom/rain");
    rain.Loop = rain.PlaysOnEnable = true;
    control.source = rain;
    control.HideObj.push_back(water);

    Node& wash = tub.AddChild("AutoWash");
    auto& trigger = wash.Add<StateTrigger>();
    trigger.deleytime = kAutoWashDelay;
    trigger.playreactioncollection = wash.Add<PLayerReactionCollection>();
    trigger.playreactioncollectionExit = AddFlow(*trigger.playreactioncollection, water, foam, pet, nullptr);
    return wash;
}

/// The brush reports where it is from its beaker, so the head's blend is moved to be centred on the mouth.
void CentreBrushingOn(Vec3 mouthFromRest, const TouchMoveZoneTrigger& zone, Animator& pet) {
    constexpr float kSpan = 16;
    StateMachine machine = PetMachine("brush");
    for (auto& [clip, point] : machine.states.front().blend)
        point = point * kSpan + PLayerMoveToothBrushReaction::BlendFor(mouthFromRest, zone);
    pet.SetMachine(std::move(machine));
}

void AddToothBrush(Node& closeUp, const PetRig& pet, const Camera& camera) {
    const Vec3 teeth = closeUp.ToLocal(pet.lips->Position()) + Vec3(0, -0.07f, -0.12f);
    const Vec3 beaker = kTrayAt - kRight * 0.3f;
    AddModel(closeUp, "bathroom/tray", {.at = kTrayAt});
    AddModel(closeUp, "bathroom/beaker", {.at = beaker});
    AddModel(*pet.lips, "bathroom/teeth", {.at = {0, 0.03f, -0.015f}, .castsShadow = false});
    Node& brush = AddTool(closeUp, "Brush", "bathroom/tooth_brush", beaker + kBrushInBeaker, {0.3f, 0.56f, 0.1f},
                          {0.02f, -0.15f, 0});
    brush.SetLocalEuler(kBrushLean);

    auto& slide = AddSlide<TouchToothBrushMoveZoneTrigger>(brush, closeUp.ToWorld(teeth), {0.13f, 0.045f});
    slide.toothbrush_start = closeUp.AddChild("BrushAtRest", brush.LocalPosition());
    slide.toothbrush_start->SetLocalEuler(kBrushLean);
    slide.toothbrush_end = closeUp.AddChild("BrushAtTeeth", teeth);
    slide.toothbrush_end->SetLocalEuler({0, 0, -84});

    Node& froth = closeUp.AddChild("Froth", teeth + Vec3(0, 0.02f, 0.05f));
    froth.Add<Particles>(ParticleDef{.picture = "bathroom/foam",
                                     .rate = 26,
                                     .speed = {0.02f, 0.07f},
                                     .size = {0.05f, 0.09f},
                                     .area = {0.3f, 0.06f, 0.02f}});
    froth.Add<Particles>(Bubbles(5, {0.3f, 0.05f, 0.05f}, 0.07f));
    froth.SetActive(false);
    slide.proam_obj = froth;

    auto& scrub = slide.playmovereactioncollection->Append<PLayerMoveToothBrushReaction>();
    scrub.toothbrush = brush;
    scrub.playertoothbrush = pet.animator;
    scrub.movezone = slide;
    scrub._clip = LoadSound("bathroom/scrub");
    scrub.audiosource = brush.Add<SoundSource>();
    CentreBrushingOn(slide.toothbrush_end->Position() - brush.Position(), slide, *pet.animator);

    // Wherever the brush is let go there is something under the finger, so it always hops home.
    closeUp.AddChild("Backdrop", {0, 1, 1}).Add<BoxCollider>(Vec3(30, 30, 0.1f));
    Node& hint = AddHandHint(AddHintCanvas(closeUp), camera.ToScreen(brush.ToWorld(kUp * -0.1f)),
                             camera.ToScreen(slide.toothbrush_end->Position()));
    brush.DragBegan.Add(&hint, &Node::DestroyNow);
}

/// The beaker by the tub, a tap on which opens the close-up for brushing.
Node& AddBrushing(Node& tub, const Room& room, BathRoomUIControl& control) {
    Node& closeUp = AddTurned(room.root, "Brushing");
    const PetRig pet = AddPet(closeUp, {.at = kPetAt, .name = "BrushingPet", .start = "brush"});
    AddStoredOutfit(pet);
    // The higher the mouth, the further back the camera stands, so that the tray stays in view.
    const float middle = (closeUp.ToLocal(pet.lips->Position()).y * 3 + kTrayAt.y) / 4;
    Camera& camera = AddCamera(
        closeUp, {.at = {0, middle + 0.35f, -0.5f - 2.8f * middle}, .lookAt = kUp * middle, .name = "BrushingCamera"});
    AddToothBrush(closeUp, pet, camera);
    closeUp.SetActive(false);

    Node& back = AddBackButton(room.canvas, "BackToMainCamera", Bind(control, &BathRoomUIControl::BackToMainCamera),
                               2 * kBannerHeight)
                     .Self();
    back.SetActive(false);
    control.buttonback = back;
    control.HideObj.push_back(closeUp);
    control.ShowObj = {room.pet};

    Node& beaker = AddTool(tub, "Beaker", "bathroom/beaker", kBeakerAt, {0.45f, 0.62f, 0.2f}, {0, 0.26f, 0});
    AddModel(beaker.ChildAt(0), "bathroom/tooth_brush", {.at = kBrushInBeaker, .turn = kBrushLean});
    auto& list = beaker.Add<PLayerReactionCollection>();
    auto& change = list.Append<PLayerChangeReaction>();
    change.currentplayer = room.pet;
    change.nextplayer = closeUp;
    change.nextcamera = camera;
    change.buttonback = back;
    change._clip = LoadSound(Sounds::kWhoosh);
    change.audiosource = control.Self().Add<SoundSource>();
    change.delay_to_changereaction = 0.1f;
    list.Append<PLayerEffectReaction>();
    beaker.Add<ClickTrigger>().playreactioncollection = list;
    return beaker;
}

/// A hand shows one step after another: soap, rinse, brush.
void AddHints(Node& tub, const Camera& camera, Node& soap, Node& nozzle, Node& beaker) {
    Node& canvas = AddHintCanvas(tub);
    const auto onScreen = [&](Vec3 at) { return Vec2(camera.ToScreen(tub.ToWorld(at))); };
    const Vec2 cup = onScreen(kBeakerAt + kUp * 0.15f);
    const std::pair<Node*, Node*> steps[] = {
        {&soap, &AddHandHint(canvas, onScreen(kSoapAt), onScreen({0.05f, 0.85f, -0.3f}))},
        {&nozzle, &AddHandHint(canvas, onScreen(kNozzleAt), onScreen({-0.1f, 2, kNozzleAt.z}))},
        {&beaker, &AddHandHint(canvas, cup, cup)}};
    for (const auto& [tool, hint] : steps) {
        hint->SetActive(tool == &soap);
        tool->Pressed.Add(hint, &Node::DestroyNow);
        tool->Released.Add(&canvas, [&canvas] {
            if (canvas.ChildCount() > 0) canvas.ChildAt(0).SetActive(true);
        });
    }
}

} // namespace

Room AddBathroom(Node& scene) {
    Room room = AddRoom(scene, RoomId::BathRoom);
    const Quat turn = AngleAxis(kTurn, kUp);
    Vec3& sun = room.root.Need<Environment>().SunDirection;
    sun = turn * sun;
    AddRoomCamera(room, {.at = turn * Vec3(0, 2, -5.6f), .lookAt = kUp * 1.1f, .reach = {}});
    const PetRig pet = AddRoomPet(room, {.at = kPetAt, .yaw = 180 + kTurn, .start = "idle"}, false);

    Node& fittings = AddTurned(room.root, "Fittings");
    Node& walls = AddModel(fittings, "bathroom/room", {.still = true});
    // The poodle's mirror shows the poodle, and not the wall that it hangs on.
    if (Product::Pet() == "Poodle") {
        AddWallMirror(fittings, kMirrorAt, kMirrorTurn);
        walls.Child("Wall").Layer = LayerNamed(kUnreflected);
    }
    AddModel(fittings, "bathroom/duck", {.at = {0.47f, 0.43f, -0.24f}, .scale = 1.15f});
    fittings.AddChild("Bubbles", {0, 0.5f, 0}).Add<Particles>(Bubbles(2.5f, {1.4f, 0, 0.8f}, 0.16f));

    auto& control = scene.AddChild("BathRoomUIControl").Add<BathRoomUIControl>();
    // The tools hang on the pet, so that they leave with it for the close-up and come back with it.
    Node& tub = AddTurned(*pet.root, "Tub");
    FoamFactory& foam = AddFoam(tub);
    Node& soap = AddSoap(tub, foam);
    Node& nozzle = AddHandShower(tub, foam, *pet.animator);
    room.stateTrigger = AddRainShower(tub, foam, *pet.animator, control);
    AddHints(tub, *room.camera->cam, soap, nozzle, AddBrushing(tub, room, control));
    // The giraffe chats while it bathes.
    if (Product::Pet() == "Giraffe") AddBathChat(room);
    return room;
}

} // namespace chirpo
