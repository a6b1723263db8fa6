#pragma once

#include "bubble/board/bubble_manager.h"

#include "kit/theme.h"

#include <array>

/// The bubble game's HUD: the shots (or, on timed levels, the seconds) left, the level's target as "07/30", the score
/// with its bar and the three stars that light at each third of the level's best score, and the level's number. The
/// blocks that a level does not use are hidden each time a level is built, so every level shows its own HUD.
namespace chirpo::BubbleShooter {

class Hud : public Component {
public:
    Ref<BubbleManager> game;
    /// The shots pill and the timer pill, of which a level shows one; the target pill and its icon.
    Ref<Node> ShotsBlock, TimeBlock, TargetBlock;
    Ref<Label> Shots, Time, Target, Score, Level;
    Ref<Image> TargetIcon, ScoreFill;
    std::array<Ref<Image>, 3> Stars;
    /// Each game type's target picture; a type without one shows no target.
    std::function<std::string(int gameType)> targetPicture;
    /// Where an earned star appears, on the screen, before it flies to its place on the bar; its size there.
    Vec2 starFrom{360, 760};
    float starSize = 150;

    /// The target counter as the game shows it: each half with two digits, the counter capped at the target; a
    /// number of 100 or more keeps that half's last text.
    static std::string CounterText(int current, int target, const std::string& before);

private:
    void OnStart() override;
    void OnLevel();
    void Refresh();
    /// A star swells where it appears, then flies to its place and lights it.
    void FlyStar(int star);

    std::array<bool, 3> lit{};
    std::vector<Ref<Node>> flyers;
};

/// The timer of timed levels: at each start, and after more time is bought, it counts up to the level's seconds, 33
/// a second, then shows the seconds left, with eight lights round its clock that go out an eighth of the time at a
/// time; every six seconds the lights wobble in turn.
class TimeShowControl : public Component {
public:
    Ref<Label> text_num;
    std::vector<Ref<Node>> image_list;
    int current_num = 0, last_num = -1, current_ban_num = 0, last_ban_num = -1;
    bool time_start = false;
    float time = 0;
    /// Seconds between two steps of the count-up, and between two wobbles.
    static constexpr float kCountStep = 0.03f, kWobble = 6;

    /// Lights lit for the seconds shown of a target: the eighth that holds them, all eight when an eighth is under a
    /// second, none at 0.
    static int LitFor(int seconds, int target);

private:
    void OnStart() override;
    void OnFrame() override;
    void Wobble();

    std::vector<Vec3> setImagePosition;
};

/// The streak bar: from the third level on, it slides in at the second chain shot in a row and fills a fifth a shot
/// to the fifth, showing the streak's number, swelling from the fourth and sparkling at the fourth and fifth. A value
/// of 0 drains it, half a bar a second, and it slides out once empty.
///
///     game.Streak.Add(&bar, &RewardProgress::setValue);   // the combo after each shot
class RewardProgress : public Component {
public:
    /// The bar's fill and its back, the streak's number, and the small and big sparkles.
    Ref<Image> pro, back, badge;
    Ref<Label> streakNumber;
    Ref<Node> smallParticle, bigParticle;
    /// Where the bar stands in view and out of it.
    Vec3 inView, outOfView;
    bool moveOut = true, decrease = false, setSpriteType = false;
    /// The fill, the back and the number's colour on timed levels and on the others.
    Color timedFore = kSky, timedBack = Color(0xD6F2FC), otherFore = kSun, otherBack = Color(0xFFF0C2);
    Color timedNumber = Color(0x2E8CC4), otherNumber = kCoral;

    void setValue(int number);
    void decreaseReaward();
    void moveToOut();
    float Value() const { return value; }

private:
    void OnFrame() override;
    void SetFill(float fill);
    void Swell(bool on);

    float value = 0;
};

} // namespace chirpo::BubbleShooter
