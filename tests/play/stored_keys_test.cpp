#include "app/app.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "tests/support/play.h"

#include <climits>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace chirpo {
namespace {

// Every key that a screen reads is set in turn to a value that no play would store: negative, huge, empty and of the
// wrong kind. The screen must still play, log no error and show no number that cannot be.

constexpr float kSecondsOfPlay = 3;

/// A save file that a crash, a bad edit or an old version might have left.
enum class Bad { Negative, Huge, Empty, WrongKind };

const char* NameOf(Bad bad) {
    constexpr const char* kNames[] = {"Negative", "Huge", "Empty", "WrongKind"};
    return kNames[static_cast<int>(bad)];
}

Prefs::Value ValueFor(Bad bad, Prefs::Kind kind) {
    switch (kind) {
    case Prefs::Kind::Float:
        return bad == Bad::Negative ? Prefs::Value(-3e38f)
               : bad == Bad::Huge   ? Prefs::Value(3e38f)
               : bad == Bad::Empty  ? Prefs::Value("")
                                    : Prefs::Value("lots");
    case Prefs::Kind::Text:
    case Prefs::Kind::Any: // only asked whether it is there, and then read as text
        return bad == Bad::Negative ? Prefs::Value("-2147483648")
               : bad == Bad::Huge   ? Prefs::Value(std::string(5000, '9'))
               : bad == Bad::Empty  ? Prefs::Value("")
                                    : Prefs::Value(7);
    default:
        return bad == Bad::Negative ? Prefs::Value(INT_MIN)
               : bad == Bad::Huge   ? Prefs::Value(INT_MAX)
               : bad == Bad::Empty  ? Prefs::Value("")
                                    : Prefs::Value(0.5f);
    }
}

/// Keys that differ only in their numbers (one per animal, field or slot), or only in the piece of furniture that they
/// are about, are spoilt together.
std::string FamilyOf(const std::string& key) {
    static const std::regex kNumber("[0-9]+"), kPiece("^.*(IsFirst|IsBuy)$");
    return std::regex_replace(std::regex_replace(key, kNumber, "#"), kPiece, "furniture $1");
}

struct ReadKey {
    std::string key;
    Prefs::Kind kind;
};

/// What the first screen and the objects that outlive it read as the app starts.
std::set<std::string> KeysReadAtLaunch() {
    std::set<std::string> keys;
    Prefs::WatchReads([&](const std::string& key, Prefs::Kind) { keys.insert(key); });
    const Driver app;
    Prefs::WatchReads({});
    return keys;
}

/// What the scene reads while it loads and a monkey plays it, by family. Other scenes than the first leave out what
/// the app reads at launch, which the first screen's own run spoils.
std::map<std::string, std::vector<ReadKey>> KeysReadIn(const std::string& scene) {
    const std::set<std::string> atLaunch =
        scene == Catalogue().front().name ? std::set<std::string>() : KeysReadAtLaunch();
    std::map<std::string, Prefs::Kind> kinds;
    Prefs::WatchReads([&](const std::string& key, Prefs::Kind kind) {
        if (atLaunch.contains(key)) return;
        Prefs::Kind& known = kinds.try_emplace(key, kind).first->second;
        if (known == Prefs::Kind::Any) known = kind;
    });
    {
        Driver app({.scene = scene});
        app.Monkey(kSecondsOfPlay);
    }
    Prefs::WatchReads({});
    std::map<std::string, std::vector<ReadKey>> families;
    for (const auto& [key, kind] : kinds) families[FamilyOf(key)].push_back({key, kind});
    return families;
}

void SaveBefore(const std::string& folder, const std::vector<ReadKey>& keys, Bad bad) {
    Prefs::Open(folder + "/prefs.db");
    for (const ReadKey& read : keys) {
        const Prefs::Value value = ValueFor(bad, read.kind);
        if (const auto* whole = std::get_if<int>(&value)) Prefs::SetInt(read.key, *whole);
        if (const auto* real = std::get_if<float>(&value)) Prefs::SetFloat(read.key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(read.key, *text);
    }
    Prefs::Close();
}

/// A number that no counter, price or clock should show. A stored text shown as it stands, such as a name, is fine.
bool IsNonsense(const std::string& text, const std::string& storedText) {
    static const std::regex kNonsense("(^|[^0-9A-Za-z])-[0-9]|\\b(nan|inf)\\b", std::regex::icase);
    return std::regex_search(text, kNonsense) && (storedText.empty() || text.find(storedText) == std::string::npos);
}

/// The first text on the screen, or in a hidden label that a panel will show when it opens, that is nonsense.
std::optional<std::string> NonsenseShown(const std::string& storedText) {
    for (const UiItem& item : VisibleUi())
        if (IsNonsense(item.text, storedText)) return item.path + " shows \"" + item.text + "\"";
    for (const Label* label : Scenes::Root().AllInChildren<Label>(true))
        if (IsNonsense(label->Text, storedText)) return label->Self().Path() + " holds \"" + label->Text + "\"";
    return std::nullopt;
}

class StoredKeys : public testing::TestWithParam<std::tuple<std::string, Bad>> {};

TEST_P(StoredKeys, ASpoiltValuePlaysOnAndShowsNoNonsense) {
    const auto& [scene, bad] = GetParam();
    for (const auto& [family, keys] : KeysReadIn(scene)) {
        SCOPED_TRACE(fmt::format("{} under {} ({} keys)", NameOf(bad), family, keys.size()));
        const std::string folder = std::filesystem::temp_directory_path() / "chirpo-keys-XXXXXX";
        std::string made = folder;
        ASSERT_TRUE(mkdtemp(made.data()));
        SaveBefore(made, keys, bad);
        const Prefs::Value value = ValueFor(bad, keys.front().kind);
        const std::string storedText = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
        std::optional<std::string> nonsense;
        {
            Driver app({.dataDir = made, .scene = scene});
            for (float played = 0; played <= kSecondsOfPlay && !nonsense; ++played) {
                if (played > 0) app.Monkey(1);
                nonsense = NonsenseShown(storedText);
            }
        }
        EXPECT_FALSE(nonsense) << *nonsense;
        for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "logged: " << error;
        std::filesystem::remove_all(made);
    }
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneDef& scene : Catalogue()) names.push_back(scene.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Play, StoredKeys,
                         testing::Combine(testing::ValuesIn(SceneNames()),
                                          testing::Values(Bad::Negative, Bad::Huge, Bad::Empty, Bad::WrongKind)),
                         [](const auto& info) {
                             return TestNameOf(std::get<0>(info.param)) + "_" + NameOf(std::get<1>(info.param));
                         });

} // namespace
} // namespace chirpo
