#pragma once

#include "engine/ui/label.h"
#include "learning/letter_runner/input_controller.h"

namespace chirpo::Runner {

class CountDown;

/// The first two runs begin with a lesson in swipes: left, right, up, down and a tap, each waited for in turn. Then, or
/// at once on later runs, the count-down starts.
class Tutorials : public Component {
public:
    enum class Wanted { Left, Right, Up, Down, Throw };
    struct StepDef {
        std::string text;
        Wanted wanted;
    };
    static constexpr int kRunsTaught = 2;

    std::vector<StepDef> steps{{"Swipe to Move", Wanted::Left},
                               {"Swipe to Move", Wanted::Right},
                               {"Swipe up to Jump", Wanted::Up},
                               {"Swipe Down to Roll", Wanted::Down},
                               {"Single Tap to throw Ball", Wanted::Throw}};
    Ref<Label> text;
    Ref<Node> HUD, tutorial;
    Ref<CountDown> countDown;
    int step = 0;
    /// For the scene's hints, with the step about to be waited for.
    Signal<const StepDef&> StepShown;
    Signal<> Done;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Show(int next);
    bool Heard(Wanted wanted) const;
    void Finish();
    void ClearSwipes() const;
};

/// "3", "2", "1", "Go": each punch shows the next, large, and the scene's tween brings it down to size and calls the
/// next punch, by the message "tweenPunch". The fifth hides it; as it goes, the obstacles start.
class CountDown : public Component {
public:
    std::vector<std::string> textures{"3", "2", "1", "Go!"};
    Ref<Label> shown;
    int punches = 0;
    /// With the text just shown, for the scene's tween and sound.
    Signal<const std::string&> Punched;

    void tweenPunch();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
};

} // namespace chirpo::Runner
