/*
 * Holds the chase's lasting numbers in memory and writes them to the preference store as they
 * change. Score, coins and the chosen car go by fixed keys, while a bought car is stored under its
 * own name. Buying runs from Character through the CoinManager, whose signal tells listeners the
 * new sum. All the managers sit on one persistent node, and each makes itself known through its
 * static `Instance`, so KeepManagers has to run before anything that reads one.
 */
#include "minigames/pursuit_road/keepers.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "minigames/pursuit_road/screens.h"
#include "platform/prefs.h"

#include <cctype>
#include <charconv>

namespace chirpo::PursuitRoad {
namespace {

constexpr const char *kHighScoreKey = "HIGHSCORE", *kCoinsKey = "MGKIT_COINS",
                     *kCharacterKey = "MGKIT_CURRENT_CHARACTER", *kRewardTimeKey = "MGKIT_NEXT_DAILY_REWARD_TIME";
/// The kept managers' node.
constexpr const char* kKeptName = "PursuitRoadKept";
/// Date-times are stored as ticks of 100 ns since the year 1, as the stored key has always held them.
constexpr int64_t kTicksPerSecond = 10'000'000, kUnixEpochTicks = 621'355'968'000'000'000;

int64_t NowTicks() { return static_cast<int64_t>(Calendar::UnixSeconds() * kTicksPerSecond) + kUnixEpochTicks; }

// The whole text must be one number that fits: an empty text, "12x" or an overflow gives none,
// which TimeUntilReward reads as a reward that is due.
std::optional<int64_t> StoredTicks() {
    const std::string text = Prefs::GetString(kRewardTimeKey);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

} // namespace

// The score.

void ScoreManager::OnCreate() {
    Instance = this;
    Reset();
}

void ScoreManager::Reset() {
    Score = 0;
    HighScore = std::max(Prefs::GetInt(kHighScoreKey), 0);
    HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
    const int before = HighScore;
    Score += amount;
    // Listeners run before the best is raised, so one that reads `HighScore` here still sees the
    // old one.
    ScoreUpdated.Raise(Score);
    if (Score > HighScore) {
        HighScore = Score;
        Prefs::SetInt(kHighScoreKey, HighScore);
        HighscoreUpdated.Raise(HighScore);
    }
    // Measured against the best from before this call: at a best of 10 and a score of 9, adding 2
    // gives 11 and sets the flag.
    HasNewHighScore = before < Score;
}

// The wallet.

void CoinManager::OnCreate() {
    Instance = this;
    Reset();
}

void CoinManager::Reset() { _coins = PlayerPrefsKey::GetWalletCoins(kCoinsKey, initialCoins); }

void CoinManager::AddCoins(int amount) {
    _coins = PlayerPrefsKey::AddWalletCoins(kCoinsKey, amount, initialCoins);
    CoinsUpdated.Raise(_coins);
}

void CoinManager::RemoveCoins(int amount) { AddCoins(-amount); }

// The characters.

void Character::OnCreate() {
    // The cast matters: toupper is undefined for a negative char.
    for (char& c : characterName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The upper-case name is itself the key in the store, so a car that is renamed counts as not
// bought.
bool Character::IsUnlocked() const { return isFree || Prefs::GetInt(characterName) == 1; }

bool Character::Unlock() {
    if (IsUnlocked()) return true;
    CoinManager* wallet = CoinManager::Instance;
    if (!wallet || wallet->Coins() < price) return false;
    // Ownership is written before the coins go, so a listener to CoinsUpdated already finds the
    // car unlocked.
    Prefs::SetInt(characterName, 1);
    wallet->RemoveCoins(price);
    return true;
}

void CharacterManager::OnCreate() { Instance = this; }

int CharacterManager::CurrentCharacterIndex() const {
    const int count = static_cast<int>(characters.size());
    return count == 0 ? 0 : Clamp(Prefs::GetInt(kCharacterKey), 0, count - 1);
}

void CharacterManager::SetCurrentCharacterIndex(int index) { Prefs::SetInt(kCharacterKey, index); }

Node& CharacterManager::Build(int index, Node& parent) const {
    // With an empty list the result is a bare node, with no `Character` on it.
    if (characters.empty()) return parent.AddChild(Character().characterName);
    const int at = Clamp(index, 0, static_cast<int>(characters.size()) - 1);
    const CharacterInfo& info = characters[at];
    Node& model = info.model ? info.model(parent) : parent.AddChild(info.characterName);
    Character& character = model.Add<Character>();
    character.characterSequenceNumber = at;
    character.characterName = info.characterName;
    // The name is given after Add, too late for the change to upper case in OnCreate, so it is
    // done here as well. IsUnlocked and Unlock need the same spelling.
    for (char& c : character.characterName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    character.price = info.price;
    character.isFree = info.isFree;
    return model;
}

// The daily reward.

void DailyRewardController::OnCreate() { Instance = this; }

double DailyRewardController::TimeUntilReward() const {
    const std::optional<int64_t> next = StoredTicks();
    return next ? static_cast<double>(*next - NowTicks()) / kTicksPerSecond : 0;
}

void DailyRewardController::ResetNextRewardTime() {
    // Six hours make 21,600 seconds, or 216,000,000,000 ticks; the LL factors keep the sum in 64
    // bits.
    const int64_t interval = (rewardIntervalHours * 3600LL + rewardIntervalMinutes * 60LL + rewardIntervalSeconds);
    Prefs::SetString(kRewardTimeKey, std::to_string(NowTicks() + interval * kTicksPerSecond));
}

int DailyRewardController::GetRandomReward() { return Random.Int(minRewardValue, maxRewardValue + 1); }

// Whole division rounds down to a multiple of 5: 47 becomes 45 and 24 becomes 20.
int DailyRewardController::GetRoundedReward() { return GetRandomReward() / 5 * 5; }

// Their keeping.

void KeepManagers(std::vector<CharacterInfo> characters) {
    // On a later load the list passed in is dropped, and the managers go on with the first one.
    if (World::PersistentRoot().FindChild(kKeptName)) return;
    Node& kept = Scenes::Root().AddChild(kKeptName);
    kept.MakePersistent();
    kept.Add<ScoreManager>();
    kept.Add<CoinManager>();
    kept.Add<CharacterManager>().characters = std::move(characters);
    kept.Add<DailyRewardController>();
}

void DropManagers() {
    if (Node* kept = World::PersistentRoot().FindChild(kKeptName)) kept->DestroyNow();
}

} // namespace chirpo::PursuitRoad
