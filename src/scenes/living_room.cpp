/*
 * Builds the living room with its furniture, its pet and the things that open other scenes.
 * `AddLivingRoom` makes the part that any scene can use, and `WireSceneLivingRoom` adds what the
 * room has when it stands alone: voice commands, settings, toys, a poster and a front door. Things
 * that lead to a scene which may be absent are left out when it is. The screen buttons share one
 * list in `UILivingRoom`, which `AddButtons` creates and `AddToyPanel` extends, so the buttons
 * must come first. The camera likewise comes before the eye tracking and the info card that use
 * it.
 */
#include "scenes/living_room.h"

#include "engine/render/screen.h"

#include "scenes/settings_panel.h"
#include "scenes/voice_commands.h"

#include "core/prefs/player_prefs_key.h"
#include "core/ui/ui_down_load.h"
#include "core/ui/ui_living_room.h"
#include "core/ui/ui_props_interactive.h"
#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "platform/advert.h"
#include "platform/product.h"
#include "rooms/random_eyes_functions.h"
#include "rooms/room_toys.h"
#include "scenes/cards.h"
#include "scenes/furniture.h"
#include "scenes/level_panels.h"

namespace chirpo {
namespace {

// The z of the back wall. The camera stands at negative z, so a thing before the wall has a
// smaller z.
constexpr float kWall = 2.4f;
constexpr int kVideo = VariantDef::kVideo;
// Shared by both kinds of toy car, so that either stands in the same place.
constexpr Vec3 kToyCarAt{0.62f, 0, 1.15f}, kRingsAt{1.18f, 0, 0.75f};

// `touch` and `button` are in the piece's own space, from its `at`. The same touch box also
// spreads the twinkles. The painting's box ends at z = 0, flush with the wall, and the rug's is a
// mere 0.02 high, flat on the floor.
std::vector<PieceDef> Pieces() {
    return {
        {.name = "Sofa",
         .at = {-0.98f, 0, 1.8f},
         .yaw = -12,
         .touch = {{-0.72f, 0, -0.38f}, {0.72f, 1.15f, 0.38f}},
         .button = {-0.1f, 0.6f, 0},
         .variants = {{"Comfy Sofa", "living/comfy_sofa"},
                      {"Bunny Sofa", "living/bunny_sofa", 100},
                      {"Royal Sofa", "living/royal_sofa", kVideo}}},
        {.name = "Showpiece",
         .at = {1.08f, 0, 1.95f},
         .yaw = 14,
         .touch = {{-0.5f, 0, -0.3f}, {0.5f, 1.25f, 0.3f}},
         // On its top, clear of the dance button below it and of the pet's ear.
         .button = {0.15f, 0.95f, 0},
         .variants = {{"Telly", "living/telly"},
                      {"Fish Tank", "living/fish_tank", 150},
                      {"Piano", "living/piano", kVideo}}},
        {.name = "Painting",
         .at = {-0.85f, 2.02f, kWall},
         .touch = {{-0.48f, -0.38f, -0.1f}, {0.48f, 0.38f, 0}},
         .button = {0.2f, -0.2f, 0},
         .variants = {{"Little Boat", "living/boat_painting"},
                      {"Rainbow", "living/rainbow_painting", 40},
                      {"Rocket", "living/rocket_painting", kVideo}}},
        {.name = "Lamp",
         .at = {-0.04f, 2.3f, 1},
         .touch = {Vec3(-0.32f), Vec3(0.32f)},
         .button = {0.18f, -0.18f, 0},
         .castsShadow = false,
         .variants = {{"Flower Lamp", "living/flower_lamp"},
                      {"Moon Lamp", "living/moon_lamp", 80},
                      {"Balloon Lamp", "living/balloon_lamp", kVideo}}},
        {.name = "Rug",
         .touch = {{-0.85f, 0, -0.95f}, {0.85f, 0.02f, 0.9f}},
         .button = {0, 0, -0.6f},
         .castsShadow = false,
         .variants = {{"Candy Rug", "living/candy_rug"},
                      {"Melon Rug", "living/melon_rug", 60},
                      {"Starry Rug", "living/starry_rug", kVideo}},
         .model = "living/rug"},
    };
}

/// Twinkles say that a thing can be touched.
void AddTwinkles(Node& piece, const Bounds& touch) {
    // The twinkles lie in a flat sheet on the box's front, the side of smallest z, and cover nine
    // tenths of its width and height. For the sofa that is a sheet of about 1.3 by 1.04 at z =
    // -0.38. As a child of the piece, the sheet turns with it.
    piece.AddChild("Twinkles", {touch.Centre().x, touch.Centre().y + 0.05f, touch.min.z})
        .Add<Particles>(ParticleDef{.picture = "fx/star",
                                    .rate = 1.3f,
                                    .life = {0.9f, 1.3f},
                                    .speed = {0.08f, 0.16f},
                                    .size = {0.11f, 0.17f},
                                    .growth = 0.3f,
                                    .spread = 20,
                                    .area = touch.Size() * Vec3(0.9f, 0.9f, 0),
                                    .spin = 90,
                                    .colors = {kWhite, kSun}});
}

// Creates the `UILivingRoom` that `AddToyPanel` later looks up on the same canvas. When the screen
// hides its buttons, the furniture picker is put away too.
void AddButtons(Room& room, UIFurnitureButtonCollection& furniture) {
    auto& screen = room.canvas.Add<UILivingRoom>();
    screen.ButtonsHidden.Add(&furniture, &UIFurnitureButtonCollection::PutAway);
    screen.Buttons.push_back(AddButton(room.canvas, "ShowFurnitureButton",
                                       {.at = {76, 250}, .icon = "🖌", .color = kSun},
                                       Bind(furniture, &UIFurnitureButtonCollection::ToggleFurnitureButton))
                                 .Self());
    if (Scenes::Exists("SmallGamesScene"))
        screen.Buttons.push_back(AddButton(room.canvas, "GoToSmallGame",
                                           {.at = {644, 250}, .icon = "🎮", .color = kGrape},
                                           Bind(screen, &UILivingRoom::GoToSmallGame))
                                     .Self());
}

// All toys stand on the same spot before the pet, so each starts hidden and no more than one
// should be active at a time.
Node& AddToy(Node& room, const std::string& name) {
    Node& toy = AddModel(room, "toys/" + name, {.at = {0, 0, -1.12f}, .scale = 0.75f, .touchable = true});
    toy.SetActive(false);
    Animator& animator = toy.Need<Animator>();
    // The step from "play" to itself restarts the clip when the toy is tapped again before it
    // ends. Left alone, the clip plays through and returns to "idle".
    animator.SetMachine({.states = {{"idle"}, {"play"}},
                         .transitions = {{.from = "idle", .to = "play", .when = {Trigger("Play")}, .fade = 0},
                                         {.from = "play", .to = "play", .when = {Trigger("Play")}, .fade = 0},
                                         {.from = "play", .to = "idle", .exitTime = 1}}});
    auto& reactions = MakeInteractable(toy);
    auto& motion = reactions.Add<AnimationReaction>();
    motion.animator = animator;
    // Must be the trigger that the state machine above waits for, or the tap makes a sound without
    // a movement.
    motion.trigger = "Play";
    auto& sound = reactions.Add<AudioReaction>();
    sound.audioSource = toy.Add<SoundSource>();
    sound.audioClip = LoadSound("toys/" + name);
    sound.delay = 0.12f;
    return toy;
}

void AddToyPanel(Room& room, UIFurnitureInfo& picker) {
    // One step below the order of the panels, so a panel that opens covers the toy bar.
    Node& panel = AddGroup(AddCanvas(room.root, "Toys", kPanelOrder - 1), "PropsPanel", {360, 86});
    panel.SetActive(false);
    auto& carousel = panel.Add<UIPropsInteractive>();
    // One toy for each name, in the same order, so an index into `PropName` also finds its toy in
    // `Props`.
    for (const std::string& name : carousel.PropName) carousel.Props.push_back(AddToy(room.root, name));
    AddCard(panel, {.size = {680, 148}});
    carousel.PropIcon = AddIcon(panel, "", {}, 124);
    AddButton(panel, "ClickPrevious", {.at = {-136, 0}, .icon = Icons::kPrevious},
              Bind(carousel, &UIPropsInteractive::ClickPrevious));
    AddButton(panel, "ClickNext", {.at = {136, 0}, .icon = Icons::kNext},
              Bind(carousel, &UIPropsInteractive::ClickNext));
    // Used twice: by the close button, and below by the furniture picker, whose previews put the
    // toy bar away.
    const Callback hide = Bind(panel, &Node::SetActive, false);
    // In the card's top right corner, as every panel's close button is.
    AddButton(panel, "HideProps", {.at = {312, 58}, .icon = Icons::kClose, .color = kCoral, .size = 96}, hide);
    AddIcon(panel, "🧸", {-268, 0}, 84);
    picker.Previewed.Add(hide);
    // Joins the list that the screen keeps, so this button is hidden and shown with the others.
    // `AddButtons` must have run before.
    room.canvas.Need<UILivingRoom>().Buttons.push_back(AddButton(room.canvas, "ShowProps",
                                                                 {.at = {76, 376}, .icon = "🧸", .color = kPink},
                                                                 Bind(panel, &Node::SetActive, true))
                                                           .Self());
}

void AddWayOut(Room& room) {
    // No model is added here: the door is a box that takes the tap. The scene it leads to is read
    // once, as the room is built.
    Node& door = room.root.AddChild("FrontDoor", {2.9f, 1.1f, kWall});
    door.Add<BoxCollider>(Vec3(1, 2.2f, 0.2f));
    MakeInteractable(door).Add<SceneReaction>().ToSceneName = PlayerPrefsKey::LoadSceneName();
    door.Clicked.Add([] { PlaySound(Sounds::kOpen); });
}

/// A friend's portrait, which offers that pet's own app.
void AddPoster(Room& room) {
    // Takes the first advert without a check, so the list must hold at least one.
    const Advert pet = OtherPetAdverts().front();
    Node& poster = AddModel(room.root, "living/poster", {.at = {2, 2.05f, kWall}, .name = "Poster", .touchable = true});
    poster.AddChild("Face", {0, 0, -0.04f}).Add<Sprite>(LoadTexture(pet.icon), Vec2(0.38f));
    Node& panel = room.root.AddChild("DownLoad");
    // Hidden here, while the confirm panel inside is switched on below. Activating this one node
    // then shows the whole panel, and hiding it puts all of it away.
    panel.SetActive(false);
    auto& link = panel.Add<UIDownLoad>();
    AddConfirmPanel(panel, "Panel", pet.icon, "Ad: ask a grown-up about " + pet.headline,
                    {"ClickDownLoad", Bind(link, &UIDownLoad::ClickDownLoad)},
                    {"HideDownloadPanel", Bind(link, &UIDownLoad::HideDownloadPanel)})
        .root.SetActive(true);
    poster.Clicked.Add(Bind(link, &UIDownLoad::ShowDownLoadPanel, StoreLink(pet.packageId)));
}

/// The pet's eyes follow the child's finger about the room.
void AddEyeTracking(const Room& room, const PetRig& pet) {
    // Needs the room's camera and the pet to exist already. The target starts 1.2 before the head
    // and slightly above it, measured once from where the head is now.
    auto& eyes = room.root.AddChild("EyeTracking").Add<RandomEyesFunctions>();
    eyes.randomEyes3D = pet.eyes;
    eyes.mainCam = room.camera->cam;
    eyes.target = room.root.AddChild("LookTarget", pet.head->Position() + Vec3(0, 0.1f, -1.2f));
}

/// A picture book by the sofa, which opens the picture sets.
void AddPictureBook(Room& room) {
    if (!Scenes::Exists("ScenePictureSets")) return;
    Node& book = AddModel(
        room.root, "cards/picture_book",
        {.at = {-0.5f, 0, -0.72f}, .turn = {0, -28, 0}, .scale = 0.62f, .name = "PictureBook", .touchable = true});
    MakeCardDoor(book, "Picture book", "ScenePictureSets");
    // The punch goes to this child and not to the book, so the twinkles, which hang on the book
    // itself, do not jump along.
    Node& look = book.ChildAt(0);
    book.Pressed.Add(&book, [&look] { Tween::Punch(look, {0.12f, -0.12f, 0.12f}, 0.4f); });
    AddTwinkles(book, {{-0.25f, 0, -0.1f}, {0.25f, 0.55f, 0.1f}});
}

/// The stacking rings by the telly open a card about themselves.
void AddRoomCard(Room& room) {
    AddInfoCard(room.root, {.camera = room.camera});
    // A node without a model, only a box that takes the tap. The box is raised by 0.2, so its 0.45
    // of height reaches from just under the floor to 0.425.
    Node& rings = room.root.AddChild("StackingRings", kRingsAt);
    rings.Add<BoxCollider>(Vec3(0.3f, 0.45f, 0.3f), kUp * 0.2f);
    MakeCognize(rings, "Stacking rings");
    rings.Clicked.Add(&rings, [&rings] {
        PlaySound(Sounds::kPop);
        // At the top of the rings and a little towards the camera, so that they do not cover the
        // sparkle.
        Sparkle(rings.ToWorld({0, 0.45f, -0.2f}), 0.5f);
    });
}

/// The window opens the weather set.
void AddWeatherWindow(Room& room) {
    if (!Scenes::Exists("SceneWeather")) return;
    // The box is 0.1 deep and its middle lies 0.05 before the wall, so it ends exactly at the
    // wall, from z = 2.3 to 2.4.
    Node& window = room.root.AddChild("Window", {0.98f, 2.12f, kWall - 0.05f});
    window.Add<BoxCollider>(Vec3(0.9f, 0.95f, 0.1f));
    MakeCardDoor(window, "Window", "SceneWeather");
    AddTwinkles(window, {{-0.4f, -0.42f, -0.05f}, {0.4f, 0.42f, 0}});
}

/// A toy car on the floor opens the car showroom; the bear's is a different car each time the room opens.
void AddToyCar(Room& room) {
    // Needs the showroom scene and also its car models, of which one file is checked for the whole
    // set.
    if (!Scenes::Exists("SceneCarShowroom") || !Assets::Exists("Cars/Car_1A.glb")) return;
    if (Product::Pet() == "Bear") {
        Node& spawner = room.root.AddChild("RandomLoadCar", kToyCarAt);
        auto& cars = spawner.Add<RandomLoadCar>();
        cars.SceneNameSet = "SceneCarShowroom";
        // Called with a model name without its suffix. Null means that there is no such model, and
        // then nothing has been added to the parent.
        cars.MakeCar = [](Node& parent, const std::string& model) -> Node* {
            if (!Assets::Exists(model + ".glb")) return nullptr;
            Node& car = AddModel(parent, model, {.turn = {0, 150, 0}, .name = "ToyCar", .touchable = true});
            MakeCardDoor(car, "Car", "");
            return &car;
        };
        // Leaves before the plain car is added, which would stand on the same spot.
        return;
    }
    Node& car = AddModel(room.root, "cards/toy_car",
                         {.at = kToyCarAt, .turn = {0, 150, 0}, .name = "ToyCar", .touchable = true});
    MakeCardDoor(car, "Car", "SceneCarShowroom");
}

} // namespace

// `repeats` goes on to the pet. The order matters: the camera is made before the eye tracking
// reads it, and the pet before its eyes and head are handed over.
Room AddLivingRoom(Node& scene, bool repeats) {
    Room room = AddRoom(scene, RoomId::LivingRoom);
    Environment& light = room.root.Need<Environment>();
    light.SunDirection = {-0.3f, 0.62f, -0.75f};
    light.AmbientUp = 0xD2CED0;
    light.AmbientDown = 0xCCBCAA;
    light.ShadowRadius = 4.5f;
    light.ShadowCentre = {0, 1, 1};
    AddModel(room.root, "living/room", {.still = true});
    AddNightWindow(room, "living/window_night");
    AddModel(room.root, "living/clock", {.at = {-1.8f, 2.35f, kWall}});
    AddRoomCamera(room, {.at = {0, 1.9f, -5.6f}, .lookAt = {0, 1.1f, 0}, .reach = {1.5f, 0, 0}});
    AddEyeTracking(room, AddRoomPet(room, {.at = {0, 0.018f, 0}, .start = "idle"}, repeats));

    // A copy of each piece, because the room's name is filled in here. It is taken from the root
    // node, so the pieces always carry the name of the room that they stand in.
    for (PieceDef piece : Pieces()) {
        piece.room = room.root.Name;
        AddTwinkles(AddFurniture(room.root, piece), piece.touch);
    }
    // The picker hangs on the scene and not on the room, which is why `WireSceneLivingRoom`
    // searches the scene for it.
    AddButtons(room, AddFurniturePicker(scene));
    AddPictureBook(room);
    AddWeatherWindow(room);
    AddRoomCard(room);
    AddToyCar(room);
    AddNamePrompt(room.root);
    return room;
}

// The pet does not repeat here, which leaves the listening to the voice commands. The voice
// commands come before their reply is looked up, and the room before its picker is.
void WireSceneLivingRoom(Node& scene) {
    Room room = AddLivingRoom(scene, false);
    AddVoiceCommands(room);
    // The furniture's brushes would land on the pet's words, so the words make way for them.
    Node& words = room.canvas.Child("VoiceReply");
    room.canvas.Child("ShowFurnitureButton").Need<Button>().Clicked.Add(&words, [&words] { words.SetActive(false); });
    // Its language decides which recogniser hears the commands.
    AddSettingsPanel(scene, room.canvas, Screen::kPortrait - kSettingsAt);
    // Dereferenced without a check: `AddLivingRoom` has given the scene its picker by now.
    AddToyPanel(room, *scene.GetInChildren<UIFurnitureInfo>());
    AddPoster(room);
    AddWayOut(room);
    AddWayBack(AddHud(scene, {room}));
}

} // namespace chirpo
