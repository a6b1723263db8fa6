#pragma once

#include "kit/panels.h"
#include "rooms/zoo/zoo_photo.h"
#include "rooms/zoo/zoo_visit.h"

/// What the zoo's two scenes share: the animals, and the close-up's frame and photo panel.
namespace chirpo {

/// By the numbers of the foods that bring them.
inline constexpr std::array<const char*, ZooVisit::kKinds> kZooAnimals{
    "Elephant", "Zebra", "Hippo", "Rhino", "Tiger", "Panda", "Camel", "Reindeer", "Crocodile"};
inline constexpr std::array<const char*, ZooVisit::kKinds> kZooFoods{
    "bananas", "hay", "watermelon", "apples", "meat", "bamboo", "cactus", "carrots", "fish"};

/// An animal on a node named after it, with its `ZooAnimal` manners and its voice. Its model is the child "Body",
/// which takes the touches.
Node& AddZooAnimal(Node& parent, int kind);

/// The animal's call and little jump, for one that is there.
void Answer(Node* animal);

/// A camera's viewfinder: the screen dims but for the photo's cut-out, with the shutter below it and a cross on its
/// corner. It swallows presses, and starts hidden; a tap in the cut-out calls `poke`.
Node& AddViewfinder(Node& scene, const std::string& name, ZooPhotoTaker& taker, const std::string& close,
                    Callback closing, Callback poke);
/// Shows the photo with its share and save buttons; `closing` drops it.
void AddPhotoPanel(Node& scene, ZooPhotoTaker& taker, Callback save, Callback closing);

} // namespace chirpo
