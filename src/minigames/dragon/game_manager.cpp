/*
 * Keeps score, combo, best score and clock for the dragon game, and plays its sounds. The dragon
 * calls in when it eats or is hit, while a one-second timer, started with the round, counts down
 * and ends the dragon's flight at zero. Either way the dragon's `GameOver` comes first and calls
 * the manager's after a delay, which then closes the round. The best score and the sound switch
 * live in the stored preferences.
 */
#include "minigames/dragon/game_manager.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "minigames/common/game_ads.h"
#include "minigames/dragon/dragon_control.h"
#include "minigames/dragon/items.h"
#include "platform/prefs.h"

namespace chirpo::Feeding {
namespace {

constexpr const char* kSoundKey = "Sound";
constexpr int kClockBonus = 3, kTicksFrom = 10, kYellowFrom = 9, kRedFrom = 2;
constexpr Vec3 kNewBestAt{0.13f, -4.4f, 0}, kTimesUpAt{0.05703874f, 2.372236f, 0};

int StoredHighScore() { return std::max(Prefs::GetInt(kHighScoreKey), 0); }

} // namespace

Color FruitColor(std::string_view sprite) {
    static const std::pair<std::vector<std::string_view>, Color> kColors[] = {
        {{"F01", "F03", "F07"}, 0xFF7B07},
        {{"F02", "F06", "F15"}, 0xFFED00},
        {{"F04", "F05", "F08", "F10", "F12"}, 0xD00002},
        {{"F09"}, 0x8A0092},
        {std::vector<std::string_view>{"F11", "F14"}, 0xAC5900},
        {std::vector<std::string_view>{"F13", "F16"}, 0x0DAE00},
    };
    for (const auto& [sprites, color] : kColors)
        if (std::ranges::count(sprites, sprite)) return color;
    return 0xFFFF00;
}

bool AudioManager::canPlay() { return Prefs::GetInt(kSoundKey) == 1; }

void AudioManager::OnStart() {
    // A first run must store 1, because `canPlay` takes only 1 as on.
    if (!Prefs::Has(kSoundKey)) Prefs::SetInt(kSoundKey, 1);
    Mixer::SetMasterVolume(canPlay() ? 1 : 0);
}

void GameManager::OnCreate() { round->Started.Add(this, &GameManager::RestartClock); }

void GameManager::OnStart() {
    if (!Prefs::Has(kHighScoreKey)) Prefs::SetInt(kHighScoreKey, 0);
    highScore = StoredHighScore();
    // With no earlier best to beat, the flag starts as already used, so a first game shows no
    // new-best banner.
    highScoreBeat = highScore == 0;
    timeText->SetNumber(time);
}

void GameManager::ShowHelpPanel() { round->Open(*Panel_Help, Panel_Menu); }

void GameManager::ShowHighScorePanel() {
    HighScoreText->SetNumber(StoredHighScore());
    round->Open(*Panel_HighScore, Panel_Menu);
}

void GameManager::Close(Node& panel) {
    AudioSet->PlayOneShot(ButtonClick);
    round->Close(panel);
}

void GameManager::ScoreUp(Node& fruit) {
    const std::string& sprite = fruit.Need<Fruit>().SpriteName();
    // Each repeat of the same sprite is worth one point more. F01, F01, F01, F02 scores 1 + 2 + 3
    // + 1 = 7.
    combo = sprite == formerFruit ? combo + 1 : 1;
    formerFruit = sprite;
    comboText->Text = "X" + std::to_string(combo);
    comboText->Tint = FruitColor(sprite);
    score += combo;
    ShowCount(*scoreText, score);

    Label& points = SpawnOverDragon(ScoreEffect).Need<Label>();
    points.Text = "+" + std::to_string(combo);
    points.Tint = FruitColor(sprite);

    if (score <= highScore) return;
    highScore = score;
    // Stored at each new best, not at the end of the round, so leaving midway keeps it.
    Prefs::SetInt(kHighScoreKey, highScore);
    // `exchange` returns the old flag, so the banner appears at the first passing only, though the
    // score goes on rising.
    if (!std::exchange(highScoreBeat, true)) SoundPlay(Spawn(NewBestEffect, nullptr, kNewBestAt));
}

void GameManager::TimeAddUp(Node&) {
    time += kClockBonus;
    SoundPlay(SpawnOverDragon(ClockBonusEffect));
    ShowTime();
    // Starts the tick interval afresh, so the new time is not cut at once by a tick that was
    // nearly due.
    RestartClock();
}

Node& GameManager::SpawnOverDragon(const Template& effect) {
    // The effect is a label on the canvas, so the dragon's world position is turned into a screen
    // position and its depth dropped.
    return Spawn(effect, canvas, Vec3(Vec2(Camera::Main()->ToScreen(dragon->Self().Position())), 0));
}

void GameManager::RestartClock() {
    // Both the round's start and each clock bonus come through here; the old timer is cancelled so
    // that two never count together.
    CancelTimer("Tick");
    Every("Tick", 1, 1, &GameManager::Tick);
}

void GameManager::Tick() {
    // The dragon's node is gone after a fall, so it is tested first. `canPlay` holds the clock
    // during take-off and keeps a falling dragon from being ended twice.
    if (dragon && dragon->canPlay && time > 0) {
        // Compares the value before the decrement: 11 to 10 is silent, 10 to 9 ticks, and 1 to 0
        // both ticks and sounds the alarm.
        if (time-- <= kTicksFrom) SoundPlay(Self(), sndTimeTick);
        if (time == 0) {
            SoundPlay(Self(), sndTimeAlarm);
            dragon->GameOver();
            Spawn(TimesUpEffect, nullptr, kTimesUpAt);
        }
    }
    ShowTime();
}

void GameManager::ShowTime() {
    timeText->SetNumber(time);
    // 10 and above is white, 9 to 3 yellow, 2 to 0 red.
    timeText->Tint = time > kYellowFrom ? 0xFFFFFF : time > kRedFrom ? 0xFFFF00 : 0xFF3000;
}

void GameManager::DragonFallMusic() {
    musicPlayer->Loop = false;
    SoundPlay(musicPlayer->Self(), musicDragonFall);
}

void GameManager::GameOver() {
    // Ends the spawners' loops, which check this flag before each new wait.
    GameIsOver = true;
    RoundEnded.Raise();
    round->End(false);
}

void GameManager::SoundPlay(Node& object) {
    if (AudioManager::canPlay()) object.Need<SoundSource>().Play();
}

void GameManager::SoundPlay(Node& object, SoundPtr clip) {
    if (AudioManager::canPlay()) object.Need<SoundSource>().Play(std::move(clip));
}

void MainManager::OnStart() {
    highScoreText->Text += std::to_string(StoredHighScore());
    debugConsoleText->Text = debugModeEnable ? "console: debug mode -" : "";
    if (!debugModeEnable) debugConsoleText->Self().Destroy();
}

void Back::OnFrame() {
    if (Input::KeyPressed(Key::Back)) Scenes::Load(kSmallGamesScene);
}

} // namespace chirpo::Feeding
