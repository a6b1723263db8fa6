/*
 * Drives the balloon rise. Three sky items scroll down and are stacked on top again, and their
 * heights tell where the run is: each signals when a level begins or is passed, and MainController
 * counts levels, spawns obstacle groups and informs the controller of the mode being played.
 * Levels spawned, entered and passed are counted apart, because a group is placed above the screen
 * before its level is reached. What is visible follows from the shared game state and the saved
 * mode, both of which must be set before UpdateUI. Sky positions are kept in pixels and divided by
 * 100 for the scene.
 */
#include "minigames/balloon/main_controller.h"

#include "ads/mobile_ads_manager.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "kit/theme.h"
#include "minigames/balloon/frames.h"
#include "minigames/balloon/pieces.h"
#include "platform/prefs.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace chirpo::Floatwise {
namespace {

constexpr const char *kGameMode = "game_mode", *kChallengeLevel = "challenge_level", *kBestScored = "best_scored";
// Foot pictures 0 to 4 go with the five colours, and picture 5 is the start screen's.
constexpr int kColours = 5, kHomeBottom = 5;
/// The start screen's item is as tall as the screen.
constexpr float kHomeHeight = 1280, kOverlap = 10;
/// The revive offer needs the run to have reached this level.
constexpr int kReviveFromLevel = 2;

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

} // namespace

// "word 12" gives 12. A name that is not two words, or whose second word is no number, gives 0 and
// so sorts to the front.
int GroupNumber(const std::string& name) {
    std::istringstream words(name);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() != 2) return 0;
    return WholeNumber(parts[1]).value_or(0);
}

// Sorts by number, so "word 2" comes before "word 10". Challenge levels name a group by its number
// and take it at that place less one, which holds as long as the numbers run from 1 without gaps.
std::vector<GroupTemplate> SortedGroups(std::vector<GroupTemplate> templates) {
    std::stable_sort(templates.begin(), templates.end(), [](const GroupTemplate& a, const GroupTemplate& b) {
        return GroupNumber(a.name) < GroupNumber(b.name);
    });
    return templates;
}

// Reads an entry such as "3 12 7" as 3, 12, 7. Doubled spaces leave empty pieces, which
// WholeNumber refuses. The level is clamped, so one out of range reads the first or the last
// entry.
std::vector<int> LevelGroups(int level) {
    std::vector<int> groups;
    const std::string& entry = Const::Levels.at(std::clamp(level, 1, Const::kLastLevel) - 1);
    size_t from = 0;
    while (from <= entry.size()) {
        // Without a further space the search gives the largest value there is; cut to the entry's
        // length, it takes the last number and then ends the loop.
        const size_t space = std::min(entry.find(' ', from), entry.size());
        if (const auto number = WholeNumber(std::string_view(entry).substr(from, space - from)))
            groups.push_back(*number);
        from = space + 1;
    }
    return groups;
}

// The sky.

void BackItem::SetUp(int colour, int botIndex, bool showBottom, bool isHome, int level) {
    // Items are reused for later levels, and without this each would signal only once.
    newLevelFired = passLevelFired = false;
    colorIndex = colour;
    isHomeBack = isHome;
    isFirstBack = showBottom && !isHome;
    size = {720, isHome ? kHomeHeight : kHeight};
    backImage->Look.texture = backSprites.at(colour);
    backImage->Size = size / 100.f;
    // Raised by half its height in scene units, so that the item's position is its lower edge:
    // 1280 pixels give 6.4.
    backImage->Self().SetLocalPosition({0, size.y / 200, 0});
    bottomImage->SetActive(showBottom);
    if (showBottom) {
        const TexturePtr& foot = botSprites.at(botIndex);
        bottomSprite->Look.texture = foot;
        // Keeps the picture's proportions at a width of 7.2: one of 720 by 200 becomes 2 high.
        const float height = 7.2f * foot->Size().y / foot->Size().x;
        bottomSprite->Size = {7.2f, height};
        // Centred on the seam, which it hides, and over the sky below.
        bottomImage->SetLocalPosition({0, isHome ? height / 2 : 0, -0.3f});
    }
    levelText->SetActive(isFirstBack);
    if (showNumber) showNumber(level);
}

