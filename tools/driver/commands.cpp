/*
 * Reads a script line by line, splits each line into words and answers each command with one JSON
 * object. RunScript offers the words to Ask first, which handles the commands that have something
 * to report, some of which also run frames, such as load and monkey. What Ask does not know goes
 * to Act, which either does it or throws. Failures travel as exceptions up to RunScript, which
 * turns them into an answer and carries on with the next line.
 */
#include "tools/driver/commands.h"

#include "engine/anim/animator.h"
#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/pointer_events.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "platform/files.h"
#include "platform/prefs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace chirpo {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// The upper bound for numbers that pass through Number, in the command's own unit: seconds, frames
// for bench, minutes for clock. Values stored by set-pref do not pass through it.
constexpr float kLargestNumber = 1e7f;

// Double quotes keep a word with spaces together, so `pref "No such"` is two words. A # starts a
// comment only where a word would begin: `ui # all` is just `ui`, but `a#b` stays one word.
Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// Throws on text that is no number and on values out of range, before the command has run any
// frame. The default least of 0 refuses `wait -1`.
float Number(const std::string& word, float least = 0) {
    const std::optional<float> number = ParseFloat(word);
    if (!number || *number < least || *number > kLargestNumber)
        throw std::runtime_error("not a usable number: " + word);
    return *number;
}

Key KeyNamed(const std::string& name) {
    // The order must match the Key enumeration, because a name's index is cast to a Key.
    const Words names{"back",      "left", "right", "up", "down", "space", "enter",
                      "backspace", "a",    "d",     "s",  "w",    "g",     "r"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("there is no key " + name);
    return static_cast<Key>(found - names.begin());
}

void Save(const std::string& path, const std::string& bytes) {
    // A relative path is resolved against the working directory before Files sees it.
    if (!Files::Write(std::filesystem::absolute(path), bytes)) throw std::runtime_error("cannot write " + path);
}

void Hear(const std::string& path) {
    const std::optional<Samples> samples = Samples::Decode(ReadFile(path).value_or(""));
    if (!samples) throw std::runtime_error("cannot read the sound " + path);
    Microphone::Hear(*samples);
}

Node& NodeAt(const Target& target) {
    if (!target.point) return NodeNamed(target.name);
    // The interface is asked before the colliders, so where both lie under the point the widget is
    // the answer.
    if (const Widget* widget = Canvas::WidgetAt(*target.point)) return widget->Self();
    if (Node* node = PointerEvents::ColliderNodeAt(*target.point)) return *node;
    throw std::runtime_error("there is no node at " + target.name);
}

Json Describe(const Node& node) {
    const Vec3 at = node.Position();
    // "screen" stays null for a node without a point on the screen. "state" and "tag" are added
    // just for a node with an Animator.
    Json answer{
        {"path", node.Path()}, {"active", node.IsActive()}, {"position", {at.x, at.y, at.z}}, {"screen", nullptr}};
    if (const auto point = ScreenPointOf(node)) answer["screen"] = {point->x, point->y};
    if (const Animator* animator = node.Get<Animator>())
        answer.update({{"state", animator->Current().name}, {"tag", animator->Current().tag}});
    return answer;
}

Json Ui() {
    Json items = Json::array();
    for (const auto& [path, kind, text, r, reachable] : VisibleUi()) {
        const Json rect{RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height)};
        items.push_back({{"path", path}, {"kind", kind}, {"text", text}, {"rect", rect}, {"reachable", reachable}});
    }
    return items;
}

