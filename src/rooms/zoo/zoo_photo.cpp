/*
 * Takes a picture through the zoo's camera and keeps its middle as a path, PNG bytes and a
 * texture. TakeScreenShot starts the Capture routine, which fills all three and swaps the close-up
 * panel for the photo panel. Saving and sharing work from what was kept, so a capture has to
 * succeed first.
 */
#include "rooms/zoo/zoo_photo.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "platform/desktop.h"
#include "rooms/photo/screen_shot_control.h"
#include "rooms/photo/screen_shot_path.h"

namespace chirpo {

void ZooPhotoTaker::TakeScreenShot() {
    // A call while a capture is still running is dropped, so two never write the kept photo at
    // once.
    if (!IsRunning(capturing_)) capturing_ = Run(Capture());
}

Bitmap ZooPhotoTaker::CutOut(const Bitmap& whole) {
    const int width = static_cast<int>(static_cast<float>(whole.width) * kCutWidth);
    const int height = static_cast<int>(static_cast<float>(whole.height) * kCutHeight);
    const int left = static_cast<int>(static_cast<float>(whole.width) * (1 - kCutWidth) / 2);
    // Both margins round down, so a spare row lands above the cut: for 1001 rows, height is 375,
    // bottom 312 and top 314.
    const int bottom = static_cast<int>(static_cast<float>(whole.height) * (1 - kCutHeight) / 2);
    // Rows are stored from the top.
    const int top = whole.height - bottom - height;
    Bitmap cut(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cut.pixels[y * width + x] = whole.pixels[(top + y) * whole.width + left + x];
    return cut;
}

Routine ZooPhotoTaker::Capture() {
    co_await EndOfFrame();
    const std::optional<std::string> folder = ScreenShotPath::persistentDataPath();
    const std::optional<Bitmap> whole =
        CurrentCamera ? PhotoThrough(*CurrentCamera, glm::ivec2(Screen::Size())) : std::nullopt;
    // Nothing kept has changed yet, so a failure leaves the earlier photo's path, bytes and
    // texture in place.
    if (!folder || !whole) {
        Log::Warn("{}: the photo could not be taken", Self().Path());
        Desktop::Toasted.Raise({"The photo could not be taken", "⚠"});
        co_return;
    }
    PlaySound("photo/shutter");
    Bitmap cut = CutOut(*whole);
    tempPath = *folder + "/" + FileName();
    // The bytes must be made before the move below, which gives the pixels away to the texture.
    tempBytes = cut.EncodePng();
    tempTexture = std::make_shared<Texture>(std::move(cut));
    TextureShot->Show(tempTexture);
    if (const Ref<Node> panel = CloseUpPanel()) panel->SetActive(false);
    PhotoPanel->SetActive(true);
}

std::string ZooPhotoTaker::FileName() const {
    const std::optional<std::string> camera =
        includeCamName ? std::optional(CurrentCamera ? CurrentCamera->Self().Name : "CameraName") : std::nullopt;
    return PhotoName(customName, camera, includeDate) + (fileType == 0 ? ".png" : fileType == 1 ? ".jpg" : "");
}

void ZooPhotoTaker::SaveScreenShot() { KeepPhoto(tempBytes, tempPath); }

void ZooPhotoTaker::ShareTexture() {
    Time::SetScale(1);
    SharePhoto(tempBytes);
}

} // namespace chirpo
