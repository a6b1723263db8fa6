#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "kit/round.h"

namespace chirpo::Rope {

class BackgroundManager;
class LevelComplete;
class LevelManager;
class ParticleControlScript;
class VideoAdsManager;

/// Cutting, cube detection and failure happen only while the game is under way.
enum class GameState { MENU = 0, GAME = 1, LEVELCOMPLETE = 2, GAMEOVER = 3 };

/// The game's states and screens. The menu is the round's menu phase, the game its play phase, and both a finished
/// and a failed level bring up its result panel, which tells the two apart.
class GameController : public Component {
public:
    static inline GameState gameState = GameState::MENU;
    /// The game's own wallet, under "COINS".
    static inline int COINS = 0;
    static inline Ref<GameController> instance;

    Ref<Round> round;
    Ref<LevelManager> levelManager;
    Ref<BackgroundManager> backgroundManager;
    Ref<VideoAdsManager> videoAdsManager;
    Ref<LevelComplete> levelComplete;
    Ref<ParticleControlScript> particles;
    bool first = true;
    /// Seconds from the last cube's hit to the level-complete panel.
    float completeAfter = 2;
    Ref<Node> settingsParent;
    Ref<Label> gameLevelText, coinsText;
    /// Where the coins of a watched video fly to.
    Ref<Node> starImage;
    Ref<SoundSource> levelCompleteSound;
    /// For the look: confetti where the level was won, in the world.
    Signal<Vec3> ConfettiBurst;

    static bool Playing() { return gameState == GameState::GAME; }

    void SetMenu();
    void SetGame();
    void CheckForLevelComplete();
    void SetLevelComplete();
    void SetNextLevel();
    void SetGameover();
    void Retry();
    void Settings();
    void GOSmallGames();
    void PlayStarParticles();
    void UpdateCoins();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LevelCompleteRoutine();
};

/// The level sequence: the hand-made levels in order, then random ones, with the next level's index kept.
class LevelManager : public Component {
public:
    /// The next level to play, under "LEVEL".
    static inline int LEVEL = 0;
    /// The template last spawned, which a retry builds again.
    static inline int lastLevel = -1;

    Ref<GameController> gameController;
    std::vector<Template> levels;
    std::vector<std::string> names;
    Ref<Node> currentLevel;
    /// A new level has been built, for the scene to dress.
    Signal<Node&> Spawned;

    static void Load();
    static void Save();
    void SpawnLevel();
    void RetryLevel();

private:
    void Create(int index);
};

} // namespace chirpo::Rope
