// The bubble game's HUD: what it shows after each change of the score, the target or the shots.
#include "bubble/board/hud.h"

#include "bubble/board/constants.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/widgets.h"

#include <fmt/format.h>

namespace chirpo::BubbleShooter {
namespace {

// Turns the game's shared counters into labels, fills and tweens. The HUD listens to two events: a
// built level resets stars and pills and then refreshes, and a change only refreshes, which may
// send one star flying. The level timer polls the shared data each frame and redraws when its
// number changes. The streak bar is driven by calls to setValue, while its draining runs frame by
// frame until it slides out.
std::string TwoDigits(int number, std::string_view before) {
    if (number >= 100) return std::string(before);
    return fmt::format("{:02}", std::max(number, 0));
}

} // namespace

std::string Hud::CounterText(int current, int target, const std::string& before) {
    // Text without a slash, such as a label not yet filled, counts as "00/00", so a target of 120
    // with 5 done then reads "05/00".
    const size_t slash = before.find('/');
    const std::string left = slash == std::string::npos ? "00" : before.substr(0, slash);
    const std::string right = slash == std::string::npos ? "00" : before.substr(slash + 1);
    return TwoDigits(std::min(current, target), left) + "/" + TwoDigits(target, right);
}

void Hud::OnStart() {
    game->LevelBuilt.Add(this, &Hud::OnLevel);
    game->Changed.Add(this, &Hud::Refresh);
    OnLevel();
}

void Hud::OnLevel() {
    const int type = CommonDataBubble::current_game_type;
    // Cleared before the Refresh below, which may light a star of the new level at once.
    lit = {};
    // A star still on its way belongs to the level before.
    for (const Ref<Node>& flyer : flyers)
        if (flyer) flyer->Destroy();
    flyers.clear();
    for (const Ref<Image>& star : Stars)
        if (star) star->Show("bubble/star_off");
    // Type 6 shows neither pill: it hides the shots here and the time on the next line.
    ShotsBlock->SetActive(type != 1 && type != 6);
    TimeBlock->SetActive(type == 1);
    const std::string picture = targetPicture ? targetPicture(type) : std::string();
    TargetBlock->SetActive(!picture.empty());
    if (!picture.empty()) TargetIcon->Show(picture);
    Level->SetNumber(CommonDataBubble::level_number);
    Refresh();
}

void Hud::Refresh() {
    Shots->SetNumber(CommonDataBubble::current_bull_number);
    // When the label's node carries a TimeShowControl, that component writes the number, and a
    // second writer here would fight its count-up.
    if (!Time->Self().Get<TimeShowControl>())
        Time->SetNumber(std::max(0, game->Target_quantity - game->Target_current_number));
    Target->Text = CounterText(game->Target_current_number, game->Target_quantity, Target->Text);
    const float score = CommonDataBubble::current_Fraction, most = CommonDataBubble::max_Fraction;
    Score->SetNumber(static_cast<long long>(score));
    ScoreFill->SetFill(most > 0 ? std::min(score / most, 1.0f) : 0);
    // One star a change at most, the highest first, as the win counts them.
    const std::array<float, 3> thresholds{most / 3, most * 2 / 3, most};
    // With a best score of 300, a jump to 250 sends star 1 now; star 0 follows at the next change.
    for (int star : {2, 1, 0})
        if (!lit[size_t(star)] && most > 0 && score >= thresholds[size_t(star)]) {
            // Marked before the flight, so a change while the star is still in the air does not
            // send it again.
            lit[size_t(star)] = true;
            FlyStar(star);
            break;
        }
}

void Hud::FlyStar(int star) {
    const Ref<Image> slot = Stars[size_t(star)];
    Node& layer = *slot->Self().Parent();
    Image& flyer = AddIcon(layer, "bubble/star", starFrom, starSize);
    Node& node = flyer.Self();
    node.Name = "starMove";
    node.SetScale(0.2f);
    flyers.push_back(node);
    game->Sound.Raise("mainscenegetstar");
    const Vec3 to = slot->Self().LocalPosition(), from = node.LocalPosition();
    // The path's middle point lies a fifth of the way across plus 120 to the right, and half the
    // way up. A flight from (0, 0) to (-200, 400) bends through (80, 200).
    const Vec3 bend = from + Vec3{(to.x - from.x) * 0.2f + 120, (to.y - from.y) * 0.5f, 0};
    // The scale at which the flyer matches its slot: a slot 45 wide and a star of 150 give 0.3.
    const float arrival = slot->Size.x / starSize;
    // The callbacks run after this method has returned, so the slot and the points are captured by
    // value. The slot lights only on arrival, and the flyer is destroyed last.
    Tween::Scale(node, 1, 1).With(Ease::InOutSine).Then([this, &node, slot, to, from, bend, arrival] {
        Tween::Path(node, {from, bend, to}, 1, {.local = true});
        Tween::Scale(node, arrival, 1).With(Ease::InOutSine).Then([this, &node, slot] {
            slot->Show("bubble/star");
            Tween::Punch(slot->Self(), Vec3(0.5f), 0.5f);
            game->Sound.Raise("moveToPoint");
            node.Destroy();
        });
    });
}

// The timer of timed levels.

int TimeShowControl::LitFor(int seconds, int target) {
    if (seconds <= 0) return 0;
    // Whole-number division leaves a rest that counts as the last eighth. For a target of 60, q is
    // 7: 15 seconds light 3, and 57 to 60 match no band and light all 8.
    const int q = target / 8;
    for (int k = 1; k <= 8; ++k)
        if ((k - 1) * q < seconds && seconds <= k * q) return k;
    return 8;
}

void TimeShowControl::OnStart() {
    // These home positions are indexed alongside image_list later on, so the list must be complete
    // before the start and must not grow afterwards.
    for (const Ref<Node>& light : image_list) setImagePosition.push_back(light->LocalPosition());
    Every("Wobble", kWobble, kWobble, [this] { Wobble(); });
}

void TimeShowControl::OnFrame() {
    const int target = CommonDataBubble::current_target_quliity;
    if (CommonDataBubble::time_model_show) {
        // The request is consumed here, so one raised flag restarts the count-up once.
        CommonDataBubble::time_model_show = false;
        current_num = 0;
        time = 0;
        time_start = true;
        for (size_t i = 0; i < image_list.size(); ++i) {
            // A light caught in mid-wobble would otherwise stay displaced or keep moving.
            Tween::KillAll(*image_list[i]);
            image_list[i]->SetLocalPosition(setImagePosition[i]);
        }
    }
    if (time_start) {
        time += Time::Delta();
        // A slow frame takes several steps: 0.1 seconds make three and carry 0.01 over. Reaching
        // the target ends the loop.
        while (time_start && time >= kCountStep) {
            time -= kCountStep;
            current_num += 1;
            if (current_num >= target) time_start = false;
        }
    } else {
        current_num = std::max(0, target - *CommonDataBubble::current_game_time);
    }
    // Both early returns keep the tweens from restarting every frame. The last values start at -1,
    // so the first frame always draws.
    if (current_num == last_num) return;
    last_num = current_num;
    if (text_num) text_num->SetNumber(current_num);
    current_ban_num = LitFor(current_num, target);
    if (current_ban_num == last_ban_num) return;
    last_ban_num = current_ban_num;
    for (int i = 0; i < int(image_list.size()); ++i) {
        Node& light = *image_list[size_t(i)];
        const bool on = i < current_ban_num;
        if (on) light.SetActive(true);
        Tween::Scale(light, on ? 1.f : 0.f, 0.4f).With(Ease::InOutSine);
    }
}

void TimeShowControl::Wobble() {
    constexpr Vec2 kOffsets[] = {{-1, 1}, {-1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {1, 0}, {1, 0}, {1, 1}};
    // The segments' small offsets, in the units of this screen.
    constexpr float kReach = 3;
    // The limit of 8 keeps the index inside kOffsets. The last light sets off after 1.4 seconds
    // and is home by about 2.2, well before the next round.
    for (size_t i = 0; i < image_list.size() && i < 8; ++i) {
        Node& light = *image_list[i];
        const Vec3 home = setImagePosition[i];
        const Vec3 out = home + Vec3{kOffsets[i] * kReach, 0};
        Tween::MoveLocal(light, out, 0.4f).Delay(0.2f * float(i)).With(Ease::OutQuad).Then([&light, home] {
            Tween::MoveLocal(light, home, 0.4f).Delay(0.02f).With(Ease::OutBack);
        });
    }
}

// The streak bar.

void RewardProgress::SetFill(float fill) {
    value = std::clamp(fill, 0.f, 1.f);
    if (pro) pro->SetFill(value);
}

void RewardProgress::Swell(bool on) {
    Node& node = Self();
    Tween::KillAll(node);
    node.SetScale(1);
    // Killing the tweens may have stopped the slide-in halfway, so a bar in view is put in its
    // place. One that is out must stay where it is.
    if (!moveOut) node.SetLocalPosition(inView);
    if (on) Tween::Scale(node, 1.12f, 0.4f).With(Ease::InOutSine).Loop();
}

void RewardProgress::setValue(int number) {
    if (CommonDataBubble::level_number <= 2) return;
    // Any new value stops a running drain; only a 0 on a visible bar starts it again.
    decrease = false;
    const bool timed = CommonDataBubble::current_game_type == 1;
    if (number == 0) {
        if (moveOut) return SetFill(0);
        return decreaseReaward();
    }
    if (number == 1) return SetFill(0.2f);
    if (moveOut && number >= 2) {
        // The tints are chosen once, at the first slide-in, and kept from then on.
        if (!setSpriteType) {
            setSpriteType = true;
            if (pro) pro->Tint = timed ? timedFore : otherFore;
            if (back) back->Tint = timed ? timedBack : otherBack;
            if (badge) badge->Tint = timed ? timedNumber : otherNumber;
        }
        SetFill(0.4f);
        if (streakNumber) streakNumber->Text = "x2";
        moveOut = false;
        Self().SetActive(true);
        // A slide-out may still be running, and it would pull against the slide-in.
        Tween::KillAll(Self());
        Self().SetLocalPosition(outOfView);
        Tween::MoveLocal(Self(), inView, 0.45f).With(Ease::OutBack);
        return;
    }
    if (moveOut) return;
    if (number >= 3 && number <= 5) {
        if (streakNumber) {
            Tween::KillAll(streakNumber->Self());
            streakNumber->Self().SetScale(1);
            streakNumber->Text = "x" + std::to_string(number);
        }
        SetFill(0.2f * float(number));
        if (number == 4) {
            Swell(true);
            if (smallParticle) smallParticle->SetActive(true);
        }
        if (number == 5 && bigParticle) bigParticle->SetActive(true);
        if (streakNumber) Tween::Punch(streakNumber->Self(), Vec3(0.5f), 0.5f);
        return;
    }
    // From 6 on the bar simply stays full, since SetFill clamps 1.2 to 1, and the number keeps its
    // last text.
    SetFill(float(number) / 5);
}

void RewardProgress::decreaseReaward() {
    if (smallParticle) smallParticle->SetActive(false);
    if (bigParticle) bigParticle->SetActive(false);
    Swell(false);
    decrease = true;
}

void RewardProgress::moveToOut() {
    moveOut = true;
    Tween::KillAll(Self());
    Self().SetScale(1);
    Tween::MoveLocal(Self(), outOfView, 0.4f).With(Ease::InBack);
}

void RewardProgress::OnFrame() {
    if (!decrease) return;
    // A full bar takes two seconds to empty; one at 0.6 takes 1.2.
    SetFill(value - 0.5f * Time::Delta());
    if (value > 0) return;
    decrease = false;
    if (!moveOut) moveToOut();
}

} // namespace chirpo::BubbleShooter
