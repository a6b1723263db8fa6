#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace chirpo {

/// The zoo's photo: a cut-out of the middle of what `CurrentCamera` sees, without the interface, kept with its PNG
/// bytes until the child saves, shares or drops it. Both zoo scenes take photos this way.
///
/// A photo that cannot be taken says so with a toast and leaves the close-up panel up.
class ZooPhotoTaker : public Component {
public:
    static constexpr float kCutWidth = 0.825f, kCutHeight = 0.375f;

    // How the file is named.
    std::string customName;
    bool includeCamName = true, includeDate = true;
    /// 0 names it ".png", 1 ".jpg", anything else gives no extension; the bytes are PNG either way.
    int fileType = 0;
    // Kept for the scene's settings; nothing reads them.
    std::string customDirectory, applicationPath;
    float renderSizeMultiplier = 1;

    Ref<Camera> CurrentCamera;
    Ref<Image> TextureShot;
    Ref<Node> PhotoPanel;

    std::optional<std::string> tempBytes;
    std::string tempPath;
    TexturePtr tempTexture;

    /// Waits for the end of the frame, then takes it.
    void TakeScreenShot();
    /// Writes the kept photo where its name says.
    void SaveScreenShot();
    void ShareTexture();

    std::string FileName() const;
    /// The middle of a picture, as the cut-out takes it.
    static Bitmap CutOut(const Bitmap& whole);

protected:
    /// The panel that the photo panel takes the place of.
    virtual Ref<Node> CloseUpPanel() const = 0;

private:
    Routine Capture();

    RoutineId capturing_ = 0;
};

} // namespace chirpo
