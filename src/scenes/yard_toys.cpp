/*
 * Builds the yard's photo button with its preview, and the toy chest with the drum kit and court
 * that come out of it. Everything is made once, when the yard is set up, and wired into room
 * components through their fields; after that, toys and panels are just shown or hidden. AddToyBox
 * makes the chest, the kit and the court first, because the press handlers made later hold
 * references to them. Those nodes must therefore live as long as the buttons do. One shared
 * function, takeOut, decides what is visible, so the toys, the backdrop and the chest can't
 * disagree.
 */
#include "scenes/yard_toys.h"

#include "engine/render/screen.h"

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "rooms/photo/screen_shot_control.h"
#include "rooms/toy_box/drum_control.h"
#include "rooms/toy_box/touch_box.h"
#include "scenes/basketball_court.h"
#include "scenes/dress_up.h"

namespace chirpo {
namespace {

/// Keeps a paw on a node.
class PawOnTarget : public Component {
public:
    explicit PawOnTarget(Limb arm) : arm_(std::move(arm)) {}

private:
    // The arm reaches for wherever the node is at that moment, so moving the target node is all it
    // takes to move the paw.
    void OnIk() override { arm_.Reach(Self().Position()); }

    Limb arm_;
};

/// The drummer's rest, drum and cymbal poses, for the right paw.
constexpr std::array<Vec3, 3> kPawPoses{{{0.36f, 0.76f, 0.24f}, {0.39f, 0.53f, 0.3f}, {0.57f, 0.75f, 0.17f}}};

Node& AddPaw(Node& kit, Node& pet, const std::string& side, std::vector<Ref<Node>>& poses) {
    // The poses are written for the right paw. For "L" only x changes sign, so the rest pose at
    // 0.36 becomes -0.36 while height and depth stay. Any side other than "R" is mirrored.
    const Vec3 flip(side == "R" ? 1 : -1, 1, 1);
    // Pushed in the order of kPawPoses, so in both paws' lists index 0 is rest, 1 the drum and 2
    // the cymbal.
    for (const Vec3& pose : kPawPoses) poses.push_back(kit.AddChild("Pose", pose * flip));
    Node& target = kit.AddChild("HandTarget" + side);
    // The pet must have nodes named for the side, such as ArmL, ForearmL and HandL. The limb's
    // direction is mirrored by the same flip as the poses.
    target.Add<PawOnTarget>(Limb{pet.Child("Arm" + side), pet.Child("Forearm" + side), pet.Child("Hand" + side),
                                 Vec3(1, -1, -0.3f) * flip, 1.5f});
    return target;
}

void AddInstrument(DrumControl& drums, const std::string& model, Vec3 at, const std::string& sound, Color color) {
    // The clips stored so far give this instrument's index, so the name is read before its own
    // clip is pushed below. InsAnimators and InsClips grow together, and one index serves for
    // both.
    const char* name = DrumControl::kInstruments.at(drums.InsClips.size());
    Node& instrument = AddModel(drums.Self(), "toy_box/" + model, {.at = at, .name = name});
    instrument.Add<SphereCollider>(0.21f);
    instrument.Layer = LayerNamed(DrumControl::kLayer);
    Animator& animator = instrument.Need<Animator>();
    // The step from play to itself lets a new beat restart the swing while the last one is still
    // running; with no fade, it starts at once.
    animator.SetMachine({.states = {{"idle"}, {"play"}},
                         .transitions = {{.from = "idle", .to = "play", .when = {Trigger("Play")}, .fade = 0},
                                         {.from = "play", .to = "play", .when = {Trigger("Play")}, .fade = 0},
                                         {.from = "play", .to = "idle", .exitTime = 1}}});
    drums.InsAnimators.push_back(animator);
    drums.InsClips.push_back(LoadSound("toy_box/" + sound));

    Node& notes = instrument.AddChild("Notes", {0, 0.1f, 0.15f});
    notes.Add<Particles>(ParticleDef{.picture = "fx/note",
                                     .burst = 4,
                                     .life = {0.5f, 0.8f},
                                     .speed = {0.8f, 1.4f},
                                     .size = {0.12f, 0.2f},
                                     .spread = 50,
                                     .colors = {color, kWhite}});
    notes.SetActive(false);
    animator.Handle("Ring", [&notes] {
        // Switching off first matters when the notes are still on from the last beat: they were
        // left active, and switching on alone would change nothing.
        notes.SetActive(false);
        notes.SetActive(true);
    });
}

/// Laid out as the drummer sees it, and turned to face the child. It has a pet of its own.
Node& AddDrumKit(Node& yard) {
    Node& kit = yard.AddChild("DrumKit");
    // The kit stays hidden until takeOut shows it.
    kit.SetActive(false);
    kit.SetLocalEuler({0, 180, 0});
    DrumControl& drums = kit.Add<DrumControl>();
    drums.AudioSet = kit.Add<SoundSource>();
    // A beat must follow the finger closely, and sound as the paw lands.
    drums.lerpMoveDuration = 0.1f;

    // The drummer hangs from this node, so moving it moves the whole pet. The paw targets are
    // children of the kit instead, and don't move along with the belly.
    Node& belly = kit.AddChild("BellyTarget");
    Node& bump = kit.AddChild("Pose", {0, 0.04f, 0.24f});
    bump.SetLocalEuler({-12, 0, 0});
    drums.BellyTarget = belly;
    // Index 0 is the belly at rest; index 1 is raised by 0.04, forward by 0.24 and tilted by 12
    // degrees.
    drums.BellyPos = {kit.AddChild("Pose"), bump};
    const PetRig pet = AddPet(belly, {.yaw = 0, .name = "Drummer", .start = "idle"});
    AddStoredOutfit(pet);
    drums.LeftHandTarget = AddPaw(kit, *pet.root, "L", drums.LeftHandPos);
    drums.RightHandTarget = AddPaw(kit, *pet.root, "R", drums.RightHandPos);

    // The order of these calls must follow kInstruments, since each call takes the next name and
    // index. The cymbal model serves twice, mirrored at x -0.72 and 0.72, with a different sound
    // for each.
    AddInstrument(drums, "snare", {-0.45f, 0.36f, 0.42f}, "snare", kSky);
    AddInstrument(drums, "cymbal", {-0.72f, 0.66f, 0.22f}, "crash", kSun);
    AddInstrument(drums, "tom", {0.45f, 0.36f, 0.42f}, "tom", kGrape);
    AddInstrument(drums, "cymbal", {0.72f, 0.66f, 0.22f}, "ride", kSun);
    AddInstrument(drums, "bass", {0, 0.245f, 0.53f}, "bass", kCoral);
    return kit;
}

TouchBox& AddChest(Node& yard) {
    Node& chest = AddModel(yard, "toy_box/chest", {.at = {0.66f, 0, -0.3f}, .turn = {0, 14, 0}, .name = "ToyBox"});
    chest.Add<BoxCollider>(Vec3(0.38f, 0.36f, 0.28f), kUp * 0.17f);
    TouchBox& box = chest.Add<TouchBox>();
    box.BoxAni = chest.Need<Animator>();
    // An opened chest stays open until the Close trigger, while the closing state goes back to
    // idle without one. Only idle carries the tag.
    box.BoxAni->SetMachine({.states = {{.name = "idle", .tag = "Idle"}, {"open"}, {"close"}},
                            .transitions = {{"idle", "open", {Trigger("Open")}},
                                            {"idle", "", {Trigger("Close")}},
                                            {"open", "close", {Trigger("Close")}},
                                            {.from = "close", .to = "idle", .exitTime = 1}}});
    return box;
}

} // namespace

// Call this once the screen's MenuPanel and the yard's camera are set, as both are used straight
// away.
void AddPhotoButton(UIOutDoor& screen, const Room& yard, Vec2 at) {
    auto& photo = screen.Self().Add<ScreenShotControl>();
    photo.customName = "Chirpo";
    photo.CurrentCamera = yard.camera->cam;
    AddButton(*screen.MenuPanel, "CaptureRenderTexture", {at, "📷", kSun, 96},
              Bind(photo, &ScreenShotControl::CaptureRenderTexture));

    // The preview hangs from the screen and not from the menu, so hiding the menu doesn't hide it.
    const Panel panel = AddPanel(screen.Self(), "ScreenShotPanel", {.size = {600, 1060}});
    photo.ScreenShotPanel = panel.root;
    Node& print = AddGroup(panel.card, "Print", {0, 28});
    // At 516 against 500, the box shows as a border 8 wide on each side of the photo. Its corner
    // radius of 34 is the photo's 26 plus the same 8, which keeps the border even around the
    // corners.
    photo.TextureBox = AddBox(print, {.size = {516, 516}, .color = kSun, .radius = 34});
    photo.TextureShot = AddBox(print, {.size = {500, 500}, .color = kWhite, .radius = 26});
    const auto add = [&](const char* name, float x, const char* icon, Color color, void (ScreenShotControl::*act)()) {
        // Buttons are kept in the order of the calls below: close, share, save.
        photo.Buttons.push_back(AddButton(print, name, {{x, 0}, icon, color, 124}, Bind(photo, act)).Self());
    };
    add("CloseScreenShot", -160, "icons/bin", kCoral, &ScreenShotControl::CloseScreenShot);
    add("ShareTexture", 0, "icons/share", kGrape, &ScreenShotControl::ShareTexture);
    add("SaveScreenShot", 160, Icons::kYes, kGrass, &ScreenShotControl::SaveScreenShot);
}

void AddToyBox(UIOutDoor& screen, const Room& yard, UIHUD& hud) {
    TouchBox& box = AddChest(yard.root);
    Node& kit = AddDrumKit(yard.root);
    Node& court = AddBasketballCourt(yard);
    Node& panel = AddGroup(screen.Self(), "PropsPanel");
    panel.SetActive(false);
    screen.PropsPanel = panel;

    // The yard dims behind the choice of toys, and its presses wait until a toy is out or the box is shut.
    const Vec2 screenSize = Screen::Size();
    Image& dim = AddBox(panel, {.at = screenSize / 2.f,
                                .size = screenSize,
                                .color = Color(0x2A1A3A).WithAlpha(0.55f),
                                .radius = 0,
                                .name = "Backdrop"});
    dim.BlocksPointer = true;
    Node& toys = AddCard(panel, {.at = {360, 700}, .size = {640, 340}, .radius = 72, .name = "Toys"});
    LivingRoomCameraController& camera = *yard.camera;
    // One toy at a time is out, or none.
    const auto takeOut = [&box, &kit, &court, &toys, backdrop = Ref<Node>(dim.Self())](const Node* toy) {
        // Given the kit, this shows the kit and hides the court, the backdrop, the card and the
        // chest. Given null, neither toy matches, so both are hidden and the other three come
        // back.
        kit.SetActive(toy == &kit);
        court.SetActive(toy == &court);
        backdrop->SetActive(!toy);
        toys.SetActive(!toy);
        box.Self().SetActive(!toy);
    };
    const auto addToy = [&](const char* name, float x, const char* icon, Node& toy, Vec3 sparkle) {
        // The handler runs long after this function has returned, so it keeps its own copies of
        // takeOut and the sparkle's place, and refers only to the camera and the toy.
        Button& button =
            AddButton(toys, name, {.at = {x, 0}, .icon = icon, .size = 270, .radius = 56}, [=, &camera, &toy] {
                camera.MoveInitPostionIm();
                // Matched by the call with false when the room is left.
                camera.StopCameraMove(true);
                takeOut(&toy);
                Sparkle(sparkle);
            });
        button.Self().Child("Icon").SetScale(1.4f);
    };
    // Buttons 270 wide centred at -150 and 150 leave a gap of 30 between them, and 35 to each edge
    // of the 640 wide card.
    addToy("OpenDrums", -150, "toy_box/drums", kit, {0, 0.6f, -0.6f});
    addToy("OpenBasketball", 150, "basketball/icon", court, {-28.1f, 0.2f, -125.6f});
    Sway(toys, {0, 14, 0}, 0.9f);

    screen.CloseProps =
        AddButton(panel, "CloseBox", {{644, kHudTopRow - 8}, Icons::kClose, kCoral}, [=, &screen, &box] {
            // Brings back the chest before CloseBox is called on it, and leaves the card ready for
            // the next opening. The name given to HidePanel has to match the group made above.
            takeOut(nullptr);
            screen.HidePanel("PropsPanel");
            box.CloseBox();
        });
    // Leaving with a toy still out puts it away, so the yard has its chest again on return.
    hud.RoomLeft.Add(&screen, [=, &camera] {
        takeOut(nullptr);
        camera.StopCameraMove(false);
    });
}

} // namespace chirpo
