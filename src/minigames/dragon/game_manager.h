#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "kit/round.h"

/// The dragon feeding game: steer a hungry dragon under falling fruit, and away from bombs, until the clock runs out.
namespace chirpo::Feeding {

class DragonControl;

constexpr const char* kHighScoreKey = "highScore";

/// The colour in which a fruit's points are shown, by its sprite's name.
Color FruitColor(std::string_view sprite);

/// Sets the whole app's volume from the stored sound switch.
class AudioManager : public Component {
public:
    static bool canPlay();

private:
    void OnStart() override;
};

/// Keeps the score and the clock; its round moves between the panels. A scene holds one round; the next needs
/// `Again`, which loads the scene anew.
class GameManager : public Component {
public:
    Ref<Round> round;
    Ref<DragonControl> dragon;
    Ref<SoundSource> musicPlayer, AudioSet;
    Ref<Node> Panel_Menu, Panel_Help, Panel_HighScore, Panel_Pause, Panel_Lose, canvas;
    Ref<Label> scoreText, comboText, timeText, HighScoreText;
    /// The first two are labels for the canvas; the others stand in the world.
    Template ClockBonusEffect, ScoreEffect, NewBestEffect, TimesUpEffect;
    SoundPtr sndTimeTick, sndTimeAlarm, musicDragonFall, ButtonClick;

    int score = 0, highScore = 0, combo = 1;
    bool highScoreBeat = false;
    /// Seconds left.
    int time = 45;
    std::string formerFruit;
    bool GameIsOver = false;
    /// Just before the lose panel shows.
    Signal<> RoundEnded;

    void StartGame() { round->Press(Step::Play); }
    void ShowHelpPanel();
    void HideHelpPanel() { Close(*Panel_Help); }
    void ShowHighScorePanel();
    void HideHighScorePanel() { Close(*Panel_HighScore); }
    /// The round shows a ready interstitial first (`PauseAdsCall`), then pauses (`PauseCall`): time stands still
    /// under the pause panel.
    void ShowPause() { round->Press(Step::Pause); }
    void HidePause() { round->Press(Step::Resume); }
    void PauseBack() { round->Press(Step::Menu); }
    void LoseBack() { round->Press(Step::Menu); }
    void Again() { round->Press(Step::Reload); }
    void Exit() { round->Press(Step::Leave); }

    // For the dragon.
    void ScoreUp(Node& fruit);
    void TimeAddUp(Node& clock);
    void DragonFallMusic();
    void GameOver();

    /// Both play on the object's own source, and only while the sound switch is on.
    static void SoundPlay(Node& object);
    static void SoundPlay(Node& object, SoundPtr clip);

private:
    void OnCreate() override;
    void OnStart() override;

    void Close(Node& panel);
    void RestartClock();
    void Tick();
    void ShowTime();
    Node& SpawnOverDragon(const Template& effect);
};

/// Shows the stored best score on the menu.
class MainManager : public Component {
public:
    bool debugModeEnable = false;
    Ref<Label> debugConsoleText, highScoreText;

private:
    void OnStart() override;
};

/// The back key goes straight to the hub, with no ad.
class Back : public Component {
    void OnFrame() override;
};

} // namespace chirpo::Feeding
