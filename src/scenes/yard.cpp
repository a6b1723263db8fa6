/*
 * Builds the yard as a room: its skies, garden, chimney smoke, camera, pet, toys and reward box,
 * and the particle effects that go with the pet's big actions. AddYard is the entry point and
 * returns the Room that other code uses to reach the root and the pet. Species props are added
 * first and report which action numbers they cover; AddActionEffects then fills in the rest of the
 * numbers 1 to 5. Effects are built switched off and handed to MoveItems components together with
 * their action number and timing.
 */
#include "scenes/yard.h"

#include "core/pet/move_items.h"
#include "core/view/sky_manager.h"
#include "engine/render/particles.h"
#include "kit/effects.h"
#include "platform/product.h"
#include "scenes/ads.h"
#include "scenes/room_toys.h"
#include "scenes/species_props.h"

namespace chirpo {
namespace {

// Shared by the confetti of the somersault and the notes of the song.
const std::vector<Color> kBrights{kCoral, kSun, kSky, kGrape, kPink};

Node& AddEmitter(Node& parent, const std::string& name, Vec3 at, const ParticleDef& def) {
    return parent.AddChild(name, at).Add<Particles>(def).Self();
}

void AddSkies(Node& yard) {
    Node& clouds = AddModel(yard, "yard/clouds", {.castsShadow = false});
    Sway(clouds, {2, 0, 0}, 14);
    Node& day = AddModel(yard, "yard/sun", {.castsShadow = false});
    Node& night = AddModel(yard, "yard/night", {.castsShadow = false});
    // The fireflies hang under the night node, so they come and go with it.
    AddEmitter(night, "Fireflies", {0, 0.9f, 3},
               {.rate = 4,
                .life = {2, 4},
                .speed = {0.05f, 0.2f},
                .size = {0.05f, 0.09f},
                .area = {4, 1.4f, 4},
                .colors = {0xF4FF8A},
                .additive = true});

    // Even at midnight there is light enough to play by.
    SkyManager& sky = yard.Add<SkyManager>();
    // Five skies, each ending in the node that goes with it: the first two use the night, the
    // other three the day. The nodes must exist before this list is filled.
    sky.SkyMaterials = {{{0x141B55, 0x46509E, 0xA0A4BC, 0xA4ACDC, 0xA09CB8, night},
                         {0x33318A, 0xC488C0, 0xB4A0AC, 0xB0ACD8, 0xACA0B0, night},
                         {0x8C84F4, 0xFFB894, 0xD4A884, 0xC4B8CC, 0xB8A094, day},
                         {0x4AA8FF, 0xE8F2F0, 0xCCB898, 0xC6CCDA, 0xB4AA9E, day},
                         {0x2C9CFF, 0xCCEEFF, 0xC8BEA8, 0xC8D0DE, 0xB8AEA2, day}}};
    // Five colours, as many as there are skies, growing lighter towards white. Despite the name,
    // the node they go with is the clouds.
    sky.BlackColors = {0x646CAC, 0xAC94CC, 0xFFDCD0, 0xFFFAF0, kWhite};
    sky.BlackRender = clouds;
}

Node& AddHiddenEmitter(Node& parent, const std::string& name, Vec3 at, const ParticleDef& def) {
    Node& emitter = AddEmitter(parent, name, at, def);
    // Without this a burst would go off as the yard is built, long before its action.
    emitter.SetActive(false);
    return emitter;
}

// Each call makes a child with the same name, "ActionProps", so the action number in
// CurrentAniType, not the name, tells them apart. Props must have CurrentAniType and MoveTime
// fields.
template <class Props> Props& AddActionProps(Node& yard, int action, float seconds) {
    Props& props = yard.AddChild("ActionProps").Add<Props>();
    props.CurrentAniType = action;
    props.MoveTime = seconds;
    return props;
}

/// What flies about during the big actions that this species has no props of its own for: the somersault, the
/// pirouette, the sneeze, the star jumps and the song.
void AddActionEffects(Node& yard, const std::set<int>& taken) {
    // Numbers in `taken` already have props made for this species, and adding these as well would
    // play two effects for one action.
    if (!taken.contains(1)) {
        auto& landing = AddActionProps<MoveItems3>(yard, 1, 3);
        // One time for one emitter. Confetti that starts at 1.35 s and lives up to 1.2 s is gone
        // by 2.55 s, within the 3 s of the action.
        landing.ShowItemsTime = {1.35f};
        landing.ChildItems = {AddHiddenEmitter(landing.Self(), "Confetti", {0, 0.2f, 0},
                                               {.picture = "fx/star",
                                                .burst = 24,
                                                .life = {0.8f, 1.2f},
                                                .speed = {2.5f, 3.5f},
                                                .size = {0.12f, 0.2f},
                                                .spread = 70,
                                                .gravity = {0, -3, 0},
                                                .drag = 1.5f,
                                                .spin = 200,
                                                .colors = kBrights})};
    }
    if (!taken.contains(2)) {
        // A steady stream, not a burst: at 28 hearts a second living up to 1.3 s, about 36 are in
        // the air at most.
        auto& twirl = AddActionProps<MoveItems>(yard, 2, 3.6f);
        twirl.ChildItem = AddHiddenEmitter(twirl.Self(), "Hearts", {0, 0.8f, 0},
                                           {.picture = "fx/heart",
                                            .rate = 28,
                                            .life = {0.9f, 1.3f},
                                            .speed = {2, 2.8f},
                                            .size = {0.16f, 0.26f},
                                            .drag = 2,
                                            .colors = {kPink, kCoral}});
    }
    if (!taken.contains(3)) {
        auto& sneeze = AddActionProps<MoveItems2>(yard, 3, 3.4f);
        // Two stages share this action: a thin drift of pollen near the face, and a burst of 30
        // petals. Petals that start at 1.9 s have faded by 3.3 s, just inside the 3.4 s given
        // here.
        sneeze.ShowItemTime = 1.9f;
        sneeze.ChildItem = AddHiddenEmitter(
            sneeze.Self(), "Pollen", {0, 1.25f, -0.6f},
            {.rate = 18, .speed = {0.05f, 0.2f}, .size = {0.03f, 0.06f}, .area = {0.6f, 0.4f, 0.2f}, .colors = {kSun}});
        sneeze.ChildItem2 = AddHiddenEmitter(sneeze.Self(), "Petals", {0, 1, -0.6f},
                                             {.picture = "fx/heart",
                                              .burst = 30,
                                              .life = {0.9f, 1.4f},
                                              .speed = {3, 4.5f},
                                              .size = {0.08f, 0.14f},
                                              .gravity = {0, -1.5f, 0},
                                              .drag = 2,
                                              .spin = 240,
                                              .colors = {kWhite, kPink, kSun}});
    }
    if (!taken.contains(4)) {
        auto& jumps = AddActionProps<MoveItems3>(yard, 4, 3.8f);
        // Three times for the three emitters pushed below, in the same order, so the two lists
        // must stay equal in length. Stars live at most 0.95 s, so one burst has gone before the
        // next comes a second later.
        jumps.ShowItemsTime = {0.5f, 1.5f, 2.5f};
        for (const Color color : {kSun, kSky, kPink})
            jumps.ChildItems.push_back(AddHiddenEmitter(jumps.Self(), "Stars", {0, 1, 0.2f},
                                                        {.picture = "fx/star",
                                                         .burst = 16,
                                                         .life = {0.7f, 0.95f},
                                                         .speed = {3.5f, 4.5f},
                                                         .size = {0.16f, 0.26f},
                                                         .drag = 2.5f,
                                                         .spin = 180,
                                                         .colors = {color}}));
    }
    if (!taken.contains(5)) {
        // Seven notes a second living up to 1.6 s keeps the air lightly filled, with about 11 at
        // once.
        auto& song = AddActionProps<MoveItems>(yard, 5, 4.2f);
        song.ChildItem = AddHiddenEmitter(song.Self(), "Notes", {0, 1.3f, 0},
                                          {.picture = "fx/note",
                                           .rate = 7,
                                           .life = {1.2f, 1.6f},
                                           .speed = {0.7f, 1},
                                           .size = {0.2f, 0.3f},
                                           .spread = 75,
                                           .colors = kBrights});
    }
}

} // namespace

Room AddYard(Node& scene) {
    Room room = AddRoom(scene, RoomId::OutDoor);
    // AddRoom has already put the Environment on the root; this adjusts it and adds no second one.
    Environment& place = room.root.Need<Environment>();
    place.ShadowRadius = 7;
    place.ShadowCentre = {0, 0, 4};
    place.FogStart = 14;
    AddSkies(room.root);
    AddModel(room.root, "yard/garden", {.still = true});
    AddModel(room.root, "yard/life", {.castsShadow = false});
    // Puffs rise slowly and grow as they go, while the sideways pull of 0.08 makes them drift like
    // smoke in a light wind.
    AddEmitter(room.root, "Smoke", {-0.83f, 3.45f, 8.75f},
               {.rate = 1.5f,
                .life = {2, 3},
                .speed = {0.25f, 0.35f},
                .size = {0.2f, 0.3f},
                .growth = 2.2f,
                .spread = 12,
                .gravity = {0.08f, 0, 0},
                .colors = {kWhite.WithAlpha(0.7f)}});
    // The giraffe's head stands higher than the others': a step further back keeps it clear of the top row, and of a
    // banner over that.
    AddRoomCamera(room, Product::Pet() == "Giraffe" ? RoomCameraDef{.at = {0, 1.55f, -5.8f}, .lookAt = {0, 1, 0}}
                                                    : RoomCameraDef{});
    const PetRig pet = AddRoomPet(room);
    // The toys and props take the pet's rig, so the pet has to be in the room by now.
    AddSpeciesYardToys(room, pet);
    // The inner call runs first: it adds the species' own props and returns the set of actions
    // they cover.
    AddActionEffects(room.root, AddSpeciesProps(room, pet));
    AddRewardBox(room.root, {-0.8f, 0, -0.62f});
    return room;
}

} // namespace chirpo
