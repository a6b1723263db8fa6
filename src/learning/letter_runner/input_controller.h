#pragma once

#include "learning/letter_runner/player_controller.h"

namespace chirpo::Runner {

/// Reads swipes, taps and the arrow keys into the runner's moves. A swipe counts once it is longer than the screen's
/// width over `tSensitivity`; a touch released within `kTapReach` of where it began throws a projectile.
class InputController : public Component {
public:
    enum class Swipe { None, Up, Down, Left, Right };
    static constexpr float kTapReach = 10;

    static inline Ref<InputController> Static;
    Ref<PlayerController> playerScript;
    bool isJump = false, isDown = false, isLeft = false, isRight = false;
    bool enableJump = true, enableDown = true, enableLeft = true, enableRight = true;
    bool stopTutorial = false;
    bool doubleTap = false;
    float tSensitivity = 12;
    Vec2 swipeStart, swipeEnd;
    int toucheCount = 0;
    /// The last swipe recognised, for the tutorial to read and clear.
    bool swipeDown = false, swipeUp = false, swipeRight = false, swipeLeft = false;
    /// A throw asked for, for the tutorial to read and clear.
    bool tapped = false;

    /// What a stroke from one point to another means, or nothing yet.
    static Swipe Recognise(Vec2 from, Vec2 to, float screenWidth, float sensitivity);

    void RollPlayer();
    void Throw();
    /// The on-screen buttons "Left", "Right", "Down" and "Jump".
    void Down_Button_Action_Perfrom(const std::string& name);
    void UP_Button_Action_Perfrom(const std::string& name);

private:
    void OnCreate() override { Static = this; }
    void OnFrame() override;
    void Apply(Swipe swipe);

    bool tracking_ = false;
    bool recognised_ = false;
};

} // namespace chirpo::Runner
