#include "scenes/guide.h"

#include "core/care/state_trigger.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/render/screen.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "platform/product.h"
#include "rooms/ui_guide.h"
#include "scenes/bathroom.h"
#include "scenes/bedroom.h"
#include "scenes/kitchen.h"
#include "scenes/living_room.h"
#include "scenes/yard.h"

namespace chirpo {
namespace {

constexpr float kDoorRow = 80, kDoorSize = 128, kDoorPitch = 140;
constexpr Vec2 kHintAt{360, 980};
/// Each guide scene's own bar starts nearly full, so that the way on appears within a second and a half of the task:
/// it counts up to 100 in a second, and in the kitchen, where the food's flight to the mouth takes a second itself,
/// in a moment.
constexpr float kStartingFill = 0.88f, kKitchenStartingFill = 0.97f;

/// The guide scenes in their order, and the rooms' buttons in the HUD's order.
enum Step { kOutDoor, kKitchen, kLivingRoom, kBathroom, kBedroom };
struct Door {
    Step step;
    const char *operation, *icon;
    Ref<Node> UIGuide::*button;
    void (UIGuide::*open)();
};
const std::array<Door, 5> kDoors{{
    {kOutDoor, "OpenOutDoorScene", "🌳", &UIGuide::button_outdoor, &UIGuide::OpenOutDoorScene},
    {kLivingRoom, "OpenLivingRoomScene", "🛋", &UIGuide::button_indoor, &UIGuide::OpenLivingRoomScene},
    {kKitchen, "OpenKitchenScene", "🍎", &UIGuide::button_kitchenroom, &UIGuide::OpenKitchenScene},
    {kBathroom, "OpenBathRoomScene", "🛁", &UIGuide::button_bathroom, &UIGuide::OpenBathRoomScene},
    {kBedroom, "OpenBedRoomScene", "🌙", &UIGuide::button_bedroom, &UIGuide::OpenBedRoomScene},
}};

/// A hand that taps a point of the screen, in a hint's group so that it leaves with it.
Node& AddPointer(Node& hint, Vec2 at) { return AddHandHint(hint, at, at); }

/// A speech card at the top, with a picture and a few words, in a group of its own that takes screen positions.
Node& AddHint(Node& canvas, const std::string& name, const std::string& icon, const std::string& words) {
    Node& hint = AddGroup(canvas, name);
    Node& card = AddCard(hint, {.at = kHintAt, .size = {560, 150}, .radius = 56});
    AddIcon(card, icon, {-200, 0}, 100);
    AddLabel(card, words, {.at = {60, 0}, .size = {400, 110}, .fontSize = 48});
    Beckon(card);
    return hint;
}

struct Guide {
    UIGuide& guide;
    Node& canvas;
    /// Where each room's button stands.
    std::array<Vec2, 5> doorAt;
};

/// Made before the room, so that the room's care triggers find the guide when they start.
Node& AddGuideCanvas(Node& scene) {
    Node& canvas = AddCanvas(scene, "Guide", kScreenOrder + 1);
    canvas.Add<UIGuide>();
    return canvas;
}

/// The rooms' buttons: those done are full, this one is low, the next one waits for its turn, later ones are hidden.
Guide AddGuide(Node& canvas, Step step, const Room& room) {
    UIGuide& guide = canvas.Need<UIGuide>();
    guide.source = canvas.Add<SoundSource>();
    if (room.pet) guide._player_animator = room.pet->Get<Animator>();
    Guide made{guide, canvas, {}};
    float x = (Screen::Size().x - kDoorPitch * 4) / 2;
    for (const Door& door : kDoors) {
        const Vec2 at(std::exchange(x, x + kDoorPitch), kDoorRow);
        made.doorAt[door.step] = at;
        if (door.step > step + 1) continue;
        const NeedButton need = AddNeedButton(canvas, door.operation, door.icon, at, kDoorSize, Bind(guide, door.open));
        guide.*door.button = need.button;
        need.value.Self().SetActive(false);
        need.fill.SetFill(door.step < step ? 1 : step == kKitchen ? kKitchenStartingFill : kStartingFill);
        need.warning.SetActive(false);
        need.face.Tint = door.step == step ? kSun.Lighter(0.35f) : kCream;
        if (door.step == step + 1) need.button.SetActive(false);
    }
    // The back key skips too, as a child who wants out of the tour expects.
    Button& skip = AnswersBackKey(AddButton(canvas, "ButtonSkip",
                                            {.at = {620, 1160}, .icon = Icons::kNext, .color = kGrape, .size = 96},
                                            Bind(guide, &UIGuide::ButtonSkip)));
    AddLabel(skip.Self(), "Skip", {.at = {0, -66}, .size = {140, 40}, .fontSize = 30, .outline = kCream});
    return made;
}

/// The second hint: well done, and a hand on the next room's button.
Node& AddWellDone(const Guide& made, Step next, const std::string& name) {
    Node& done = AddHint(made.canvas, name, "🌟", "Well done!");
    AddPointer(done, made.doorAt[next] + Vec2(0, 30));
    done.SetActive(false);
    return done;
}

Vec2 OnScreen(const Room& room, Vec3 world) { return Vec2(room.camera->cam->ToScreen(world)); }

} // namespace

void WireSceneGuideOutDoor(Node& scene) {
    Node& canvas = AddGuideCanvas(scene);
    Room yard = AddYard(scene);
    Guide made = AddGuide(canvas, kOutDoor, yard);
    UIGuide& guide = made.guide;
    Node& step1 = AddHint(made.canvas, "ourdoor_step1", "🤸", "Tap and I jump!");
    guide.ourdoor_step1 = step1;
    const Vec2 at{360, 250};
    Button& jump = AddButton(made.canvas, "OutDoorStep1", {.at = at, .icon = "🤸", .color = kSky, .size = 132},
                             Bind(guide, &UIGuide::OutDoorStep1));
    jump.Clicked.Add(&jump.Self(), [&jump] { jump.Self().SetActive(false); });
    Beckon(jump.Self());
    guide.ourdoor_fingerstep = AddPointer(made.canvas, at);
    guide._clip_step1 = LoadSound("voices/" + Product::Pet() + "/cheer");
    guide.ourdoor_step2 = AddWellDone(made, kKitchen, "ourdoor_step2");
}

void WireSceneGuideKitchen(Node& scene) {
    Node& canvas = AddGuideCanvas(scene);
    Room kitchen = AddKitchen(scene);
    Guide made = AddGuide(canvas, kKitchen, kitchen);
    made.guide.kitchenroom_step1 = AddHint(made.canvas, "kitchenroom_step1", "🍎", "Give me a snack!");
    made.guide.kitchenroom_finger = AddPointer(*made.guide.kitchenroom_step1, {560, 520});
    made.guide.kitchenroom_step2 = AddWellDone(made, kLivingRoom, "kitchenroom_step2");
}

void WireSceneGuideLivingRoom(Node& scene) {
    Node& canvas = AddGuideCanvas(scene);
    Room living = AddLivingRoom(scene);
    // Neither the name, nor the room's own buttons, nor its ways to the picture cards may lead the child out of the
    // guide.
    for (const char* away : {"NamePrompt", "PictureBook", "Window", "ToyCar"})
        if (Node* door = living.root.FindChild(away)) door->DestroyNow();
    living.canvas.SetActive(false);
    Guide made = AddGuide(canvas, kLivingRoom, living);
    UIGuide& guide = made.guide;
    guide.Livingroom_step1 = AddHint(made.canvas, "Livingroom_step1", "👋", "Pat my head!");
    Node& head = living.pet->Child("Head");
    guide.Livingroom_finger = AddPointer(*guide.Livingroom_step1, OnScreen(living, head.ToWorld({0, 0.62f, 0})));
    head.Clicked.Add(&guide, [&guide] {
        if (guide.Livingroom_step1->IsActiveSelf()) guide.LivingroomStep1();
    });
    guide._livingroom_clip_step1 = LoadSound("voices/" + Product::Pet() + "/giggle");
    guide.Livingroom_step2 = AddWellDone(made, kBathroom, "Livingroom_step2");
}

void WireSceneGuideBathroom(Node& scene) {
    Node& canvas = AddGuideCanvas(scene);
    Room bathroom = AddBathroom(scene);
    // The room's own wash waits for a child who came to play; the guide's starts soon.
    constexpr float kWashDelay = 1;
    if (bathroom.stateTrigger) {
        bathroom.stateTrigger->Need<StateTrigger>().deleytime = kWashDelay;
        bathroom.stateTrigger->SetActive(true);
    }
    Guide made = AddGuide(canvas, kBathroom, bathroom);
    Node& splash = AddHint(made.canvas, "Bathroom_hint", "🛁", "Splish, splash!");
    made.guide.Bathroom_finger = splash;
    made.guide.Bathroom_step1 = AddWellDone(made, kBedroom, "Bathroom_step1");
}

void WireSceneGuideBedRoom(Node& scene) {
    Node& canvas = AddGuideCanvas(scene);
    Room bedroom = AddBedroom(scene);
    Guide made = AddGuide(canvas, kBedroom, bedroom);
    UIGuide& guide = made.guide;
    guide.Bedroom_step1 = AddHint(made.canvas, "Bedroom_step1", "💡", "Lights out, sleepy time!");
    Node& lamp = bedroom.root.Child("Lamp");
    guide.Bedroom_fingerstep1 = AddPointer(made.canvas, OnScreen(bedroom, lamp.ToWorld({0, 0.5f, 0})));
    lamp.Clicked.Add(&guide, [&guide] {
        if (guide.Bedroom_step1->IsActiveSelf()) guide.BedroomStep1();
    });
}

void AddHelpButton(Node& menu, Vec2 at) {
    Button& help = AddButton(menu, "OpenGuide", {.at = at, .icon = "💡", .color = kSun, .size = 96},
                             [] { Scenes::Load("SceneGuideOutDoor"); });
    if (!PlayerPrefsKey::GetGameGuideIsUse()) Beckon(help.Self().Child("Body"));
}

} // namespace chirpo
