/*
 * Turns a species' model into a pet that can be touched. AddPet loads the model, adds the face,
 * sound and IK components, finds the bones by name and hands out references to the parts in a
 * PetRig. AnswerTaps is a separate step that hooks the colliders up to the touch states of
 * PetMachine; the order of the part names and that of the touch voices have to agree with the
 * machine's numbers.
 */
#include "kit/pet/pet_rig.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "platform/product.h"

namespace chirpo {
namespace {

constexpr Vec3 kHeadCentre{0, 0.33f, 0.03f};
constexpr int kWorriedShape = 1, kSurprisedShape = 2;
/// The legs have no knees: each shortens to bend, down to this share of its length, and may grow a little.
constexpr float kLegSquash = 0.45f, kLegStretch = 1.15f;

Node& Touchable(Node& node) {
    node.Layer = LayerNamed("AniPlayer");
    node.Tag = "Player";
    return node;
}

/// Both feet, standing where the pet stands.
void FitLegs(Node& pet, FullBodyIk& body) {
    body.Hips = pet.Child("Hips");
    body.Ground = MaskOf("Ground");
    for (const char* side : {"L", "R"}) {
        Node& foot = pet.Child(std::string("Foot") + side);
        const Vec3 ankle = foot.Position();
        // The point straight below the ankle at the height of the pet's root, kept in the foot's
        // own space so that it turns with the foot. It depends on the pose at this moment.
        const Vec3 sole = foot.ToLocal({ankle.x, pet.Position().y, ankle.z});
        body.Legs.push_back(
            {{pet.Child(std::string("Leg") + side), {}, foot, kForward, kLegStretch, kLegSquash}, sole});
    }
}

void AddColliders(Node& pet) {
    Touchable(pet.Child("Head")).Add<SphereCollider>(0.43f, kHeadCentre);
    Touchable(pet.Child("Spine").AddChild("Belly", {0, 0.01f, 0.06f})).Add<SphereCollider>(0.24f);
    Touchable(pet.Child("FootL").AddChild("LeftFeet", {-0.02f, 0.02f, 0.05f})).Add<SphereCollider>(0.16f);
    Touchable(pet.Child("FootR").AddChild("RightFeet", {0.02f, 0.02f, 0.05f})).Add<SphereCollider>(0.16f);
    // Flat and set back, so that it takes only what misses the others: the arms, the flanks, the neck and the back.
    const float height = pet.ToLocal(pet.Child("Head").Position()).y - 0.2f;
    // The height is in the pet's own space, so its scale does not matter. A head bone at 1 gives a
    // box 0.8 high, centred 0.1 up from the spine bone.
    Touchable(pet.Child("Spine").AddChild("Body", {0, height / 2 - 0.3f, -0.09f}))
        .Add<BoxCollider>(Vec3(0.8f, height, 0.26f));
}

PetSounds SoundsOf(const std::string& species) {
    const auto load = [&](const std::string& name) { return LoadSound("voices/" + species + "/" + name); };
    return {{load("action1"), load("action2"), load("action3"), load("action4"), load("action5")},
            {load("head"), load("giggle"), load("ouch"), load("tickle"), load("swipe"), load("greeting")},
            load("yum"),
            load("cheer"),
            load("snore")};
}

/// The touch clips and voices in the order of the machine's "TouchType", from 1.
constexpr std::array<const char*, 4> kTouchParts{"Head", "Belly", "LeftFeet", "RightFeet"};

} // namespace

PetRig AddPet(Node& parent, PetDef def) {
    if (def.species.empty()) def.species = Product::Pet();
    Node& pet = AddModel(parent, "pets/" + def.species, {def.at, {0, def.yaw, 0}, def.scale, def.name});
    PetRig rig{.root = pet,
               .animator = pet.Need<Animator>(),
               .skin = pet.Child("Skin").Need<SkinnedMesh>(),
               .voice = pet.Add<SoundSource>(),
               .eyes = pet.Add<PetEyes>(),
               .mouth = pet.Add<PetMouth>(),
               .head = pet.Child("Head"),
               .lips = pet.Child("Mouth"),
               .body = pet.Add<FullBodyIk>(),
               .aim = pet.AddChild("Aim").Add<AimIk>(),
               .hand = pet.Add<HandInteraction>(),
               .hitReaction = pet.Add<HitReaction>(),
               .sounds = SoundsOf(def.species)};
    // A start that names no state throws here.
    rig.animator->SetMachine(PetMachine(def.start));
    // The face components share one mesh but write different shapes: 4 and 8 by default, and the 1
    // and 2 given below.
    rig.eyes->Skin = rig.mouth->Skin = rig.skin;
    rig.eyes->Eyes = {pet.Child("EyeL"), pet.Child("EyeR")};
    rig.mouth->Voices = {rig.voice};
    pet.Add<PetExpression>("Worry", *rig.skin, kWorriedShape);
    pet.Add<PetExpression>("Surprise", *rig.skin, kSurprisedShape);

    rig.aim->Bone = rig.head;
    // Aims from the middle of the head, 0.33 above its bone, the same point as the centre of the
    // head's collider.
    rig.aim->Origin = kHeadCentre;
    rig.aim->MaxAngle = 25;
    rig.aim->SetEnabled(false);
    rig.hand->Arm = {pet.Child("ArmR"), pet.Child("ForearmR"), pet.Child("HandR"), {1, -1, -0.3f}, 1.5f};
    rig.hand->Mouth = rig.lips;
    FitLegs(pet, *rig.body);
    rig.hitReaction->Bones = {rig.head, pet.Child("Spine"), pet.Child("LegL"), pet.Child("LegR")};
    AddColliders(pet);
    return rig;
}

void AnswerTaps(const PetRig& pet) {
    // Holds a copy of the rig, so the handlers do not need the caller's to live on.
    const auto answer = [pet](int type) {
        // A tap on a button in front of the pet is not for the pet.
        if (Input::IsOverWidget()) return;
        // Starting a touch from idle takes both the number and the trigger. During another touch
        // the number alone changes the state, and the trigger is dropped.
        pet.animator->SetInt("TouchType", type);
        pet.animator->SetTrigger("EnterTouch");
        pet.voice->Play(pet.sounds.touchActions.at(static_cast<size_t>(type - 1)));
    };
    // A part that is not found is skipped. LeftFeet, at index 2, asks for touch3 and plays
    // touchActions[2].
    for (size_t i = 0; i < kTouchParts.size(); ++i)
        if (Node* part = pet.root->FindBelow(kTouchParts[i]))
            part->Clicked.Add(part, [answer, i] { answer(static_cast<int>(i) + 1); });
    if (Node* body = pet.root->FindBelow("Body")) body->Clicked.Add(body, [answer] { answer(2); });
}

} // namespace chirpo