void BackItem::SetPosition(Vec2 at) {
    position = at;
    Self().SetLocalPosition({at.x / 100, at.y / 100, Self().LocalPosition().z});
}

// An item with a foot signals that a level begins, one without signals that a level is passed, and
// the start screen's item signals neither. The flags hold each signal to once per SetUp.
void BackItem::OnFrame() {
    if (!MainController::IsPlaying()) return;
    SetPosition(position - Vec2(0, kSpeed * Time::Delta()));
    if (isFirstBack && !newLevelFired && position.y < kNewLevelBelow) {
        newLevelFired = true;
        onNewLevel.Raise(this);
    }
    if (!isFirstBack && !isHomeBack && !passLevelFired && position.y < kPassBelow) {
        passLevelFired = true;
        onPassLevel.Raise(this);
    }
    // This stays last, because it moves this very item to the top and clears its flags.
    if (position.y < kRecycleBelow && MainController::instance) MainController::instance->MoveBackgroundToTop(this);
}

// Classic mode.

void ClassicController::InitClassic() {
    score = 0;
    scoreText->SetNumber(0);
}

// Level 0 is the stretch before the first foot and is shown as 1. The clock starts at level 1, so
// that stretch earns no points.
void ClassicController::UpdateLevel(int currentLevel) {
    currLevel = currentLevel;
    levelText->Text = std::to_string(std::max(currentLevel, 1));
    if (currentLevel == 1) ResetTimeScore();
}

void ClassicController::ResetTimeScore() { lastTimeScore = CUtils::GetCurrentTime(); }

void ClassicController::ShowLevelAndScore(bool isShow) {
    scoreObj->SetActive(isShow);
    levelObj->SetActive(isShow);
}

// UpdateUI calls this on every change of state, but a record is only saved when `isShow` is set.
// With a best of 40 and a score of 55, 55 is both saved and shown.
void ClassicController::ShowGameOver(bool isShow) {
    gameOverTitle->SetActive(isShow);
    gameOverScoreText->SetNumber(score);
    // A spoilt negative best reads as none.
    const int best = std::max(Prefs::GetInt(kBestScored), 0);
    if (isShow && score > best) Prefs::SetInt(kBestScored, score);
    bestScoreText->SetNumber(std::max(best, isShow ? score : 0));
}

void ClassicController::OnPhysicsStep() {
    if (!MainController::IsPlaying() || !MainController::IsClassicMode() || currLevel < 1) return;
    const double now = CUtils::GetCurrentTime();
    if (now - lastTimeScore < 1) return;
    scoreText->SetNumber(++score);
    // Counts on from now and not from the last full second, so a long stall earns a single point.
    lastTimeScore = now;
}

// Challenge mode.

void ChallengeController::LoadChallenge() {
    // Zero gives an empty bar whatever the list's length, so this may run before the new list is
    // read.
    SetPassDelta(0);
    level = std::clamp(Prefs::GetInt(kChallengeLevel, 1), 1, Const::kLastLevel);
    currLevelChallengeText->SetNumber(level);
    nextLevelChallengeText->SetNumber(level + 1);
    listObstacles = LevelGroups(level);
}

void ChallengeController::SetBar(float share) {
    progressMask->Size = {kBarWidth * Clamp01(share), kBarHeight};
    // The mask is placed by its centre, so it moves left by half the width it lacks and its left
    // edge stays put. At a share of 0.25 that is 0.375 of the full width.
    progressMask->Self().SetLocalPosition({(progressMask->Size.x - kBarWidth) / 2, 0, 0});
}

void ChallengeController::UpdateNewLevel(Ref<BackItem> lastBack, float delta) {
    curLastBack = lastBack;
    lastBackStartPosY = lastBack->position.y;
    passedDelta = delta;
}

// Fixes the bar at a distance and lets go of the followed item, so OnFrame leaves the bar alone
// until a level is entered. The minimum of 1 avoids a division by zero for an empty list.
void ChallengeController::SetPassDelta(float delta) {
    passedDelta = delta;
    curLastBack = {};
    const float span = std::max<float>(static_cast<float>(listObstacles.size()), 1) * kLevelSpan;
    SetBar(delta / span);
}

