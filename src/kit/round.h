#pragma once

#include "kit/panels.h"

#include <array>

/// The shell of one game or lesson: the phase it is in, the kit's panels that it shows, what the back key does, how
/// the child leaves and when the round's coins are paid. The game keeps only its rules. It moves the round on with
/// `Play`, `End` and `Earn`, and hears of each step through the signals:
///
///     Round& round = AddRound(scene, {.first = RoundPhase::Menu,
///                                     .pause = RoundDef::PausePanel{.name = "PausePanel", ...},
///                                     .result = RoundDef::ResultPanel{.name = "Result", ...}},
///                             GameServices());
///     round.MenuPanel = menu;                        // shown in the menu phase, made by the game's scene
///     round.Started.Add(&game, &Game::BeginRound);
///     // and in the rules, when the last card is turned:  round->Earn(5); round->End(true);
///
/// Buttons are named as the game's Parts name them; a step bound to one plays the round's click first. The round
/// lives as long as its scene; leaving always puts the time scale back to 1.
namespace chirpo {

enum class RoundPhase { Menu, Play, Pause, Result };

/// What a button or the back key asks of the round.
enum class Step {
    Nothing,
    /// A fresh round, from the menu, a pause or the result.
    Play,
    Pause,
    Resume,
    /// Back to the menu; without one, leaves.
    Menu,
    /// Asks first while a round is under way and the round has a confirm panel, else leaves.
    Confirm,
    Leave,
    /// A fresh round in the scene loaded anew, once the coins not yet paid are.
    Reload,
};

/// A button of one of the round's panels: its node's name and its step.
struct StepButton {
    std::string name;
    Step step = Step::Nothing;
    /// Instead of the step, after the click.
    Callback action = {};
};

/// When the round's coins go into the wallet.
enum class Payday { AtEnd, OnLeaving, DuringPlay };

/// What the round needs of the app, which the kit does not know: the wallet and the ads. Each may be left empty.
struct RoundServices {
    /// Loads a scene by way of an ad; empty loads it at once.
    std::function<void(const std::string&)> changeScene;
    std::function<void(int coins)> pay;
    std::function<void()> showBanner, hideBanners;
    /// Calls `next` once a ready interstitial has closed, or at once.
    std::function<void(const Object& owner, Callback next)> afterInterstitial;
};

/// Pills in a row along the top edge, right of the back button: one for each icon, named after its `name`.
struct Counter {
    std::string name, icon;
};
std::vector<Ref<Label>> AddCounters(Node& screen, const std::vector<Counter>& counters);
/// Shows a number on a pill, which bounces if that changes it.
void ShowCount(Label& label, int count);

struct RoundDef {
    /// A round that opens paused waits under its pause panel for the first `Resume`.
    RoundPhase first = RoundPhase::Play;
    /// What the back key does in each phase, in the order of `RoundPhase`. An open sub-panel or the confirm panel
    /// closes first.
    std::array<Step, 4> back{Step::Leave, Step::Confirm, Step::Resume, Step::Leave};
    std::string leaveTo = "SmallGamesScene";
    /// Leaves through `RoundServices::changeScene`, which may show an ad first.
    bool byAd = true;
    Payday pays = Payday::OnLeaving;
    std::string click = Sounds::kTick;
    /// A banner at the foot of the screen while the scene is up.
    bool banner = false;
    /// An interstitial that is ready shows before the pause panel.
    bool adBeforePause = false;
    /// The pause stops scaled time; otherwise the game stops itself on `Paused`.
    bool pauseStopsTime = false;

    /// The back button over the screen, bound to `Step::Confirm`; empty for none.
    std::string exitButton = "ButtonIsExitGame";
    /// The question before a round under way is given up; leave `yes` empty for none. Yes ends the round as a loss.
    std::string confirmPanel = "ExitPanel", yes = "ButtonYes", no = "ButtonNo";

    struct PausePanel {
        std::string name = "PausePanel", icon;
        Color accent = kSky;
        StepButton home{"", Step::Menu}, resume{"", Step::Resume}, again{"", Step::Play};
    };
    std::optional<PausePanel> pause;

    struct ResultPanel {
        std::string name = "ResultPanel", title = "Well done!";
        bool won = true;
        std::vector<std::string> values;
        /// Either may be left out by an empty name.
        StepButton again{"", Step::Play}, home{"", Step::Leave};
    };
    std::optional<ResultPanel> result;

    /// Along the top of the play panel.
    std::vector<Counter> counters;
};

class Round : public Component {
public:
    RoundDef Def;
    RoundServices Services;
    /// Made by the game's scene; each is shown in its own phase only. The play panel shows during a pause too.
    Ref<Node> MenuPanel, PlayPanel;
    /// Made by `AddRound` from the definition.
    Ref<Node> ConfirmPanel, PausePanel, ResultPanel;
    std::vector<Ref<Label>> Counters, Values;
    /// Offered the back key before the round acts on it; returns true when it took it.
    std::function<bool()> TakesBackKey;
    /// "Yes" on the confirm panel; by default the round ends as a loss.
    Callback GivesUp;

    Signal<> Started, Paused, Resumed, ToMenu, Leaving;
    /// The round is over; the result panel is up.
    Signal<bool> Ended;

    RoundPhase Phase() const { return phase; }
    bool IsPlaying() const { return phase == RoundPhase::Play; }
    /// Coins earned and not yet paid.
    int Coins() const { return coins; }

    void Do(Step step);
    /// `Do` after the round's click, as a button press is.
    void Press(Step step);
    /// A callback for a button.
    Callback Bound(Step step);

    void Play();
    void Pause();
    void Resume();
    void End(bool won);
    void Menu();
    void AskToLeave();
    /// The confirm panel's yes.
    void GiveUp();
    /// Settles up and leaves for `Def.leaveTo`.
    void Leave();
    void Earn(int amount);
    /// Forgets the coins not yet paid, as a fresh start does in some games.
    void DropCoins() { coins = 0; }

    /// A panel over the phase, such as help or best scores, which the back key closes. `covers` is hidden while it
    /// shows.
    void Open(Node& panel, Node* covers = nullptr);
    void Close(Node& panel);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Enter(RoundPhase next);
    void ShowPause();
    void PayOut();
    void OnBackKey();

    RoundPhase phase = RoundPhase::Play;
    int coins = 0;
    bool leaving = false;
    struct Opened {
        Ref<Node> panel, covered;
    };
    std::vector<Opened> opened;
};

/// Makes the round on a canvas of its own over the scene, with the panels that `def` asks for.
Round& AddRound(Node& scene, const RoundDef& def, RoundServices services = {});

} // namespace chirpo
