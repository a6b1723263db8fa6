// chirpo-boards LEVELS.json FOLDER: makes the word-connect game's board files from its word list, checks each one, and
// writes those that changed. The same list always gives the same files. Fails, naming the level, when a board cannot be
// made or could leave a child stuck; such a level's words are to be changed.

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "learning/wordgame/board_check.h"
#include "learning/wordgame/word_board_creator.h"
#include "learning/wordgame/word_levels.h"

#include <fmt/core.h>

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace chirpo;
using namespace chirpo::WordGame;

namespace {

/// Other seeds tried, in a fixed order, when a board comes out unsound.
constexpr int kAttempts = 200;
/// Boards built at once: the build shares the machine.
constexpr size_t kWorkers = 3;
constexpr auto kLongestBuild = std::chrono::seconds(60);

int SeedOf(const std::string& id, int attempt) {
    uint32_t hash = 2166136261u;
    for (char c : id) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>((hash + 7919u * static_cast<uint32_t>(attempt)) % 2147483647u);
}

struct Job {
    std::string id;
    std::vector<std::string> words;
    int attempt = 0;
    std::chrono::steady_clock::time_point began;
    std::optional<std::string> line;
};

class Maker {
public:
    explicit Maker(std::vector<Job> jobs) : jobs_(std::move(jobs)) {}

    /// Every board's file line, or a line for each level that failed.
    bool Run() {
        size_t next = 0;
        while (next < jobs_.size() || !creator_.CurrentlyCreatingBoards().empty()) {
            while (next < jobs_.size() && creator_.CurrentlyCreatingBoards().size() < kWorkers) Start(jobs_[next++]);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            creator_.Update();
            for (Job& job : jobs_)
                if (creator_.IsCreatingBoard(job.id) && std::chrono::steady_clock::now() - job.began > kLongestBuild) {
                    creator_.AbortBoardCreation(job.id);
                    Fail(job, "took longer than a minute");
                }
        }
        return failures_ == 0;
    }

    const std::vector<Job>& Jobs() const { return jobs_; }

private:
    void Start(Job& job) {
        job.began = std::chrono::steady_clock::now();
        creator_.StartCreatingBoard(job.id, job.words, SeedOf(job.id, job.attempt),
                                    [this, &job](WordBoard& board) { Finished(job, board); });
    }

    void Finished(Job& job, WordBoard& board) {
        if (board.boardState != BoardState::DoneSuccess) return Fail(job, "cannot be laid out");
        const std::optional<std::string> fault = CheckBoard(board);
        if (!fault) {
            job.line = Utilities::WriteWordBoard(board);
            return;
        }
        if (++job.attempt < kAttempts) return Start(job);
        Fail(job, "could leave a child stuck: " + *fault);
    }

    void Fail(const Job& job, const std::string& why) {
        fmt::print(stderr, "chirpo-boards: error: the level {} ({}) {}\n", job.id, fmt::join(job.words, " "), why);
        ++failures_;
    }

    std::vector<Job> jobs_;
    WordBoardCreator creator_;
    int failures_ = 0;
};

void Replace(const fs::path& path, const std::string& bytes) {
    if (ReadFile(path) == bytes) return;
    const fs::path draft = path.string() + ".draft";
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + draft.string());
    fs::rename(draft, path);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: chirpo-boards LEVELS.json FOLDER");
        const std::optional<std::string> text = ReadFile(argv[1]);
        if (!text) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
        std::string why;
        const std::optional<WordLevels> levels = WordLevels::Parse(*text, &why);
        if (!levels) throw std::runtime_error(fmt::format("{}: {}", argv[1], why));

        std::vector<Job> jobs;
        for (const WordLevels::Board& board : levels->Boards()) jobs.push_back({board.id, board.words});
        Maker maker(std::move(jobs));
        if (!maker.Run()) return 1;

        const fs::path folder = argv[2];
        fs::create_directories(folder);
        std::set<fs::path> made;
        for (const Job& job : maker.Jobs()) {
            made.insert(folder / (job.id + ".txt"));
            Replace(folder / (job.id + ".txt"), *job.line + "\n");
        }
        for (const auto& file : fs::directory_iterator(folder))
            if (!made.contains(file.path())) fs::remove(file.path());
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "chirpo-boards: error: {}\n", fault.what());
        return 1;
    }
}
