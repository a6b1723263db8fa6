/*
 * Turns a camera's view into a PNG photo and previews it while time stands still. Capture draws
 * the bitmap, names it and fills the temp members; the panel's actions then work on these.
 * SaveScreenShot writes the bytes and closes the panel, while ShareTexture hands on a copy and
 * leaves it open. CloseScreenShot undoes the pause and the hidden banner, and a failed capture
 * ends there too.
 */
#include "rooms/photo/screen_shot_control.h"

#include "ads/mobile_ads_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "kit/theme.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "rooms/photo/screen_shot_path.h"
#include "rooms/ui_out_door.h"

#include <filesystem>

namespace chirpo {
namespace {

constexpr int kSamples = 4;
constexpr glm::ivec2 kFallbackSize{240, 400};
constexpr float kButtonsInset = 10;

} // namespace

void ScreenShotControl::CaptureRenderTexture() {
    // A call during a running capture is ignored, so two routines can't fill tempPath, tempBytes
    // and tempTexture at once.
    if (IsRunning(capturing_)) return;
    HideBanners();
    capturing_ = Run(Capture());
}

Routine ScreenShotControl::Capture() {
    co_await EndOfFrame();
    // Time stays stopped when the capture succeeds. Sharing or closing starts it again, so a new
    // way out of the panel must do so as well.
    Time::SetScale(0);
    const std::optional<std::string> folder = ScreenShotPath::persistentDataPath();
    std::optional<Bitmap> picture = Render();
    if (!folder || !picture) {
        Desktop::Toasted.Raise({"The photo could not be taken", "⚠"});
        CloseScreenShot();
        co_return;
    }
    PlaySound("photo/shutter");
    tempPath = *folder + "/" + FileName();
    co_await NextFrame();
    co_await NextFrame();

    // The encoding has to come first: the next line moves the bitmap into the texture.
    tempBytes = picture->EncodePng();
    tempTexture = std::make_shared<Texture>(std::move(*picture));
    // std::exchange gives the old flag, so the preview is laid out for the first photo alone and
    // later ones reuse that layout.
    if (!std::exchange(IsInit, true)) FitPreview(tempTexture->Size());
    TextureShot->Show(tempTexture);
    ScreenShotPanel->SetActive(true);
}

std::optional<Bitmap> PhotoThrough(const Camera& camera, glm::ivec2 size) {
    try {
        Display::OpenOffscreen();
        RenderTarget target(size.x, size.y, kSamples);
        Drawing::DrawScene(View::Of(camera), target);
        Bitmap picture = target.Read();
        // Alpha left over from drawing the scene would make parts of the PNG see-through.
        for (auto& pixel : picture.pixels) pixel[3] = 255;
        return picture;
    } catch (const std::exception& fault) {
        // Standard exceptions from the drawing end here as nullopt, so callers have one kind of
        // failure to test.
        Log::Warn("cannot take a photo: {}", fault.what());
        return std::nullopt;
    }
}

std::optional<Bitmap> ScreenShotControl::Render() const {
    if (!CurrentCamera) return std::nullopt;
    glm::ivec2 size(Screen::Size() * renderSizeMultiplier);
    // The cast cuts off fractions: 1080x2400 at 0.25 gives 270x600. If either side falls below 1
    // or above the bitmap's limit, both are replaced, so the fallback doesn't keep the screen's
    // proportions.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::kMaxSide) size = kFallbackSize;
    return PhotoThrough(*CurrentCamera, size);
}

std::string PhotoName(const std::string& custom, const std::optional<std::string>& camera, bool withDate) {
    std::string name = custom;
    if (name.empty()) name = std::filesystem::path(Files::DataFolder()).parent_path().filename();
    if (camera) name += "_" + *camera;
    if (withDate) {
        const DateTime now = Calendar::Now();
        // Zero padding keeps the fields at a fixed width, so names with the same start sort by
        // time: 9:07:02 ends in "09-07-02".
        name += fmt::format("_{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute,
                            now.second);
    }
    return name;
}

// With includeCamName set this needs CurrentCamera. Capture calls it only after Render has
// succeeded, which rules out a missing camera.
std::string ScreenShotControl::FileName() const {
    std::string name =
        PhotoName(customName, includeCamName ? std::optional(CurrentCamera->Self().Name) : std::nullopt, includeDate);
    if (includeResolution) {
        const bool rendered = captureMethod == CaptureMethod::RenderTexture;
        const glm::ivec2 size(Screen::Size() *
                              (rendered ? renderSizeMultiplier : static_cast<float>(captureSizeMultiplier)));
        name += fmt::format("_{}x{}", size.x, size.y);
    }
    return name + (fileType == FileType::PNG ? ".png" : ".jpg");
}

void ScreenShotControl::FitPreview(Vec2 picture) {
    // The width stays and the height follows the picture: 1000x2000 in a box 300 wide gives a
    // height of 600, and the buttons then go to y = 10 - 600 / 2 = -290. The buttons read
    // TextureShot's new size, so this loop must run first.
    for (Vec2* size : {&TextureBox->Size, &TextureShot->Size}) size->y = std::trunc(picture.y / picture.x * size->x);
    for (const Ref<Node>& button : Buttons) {
        Vec3 at = button->LocalPosition();
        at.y = kButtonsInset - TextureShot->Size.y / 2;
        button->SetLocalPosition(at);
    }
}

bool KeepPhoto(const std::optional<std::string>& png, const std::string& path) {
    // Missing bytes are tested before the write, so an empty optional is never dereferenced.
    if (!png || !Files::Write(path, *png)) {
        Desktop::Toasted.Raise({"The photo could not be saved", "⚠"});
        return false;
    }
    Log::Info("Screenshot saved to: {}", path);
    Desktop::Toasted.Raise({"Photo saved", "📷"});
    PlaySound(Sounds::kSparkle);
    return true;
}

void SharePhoto(const std::optional<std::string>& png) {
    // The desktop takes only files, and this one is not among the photos that the child keeps.
    const std::string path = Files::PathOf("Shared/photo.png");
    if (!png || !Files::Write(path, *png)) return Desktop::Toasted.Raise({"The photo could not be shared", "⚠"});
    // The invitation follows a successful write, so a failed share doesn't send it without a
    // picture.
    UIOutDoor::ShareInvitation();
    Desktop::Share(path);
}

void ScreenShotControl::SaveScreenShot() {
    // The photo must be written before the panel closes, because closing drops tempBytes.
    KeepPhoto(tempBytes, tempPath);
    CloseScreenShot();
}

void ScreenShotControl::ShareTexture() {
    Time::SetScale(1);
    SharePhoto(tempBytes);
}

void ScreenShotControl::CloseScreenShot() {
    Time::SetScale(1);
    tempBytes.reset();
    ScreenShotPanel->SetActive(false);
    ShowBanner(Anchor::UpperCenter);
}

TexturePtr ScreenShotControl::GetTextureFromPath(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

} // namespace chirpo
