// chirpo-ears LIST: hears every recording of a list through the pet's roads and prints how well it heard them.
// Each line of LIST is CONDITION, VOICE, KIND (question, command or noise), WAV FILE and the words said, split by tabs.
// tools/hearing makes the recordings and the list.

#include "app/command_line.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "platform/files.h"
#include "tools/driver/hearing.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

using namespace chirpo;

namespace {

// The pet's goals: what a child hears as being understood.
constexpr double kCleanQuestionErrors = 0.15, kNoisyQuestionErrors = 0.30, kCleanCommandsRight = 0.95,
                 kNoisyCommandsRight = 0.80;

// The sums for one condition. Percentages are taken from these totals, so a long question weighs
// more than a short one.
struct Tally {
    Hearing::Errors questions, commandWords;
    int commands = 0, commandsRight = 0, noises = 0, noisesStarting = 0;
    float longestTurn = 0;
};

// 3 of 40 gives "7.5 %"; an empty whole gives "-" rather than a division by zero.
std::string Percent(int part, int whole) { return whole == 0 ? "-" : fmt::format("{:.1f} %", 100.0 * part / whole); }

// Keeps empty fields, so n tabs always give n + 1 fields. A noise line with no words still needs
// its fourth tab to count as five.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    return fields;
}

} // namespace

int main(int argc, char** argv) {
    std::string listPath;
    bool everyLine = false, goals = false, commandGoals = false, everyCommand = false;
    CLI::App cli("Hears a list of recordings through the pet's roads and prints how well it heard them.",
                 "chirpo-ears");
    cli.add_option("list", listPath, "Lines of condition, voice, kind, WAV file and words, split by tabs")
        ->required()
        ->check(CLI::ExistingFile);
    cli.add_flag("--every", everyLine, "Print what was heard of each recording");
    cli.add_flag("--goals", goals, "Fail unless the figures meet the pet's goals");
    cli.add_flag("--command-goals", commandGoals, "Fail unless the commands and the noise alone meet their goals");
    cli.add_flag("--every-command", everyCommand,
                 "As --command-goals, and fail unless every command starts what was meant");
    // Returns from `main` by itself on a bad flag or on `--help`.
    CLI11_PARSE(cli, argc, argv);

    std::map<std::string, Tally> tallies;
    // The map sorts its keys, so this remembers the order in which conditions first appear, for
    // the table.
    std::vector<std::string> order;
    {
        // The block ends the app's run before the table is printed and the display closed.
        Hearing ears;
        std::ifstream list(listPath);
        for (std::string line; std::getline(list, line);) {
            const std::vector<std::string> field = Fields(line);
            // Blank lines and lines with too few or too many tabs are passed over without a
            // message.
            if (field.size() != 5) continue;
            // Names for the parts of `field`, not copies; they last for this round of the loop.
            const auto& [condition, voice, kind, file, said] =
                std::tie(field[0], field[1], field[2], field[3], field[4]);
            const std::optional<std::string> bytes = ReadFile(file);
            const std::optional<Samples> recording = bytes ? Samples::Decode(*bytes) : std::nullopt;
            if (!recording) {
                fmt::print(stderr, "chirpo-ears: {} is no sound file\n", file);
                // One unreadable recording ends the whole run, before any table is printed.
                return 1;
            }
            // Must come before `tallies[condition]`, which creates the entry and would make every
            // condition look known.
            if (!tallies.contains(condition)) order.push_back(condition);
            Tally& tally = tallies[condition];
            std::string heard, note;
            if (kind == "question") {
                heard = ears.AskTheYard(*recording);
                const Hearing::Errors errors = Hearing::WordErrors(said, heard);
                tally.questions.errors += errors.errors;
                tally.questions.words += errors.words;
            } else {
                // Any kind but "question" goes to the room; of those, any but "noise" is scored as
                // a command.
                const Hearing::Command command = ears.SayToTheRoom(*recording);
                heard = command.words;
                tally.longestTurn = std::max(tally.longestTurn, command.seconds);
                if (kind == "noise") {
                    ++tally.noises;
                    // Noise should start nothing, so any action counts against the pet, whatever
                    // words were heard.
                    tally.noisesStarting += !command.action.empty();
                    note = command.action;
                } else {
                    // The words said go through the same table as those heard, so the list need
                    // not name the action. A misheard word costs nothing here if the same command
                    // still starts.
                    const std::string meant = ears.ActionOf(said);
                    ++tally.commands;
                    // Words that start no command even when written never count as right, though
                    // both actions are then empty and the note stays blank.
                    tally.commandsRight += !meant.empty() && command.action == meant;
                    const Hearing::Errors errors = Hearing::WordErrors(said, heard);
                    tally.commandWords.errors += errors.errors;
                    tally.commandWords.words += errors.words;
                    note = command.action == meant ? "" : fmt::format("wanted {}, got {}", meant, command.action);
                }
            }
            if (everyLine) fmt::print("{}\t{}\t{}\t{}\t{}\t{}\n", condition, voice, kind, said, heard, note);
            // Shows each line as soon as its recording is done, also when the output is a pipe.
            std::fflush(stdout);
        }
    }
    fmt::print("\n| condition | question word errors | command word errors | commands right | noise that started a "
               "command | longest wait s |\n|---|--:|--:|--:|--:|--:|\n");
    for (const std::string& condition : order) {
        const Tally& t = tallies[condition];
        fmt::print("| {} | {} | {} | {} | {} | {:.1f} |\n", condition, Percent(t.questions.errors, t.questions.words),
                   Percent(t.commandWords.errors, t.commandWords.words), Percent(t.commandsRight, t.commands),
                   t.noises ? fmt::format("{} of {}", t.noisesStarting, t.noises) : "-", t.longestTurn);
    }
    Display::Close();
    bool met = true;
    for (const auto& [condition, t] : tallies) {
        // Clean speech and speech in noise have goals of their own; quieter speech is shown for comparison.
        const bool clean = condition == "clean", noise = condition == "noise";
        // Zero when only commands are judged or no question was asked, so the question goal cannot
        // fail then. Otherwise 16 errors in 100 words give 0.16, which misses the clean goal of
        // 0.15.
        const double questionErrors =
            t.questions.words && !commandGoals && !everyCommand ? double(t.questions.errors) / t.questions.words : 0;
        // A condition without commands counts as all right.
        const double commandsRight = t.commands ? double(t.commandsRight) / t.commands : 1;
        // Applies to every condition, also those without goals of their own: 39 of 40 is a miss
        // here, though 0.975 meets the clean goal.
        if (everyCommand && t.commandsRight < t.commands) {
            fmt::print("{}: {} of {} commands started what was meant\n", condition, t.commandsRight, t.commands);
            met = false;
        }
        // Noise that starts a command is a miss under any condition, whatever the other figures.
        if ((clean && (questionErrors > kCleanQuestionErrors || commandsRight < kCleanCommandsRight)) ||
            (noise && (questionErrors > kNoisyQuestionErrors || commandsRight < kNoisyCommandsRight)) ||
            t.noisesStarting > 0) {
            fmt::print("{} misses its goals\n", condition);
            met = false;
        }
    }
    // Missed goals are always printed but change the exit code only if one of the three goal flags
    // was given. A logged error fails the run either way.
    return Log::ErrorCount() == 0 && (met || !(goals || commandGoals || everyCommand)) ? 0 : 1;
}
