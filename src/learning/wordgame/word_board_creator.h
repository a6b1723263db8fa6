#pragma once

#include "learning/wordgame/word_board.h"

#include <functional>
#include <thread>

namespace chirpo::WordGame {

using OnBoardFinished = std::function<void(WordBoard& board)>;

/// Builds word-connect boards, each on a worker thread of its own, and hands each finished board to its callback.
///
///     WordBoardCreator creator;
///     creator.StartCreatingBoard("Animals_0", {"CAT", "DOG"}, 7, [](WordBoard& board) { Keep(board); });
///     while (creator.IsCreatingBoard("Animals_0")) creator.Update(), Sleep();
///
/// The build step that makes the game's board files drives it so; the running game only reads those files.
///
/// Threads: every call is made on one thread, which `Update` polls, once a frame. A worker alone touches its board
/// until it sets the board's state, which is atomic and all that `Update` reads. A board that succeeded or failed
/// reaches its callback (which reads the state) on the calling thread; one that ran past its restart time is begun
/// again with a new seed. Aborting asks the worker to stop at its next step and waits for it before the board is
/// freed, so the creator never outlives a worker: destroying it aborts everything.
class WordBoardCreator {
public:
    static constexpr int64_t kNeverRestart = std::numeric_limits<int64_t>::max();

    WordBoardCreator() = default;
    WordBoardCreator(const WordBoardCreator&) = delete;
    WordBoardCreator& operator=(const WordBoardCreator&) = delete;
    ~WordBoardCreator() { AbortAll(); }

    /// With a seed drawn from the game's generator, never restarting.
    bool StartCreatingBoard(const std::string& id, const std::vector<std::string>& words, OnBoardFinished callback);
    /// With a drawn seed, begun again with another after `restartTimer` milliseconds.
    bool StartCreatingBoard(const std::string& id, const std::vector<std::string>& words, OnBoardFinished callback,
                            int64_t restartTimer);
    /// With this seed, never restarting: the same words and seed make the same board.
    bool StartCreatingBoard(const std::string& id, const std::vector<std::string>& words, int randomNumberSeed,
                            OnBoardFinished callback);
    /// False, and logged, when a board of that id is being built already.
    bool StartCreatingBoard(const std::string& id, const std::vector<std::string>& words, OnBoardFinished callback,
                            int randomNumberSeed, int64_t restartTime);

    bool IsCreatingBoard(const std::string& id) const;
    std::vector<std::string> CurrentlyCreatingBoards() const;

    /// The board is dropped without reaching its callback.
    void AbortBoardCreation(const std::string& id);
    void AbortAll();

    /// Hands over what has finished and begins again what ran out of time.
    void Update();

private:
    struct ActiveThread {
        std::string id;
        std::unique_ptr<WordBoard> board;
        OnBoardFinished callback;
        /// Last, so that it is joined before the board goes.
        std::jthread thread;
    };
    /// Each record stays where it was made: moving one would free its board before joining its worker.
    using Record = std::unique_ptr<ActiveThread>;

    static int DrawSeed();

    std::vector<Record> activeThreads;
};

} // namespace chirpo::WordGame
