#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace chirpo {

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
