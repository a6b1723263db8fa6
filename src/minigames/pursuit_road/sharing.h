#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/pursuit_road/game_manager.h"

/// The picture of the wreck that the game-over screen offers to share.
namespace chirpo::PursuitRoad {

/// Takes the screen when the car is wrecked, and keeps the picture until the app closes.
class ScreenshotSharer : public Component {
public:
    enum class Format { PNG, GIF, Both };

    static inline PerRun<std::optional<Bitmap>> CapturedScreenshot;
    bool disableSharing = false;
    Format sharedImageFormat = Format::PNG;
    std::string shareMessage = "Look how far my car got in the car chase!";
    std::string pngFilename = "Shared/car_chase.png";

    /// Saves the picture and hands it to the desktop; false when there is none or it could not be saved.
    bool SharePng() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CaptureAtFrameEnd();
};

/// The share panel: the picture, fitted to its box, and the share button. Only still pictures are made here, so the
/// scene offers no switch to the moving-picture format.
class ShareUIController : public Component {
public:
    enum class ImageType { GIF, PNG };

    Ref<Image> staticImage;
    Ref<Node> noImageMsg, noClipMsg, clipPlayer;
    Ref<ScreenshotSharer> sharer;
    /// The box's width, which the picture fills.
    float width = 420;
    ImageType imageType = ImageType::PNG;

    void Show();
    void SwitchFormat();
    void Share();

private:
    void Refresh();
};

} // namespace chirpo::PursuitRoad