void ChallengeController::OnFrame() {
    if (!MainController::IsPlaying() || !curLastBack || listObstacles.empty()) return;
    const float span = static_cast<float>(listObstacles.size()) * kLevelSpan;
    // Adds what the followed item has sunk since the level began to the levels already behind. In
    // the third of four levels, half a span down, the bar shows (2 + 0.5) / 4 = 0.625.
    SetBar((passedDelta + lastBackStartPosY - curLastBack->position.y) / span);
}

void ChallengeController::ShowLevelComplete(bool isCompleted) {
    Sound::Play(isCompleted ? Sound::Complete : Sound::Failed);
    status->Show(isCompleted ? completedSprite : failedSprite);
    nextBtn->SetActive(isCompleted);
    replayBtn->SetActive(!isCompleted);
    if (isCompleted) {
        SetBar(1);
        // Saved as soon as the level is won, so leaving from the dialog keeps the progress. After
        // the last level the number stays where it is.
        Prefs::SetInt(kChallengeLevel, std::min(level + 1, Const::kLastLevel));
    }
    Finished.Raise(isCompleted);
}

// The order matters: LoadChallenge places the first group by the reset sky, and a reset afterwards
// would destroy it. The saved level decides what loads, which is why replaying can share this
// code.
void ChallengeController::NextClick() {
    MainController::instance->ResetGame();
    MainController::instance->LoadChallenge();
}

void ChallengeController::ReplayClick() { NextClick(); }

// The run.

bool MainController::IsClassicMode() { return Prefs::GetInt(kGameMode) == Utils::CLASSIC_MODE; }

// Remembers one state back, which is how HomeBtnClick returns from the guide or the shop.
void MainController::SetState(GameState state) {
    lastState = gameState;
    gameState = state;
}

void MainController::OnCreate() {
    // The state outlives the scene: a child who left mid-run must not come back to a sky that scrolls.
    gameState = lastState = START;
    BaseController::OnCreate();
    instance = this;
    round->TakesBackKey = [this] { return OnBackKey(); };
}

void MainController::OnStart() {
    BaseController::OnStart();
    for (int i = 0; i < 3; ++i) {
        const Template make = [this](Node& parent) -> Node& { return backPrefab(parent).Self(); };
        BackItem& back = Spawn(make, backRegion.Get()).Need<BackItem>();
        back.onNewLevel.Add(this, &MainController::OnNewLevel);
        back.onPassLevel.Add(this, &MainController::OnPassLevel);
        backs.push_back(&back);
    }
    // Challenge groups are picked by place in this list, so it must be sorted before the first
    // spawn.
    obstaclePrefabs = SortedGroups(std::move(obstaclePrefabs));
    ResetBackground(1);
    UpdateUI();
}

// Stacks the start screen, then both halves of the first level in one colour. A `backCount` of 0
// means that the next item moved up opens a new level.
void MainController::ResetBackground(int startLevel) {
    backs[0]->SetPosition({0, 0});
    backs[0]->SetUp(0, kHomeBottom, true, true, 0);
    colorIndex = Random.Int(1, kColours);
    backs[1]->SetPosition({0, kHomeHeight});
    backs[1]->SetUp(colorIndex, colorIndex, true, false, startLevel);
    backs[2]->SetPosition({0, kHomeHeight + BackItem::kHeight});
    backs[2]->SetUp(colorIndex, colorIndex, false, false, startLevel);
    lastBack = backs[2];
    backCount = 0;
}

// A place outside the list spawns nothing and leaves the remembered group as it was.
void MainController::SpawnGroup(int index, float y) {
    if (index < 0 || index >= std::ssize(obstaclePrefabs)) return;
    lastObstacleIndex = index;
    Spawn(obstaclePrefabs[index].make, spawnRegion.Get(), Vec3(0, y, 0));
}

void MainController::SpawnRandom(float y) {
    if (!obstaclePrefabs.empty()) SpawnGroup(Random.Int(0, static_cast<int>(obstaclePrefabs.size())), y);
}

