/*
 * Puts outfits on the pet, as materials or as fur textures, and stores the chosen one. Browsing
 * changes only tag and what is shown; ChangeDressSure is what stores it. Rooms read the stored
 * outfit from the same list through StoredDress. Where the pet has two models, the outfit's number
 * also picks the model and the hub scene to load next.
 */
#include "rooms/dress_up/player_dress.h"

#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "platform/product.h"

namespace chirpo {
namespace {

void ShowParts(const std::vector<BodyParts>& parts, size_t dress) {
    // An outfit past the end of a part's list goes without the part: a list of two hides it for
    // outfit 2.
    for (const BodyParts& part : parts) part.PartsObj->SetActive(dress < part.IsShow.size() && part.IsShow[dress]);
}

void Dye(SkinnedMesh* mesh, const std::vector<std::shared_ptr<Texture>>& textures, size_t dress) {
    // With no mesh or no texture for this outfit, the fur keeps what it has.
    if (!mesh || dress >= textures.size()) return;
    for (MeshRenderer::Surface& surface : mesh->Surfaces)
        if (surface.material.name == "Fur") surface.material.texture = textures[dress];
}

} // namespace

int PlayerDressUp::Count() const {
    return static_cast<int>(is_replace_poodle ? replace_dress_texture_body.size() : replace_dress_material.size());
}

int PlayerDressUp::StoredDress() const {
    // With 5 outfits a stored 7 becomes 4. The inner max keeps the upper bound at 0 for an empty
    // list, as clamp needs bounds in order.
    return std::clamp(PlayerPrefsKey::GetPlayerCurrentDress(), 0, std::max(Count() - 1, 0));
}

std::string PlayerDressUp::GetDressName() const {
    return tag < std::ssize(replace_dress_name) ? replace_dress_name[tag] : "";
}

void PlayerDressUp::ApplyMaterial(int dress, const Meshes& meshes) const {
    if (dress >= std::ssize(replace_dress_material)) return;
    for (SkinnedMesh* mesh : meshes)
        if (mesh) mesh->Surfaces.front().material = replace_dress_material[dress];
}

void PlayerDressUp::ApplyTextures(int dress, SkinnedMesh* body, const Meshes& others) const {
    Dye(body, replace_dress_texture_body, dress);
    for (SkinnedMesh* mesh : others) Dye(mesh, replace_dress_texture_other, dress);
}

void PlayerDressUp::OnStart() {
    tag = StoredDress();
    dressUpMultiple = Self().Get<PlayerDressMultiple>();
    // Set at the start as well, so that leaving without a choice still loads the scene of the
    // stored outfit.
    if (dressUpMultiple && !is_replace_poodle) dressUpMultiple->SetNextScene(tag);
    Show();
}

void PlayerDressUp::Browse(int step) {
    if (Count() == 0) return;
    // Wraps at both ends: with 5 outfits, left from 0 gives (0 - 1 + 5) % 5 = 4.
    tag = (tag + step + Count()) % Count();
    Show();
}

void PlayerDressUp::Show() {
    if (is_replace_poodle) return ApplyTextures(tag, meshrender_body, meshrender_other);
    // Comes before the materials because it swaps skinMeshrenders of its DressSet for those of the
    // model now shown.
    if (dressUpMultiple) dressUpMultiple->ChangeDress(tag);
    ApplyMaterial(tag, {meshrender});
    ApplyMaterial(tag, skinMeshrenders);
    ShowParts(replace_dress_parts, tag);
}

void PlayerDressUp::ChangeDressSure() {
    if (dressUpMultiple) dressUpMultiple->SetNextScene(tag);
    PlayerPrefsKey::SetPlayerCurrentDress(tag);
}

void PlayerDressMultiple::ChangeDress(int tag) {
    const int model = ModelOf(tag);
    Players[model]->SetActive(true);
    Players[1 - model]->SetActive(false);
    DressSet->skinMeshrenders = skinManagers[model].skinRenders;
}

void PlayerDressMultiple::SetNextScene(int tag) {
    PlayerPrefsKey::SetLoadSceneName(ModelOf(tag) == 0 ? "GameScene" : "GameScene2");
}

int PlayerDress::EyesIndexFor(std::string_view productName) {
    constexpr std::pair<std::string_view, int> kShapes[]{{"Bear", 0},  {"Poodle", 3}, {"Dalmatian", 7}, {"Hare", -1},
                                                         {"Bird", -1}, {"Wolf", -1},  {"Squirrel", -1}, {"Horse", -1},
                                                         {"Cow", -1},  {"Pig", -1},   {"Warthog", -1}};
    // The first word found anywhere in the name decides, and case matters. A name with none of
    // them gets 4.
    for (const auto& [word, shape] : kShapes)
        if (productName.find(word) != std::string_view::npos) return shape;
    return 4;
}

void PlayerDress::OnCreate() { eyesIndex = EyesIndexFor(Product::Name()); }

void PlayerDress::OnStart() {
    const int dress = playerdress->StoredDress();
    if (is_replace_poodle) playerdress->ApplyTextures(dress, meshrender_body, meshrender_other);
    else playerdress->ApplyMaterial(dress, is_replace_all ? meshrender_other : Meshes{meshrender});
    ShowParts(replace_dress_parts, dress);
}

void PlayerDress::OnDisable() {
    const PLayerStateManager* stats = PLayerStateManager::instance;
    // In the bedroom the eyes stay as they are. Without a state manager the room is unknown, and
    // they are opened.
    if (eyesIndex < 0 || (stats && stats->CurrentRoom == PLayerStateManager::Room::BedRoom)) return;
    if (SkinnedMesh* face = is_replace_poodle ? meshrender_body : meshrender) face->SetBlendShape(eyesIndex, 0);
}

} // namespace chirpo
