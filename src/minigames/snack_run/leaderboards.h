#pragma once

#include "engine/ui/label.h"

#include <optional>

/// The world leaderboard: a web service spoken to with GET requests whose paths carry the board's codes and values.
///
///     B + privateCode + "/add/" + id + "/" + score + "/0/" + name       submit a best, or register an id (score 0)
///     B + publicCode + "/pipe/" + rows                                  the top rows
///     B + publicCode + "/pipe-get/" + id                                one player's row
///
/// Rows are lines of "|"-separated fields: id, score, -, name, -, place (0 for the first). Nothing is sent unless the
/// parent has set the board's address and switched it on, and the write code travels only over https (or to this
/// machine); it is never logged.
namespace chirpo::Snackrun {

struct LeadHighscore {
    int id = 0;
    int place = 0;
    std::string username;
    int score = 0;
};

/// Every well-formed row of an answer, in order; malformed ones are left out.
std::vector<LeadHighscore> ParseRows(const std::string& text);

class LeaderboardsMenu : public Component {
public:
    /// The rows are made under it; `makeRow` builds one with the labels "Place", "Name" and "Score".
    Ref<Node> list;
    std::function<Node&(Node& list)> makeRow;
    /// The player's own place, name and score.
    Ref<Label> playerPlace, playerName, playerScore;
    Ref<Node> loading;
    std::vector<LeadHighscore> highscoresList;

    static inline Ref<LeaderboardsMenu> leaderboards;
    /// Raised when the board has been filled, and when the player's row has been shown.
    static inline Signal<> Loaded;

    /// Fetches the board, first registering the player if it has no id yet.
    void LoadData();
    /// Sends the best score, if the player is registered.
    static void UpdateLeaderboards();
    /// The leaderboard button: the panel online, else the offline panel.
    void OpenMenu();
    Ref<Node> panel;

    /// The board is switched on, has an address, and may be sent the write code.
    static bool IsOn();
    static std::string PathFor(const std::string& code, const std::string& rest);

private:
    void OnCreate() override { leaderboards = this; }
    void OnStart() override;
    Routine Load();
    Routine Submit(std::string address);
    /// The first id at or above `candidate` that nobody has, or nothing if the board could not be read.
    Routine FreeId(int candidate, std::optional<int>& found);
    void Fill();
    static void CountPlace(int place);

    RoutineId loadingRoutine = 0;
};

/// The panel that says the leaderboard cannot be reached.
class NoInternetConnection : public Component {
public:
    static inline Ref<Node> panel;
    static void ShowPanel();

private:
    void OnCreate() override { panel = &Self(); }
};

} // namespace chirpo::Snackrun
