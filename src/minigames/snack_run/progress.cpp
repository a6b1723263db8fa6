/*
 * Fills the lists and panels of achievements and challenges from the loaded configuration and the
 * progress that Tools reports. The menus build their rows once through `makeRow` and afterwards
 * refresh them by position, so row i stands for entry i. A challenge is chosen by
 * ChallengesButton::Down(), started by StartChallenge() and, once completed, paid by Reward(). The
 * parts of a row or panel are found by name, and ShowPicture() and ShowText() pass over a part
 * that is not there.
 */
#include "minigames/snack_run/progress.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/wallet.h"
#include "platform/prefs.h"

#include <fmt/core.h>

namespace chirpo::Snackrun {
namespace {

const Data& Config() { return Initialization::data; }

/// A part of a panel, on its card or on the panel itself.
Node* PartOf(Node& parent, std::string_view path) {
    // A window keeps its parts on its card, a row or the toast on itself: "Badge" is tried first
    // and then "Card/Badge".
    Node* found = parent.FindChild(path);
    return found ? found : parent.FindChild("Card/" + std::string(path));
}

void ShowPicture(Node& parent, std::string_view path, const std::string& picture) {
    if (Node* node = PartOf(parent, path))
        if (Image* image = node->Get<Image>()) image->Show(picture);
}

void ShowText(Node& parent, std::string_view path, const std::string& text) {
    if (Node* node = PartOf(parent, path))
        if (Label* label = node->Get<Label>()) label->Text = text;
}

// The name is part of the saved key, as in "Not Today!Reward": renaming a challenge forgets that
// it was paid.
std::string RewardKey(const Challenge& challenge) { return challenge.name + "Reward"; }

} // namespace

void LoadBadge(Node& badge, int index) {
    const Achievement& entry = Config().achievements.at(index);
    const std::vector<std::string>& stars = Config().sprites.achievementStars;
    // 1 to 3 stars pick pictures 0 to 2; 0 counts as 1 and 7 as 3. With fewer pictures in the list
    // the image stays as it was.
    const int star = std::clamp(entry.stars, 1, 3) - 1;
    if (Image* image = badge.Get<Image>(); image && star < static_cast<int>(stars.size())) image->Show(stars[star]);
    // The first child holds the achievement's own picture; progress equal to `scoreToReach`
    // already shows it as completed.
    if (badge.ChildCount() == 0) return;
    if (Image* picture = badge.ChildAt(0).Get<Image>())
        picture->Show(Tools::Progress(entry.name) < entry.scoreToReach ? entry.active : entry.completed);
}

// Achievements.

// The scroll lists size themselves to their rows, so the lists need no height of their own.
void AchievementsMenu::OnStart() { LoadAchievementsMenu(); }

void AchievementsMenu::LoadAchievementsMenu() {
    if (!Config().active.achievements || !list || !makeRow) return;
    // The rows are made on the first call that gets past the checks above. Later calls, such as a
    // press of the menu's button, refresh badges and bars.
    if (!stopInstantiate) {
        stopInstantiate = true;
        for (int i = 0; i < static_cast<int>(Config().achievements.size()); ++i)
            makeRow(*list, i).Name = Config().achievements[i].name;
    }
    for (int i = 0; i < list->ChildCount() && i < static_cast<int>(Config().achievements.size()); ++i) {
        Node& row = list->ChildAt(i);
        if (Node* badge = row.FindChild("Badge")) LoadBadge(*badge, i);
        const Achievement& entry = Config().achievements[i];
        // 5 of 20 fills 0.25. The floor of 1 avoids a division by zero for an entry with no score
        // to reach.
        if (Node* bar = row.FindChild("Progress/Fill"))
            if (Image* fill = bar->Get<Image>())
                fill->SetFill(static_cast<float>(Tools::Progress(entry.name)) /
                              static_cast<float>(std::max(entry.scoreToReach, 1)));
    }
}

void AchievementButton::LoadAchievementPanel() {
    if (!window || position >= static_cast<int>(Config().achievements.size())) return;
    const Achievement& entry = Config().achievements[position];
    if (Node* badge = PartOf(*window, "Badge")) LoadBadge(*badge, position);
    // Progress past the goal is capped for display: 25 of 20 reads "20/20".
    ShowText(*window, "Score",
             fmt::format("{}/{}", std::min(Tools::Progress(entry.name), entry.scoreToReach), entry.scoreToReach));
    ShowText(*window, "Description", entry.description);
    ShowText(*window, "Name", entry.name);
    MenuState::Open(window.Get());
}

void AchievementUnlocked::OnCreate() { achievementPanel = &Self(); }

void AchievementUnlocked::ShowAchievementUnlocked(int index) {
    if (!achievementPanel) return;
    const Achievement& entry = Config().achievements.at(index);
    Node& panel = *achievementPanel;
    if (Node* badge = PartOf(panel, "Badge")) LoadBadge(*badge, index);
    // LoadBadge() picks this picture by the stored progress; here the completed one is shown in
    // any case.
    ShowPicture(panel, "Badge/Image", entry.completed);
    ShowText(panel, "Description", entry.name);
    GameSounds::Play(Config().sounds.reward);
    panel.SetActive(true);
    if (Motions* show = panel.Get<Motions>()) show->Play("ShowAchievementUnlocked");
}

// Challenges.

void ChallengesMenu::OnStart() { LoadData(); }

void ChallengesMenu::LoadData() {
    if (!Config().active.challenges || !list || !makeRow) return;
    const auto& challenges = Config().challenges;
    // An empty list tells that the rows are still to be built; a filled one is refreshed below.
    if (list->ChildCount() == 0)
        for (int i = 0; i < static_cast<int>(challenges.size()); ++i) makeRow(*list, i).Name = challenges[i].name;
    for (int i = 0; i < list->ChildCount() && i < static_cast<int>(challenges.size()); ++i)
        LoadInformation(i, list->ChildAt(i));
}

void ChallengesMenu::LoadInformation(int index, Node& row) {
    const Challenge& entry = Config().challenges.at(index);
    const Sprites& sprites = Config().sprites;
    ShowPicture(row, "Image", entry.image);
    ShowText(row, "Name", entry.name);
    // Starts from the open state with the button off, so a refreshed row keeps nothing of its old
    // state. A completed challenge then shows the reward picture and a usable button until it is
    // paid; a paid one, or one without a reward, shows as complete.
    ShowPicture(row, "State", sprites.challengeActive);
    Button* reward = row.FindChild("State") ? row.Child("State").Get<Button>() : nullptr;
    if (reward) reward->Usable = false;
    if (!Tools::IsCompleted(entry)) return;
    const bool unpaid = entry.giveReward && Prefs::GetInt(RewardKey(entry)) != 1;
    ShowPicture(row, "State", unpaid ? sprites.challengeReward : sprites.challengeComplete);
    if (reward) reward->Usable = unpaid;
}

void ChallengesMenu::StartChallenge() {
    // Without a chosen challenge nothing changes. Mode and score are set before the two texts are
    // redrawn.
    if (!Tools::ChosenChallenge()) return;
    Tools::challengeMode = true;
    Tools::challengeScore = 0;
    Highscore::UpdateText();
    Score::UpdateText();
}

void ChallengesMenu::Reward(int index) {
    if (index < 0 || index >= static_cast<int>(Config().challenges.size())) return;
    const Challenge& entry = Config().challenges[index];
    if (!entry.giveReward || !Tools::IsCompleted(entry) || Prefs::GetInt(RewardKey(entry)) == 1) return;
    // Marked as paid before the reward is shown, so a second press returns above.
    Prefs::SetInt(RewardKey(entry), 1);
    Rewards::ShowReward(entry.reward);
    if (list && index < list->ChildCount()) LoadInformation(index, list->ChildAt(index));
}

void ChallengesButton::Down() { Tools::challengeNumber = position; }

void ChallengesButton::LoadChallengePanel() {
    if (!window) return;
    const Challenge& entry = Config().challenges.at(position);
    const Sprites& sprites = Config().sprites;
    ShowPicture(*window, "State", Tools::IsCompleted(entry) ? sprites.challengeComplete : sprites.challengeActive);
    ShowPicture(*window, "Image", entry.image);
    ShowText(*window, "Name", entry.name);
    ShowText(*window, "Description", entry.description);
    MenuState::Open(window.Get());
}

void ChallengesCompleted::OnCreate() {
    panel = &Self();
    if (Self().ChildCount() > 1) window = &Self().ChildAt(1);
}

void ChallengesCompleted::ShowChallengePanel(int index) {
    // Without a panel or a valid index the run goes straight on to its end; otherwise the panel's
    // own button calls Game::End().
    if (!panel || index < 0 || index >= static_cast<int>(Config().challenges.size())) return Game::End();
    const Challenge& entry = Config().challenges[index];
    ShowText(*panel, "Background/Name", entry.name);
    ShowText(*panel, "Background/Description", entry.description);
    ShowPicture(*panel, "Image Background/Image", entry.image);
    MenuState::Open(panel.Get());
}

} // namespace chirpo::Snackrun
