/*
 * Runs board builds in the background and collects them by polling. Starting a build files a
 * record and gives it a thread that runs BuildBoard; Update later finds the records whose state
 * has left Processing, takes each off the list, joins its thread and then either starts it anew or
 * calls its callback. The list has no lock, so it must be used from one thread.
 */
#include "learning/wordgame/word_board_creator.h"

#include "engine/base/log.h"
#include "learning/wordgame/board_search.h"

#include <algorithm>

namespace chirpo::WordGame {

int WordBoardCreator::DrawSeed() { return Random.Int(0, std::numeric_limits<int>::max()); }

bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::string>& words,
                                          OnBoardFinished callback) {
    return StartCreatingBoard(id, words, std::move(callback), DrawSeed(), kNeverRestart);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::string>& words,
                                          OnBoardFinished callback, int64_t restartTimer) {
    return StartCreatingBoard(id, words, std::move(callback), DrawSeed(), restartTimer);
}

// The place of the number picks the overload: before the callback it is a seed, after it a restart
// time in milliseconds.
bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::string>& words,
                                          int randomNumberSeed, OnBoardFinished callback) {
    return StartCreatingBoard(id, words, std::move(callback), randomNumberSeed, kNeverRestart);
}

// The other overloads and Update's restarts all end here, so each attempt passes the duplicate
// check and gets a fresh board and stopwatch.
bool WordBoardCreator::StartCreatingBoard(const std::string& id, const std::vector<std::string>& words,
                                          OnBoardFinished callback, int randomNumberSeed, int64_t restartTime) {
    if (IsCreatingBoard(id)) {
        Log::Error("Could not start board creation because the id \"{}\" already exist.", id);
        return false;
    }
    auto board = std::make_unique<WordBoard>();
    board->id = id;
    board->words = words;
    board->randSeed = randomNumberSeed;
    board->rand = Rng(static_cast<uint64_t>(randomNumberSeed));
    board->restartTime = restartTime;
    board->stopwatch = std::chrono::steady_clock::now();
    // The worker refers to the board on the heap, whose address stays the same when its unique_ptr
    // moves into the record or the list grows.
    WordBoard& building = *board;
    activeThreads.push_back(std::make_unique<ActiveThread>(id, std::move(board), std::move(callback)));
    activeThreads.back()->thread = std::jthread([&building](std::stop_token stop) { BuildBoard(building, stop); });
    return true;
}

// A build whose worker has finished still counts until Update collects it, so its id stays taken
// that long.
bool WordBoardCreator::IsCreatingBoard(const std::string& id) const {
    return std::ranges::any_of(activeThreads, [&](const Record& active) { return active->id == id; });
}

std::vector<std::string> WordBoardCreator::CurrentlyCreatingBoards() const {
    std::vector<std::string> ids;
    for (const Record& active : activeThreads) ids.push_back(active->id);
    return ids;
}

void WordBoardCreator::AbortBoardCreation(const std::string& id) {
    const auto active = std::ranges::find_if(activeThreads, [&](const Record& record) { return record->id == id; });
    if (active == activeThreads.end()) {
        Log::Warn("Could not abort board creation because the id \"{}\" does not exist.", id);
        return;
    }
    activeThreads.erase(active); // the worker is asked to stop and joined before its board is freed
}

void WordBoardCreator::AbortAll() {
    // All workers are asked first so that they wind down together; clear() alone would ask each
    // one only as its record is destroyed, after waiting for those before it.
    for (Record& active : activeThreads) active->thread.request_stop();
    activeThreads.clear();
}

void WordBoardCreator::Update() {
    // Runs from the back, so erasing a record shifts only those already visited. A restarted build
    // is appended behind them and waits for the next Update.
    for (size_t i = activeThreads.size(); i-- > 0;) {
        if (activeThreads[i]->board->boardState == BoardState::Processing) continue;
        Record record = std::move(activeThreads[i]);
        ActiveThread& done = *record;
        // The record leaves the list before the restart or callback, which frees its id: a restart
        // under the same id would otherwise be refused as a duplicate. `record` keeps the board
        // alive until this pass ends, so a callback must not hold on to its reference.
        activeThreads.erase(activeThreads.begin() + static_cast<std::ptrdiff_t>(i));
        done.thread.request_stop();
        done.thread.join();
        // A worker that finished after it asked for a restart has overwritten that with its result.
        if (done.board->boardState == BoardState::Restart)
            StartCreatingBoard(done.id, done.board->words, std::move(done.callback), DrawSeed(),
                               done.board->restartTime);
        else if (done.callback) done.callback(*done.board);
        // If a callback at i = 3 aborts all but one build, i becomes 1 and the loop goes on at
        // index 0 instead of reading past the end.
        i = std::min(i, activeThreads.size()); // a callback may start or abort builds
    }
}

} // namespace chirpo::WordGame
