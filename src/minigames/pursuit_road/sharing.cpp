/*
 * Keeps one picture of the screen from the moment the player dies and lets the share panel show it
 * and send it. ScreenshotSharer stores it in the static CapturedScreenshot, which Refresh reads to
 * fill the panel and SharePng encodes to a file. Refresh runs from Show and SwitchFormat, so a
 * picture taken while the panel is open appears at the next of those calls.
 */
#include "minigames/pursuit_road/sharing.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "minigames/pursuit_road/cars.h"
#include "platform/desktop.h"
#include "platform/files.h"

namespace chirpo::PursuitRoad {
namespace {

/// Half the logical size is plenty for a picture to send.
constexpr float kPictureScale = 0.5f;

} // namespace

void ScreenshotSharer::OnEnable() {
    PlayerController::PlayerDied.Add(this, [this] {
        if (!disableSharing && sharedImageFormat != Format::GIF) Run(CaptureAtFrameEnd());
    });
}

void ScreenshotSharer::OnDisable() { PlayerController::PlayerDied.Remove(this); }

Routine ScreenshotSharer::CaptureAtFrameEnd() {
    // The frame has to be finished before its pixels are read, or the picture could miss what is
    // still to be drawn.
    co_await EndOfFrame();
    // A capture that yields nothing leaves the previous picture in place.
    if (std::optional<Bitmap> picture = Screen::Capture(kPictureScale, false)) CapturedScreenshot = std::move(picture);
}

bool ScreenshotSharer::SharePng() const {
    const std::optional<Bitmap>& picture = *CapturedScreenshot;
    if (!picture) {
        Log::Info("SharePNG failed: no captured screenshot.");
        return false;
    }
    const std::string path = Files::PathOf(pngFilename);
    // The file must exist before Share, which receives just its path.
    if (!Files::Write(path, picture->EncodePng())) {
        Desktop::Toasted.Raise({"The picture could not be shared", "⚠"});
        return false;
    }
    Desktop::Share(path);
    return true;
}

void ShareUIController::Show() {
    Self().SetActive(true);
    Refresh();
}

void ShareUIController::SwitchFormat() {
    imageType = imageType == ImageType::PNG ? ImageType::GIF : ImageType::PNG;
    Refresh();
}

void ShareUIController::Choose(ImageType type) {
    if (type != imageType) SwitchFormat();
}

// Reads the faces' colours once, before OnFrame starts to overwrite them.
void ShareUIController::OnCreate() {
    if (gifButton) gifFace = gifButton->Tint, gifBelow = gifButton->TintBelow;
    if (pngButton) pngFace = pngButton->Tint, pngBelow = pngButton->TintBelow;
}

void ShareUIController::OnFrame() {
    // Multiplies the stored colours, not the current tint; otherwise a grey of 0.5 would shrink to
    // 0.25 on the second frame and on towards black.
    const auto tint = [](Image* face, Color colour, std::optional<Color> below, Color by) {
        if (!face) return;
        face->Tint = colour * by;
        if (below) face->TintBelow = *below * by;
    };
    tint(gifButton.Get(), gifFace, gifBelow, imageType == ImageType::GIF ? buttonEnableColor : buttonDisableColor);
    tint(pngButton.Get(), pngFace, pngBelow, imageType == ImageType::PNG ? buttonEnableColor : buttonDisableColor);
}

Routine ShareUIController::ShowNoClipLater() {
    co_await NextFrame();
    // The format is checked again because the player may have switched back to the still picture
    // during the wait.
    if (noClipMsg && imageType == ImageType::GIF) noClipMsg->SetActive(true);
}

void ShareUIController::Refresh() {
    const bool png = imageType == ImageType::PNG;
    const std::optional<Bitmap>& picture = *ScreenshotSharer::CapturedScreenshot;
    if (staticImage) {
        staticImage->Self().SetActive(png && picture);
        if (png && picture) {
            // The texture gets a copy, so the kept picture is still there for SharePng.
            auto texture = std::make_shared<Texture>(Bitmap(*picture));
            // Height follows the picture's shape, cut to a whole number: 960 by 540 at width 420
            // gives 236.25, so 236.
            staticImage->Size = {width, std::trunc(texture->Size().y / texture->Size().x * width)};
            staticImage->Show(std::move(texture));
        }
    }
    if (noImageMsg) noImageMsg->SetActive(png && !picture);
    if (clipPlayer) clipPlayer->SetActive(!png);
    if (noClipMsg) noClipMsg->SetActive(false);
    if (!png) Run(ShowNoClipLater());
}

void ShareUIController::Share() {
    if (imageType == ImageType::GIF)
        return Log::Info("Sharing a moving picture needs a maker that the game does not have.");
    if (sharer) sharer->SharePng();
}

} // namespace chirpo::PursuitRoad
