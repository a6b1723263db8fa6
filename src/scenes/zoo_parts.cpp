/*
 * Makes the parts that the zoo's yard and the animal park share: the animals, the viewfinder for a
 * close-up and the panel that shows the photo. Each function builds its nodes under the given
 * parent and leaves the scene's own behaviour to callbacks, while what both scenes do alike is
 * bound to ZooPhotoTaker directly. The viewfinder's opening and the photo's picture are both sized
 * from that class's cut fractions, so the preview has the shape of what the frame showed.
 */
#include "scenes/zoo_parts.h"

#include "engine/audio/sound_source.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/ui/widget.h"
#include "kit/detail_switch.h"
#include "rooms/zoo/zoo_animal.h"

namespace chirpo {
namespace {

// Has to be the middle of Screen::kPortrait: the side panes are centred on it, while the top and
// bottom ones are measured from the screen's size, and a mismatch would open gaps.
constexpr Vec2 kMiddle{360, 640};
constexpr Color kDim = Color(0x2A1A3A).WithAlpha(0.5f);
/// In the animal's own units: the park's overview sees them from about 25, its close-up and the yard from under 11.
constexpr float kFarAnimal = 14;

StateMachine AnimalMachine() {
    using T = StateMachine::Transition;
    // A tap interrupts any state, even eating. Afterwards the animal walks on if Walk still holds,
    // and otherwise goes idle; that is why the walk rule is listed before the one without a
    // condition. Eating starts only from idle and ends without a trigger.
    return {.states = {{.name = "idle", .tag = "Idle"}, {"walk"}, {"eat"}, {"tap"}},
            .transitions = {T{StateMachine::kAnyState, "tap", {Trigger("Tap")}, 0, 0.1f},
                            {"idle", "eat", {Trigger("Eat")}},
                            {"idle", "walk", {Is("Walk")}},
                            {"walk", "idle", {IsNot("Walk")}, 0, 0.2f},
                            {.from = "eat", .to = "idle", .exitTime = 1},
                            {.from = "tap", .to = "walk", .when = {Is("Walk")}, .exitTime = 1},
                            {.from = "tap", .to = "idle", .exitTime = 1}}};
}

} // namespace

void Answer(Node* animal) {
    // Does nothing for null or for a node without a ZooAnimal, so callers can pass whatever animal
    // they have at the moment.
    if (ZooAnimal* manners = animal ? animal->Get<ZooAnimal>() : nullptr) manners->Answer();
}

Node& AddZooAnimal(Node& parent, int kind) {
    // The name picks the model and the voice as well as the node's name, so each entry of
    // kZooAnimals needs both assets. The kind must be a valid index into it.
    const std::string name = kZooAnimals[kind];
    Node& animal = parent.AddChild(name);
    // Callers find this child by the name "Body" to hook up taps and to measure the animal.
    Node& body = AddModel(animal, "zoo/" + name, {.name = "Body", .touchable = true});
    body.Need<Animator>().SetMachine(AnimalMachine());
    // Across the park an animal wears its lighter skin; a close-up brings back the full one.
    DetailSwitch& detail = animal.Add<DetailSwitch>();
    // Every animal model must contain both skins under these names.
    detail.Near = body.Child("Skin");
    detail.Far = body.Child("FarSkin");
    // A starting value; the park sets a shorter one for its pens.
    detail.Distance = kFarAnimal;
    animal.Add<SoundSource>();
    ZooAnimal& manners = animal.Add<ZooAnimal>();
    manners.Body = body;
    manners.Voice = LoadSound("zoo/voice_" + name);
    manners.Munch = LoadSound("zoo/munch");
    return animal;
}

Node& AddViewfinder(Node& scene, const std::string& name, ZooPhotoTaker& taker, const std::string& close,
                    Callback closing, Callback poke) {
    // One below the panels' order, so the photo panel opens over the viewfinder. It starts hidden,
    // and the caller keeps the returned node to show it.
    Node& finder = AddCanvas(scene, name, kPanelOrder - 1);
    finder.SetActive(false);
    const Vec2 screen = Screen::kPortrait;
    const Vec2 cut(screen.x * ZooPhotoTaker::kCutWidth, screen.y * ZooPhotoTaker::kCutHeight);
    // What the cut leaves over is split evenly: a screen 720 wide with a cut of 576 gives side
    // panes of 72.
    const float below = (screen.y - cut.y) / 2, side = (screen.x - cut.x) / 2;
    // Four panes around the cut-out, which block presses like a panel's backdrop.
    for (const auto& [at, size] : {std::pair(Vec2(screen.x / 2, below / 2), Vec2(screen.x, below)),
                                   {Vec2(screen.x / 2, screen.y - below / 2), Vec2(screen.x, below)},
                                   {Vec2(side / 2, kMiddle.y), Vec2(side, cut.y)},
                                   {Vec2(screen.x - side / 2, kMiddle.y), Vec2(side, cut.y)}})
        AddBox(finder, {.at = at, .size = size, .color = kDim, .radius = 0, .name = "Dim"}).BlocksPointer = true;
    // The frame keeps presses from what lies behind it, such as the trough, but a tap in it is for the animal.
    Node& hole = AddGroup(finder, "CutOut", kMiddle, cut);
    hole.Need<Widget>().BlocksPointer = true;
    hole.Add<Button>().Clicked.Add(std::move(poke));
    // Corner marks, as on a camera's screen.
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f}) {
            // Each mark's corner lies 14 inside the cut. The bars are 72 long and shifted 30
            // towards the middle, so they run from 6 beyond that point to 66 short of it and
            // overlap there in an L.
            const Vec2 corner = kMiddle + cut / 2.f * Vec2(x, y) - Vec2(x, y) * 14.f;
            AddBox(finder, {.at = corner - Vec2(x * 30, 0), .size = {72, 14}, .color = kWhite, .radius = 7});
            AddBox(finder, {.at = corner - Vec2(0, y * 30), .size = {14, 72}, .color = kWhite, .radius = 7});
        }
    AddButton(finder, "TakeScreenShot", {.at = {360, 190}, .icon = "📷", .color = kSun, .size = 150},
              Bind(taker, &ZooPhotoTaker::TakeScreenShot))
        .Self()
        .Child("Icon")
        .SetScale(1.2f);
    // Placed from the cut's top right corner, so it follows if the cut's size changes.
    AddButton(finder, close,
              {.at = kMiddle + cut / 2.f + Vec2(-10, 40), .icon = Icons::kClose, .color = kCoral, .size = 96},
              std::move(closing));
    return finder;
}

