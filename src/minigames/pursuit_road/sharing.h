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

/// The share panel: the picture, fitted to its box, and the share button, with a switch between the still picture
/// and the moving one. Only still pictures are made here, so the moving one's player says that it has no clip.
class ShareUIController : public Component {
public:
    enum class ImageType { GIF, PNG };

    Ref<Image> staticImage;
    Ref<Node> noImageMsg, noClipMsg, clipPlayer;
    /// The faces of the two formats' buttons: the current one shows in full colour, the other greyed.
    Ref<Image> gifButton, pngButton;
    Color buttonEnableColor = kWhite, buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
    Ref<ScreenshotSharer> sharer;
    /// The box's width, which the picture fills.
    float width = 420;
    ImageType imageType = ImageType::PNG;

    void Show();
    void SwitchFormat();
    /// A format's own button: it switches only to a format that is not showing.
    void Choose(ImageType type);
    void Share();

private:
    /// The faces' own colours, which the tints darken.
    Color gifFace, pngFace;
    std::optional<Color> gifBelow, pngBelow;

    void OnCreate() override;
    void OnFrame() override;
    void Refresh();
    Routine ShowNoClipLater();
};

} // namespace chirpo::PursuitRoad