Json Stored(const std::string& key) {
    const auto value = Prefs::Get(key);
    // The value keeps the type it was stored with, and a key that is not stored gives null.
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json ToJson(const Driver::Spread& spread) { return {{"p50", spread.p50}, {"p99", spread.p99}, {"max", spread.max}}; }

/// The commands that only answer; nothing if `w` is not one of them.
std::optional<Json> Ask(Driver& driver, const Words& w) {
    // Name and number of arguments have to match together. A known name with the wrong count, such
    // as `pref` alone, therefore falls through to Act and ends in its "there is no command" error.
    // `w` must not be empty.
    const auto is = [&](const char* name, size_t arguments) { return w[0] == name && w.size() == arguments + 1; };
    if (is("scenes", 0)) return Json{{"scenes", Scenes::Names()}};
    if (is("ui", 0)) return Json{{"items", Ui()}};
    if (is("node", 1)) return Describe(NodeAt(w[1]));
    if (is("monkey", 1)) return Json{{"scenes", driver.Monkey(Number(w[1]))}};
    if (is("state", 0))
        return Json{{"scene", Scenes::ActiveName()}, {"frame", driver.Frames()},
                    {"time", Time::Now()},           {"timeScale", Time::Scale()},
                    {"errors", Log::ErrorCount()},   {"quit", Lifecycle::QuitRequested()}};
    if (is("pref", 1)) return Json{{"value", Stored(w[1])}};
    if (is("prefs", 0)) {
        Json values = Json::object();
        for (const std::string& key : Prefs::Keys()) values[key] = Stored(key);
        return Json{{"values", values}};
    }
    if (is("load", 1)) {
        // Measured on the real clock, so this answer differs from run to run even when the script
        // is the same.
        const auto start = std::chrono::steady_clock::now();
        driver.Load(w[1]);
        return Json{
            {"ms", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()}};
    }
    if (is("listen", 2)) {
        // The frames run before the file is written, so a path that cannot be written fails only
        // after the listening is done.
        const Samples mix = driver.Listen(Number(w[2]));
        Save(w[1], mix.EncodeWav());
        return Json{{"peak", mix.Peak()}};
    }
    if (is("bench", 1)) {
        // At least one frame: `bench 0` is refused, and 1.4 is rounded to 1.
        const Driver::Benchmark b = driver.Bench(RoundToInt(Number(w[1], 1)));
        return Json{{"stepMs", ToJson(b.stepMs)}, {"drawMs", ToJson(b.drawMs)}, {"drawCalls", b.drawCalls},
                    {"triangles", b.triangles},   {"rssMb", b.rssMb},           {"heapMb", b.heapMb},
                    {"jobWaitMs", b.jobWaitMs}};
    }
    return std::nullopt;
}

// The order of the branches decides how set-pref stores a value: as an integer if it parses as
// one, else as a float, else as text, so "5", "0.5" and "on" end up as three types. `type` takes
// any number of words from one up and joins them with single spaces; quotes keep longer gaps.
// `clock` is the one command that accepts a negative number: -90 shifts the calendar by -5400.
void Act(Driver& driver, const Words& w) {
    const auto is = [&](const char* name, size_t arguments) { return w[0] == name && w.size() == arguments + 1; };
    if (is("wait", 1)) driver.Wait(Number(w[1]));
    else if (is("until-scene", 2)) driver.UntilScene(w[1], Number(w[2]));
    else if (is("until", 2)) driver.UntilReachable(w[1], Number(w[2]));
    else if (is("tap", 1)) driver.Tap(w[1]);
    else if (is("down", 1)) driver.Down(w[1]);
    else if (is("move", 1)) driver.Move(w[1]);
    else if (is("up", 0)) driver.Up();
    else if (is("drag", 3)) driver.Drag(w[1], w[2], Number(w[3]));
    else if (is("key", 1) || is("key", 2)) driver.PressKey(KeyNamed(w[1]), w.size() > 2 ? Number(w[2]) : 0);
    else if (is("mic", 1)) Hear(w[1]);
    else if (is("shot", 1)) Save(w[1], driver.Shot().EncodePng());
    else if (is("clock", 1)) Calendar::Shift(60.0 * Number(w[1], -kLargestNumber));
    else if (is("set-pref", 2) && ParseInt(w[2])) Prefs::SetInt(w[1], *ParseInt(w[2]));
    else if (is("set-pref", 2) && ParseFloat(w[2])) Prefs::SetFloat(w[1], *ParseFloat(w[2]));
    else if (is("set-pref", 2)) Prefs::SetString(w[1], w[2]);
    else if (w[0] == "type" && w.size() > 1)
        driver.Type(
            std::accumulate(w.begin() + 2, w.end(), w[1], [](auto text, auto word) { return text + " " + word; }));
    else throw std::runtime_error(fmt::format("there is no command {} with {} arguments", w[0], w.size() - 1));
}

} // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        const Words words = WordsOf(line);
        // Blank lines and pure comments get no answer, so the answers match the commands one to
        // one.
        if (words.empty()) continue;
        Json answer{{"ok", true}};
        try {
            // Fields are added after "ok", and the ordered JSON type keeps them in that order.
            if (const auto fields = Ask(driver, words)) answer.update(*fields);
            else Act(driver, words);
        } catch (const std::exception& fault) {
            // Replaces the whole answer, so a failed command reports no fields. Frames that it ran
            // before it failed, as an `until` that times out does, stay run.
            answer = {{"ok", false}, {"error", fault.what()}};
            allSucceeded = false;
        }
        // Invalid UTF-8, which a path or a stored text may hold, is replaced, since dump would
        // otherwise throw here, outside the try. std::endl flushes each answer, so a program at
        // the other end of a pipe can read it before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

} // namespace chirpo