void MainController::LoadAndStartClassic() {
    Sound::PlayButton();
    currentLevel = 0;
    classicController->InitClassic();
    classicController->UpdateLevel(0);
    SpawnRandom(backs[1]->position.y / 100);
    // The mode must be saved before StartGame, whose UpdateUI reads it back.
    Prefs::SetInt(kGameMode, Utils::CLASSIC_MODE);
    RunStarted.Raise();
    StartGame();
}

void MainController::LoadChallenge() {
    Sound::PlayButton();
    currentLevel = 0;
    challengeController->LoadChallenge();
    const std::vector<int>& groups = challengeController->listObstacles;
    // The level list counts groups from 1, the templates from 0.
    if (!groups.empty()) SpawnGroup(groups.front() - 1, backs[1]->position.y / 100);
    Prefs::SetInt(kGameMode, Utils::CHALLENGE_MODE);
    // The run is only prepared here; StartGame sets it going.
    SetState(LOADED);
    RunStarted.Raise();
    UpdateUI();
}

void MainController::StartGame() {
    SetState(PLAYING);
    UpdateUI();
}

void MainController::ShowGuide() {
    Sound::PlayButton();
    SetState(GUIDE);
    UpdateUI();
}

void MainController::ShowShop() {
    Sound::PlayButton();
    SetState(SHOP);
    UpdateUI();
}

void MainController::HomeBtnClick(bool reset) {
    Sound::PlayButton();
    if (reset) {
        ResetGame();
        Prefs::SetInt(kGameMode, Utils::CLASSIC_MODE);
        SetState(START);
    } else {
        SetState(lastState);
    }
    UpdateUI();
}

void MainController::SlowObstacle() {
    for (Node* child : spawnRegion->Children()) {
        if (child->Tag != kObstacleTag) continue;
        if (Body2D* body = child->Get<Body2D>()) {
            body->Drag *= 10;
            body->SpinDrag *= 10;
        }
    }
}

void MainController::CollideWithObstacle() {
    SlowObstacle();
    if (flash) flash();
}

void MainController::CheckAndShowContinue() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsInterstitialReady() && currentLevel >= kReviveFromLevel && continueFrame) {
        // RewardSuccess revives only a paused run, so this state must be set before the offer is
        // shown.
        SetState(PAUSED);
        UpdateUI();
        continueFrame->ShowContinueFrame();
        return;
    }
    GameOver(true);
}

void MainController::GameOver(bool delay) {
    SetState(GAME_OVER);
    // Removes an end still pending, so that EndRun does not run twice for one run.
    CancelTimer("GameOver");
    if (delay) After("GameOver", kGameOverDelay, &MainController::EndRun);
    else EndRun();
}

void MainController::EndRun() {
    // The state may have changed during the delay, and then there is no run left to end.
    if (gameState != GAME_OVER) return;
    CUtils::ShowInterstitialAd(*this);
    if (IsClassicMode()) {
        Sound::Play(Sound::Failed);
        // The scene is reset at once but the score is not, so UpdateUI can still show it with the
        // game over title.
        ResetGame();
    } else {
        challengeController->ShowLevelComplete(false);
    }
    UpdateUI();
}

void MainController::ClearObstacles() {
    for (Node* child : spawnRegion->Children()) child->DestroyNow();
}

// Starts the lost level again from the start screen's sky, with the group that level had. The bar
// or clock is set first, while `currentLevel` still holds the level that was lost.
void MainController::ContinueLastGame() {
    ClearObstacles();
    protection->ToRest();
    ResetBackground(currentLevel);
    player->Reset();
    protection->RemoveVelocity();
    if (IsClassicMode()) classicController->ResetTimeScore();
    else challengeController->SetPassDelta(static_cast<float>(currentLevel - 1) * ChallengeController::kLevelSpan);
    SpawnGroup(savedObstacleIndex, backs[1]->position.y / 100);
    const int former = currentLevel;
    // The counters step back because the level's foot will come down and count it again. After a
    // pop in level 4, entered and passed become 3, and OnNewLevel makes it 4. `spawnLevel` is 4 at
    // once, since its group has just been placed.
    passedLevel = currentLevel = former - 1;
    spawnLevel = former;
    Revived.Raise();
    StartGame();
}

