#pragma once

#include "engine/render/lines.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

/// The runner's developer aids: they answer a desktop's keys, or work wherever a scene places them, and belong to no
/// child's path through the runner. The developer's desk scene ("RunnerDesk") holds them all, beside the template's
/// own splash and loading scenes.
///
///     Node& aids = scene.AddChild("Aids");
///     aids.Add<takeScreenShot>();  // G: 640 × 1136; S: a picture every second
///     aids.Add<RestartLevel>();    // R: the scene again
namespace chirpo::Runner {

/// Pictures of the screen into "ScreenshotFolder" in the app's data folder. G asks for a 640 × 1136 screen (the
/// window takes that size where there is one, and the pictures are drawn at it); S starts a capture step every
/// second. Each step adds one to the key "number" and names its picture after it, so that pictures of earlier runs
/// are kept.
class takeScreenShot : public Component {
public:
    static constexpr const char* kFolder = "ScreenshotFolder";
    static constexpr const char* kNumberKey = "number";
    static constexpr glm::ivec2 kPhoneSize{640, 1136};

    /// Of the pictures; the logical screen's until G is pressed.
    glm::ivec2 resolution{720, 1280};
    float interval = 1;
    /// Raised with the path of each picture written, or of one that could not be drawn or kept.
    Signal<const std::string&> Captured, Failed;

    bool IsCapturing() const { return HasTimer("Capture"); }
    /// One capture step, as the repeating one takes it.
    void CaptureStep();
    static std::string PathOf(int number);

private:
    void OnFrame() override;
};

/// R loads the scene again, once however long the key is held.
class RestartLevel : public Component {
public:
    bool IsRestarting() const { return asked_; }

private:
    bool asked_ = false;
    void OnFrame() override;
};

/// Records the screen as a numbered sequence of pictures at a fixed capture rate, for a film of the game: while
/// enabled, one picture for every 1/`captureFramerate` second of game time, into `kFolder` in the data folder, which it
/// makes as its scene opens. It stops itself after `longest` seconds, so a recording forgotten cannot fill the disk.
class captureScreenShots : public Component {
public:
    static constexpr const char* kFolder = "ScreenshotFolder";

    int captureFramerate = 25;
    float longest = 4;
    /// Of the pictures; by default half the logical screen, which a film needs no more than.
    glm::ivec2 resolution{360, 640};
    /// Pictures written in this recording.
    int frameCount = 0;
    Signal<> Stopped;

    static std::string FramePath(int frame);

private:
    float began_ = 0;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

/// Shows the real frame rate, of frames presented by the real clock, in its label twice a second.
class Fps : public Component {
public:
    Ref<Label> label;
    float refresh = 0.5f;
    double shown = 0;

private:
    void OnStart() override;
};

/// Measures how far off `target` lies: the signed angle on the ground from its
/// node's forward to the target, in degrees (right positive), and the whole angle between them. It draws what it
/// measures: a line to the target, and the angle on its label.
class AngleTest : public Component {
public:
    Ref<Node> target;
    Ref<Tube> line;
    Ref<Label> label;
    float angle = 0, signedAngle = 0;

    /// The two angles from `forward` to `towards`, in degrees: whole, and signed on the ground.
    static std::pair<float, float> Angles(Vec3 forward, Vec3 towards);

private:
    void OnLateFrame() override;
};

/// Casts a ray along its node's forward each frame and draws it: to what it hits in `hitColour`, else its whole
/// `length` in `missColour`.
class TestForRayDraw : public Component {
public:
    float length = 12;
    Ref<Tube> ray;
    Color hitColour = 0x5CC96B, missColour = 0xF0553F;
    /// Names what the ray sees.
    Ref<Label> label;
    /// The node last hit, or empty.
    Ref<Node> hit;
    Signal<Node&> Hit;

private:
    void OnLateFrame() override;
};

/// The standard way to drive a piece about a test scene: up and down move it along its forward, left and right turn
/// it.
class MoveAndRotate : public Component {
public:
    float speed = 4;
    /// Degrees a second.
    float turnSpeed = 120;

private:
    void OnFrame() override;
};

/// The template's first screen: it loads `next` (the template's build index 1) after `seconds`, or at once at a touch;
/// the back key leaves by `back` (quitting, in the template). It leaves once.
class SpalshScreen : public Component {
public:
    std::string next;
    float seconds = 1;
    Callback back;
    bool Left() const { return left_; }

private:
    bool left_ = false;
    void Leave();
    void OnStart() override;
    void OnFrame() override;
};

/// Cycles the texts of `TextArray` in its label, `speed` a second.
class loadingText : public Component {
public:
    Ref<Label> label;
    std::vector<std::string> TextArray;
    float speed = 3;

private:
    float shown_ = 0;
    void OnFrame() override;
};

/// The template's loading screen: it turns its node and loads `next` (the template's build index 0) after `seconds`.
class LoadingRotation : public Component {
public:
    std::string next;
    float seconds = 2;
    float degreesPerSecond = -240;

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo::Runner
