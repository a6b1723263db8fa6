/*
 * Builds the pieces of the look that the menu and the run have in common, each added below the
 * node passed in, with no state kept between calls.
 */
#include "learning/letter_runner/runner_look.h"

#include "engine/render/model.h"
#include "kit/widgets.h"

namespace chirpo::Runner {

void WearHeadband(Node& pet, int index) {
    // Earth, sky, fire, water, and two more.
    constexpr std::array<Color, 6> kColours{0x9A6238, kSky, kCoral, 0x3FB8C8, kGrape, kPink};
    // A pet without a "Head" node wears the band on its root instead of going without.
    Node* head = pet.FindBelow("Head");
    Node& band = AddModel(head ? *head : pet, "letter_runner/headband",
                          {.at = {0, 0.5f, 0.02f}, .turn = {-15, 0, 0}, .scale = 1.05f, .name = "Headband"});
    // An index outside 0 to 5 takes the nearest colour: 9 gives the sixth and -1 the first.
    Tint(band, kColours[static_cast<size_t>(std::clamp(index, 0, 5))]);
}

Environment& AddMeadowLight(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x55B8F5;
    light.SkyHorizon = 0xCDEBFF;
    light.Fog = 0xCDEBFF;
    light.SunDirection = {0.35f, 0.8f, -0.45f};
    return light;
}

Node& AddRoadPiece(Node& parent, int look, const ModelDef& def) {
    Node& piece = AddModel(parent, "letter_runner/road" + std::to_string(look), def);
    for (const char* flat : {"Road", "Meadow"})
        if (Node* part = piece.FindBelow(flat))
            for (Renderer* renderer : part->AllInChildren<Renderer>(true)) renderer->CastsShadow = false;
    return piece;
}

Node& AddLoadingScreen(Node& scene) {
    Node& loading = AddCanvas(scene, "Loading", kPanelOrder + 5);
    // The box covers the whole 720 by 1280 canvas and takes the pointer, so nothing beneath it can
    // be pressed while loading.
    AddBox(loading, {.at = {360, 640}, .size = {720, 1280}, .color = kSky, .radius = 0}).BlocksPointer = true;
    AddLoadingBar(loading, {360, 560});
    AddIcon(loading, "🏃", {360, 760}, 160);
    loading.SetActive(false);
    return loading;
}

} // namespace chirpo::Runner