void MainController::ResetGame() {
    CancelTimer("GameOver");
    ClearObstacles();
    protection->ToRest();
    ResetBackground(1);
    player->Reset();
    protection->RemoveVelocity();
    // The first level's group is placed by whoever starts the next run, so spawning goes on from
    // 1.
    spawnLevel = 1;
    passedLevel = 0;
}

void MainController::MoveBackgroundToTop(Ref<BackItem> back) {
    // Set a little lower than a full height, so that the items overlap instead of just touching.
    back->SetPosition({0, lastBack->position.y + BackItem::kHeight - kOverlap});
    lastBack = back;
    back->Self().SetSiblingIndex(1 << 20);
    const int previous = colorIndex;
    // Each level is two items tall. The first brings a new colour and a group; the second repeats
    // the colour and spawns nothing.
    if (backCount == 0) {
        ++spawnLevel;
        const float y = back->position.y / 100;
        if (IsClassicMode()) {
            colorIndex = (colorIndex + 1) % kColours;
            SpawnRandom(y);
        } else if (spawnLevel <= std::ssize(challengeController->listObstacles)) {
            colorIndex = (colorIndex + 1) % kColours;
            SpawnGroup(challengeController->listObstacles[spawnLevel - 1] - 1, y);
        }
    }
    backCount = 1 - backCount;
    // The foot takes the colour of the sky below it, and appears only where the colour changes.
    back->SetUp(colorIndex, previous, colorIndex != previous, false, spawnLevel);
}

void MainController::OnNewLevel(Ref<BackItem>) {
    ++currentLevel;
    if (IsClassicMode()) classicController->UpdateLevel(currentLevel);
    else
        challengeController->UpdateNewLevel(lastBack,
                                            static_cast<float>(currentLevel - 1) * ChallengeController::kLevelSpan);
    // Kept for a revival, since `lastObstacleIndex` moves on as soon as the next group is spawned
    // ahead.
    savedObstacleIndex = lastObstacleIndex;
    LevelEntered.Raise(currentLevel);
}

void MainController::OnPassLevel(Ref<BackItem>) {
    ++passedLevel;
    if (IsClassicMode() || passedLevel != std::ssize(challengeController->listObstacles)) return;
    // A run that has already ended or waits on the revive offer is not turned into a win.
    if (gameState != PLAYING) return;
    SetState(COMPLETED);
    challengeController->ShowLevelComplete(true);
    UpdateUI();
}

// Works everything out anew from the state and the mode, so it may be called at any time. In
// classic mode a finished run shows the start frame again, with the result in place of the game's
// title.
void MainController::UpdateUI() {
    const GameState state = gameState;
    const bool classic = IsClassicMode();
    startFrame->SetActive(state == START || (state == GAME_OVER && classic));
    protection->Self().SetActive(state == LOADED || state == PLAYING);
    player->Self().SetActive(state != GUIDE && state != SHOP);
    guideFrame->SetActive(state == GUIDE);
    shopFrame->SetActive(state == SHOP);
    gameTitle->SetActive(state == START);
    classicController->ShowGameOver(classic && state == GAME_OVER);
    classicController->ShowLevelAndScore(classic && (state == PLAYING || state == GAME_OVER));
    challengeController->ShowHomeBtn(!classic && state != PLAYING && state != GUIDE && state != SHOP);
    challengeController->ShowProgressLevel(!classic && (state == LOADED || state == PLAYING || state == GAME_OVER));
    challengeController->ShowGuide(!classic && state == LOADED);
    challengeController->ShowDialog(!classic && (state == GAME_OVER || state == COMPLETED));
}

// Leaves on a second press within `kBackAgain` milliseconds; a later one only shows the hint
// again. The key counts as handled either way.
bool MainController::OnBackKey() {
    const double now = CUtils::GetCurrentTimeInMills();
    if (now - lastTime < kBackAgain) {
        GOSmallGames();
        return true;
    }
    Toast::ShowMessage("Press back again to quit", 2, Icons::kBack);
    lastTime = now;
    return true;
}

void MainController::GOSmallGames() {
    if (GameMaster::instance) GameMaster::instance->Self().DestroyNow();
    round->Leave();
}

} // namespace chirpo::Floatwise
