#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/ui/label.h"
#include "kit/round.h"
#include "minigames/tileroll/floors.h"
#include "platform/ad_networks.h"

namespace chirpo::Tileroll {

class PlayerMove;

/// A floor tile, painted once.
class GroundPiece : public Component {
public:
    bool isColored = false;
    /// For the scene's look.
    Signal<Color> Painted;

    void changeColor(Color colour);
};

/// Keeps the pacing of the level-complete ads, from the first level until the child leaves the game.
class GameManager : public Component, public VideoAdsShowListener {
public:
    static inline Ref<GameManager> instance;
    int AdsNumber = 0;
    std::vector<Ref<GroundPiece>> allgrounds;

    static int getlevel();
    static void setLevel(int level);
    static int getRate();
    static void setRate(int rate);
    static int getPlayerTryGame();

    void findGrounds();
    void checkLevelComplete();
    void showPanel();
    void AdsCall();

private:
    void OnCreate() override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string&, const std::string&) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) override;
};

/// One level in the scene: it builds the floor, counts the starts for the rating prompt, and leads on or back.
class GameController : public Component, public VideoAdsShowListener {
public:
    static inline Ref<GameController> instance;
    /// Level starts in this run of the app.
    static inline PerRun<int> ratecount{0};

    Ref<Round> round;
    Ref<SoundSource> ad;
    SoundPtr celebrateAudio;
    /// The level-complete panel is the round's result panel.
    Ref<Node> levelComplete, ratepanel;
    Ref<Label> LevelText;
    Ref<PlayerMove> block;
    /// Builds the floor of a level under the scene, with its walls and block, and returns the block.
    std::function<PlayerMove&(const Floor& floor)> MakeLevel;
    std::vector<Floor> floors;
    /// The three bursts of a finished level.
    Signal<> Celebrated;

    /// The floor that a stored level number plays: the numbers run round the floors there are.
    static int ResourceNumber(int level, int count);

    void showPanel();
    void stopGame();
    void celebrate();
    void nextLevel();
    void retry();
    void retry2();
    void AdsCall();
    void OpenRate();
    void Rate();
    void HideRate();
    void GOSmallGames() { round->Press(Step::Leave); }

private:
    void OnCreate() override;
    void OnStart() override;
    void Reload();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string&, const std::string&) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) override;
};

/// The scene's backdrop, which takes one of its colours at random.
class Background : public Component {
public:
    std::vector<Color> materials;

private:
    void OnStart() override;
};

} // namespace chirpo::Tileroll
