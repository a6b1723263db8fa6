#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace chirpo {

/// What a camera sees, without the interface, at that size and opaque; nothing if it cannot be drawn.
std::optional<Bitmap> PhotoThrough(const Camera& camera, glm::ivec2 size);
/// A photo's file name without its extension: `custom`, or else the name of the folder above the data folder; then
/// the camera's name and the local time, where they are asked for.
std::string PhotoName(const std::string& custom, const std::optional<std::string>& camera, bool withDate);
/// Writes a photo's PNG bytes to `path` and tells the child how that went.
bool KeepPhoto(const std::optional<std::string>& png, const std::string& path);
/// Hands a photo to the desktop with the invitation to play; a toast tells if it could not.
void SharePhoto(const std::optional<std::string>& png);

/// Takes a photo through a camera, without the interface, and holds time still while the child keeps, shares or drops
/// it. A failure is told with a toast, and time and the banner come back.
class ScreenShotControl : public Component {
public:
    enum class FileType { PNG, JPG };
    enum class CaptureMethod { CaptureScreenshot, RenderTexture, Cutout };

    float renderSizeMultiplier = 1;
    /// Only shows in the file's name, unless the method is `RenderTexture`.
    int captureSizeMultiplier = 1;
    /// The start of the file's name; by default the name of the folder above the data folder.
    std::string customName;
    bool includeCamName = true, includeDate = true, includeResolution = true;
    /// Picks the extension alone: the data is always PNG.
    FileType fileType = FileType::PNG;
    CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
    Ref<Camera> CurrentCamera;

    /// The last capture, and where it will be saved.
    std::optional<std::string> tempBytes;
    std::string tempPath;
    TexturePtr tempTexture;

    Ref<Node> ScreenShotPanel;
    Ref<Widget> TextureBox;
    Ref<Image> TextureShot;
    /// They are moved to the picture's lower edge.
    std::vector<Ref<Node>> Buttons;

    void CaptureRenderTexture();
    void SaveScreenShot();
    void ShareTexture();
    void CloseScreenShot();
    /// Null if there is no such picture.
    static TexturePtr GetTextureFromPath(const std::string& path);

private:
    Routine Capture();
    std::optional<Bitmap> Render() const;
    std::string FileName() const;
    void FitPreview(Vec2 picture);

    bool IsInit = false;
    RoutineId capturing_ = 0;
};

} // namespace chirpo
