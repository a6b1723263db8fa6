/*
 * Measures the skin mesh of each pet species against limits on size, triangle count and the places
 * where its face moves. The checks read the loaded model's rest pose, while a pet built in a scene
 * supplies the height of the lips that divides eyes from mouth.
 */
#include "engine/render/model.h"
#include "kit/pet/pet_rig.h"
#include "platform/product.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Where the vertices that a blend shape moves are at rest.
Bounds MovedBy(const Model::Part& skin, int shape) {
    // Stays empty if no surface has a delta for the shape, so callers check for that before they
    // use its corners.
    Bounds moved;
    for (const Model::Surface& surface : skin.surfaces)
        for (const Model::Delta& delta : surface.blendShapes.at(shape))
            moved.Add(surface.mesh->Vertices[delta.vertex].position);
    return moved;
}

TEST(PetModels, EachStandsOnTheGroundWithinItsBudgetAndCanShutItsEyesAndOpenItsMouth) {
    for (const std::string_view name : Product::kPets) {
        const std::string species(name);
        SCOPED_TRACE(species);
        PetRig pet;
        Driver app(
            {.ads = false, .wire = [&](Node& scene) { pet = AddPet(scene, {.species = species, .start = "idle"}); }});
        const ModelPtr model = LoadModel("pets/" + species);
        const auto skin = std::ranges::find(model->parts, "Skin", &Model::Part::name);
        ASSERT_NE(skin, model->parts.end());

        Bounds extent, lighterExtent;
        size_t triangles = 0, lighter = 0;
        for (const Model::Surface& surface : skin->surfaces) {
            extent.Add(surface.mesh->Extent());
            triangles += surface.mesh->Indices.size() / 3;
            // A surface without a lighter mesh counts with all its triangles, which uses up the
            // third allowed below, and adds nothing to the lighter extent.
            Mesh* light = surface.mesh->Lighter();
            lighter += light ? light->Indices.size() / 3 : surface.mesh->Indices.size() / 3;
            if (light) lighterExtent.Add(light->Extent());
        }
        EXPECT_LE(triangles, 20000u);
        // A mirror shows the lighter version, which keeps the outline with a third of the triangles or fewer.
        EXPECT_LE(lighter, triangles / 3);
        EXPECT_LT(Distance(lighterExtent.min, extent.min) + Distance(lighterExtent.max, extent.max), 0.05f);
        EXPECT_NEAR(extent.min.y, 0, 0.015f);
        EXPECT_NEAR(extent.max.y, 1.72f, 0.2f);

        const float lips = pet.lips->Position().y;
        // The shape that shuts the eyes in sleep differs by species: 0 for Bear, 3 for Poodle, and
        // for the others 4, the one used for blinking.
        const int asleep = species == "Bear" ? 0 : species == "Poodle" ? 3 : 4;
        for (int shape : {4, asleep}) {
            ASSERT_FALSE(MovedBy(*skin, shape).IsEmpty());
            // Even the lowest vertex moved has to be above the lips, so the shape touches nothing
            // but the upper face.
            EXPECT_GT(MovedBy(*skin, shape).min.y, lips);
        }
        ASSERT_FALSE(MovedBy(*skin, 8).IsEmpty());
        EXPECT_NEAR(MovedBy(*skin, 8).max.y, lips, 0.12f);
    }
}

} // namespace
} // namespace chirpo
