/*
 * Builds the word-study street, where a pet travels to a thing, the thing's word stands in letter
 * tiles and buttons change the speed or the word. WireEnglishWord sets up the scene and hands
 * EnglishStudyManager its words, its letter pools and a LoadResource callback. The manager asks
 * for things by path, and the callback answers with either a pet or a word's model, each built and
 * wired for taps here. The buttons call back into the manager and the menu. The word list, the
 * rows of tiles and the models under "WordObj/" have to agree with one another.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "kit/widgets.h"
#include "learning/english_menu_ui.h"
#include "learning/english_study.h"
#include "scenes/english.h"

namespace chirpo {
namespace {

/// In the order shown; each has its model under "WordObj/".
const std::vector<std::string> kWords{"sun", "cup",  "fish", "hat",  "duck", "bus",  "cake", "egg",   "ball",  "tree",
                                      "bed", "star", "car",  "kite", "key",  "moon", "boat", "apple", "house", "bread"};

constexpr Vec3 kCameraAt{0, 3.6f, -17.5f}, kLookAt{0, 3.6f, 0};
constexpr Vec3 kPetStart{-3, 0, -0.1f}, kThingAt{0, 0.41f, 2.1f}, kTilesAt{0, 5.5f, 1};
constexpr float kTilePitch = 1.4f, kTileSize = 1.3f, kThingSize = 2.9f;
constexpr std::array<const char*, 3> kSpeedIcons{"🐢", "🛹", "🚗"};

/// The pet of a resource such as "Player_Word/PlayerLion", with its board and its car.
Node& AddTravellingPet(Node& parent, const std::string& path, Ref<Node> hint) {
    // Takes what follows the last "/Player", which the path must contain. In
    // "Player_Word/PlayerLion" the match is at 11, so the text from 18 on gives "Lion"; the
    // opening "Player_" has no slash before it and is not matched.
    std::string species = path.substr(path.rfind("/Player") + 7);
    if (species == "Dalmation") species = "Dalmatian";
    Node& traveller = parent.AddChild("PlayerWord", kPetStart);
    StudyEnglishPlayer& study = traveller.Add<StudyEnglishPlayer>();
    PetRig pet = AddPet(traveller, {.yaw = 125, .scale = 0.95f, .species = species, .start = "idle"});
    study.player = pet.root;
    study.handObj = hint;
    study.anim = pet.animator;
    // Both rides start hidden, so the pet first appears on foot. The car is the same model as the
    // one for the word "car", here loaded plainly, without the fitting and popping of
    // AddWordThing.
    study.huaban = StartHidden(AddModel(traveller, "english/skateboard", {.turn = {0, 0, 0}, .name = "huaban"}));
    study.car = StartHidden(AddModel(traveller, "WordObj/car", {.turn = {0, 90, 0}, .scale = 0.9f, .name = "car"}));
    // The box sits on the traveller, not on the pet's model, and with its centre at half its
    // height it reaches from the ground up to 1.8.
    BoxCollider& body = traveller.Add<BoxCollider>(Vec3(1.6f, 1.8f, 1.2f));
    body.Centre = {0, 0.9f, 0};
    traveller.Clicked.Add(&study, &StudyEnglishPlayer::OnMouseDown);
    // It answers with a happy sound as it sets off, or as it is called back.
    traveller.Clicked.Add(&traveller, [voice = pet.voice, cheer = pet.sounds.cheer] {
        if (voice && cheer) voice->PlayOneShot(cheer);
    });
    return traveller;
}

/// The word's thing, fitted to its stand, popping up and turning a little to and fro.
Node& AddWordThing(Node& parent, const std::string& path) {
    Node& holder = parent.AddChild("WordObj", kThingAt);
    Node& thing = AddModel(holder, path, {.touchable = true});
    auto& box = thing.Need<BoxCollider>();
    // The larger of width and height becomes kThingSize: a box 2 wide and 1 tall gets a scale of
    // 1.45. Depth is not counted, and the 0.01 floor prevents a division by zero for a flat or
    // empty box.
    const float scale = kThingSize / std::max({box.Size.x, box.Size.y, 0.01f});
    thing.SetScale(scale);
    // Centres the box over the holder in x and z and puts its underside at the holder's height.
    // With a height of 1, a centre at 0.2 and a scale of 1.45, the bottom lies at -0.435, so the
    // thing is raised by 0.435.
    thing.SetLocalPosition({-box.Centre.x * scale, (box.Size.y / 2 - box.Centre.y) * scale, -box.Centre.z * scale});
    thing.Clicked.Add(&thing, [&thing] {
        PlaySound(Sounds::kPop);
        // The punch is a share of the fitted scale, so large and small models bounce alike by 15
        // per cent.
        Tween::Punch(thing, Vec3(0.15f) * thing.Scale().x, 0.4f);
    });
    // The pop and the turning act on the holder, which leaves the fitted scale and offset of the
    // thing below it untouched.
    holder.SetScale(0.3f);
    Tween::Scale(holder, 1, 0.45f).With(Ease::OutBack);
    Tween::RotateLocal(holder, {0, 18, 0}, 2.4f).With(Ease::InOutSine).Loop();
    PlaySound(Sounds::kSparkle, 0.7f);
    return holder;
}

/// The tiles' pools, one a letter, and the rows of three, four and five that a word's tiles stand in.
void AddLetters(Node& scene, EnglishStudyManager& study) {
    Node& pools = scene.AddChild("Letter");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = std::string("Text_") + letter;
        const std::string model = std::string("english/tiles/") + letter;
        // The name and the model path are captured by value, because the pool makes tiles after
        // this loop's strings are gone.
        pools.AddChild(name).Add<NodePool>([name, model](Node& parent) -> Node& {
            Node& tile = parent.AddChild(name);
            // The row turns its tiles about; their faces look back at the camera.
            AddModel(tile, model, {.turn = {0, 180, 0}, .scale = kTileSize});
            return tile;
        });
    }
    study.letterPool = pools;
    // Rows are named by word length, "3" to "5", which covers the words in kWords. A longer or
    // shorter word would need a row of its own.
    for (int length = 3; length <= 5; ++length) {
        Node& row = StartHidden(study.Self().AddChild(std::to_string(length), kTilesAt));
        row.Add<WordRow>().Pitch = kTilePitch;
    }
    study.WordShown.Add([](const std::string&) { PlaySound(Sounds::kWhoosh, 0.6f); });
}

void AddControls(Node& screen, EnglishStudyManager& study, EnglishMenuUI& menu) {
    AnswersBackKey(AddBackButton(screen, "BackStudyHome", Bind(menu, &EnglishMenuUI::BackStudyHome)));
    Node& bar = AddCard(screen, {.at = {290, 84}, .size = {450, 130}, .name = "Speeds"});
    constexpr std::array<const char*, 3> kNames{"slow", "middle", "fast"};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at(-140 + 140 * static_cast<float>(i), 0);
        // The mark is 124 wide and the button 104, so when shown it leaves a rim of 10 around the
        // chosen speed. Its index in speedSelect follows the order of kNames and kSpeedIcons.
        Node& mark = StartHidden(AddBox(bar, {.at = at, .size = {124, 124}, .color = kSun, .name = "Selected"}).Self());
        study.speedSelect[static_cast<size_t>(i)] = mark;
        Button& button = AddButton(bar, kNames[i], {.at = at, .icon = kSpeedIcons[i], .color = kSky, .size = 104},
                                   Bind(study, &EnglishStudyManager::ChangePlayerSpeed, std::string(kNames[i])));
        button.Self().Child("Icon").SetScale(1.2f);
    }
    Button& next = AddButton(screen, "next", {.at = {620, 84}, .icon = Icons::kNext, .color = kGrass, .size = 124},
                             Bind(study, &EnglishStudyManager::ShowNextWord));
    Beckon(next.Self().Child("Body"));
}

} // namespace

void WireEnglishWord(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 9;
    light.ShadowCentre = {0, 0, 1};
    AddCamera(scene, {.at = kCameraAt, .lookAt = kLookAt});
    AddModel(scene, "english/street", {.still = true});
    AddMusic(scene, "english/tune");

    Node& screen = AddCanvas(scene);
    EnglishMenuUI& menu = screen.Add<EnglishMenuUI>();
    EnglishStudyManager& study = scene.AddChild("Manager").Add<EnglishStudyManager>();
    study.isStudyWord = true;
    study.wordsName = kWords;
    // A hand over the pet shows where to tap.
    Ref<Node> hint = AddGroup(screen, "TapHint");
    AddHandHint(*hint, {70, 420}, {70, 420});
    // Paths under "WordObj/" give a word's thing; any other path is taken for a pet's. The hint is
    // held by the callback because pets are made later and each needs it.
    study.LoadResource = [hint](Node& parent, const std::string& path) -> Node& {
        return path.starts_with("WordObj/") ? AddWordThing(parent, path) : AddTravellingPet(parent, path, hint);
    };
    AddLetters(scene, study);
    AddControls(screen, study, menu);
}

} // namespace chirpo