void AddPhotoPanel(Node& scene, ZooPhotoTaker& taker, Callback save, Callback closing) {
    const Panel panel = AddPanel(scene, "PhotoPanel", {.size = {660, 760}, .icon = "📷", .accent = kSky});
    taker.PhotoPanel = panel.root;
    // Keeps the cut's proportions at a fixed width: a cut of 640 by 600 gives 560 by 525.
    const float width = 560, height = std::round(width * ZooPhotoTaker::kCutHeight * Screen::kPortrait.y /
                                                 (ZooPhotoTaker::kCutWidth * Screen::kPortrait.x));
    // A frame 12 wide on each side, added before the photo that lies on it.
    AddBox(panel.card, {.at = {0, 50}, .size = {width + 24, height + 24}, .color = kSun, .radius = 30});
    taker.TextureShot = AddBox(
        panel.card, {.at = {0, 50}, .size = {width, height}, .color = kWhite, .radius = 20, .name = "TextureShot"});
    // Sharing is the same in both scenes and is bound here; saving and closing come from the
    // caller, as each scene has its own.
    AddButton(panel.card, "ShareTexture", {.at = {-100, -270}, .icon = "icons/share", .color = kGrape, .size = 124},
              Bind(taker, &ZooPhotoTaker::ShareTexture));
    AddButton(panel.card, "SaveScreenShot", {.at = {100, -270}, .icon = Icons::kYes, .color = kGrass, .size = 124},
              std::move(save));
    AddCloseButton(panel, "ClosePhoto", std::move(closing));
}

} // namespace chirpo
