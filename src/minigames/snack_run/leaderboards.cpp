/*
 * Fetches and shows the world board, registers the player and submits the best score. Load is the
 * main path: top rows first, then registration through FreeId if no id is saved, then Fill and the
 * player's own row. UpdateLeaderboards is the separate sending path and needs the id that Load
 * saved under "PlayerID". Both start only if IsOn, and ask SafeForSecrets before a write. Answers
 * arrive as text, which ParseRows reduces to well-formed rows.
 */
#include "minigames/snack_run/leaderboards.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "platform/http.h"
#include "platform/prefs.h"

#include <fmt/core.h>

#include <charconv>

namespace chirpo::Snackrun {
namespace {

constexpr const char* kType = "Leaderboards";
/// How far registration looks for a free id above the top rows.
constexpr int kIdSearch = 100;

const Leaderboards& Board() { return Initialization::data->leaderboards; }

// The whole text must be one int: "12" gives 12, while "", "12x" and a number too big for int give
// nothing.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The parts are views into `text`, which must outlive them. Empty parts are kept, so "a||b" gives
// three; ParseRows relies on that for its field positions.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(by)) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

/// Plain http goes to this machine only, so that the write code never crosses a network in the clear.
bool SafeForSecrets(const std::string& address) {
    if (address.starts_with("https://")) return true;
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        if (address.starts_with(local) &&
            (address.size() == std::strlen(local) || std::strchr(":/", address[std::strlen(local)])))
            return true;
    return false;
}

std::string Username() { return Prefs::GetString("Username"); }

} // namespace

// "7|120|0|Robin|x|0" becomes id 7, score 120, name "Robin" and place 0. The '\r' is cut first, as
// a last field of "0\r" would fail as a number. Fields past the sixth are ignored.
std::vector<LeadHighscore> ParseRows(const std::string& text) {
    std::vector<LeadHighscore> rows;
    for (std::string_view line : Split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() < 6) continue;
        const std::optional<int> id = Number(fields[0]), score = Number(fields[1]), place = Number(fields[5]);
        if (!id || !score || !place || *id < 0 || *place < 0) continue;
        rows.push_back({*id, *place, std::string(fields[3]), *score});
    }
    return rows;
}

bool LeaderboardsMenu::IsOn() {
    return Initialization::isConnected && Initialization::data->active.leaderboard && !Board().address.empty();
}

// Only the code is encoded here; free text inside `rest`, such as the username, must come encoded
// already.
std::string LeaderboardsMenu::PathFor(const std::string& code, const std::string& rest) {
    return Board().address + Http::Encode(code) + "/" + rest;
}

void LeaderboardsMenu::OnStart() {
    if (loading) loading->SetActive(true);
    for (const Ref<Label>& label : {playerPlace, playerName, playerScore})
        if (label) label->Self().SetActive(false);
}

void LeaderboardsMenu::OpenMenu() {
    if (IsOn()) return MenuState::Open(panel.Get());
    NoInternetConnection::ShowPanel();
}

void LeaderboardsMenu::LoadData() {
    if (!IsOn()) return;
    // Ends a load still under way, so that two cannot register the player or fill the list at
    // once.
    StopRoutine(loadingRoutine);
    loadingRoutine = Run(Load());
}

void LeaderboardsMenu::UpdateLeaderboards() {
    const int id = Prefs::GetInt("PlayerID");
    if (!leaderboards || !IsOn() || !Prefs::Has("PlayerID") || id <= 0 || !SafeForSecrets(Board().address)) return;
    const std::string address = PathFor(
        Board().privateCode, fmt::format("add/{}/{}/0/{}", id, Highscore::GetHighscore(), Http::Encode(Username())));
    leaderboards->Run(leaderboards->Submit(address));
}

// The address is taken by value so that the coroutine owns it: the caller's string may be gone
// before the request ends.
Routine LeaderboardsMenu::Submit(std::string address) {
    Http::Response response;
    const Http::Request submission{.address = std::move(address)};
    co_await Http::Send(submission, response);
}

// A 404, or an answer without a well-formed row, marks an id as free. Another error, or 100 taken
// ids in a row, leaves `found` empty. From 13, with 13 taken and 14 unknown, it gives 14. The
// reference holds because Load waits here with its locals alive.
Routine LeaderboardsMenu::FreeId(int candidate, std::optional<int>& found) {
    for (int tries = 0; tries < kIdSearch; ++tries, ++candidate) {
        Http::Response response;
        const std::string address = PathFor(Board().publicCode, fmt::format("pipe-get/{}", candidate));
        const Http::Request candidateRow{.address = address};
        co_await Http::Send(candidateRow, response);
        if (!response.Ok() && response.status != 404) {
            Tools::DisplayLog(kType, "Error downloading: " + response.error);
            co_return;
        }
        if (!response.Ok() || ParseRows(response.body).empty()) {
            found = candidate;
            co_return;
        }
    }
}

