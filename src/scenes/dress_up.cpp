/*
 * Fills the dressing room, and dresses a room's pet, from one set of outfit tables. A poodle
 * changes colour through pairs of fur and wool textures, while other species wear garments hung on
 * the bones of two models. AddOutfitList makes the list that both scenes rely on; AddCarousel
 * connects it to the pets on the stage and AddScreen ties the buttons to it. AddStoredOutfit
 * builds the same list on a single pet and reads the stored choice from it. The index of an
 * outfit, its tag, links the tables.
 */
#include "scenes/dress_up.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "rooms/dress_up/ui_dress_up.h"

namespace chirpo {
namespace {

struct Outfit {
    /// Also names the picture on its skirt or suit.
    std::string name;
    std::vector<std::string> parts;
};

/// The first model has a skirt to take the outfit's cloth, and the second a suit.
constexpr std::array kClothParts{"Skirt", "Suit"};
// The position in this list is the tag from which ModelOf picks a model, so moving an entry can
// hand a skirt outfit to the model with the suit.
const std::vector<Outfit> kOutfits{
    {"Just me", {}},
    {"Party", {"Skirt", "PartyHat"}},
    {"Hula", {"Skirt", "Garland"}},
    {"Sailor", {"Suit", "SailorCap"}},
    {"Pirate", {"Suit", "PirateHat"}},
    {"Wizard", {"Suit", "WizardHat"}},
    {"Royal", {"Suit", "Crown", "Cape"}},
    {"Chef", {"Suit", "ChefHat"}},
    {"Bee", {"Suit", "Feelers", "Wings"}},
};
constexpr std::array kDyes{"Rose", "Snow", "Sky", "Mint", "Lemon", "Lilac", "Cocoa", "Sunset", "Mermaid"};
constexpr Vec3 kStageTop{0, 0.18f, 0};

PlayerDressUp& AddOutfitList(Node& parent, const std::string& species) {
    auto& list = parent.AddChild("Outfits").Add<PlayerDressUp>();
    list.is_replace_poodle = species == "Poodle";
    if (list.is_replace_poodle) {
        for (const std::string dye : kDyes) {
            list.replace_dress_name.push_back(dye);
            list.replace_dress_texture_body.push_back(LoadTexture("outfits/" + dye + "_fur"));
            list.replace_dress_texture_other.push_back(LoadTexture("outfits/" + dye + "_wool"));
        }
        return list;
    }
    for (const Outfit& outfit : kOutfits) {
        list.replace_dress_name.push_back(outfit.name);
        // An outfit without parts still gets an entry, with a null texture, so that names and
        // materials keep the same indexes.
        list.replace_dress_material.push_back(
            {.texture = outfit.parts.empty() ? nullptr : LoadTexture("outfits/" + outfit.name), .twoSided = true});
    }
    return list;
}

/// Hangs one of the species' garments on the pet's own bones.
SkinnedMesh& AddGarment(Node& pet, const std::string& species, const std::string& name) {
    const ModelPtr model = LoadModel("outfits/" + species);
    // A name that the model lacks leaves the search at the end, and at() refuses that index
    // instead of reading past the parts.
    const Model::Part& part =
        model->parts.at(std::ranges::find(model->parts, name, &Model::Part::name) - model->parts.begin());
    std::vector<Ref<Node>> bones;
    // Joints are indexes into the garment model's parts, but the bones are the pet's own, found by
    // name; their order stays that of part.joints.
    for (int joint : part.joints) bones.push_back(pet.Child(model->parts[joint].name));
    auto& garment = pet.AddChild(name).Add<SkinnedMesh>(model, part, bones);
    for (const Model::Surface& surface : part.surfaces) garment.Surfaces.push_back({surface.mesh, surface.material});
    return garment;
}

/// Makes the pet one of the two models: adds its outfits' parts to it and to `parts`, and returns its cloth.
Meshes AddGarments(Node& pet, const std::string& species, int model, std::vector<BodyParts>& parts) {
    // One row per garment, with a flag for each outfit. If ModelOf gives tags 1 and 2 to this
    // model, Party and Hula share a single Skirt whose flags 1 and 2 are set.
    std::map<std::string, std::vector<bool>> shown;
    for (int tag = 0; tag < std::ssize(kOutfits); ++tag) {
        if (PlayerDressMultiple::ModelOf(tag) != model) continue;
        for (const std::string& part : kOutfits[tag].parts)
            shown.try_emplace(part, kOutfits.size()).first->second[tag] = true;
    }
    for (const auto& [name, outfits] : shown) {
        parts.push_back({AddGarment(pet, species, name).Self(), outfits});
        parts.back().PartsObj->SetActive(false);
    }
    // The cloth is one of the garments just added, found by name, so at least one outfit of this
    // model must contain its Skirt or Suit.
    return {pet.Child(kClothParts[model]).Need<SkinnedMesh>()};
}

PlayerDressUp& AddCarousel(Node& stage) {
    const std::string species = Product::Pet();
    PlayerDressUp& carousel = AddOutfitList(stage, species);
    if (carousel.is_replace_poodle) {
        const PetRig pet = AddPet(stage, {.start = "idle"});
        AnswerTaps(pet);
        carousel.meshrender_body = pet.skin;
        carousel.meshrender_other = {AddGarment(*pet.root, species, "Wool")};
        return carousel;
    }
    auto& models = carousel.Self().Add<PlayerDressMultiple>();
    models.DressSet = carousel;
    for (int model : {0, 1}) {
        const PetRig rig = AddPet(stage, {.start = "idle"});
        AnswerTaps(rig);
        Node& pet = *rig.root;
        models.Players[model] = pet;
        // Both models add to the same list of parts without clashing, as a tag belongs to one
        // model and so its flag is set in the rows of that model alone.
        models.skinManagers[model] = {AddGarments(pet, species, model, carousel.replace_dress_parts)};
    }
    return carousel;
}

void AddScreen(Node& scene, Node& stage, PlayerDressUp& carousel) {
    Node& canvas = AddCanvas(scene);
    auto& screen = canvas.Add<UIDressUp>();
    screen.playerdress = carousel;
    AnswersBackKey(AddBackButton(canvas, "ButtonClose", Bind(screen, &UIDressUp::ButtonClose), kBannerHeight));

    Button& left =
        AddButton(canvas, "ButtonLeft", {{96, 150}, Icons::kPrevious, kSky, 132}, Bind(screen, &UIDressUp::ButtonLeft));
    Button& right =
        AddButton(canvas, "ButtonRight", {{624, 150}, Icons::kNext, kSky, 132}, Bind(screen, &UIDressUp::ButtonRight));
    for (Button* arrow : {&left, &right})
        arrow->Clicked.Add(&stage, [&stage] {
            PlaySound("ui/whoosh");
            Sparkle(kStageTop + Vec3(0, 0.8f, -0.5f), 1.2f);
            Tween::Punch(stage, {0.1f, -0.1f, 0.1f}, 0.35f);
        });

    Node& panel = AddCard(canvas, {.at = {360, 160}, .size = {340, 230}, .radius = 48, .name = "DownPanel"});
    screen.downpanel = panel;
    screen.dress_name = AddLabel(panel, "", {.at = {0, 66}, .size = {300, 70}, .fontSize = 52, .name = "DressName"});
    screen.current = AddIcon(panel, "💖", {0, -38}, 104).Self();
    Button& sure = AddButton(panel, "ButtonSure", {.at = {0, -38}, .icon = Icons::kYes, .color = kGrass, .width = 220},
                             Bind(screen, &UIDressUp::ButtonSure));
    sure.Clicked.Add(&stage, [&stage] {
        PlaySound("ui/right");
        ThrowConfetti();
        // Looked up at each tap, as the stage can hold two pets; the dereference needs at least
        // one animator under the stage.
        Animator& pet = *stage.GetInChildren<Animator>();
        pet.SetTrigger("Cheer");
        pet.Self().Need<SoundSource>().Play(LoadSound("voices/" + Product::Pet() + "/cheer"));
    });
    screen.sure = sure.Self();
    panel.SetActive(false);
}

} // namespace

void WireSceneDressUp(Node& scene) {
    scene.AddChild("Light").Add<Environment>();
    AddCamera(scene, {.at = {0, 1.75f, -5.6f}, .lookAt = {0, 1.1f, 0}}).Fov = 40;
    AddModel(scene, "dressing_room/room", {.still = true});
    AddMusic(scene, "welcome/tune");
    Node& stage = scene.AddChild("Stage", kStageTop);
    AddScreen(scene, stage, AddCarousel(stage));
}

void AddStoredOutfit(const PetRig& pet, const std::string& species) {
    PlayerDressUp& list = AddOutfitList(*pet.root, species);
    // Disabled, since the list serves here as a table for the PlayerDress below and not as a
    // carousel; StoredDress can still be asked.
    list.SetEnabled(false);
    auto& dress = pet.root->Add<PlayerDress>();
    dress.playerdress = list;
    dress.meshrender = dress.meshrender_body = pet.skin;
    dress.is_replace_poodle = list.is_replace_poodle;
    dress.is_replace_all = true;
    const int model = PlayerDressMultiple::ModelOf(list.StoredDress());
    if (list.is_replace_poodle) dress.meshrender_other = {AddGarment(*pet.root, species, "Wool")};
    else dress.meshrender_other = AddGarments(*pet.root, species, model, dress.replace_dress_parts);
}

} // namespace chirpo
