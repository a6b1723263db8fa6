#pragma once

#include "kit/theme.h"
#include "learning/cognize_props.h"
#include "learning/ui_cognize_info.h"

/// The picture cards: the info card that a tap on a thing opens, and the scenes of things to learn.
namespace chirpo {

struct InfoCardDef {
    /// What a fly-to moves, and the room camera that it freezes; either may be left out.
    Node* cameraRig = nullptr;
    LivingRoomCameraController* camera = nullptr;
    /// Of the collection mode's Back button, which stands over the screen's own.
    float backDrop = kBannerHeight;
};
/// The scene's info card, low on the screen, with a close button, loading dots and a Back button for collection mode.
UICognizeInfo& AddInfoCard(Node& scene, const InfoCardDef& def = {});

/// Makes a node a thing to learn. Its title is also what the encyclopedia is asked for.
CognizeProps& MakeCognize(Node& thing, const std::string& title);
/// A thing in a room that opens a scene of cards, and remembers the way back.
CognizeProps& MakeCardDoor(Node& thing, const std::string& title, const std::string& scene);

/// "ice_cream" reads "Ice cream"; the last piece of a path counts.
std::string TitleOf(const std::string& model);

void WireScenePictureSets(Node& scene);
void WireSceneCarShowroom(Node& scene);
void WireSceneWeather(Node& scene);

} // namespace chirpo