Routine LeaderboardsMenu::Load() {
    // Without a saved id the loop goes round again: the first pass registers the player, and the
    // second fetches the rows anew so that they can include the new entry.
    for (;;) {
        Http::Response top;
        const Http::Request topRows{.address =
                                        PathFor(Board().publicCode, fmt::format("pipe/{}", Board().scoreAmount))};
        co_await Http::Send(topRows, top);
        if (!top.Ok()) {
            Tools::DisplayLog(kType, "Error downloading: " + top.error);
            co_return;
        }
        highscoresList = ParseRows(top.body);
        if (Prefs::Has("PlayerID") && Prefs::GetInt("PlayerID") > 0) break;

        // Registration: above every id on the board, and above any that a player outside the top rows holds.
        if (!SafeForSecrets(Board().address)) {
            Tools::DisplayLog(kType, "The board's address is not https, so the player cannot be registered.");
            co_return;
        }
        // With ids 3, 12 and 7 in the top rows the search starts at 13. An empty board starts it
        // at 1, since "PlayerID" must be positive.
        int candidate = 1;
        for (const LeadHighscore& row : highscoresList) candidate = std::max(candidate, row.id + 1);
        std::optional<int> id;
        co_await FreeId(candidate, id);
        if (!id) co_return;
        Http::Response added;
        const std::string address =
            PathFor(Board().privateCode, fmt::format("add/{}/0/0/{}", *id, Http::Encode(Username())));
        const Http::Request registration{.address = address};
        co_await Http::Send(registration, added);
        if (!added.Ok()) {
            Tools::DisplayLog(kType, "The player could not be registered: " + added.error);
            co_return;
        }
        // Saved only once the board has accepted the id, so a failed registration is tried anew by
        // the next load.
        Prefs::SetInt("PlayerID", *id);
        Tools::DisplayLog(kType, fmt::format("New player id added: {}", *id));
    }
    // Filled before the player's row is requested, so a failure there still leaves the list shown.
    Fill();

    Http::Response own;
    const Http::Request playerRow{
        .address = PathFor(Board().publicCode, fmt::format("pipe-get/{}", Prefs::GetInt("PlayerID")))};
    co_await Http::Send(playerRow, own);
    const std::vector<LeadHighscore> mine = own.Ok() ? ParseRows(own.body) : std::vector<LeadHighscore>{};
    // Without exactly one row, the player's labels stay hidden as OnStart left them.
    if (mine.size() != 1) co_return;
    const LeadHighscore& me = mine.front();
    if (playerPlace) playerPlace->Text = fmt::format("{}.", me.place + 1);
    if (playerName) playerName->Text = me.username;
    if (playerScore) playerScore->SetNumber(me.score);
    for (const Ref<Label>& label : {playerPlace, playerName, playerScore})
        if (label) label->Self().SetActive(true);
    Tools::DisplayLog(kType, "Player score loaded. Leaderboards finished");
    CountPlace(me.place);
    if (loading) loading->SetActive(false);
    Loaded.Raise();
}

void LeaderboardsMenu::Fill() {
    if (!list || !makeRow) return;
    list->DestroyChildren();
    // A longer answer is cut and a negative amount counts as 0: 25 rows with a scoreAmount of 10
    // show 10.
    const int rows = std::min(static_cast<int>(highscoresList.size()), std::max(Board().scoreAmount, 0));
    for (int i = 0; i < rows; ++i) {
        const LeadHighscore& entry = highscoresList[i];
        Node& row = makeRow(*list);
        if (Node* place = row.FindChild("Place")) place->Need<Label>().Text = fmt::format("{}.", entry.place + 1);
        if (Node* name = row.FindChild("Name")) name->Need<Label>().Text = entry.username;
        if (Node* score = row.FindChild("Score")) score->Need<Label>().SetNumber(entry.score);
    }
    Loaded.Raise();
}

void LeaderboardsMenu::CountPlace(int place) {
    // Places count from 0 and the tests overlap: place 0 counts for all three, 4 (the fifth) for
    // the last two, 9 for the last one and 10 for none.
    if (place == 0) Tools::AchievementIncrease("Best Of The Best!");
    if (place <= 4) Tools::AchievementIncrease("One Of The Best!");
    if (place <= 9) Tools::AchievementIncrease("Out Of Noob League!");
}

void NoInternetConnection::ShowPanel() { MenuState::Open(panel.Get()); }

} // namespace chirpo::Snackrun
