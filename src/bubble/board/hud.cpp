// The bubble game's HUD: what it shows after each change of the score, the target or the shots.
#include "bubble/board/hud.h"

#include "bubble/board/constants.h"
#include "engine/time/tween.h"

#include <fmt/format.h>

namespace chirpo::BubbleShooter {
namespace {

std::string TwoDigits(int number, std::string_view before) {
    if (number >= 100) return std::string(before);
    return fmt::format("{:02}", std::max(number, 0));
}

} // namespace

std::string Hud::CounterText(int current, int target, const std::string& before) {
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
    lit = {};
    for (const Ref<Image>& star : Stars)
        if (star) star->Show("bubble/star_off");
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
    Time->SetNumber(std::max(0, game->Target_quantity - game->Target_current_number));
    Target->Text = CounterText(game->Target_current_number, game->Target_quantity, Target->Text);
    const float score = CommonDataBubble::current_Fraction, most = CommonDataBubble::max_Fraction;
    Score->SetNumber(static_cast<long long>(score));
    ScoreFill->SetFill(most > 0 ? std::min(score / most, 1.0f) : 0);
    // One star a change at most, the highest first, as the win counts them.
    const std::array<float, 3> thresholds{most / 3, most * 2 / 3, most};
    for (int star : {2, 1, 0})
        if (!lit[size_t(star)] && most > 0 && score >= thresholds[size_t(star)]) {
            lit[size_t(star)] = true;
            Stars[size_t(star)]->Show("bubble/star");
            Tween::Punch(Stars[size_t(star)]->Self(), Vec3(0.5f), 0.5f);
            game->Sound.Raise("getballeffect");
            break;
        }
}

} // namespace chirpo::BubbleShooter
