#include "minigames/rocket/blocks.h"

#include "engine/base/log.h"
#include "minigames/rocket/records.h"

#include <fmt/format.h>

#include <algorithm>

namespace chirpo::Rocket {
namespace {

template <class... Args, class Link> void Ask(const Link& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

/// Where a new row appears, high above the column, before it eases down to its row.
constexpr float kNewRowY = 16;

/// A best as a whole number: a stored one beyond what the count can hold shows as the most it can.
int Whole(float amount) { return static_cast<int>(std::clamp(amount, 0.f, 2e9f)); }

} // namespace

void BlockManager::PlaceStartingBlocks() {
    for (int row = 0; row < kRows; ++row) AddRow(row, static_cast<float>(row), true);
}

void BlockManager::AddRow(int startY, float y, bool isInitial) {
    const int right = random->Int(0, 3);
    for (int k = 0; k < 3; ++k) {
        const bool breakable = k == right;
        blocks.push_back({nextId++, breakable, startY, 0, static_cast<float>(kColumns[k]), y, isInitial,
                          random->Int(0, breakable ? rightLooks : wrongLooks)});
    }
}

std::string BlockManager::Clock(float seconds) {
    const int whole = std::max(static_cast<int>(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void BlockManager::Frame(float seconds) {
    if (!isGameOver) {
        if (started) currentTime -= seconds;
        if (currentTime <= 0) {
            Log::Info("GameOver");
            OnGameOver();
        } else {
            Ask(links.TimeLabel, Clock(currentTime));
        }
    }
    for (BlockBehavior& block : blocks) block.y += (static_cast<float>(block.Level()) - block.y) * 0.3f;
}

void BlockManager::Tap(BlockBehavior& block) {
    if (!block.Tappable() || block.Level() < 0 || (!started && !isGameOver && !block.isInitial)) return;
    Ask(links.Sound, block);
    // Once the round is over a tap is only heard: it neither ends the round again nor breaks a block.
    if (isGameOver) return;
    if (!block.canBeBroken) {
        block.wrong = true;
        OnGameOver();
        return;
    }
    for (BlockBehavior& each : blocks) {
        if (each.Level() == 0) each.used = true;
        --each.currentPos;
    }
    blocks.remove_if([](const BlockBehavior& each) { return each.Level() < -1; });
    OnBlockBreak();
}

void BlockManager::OnBlockBreak() {
    if (currentPoints % 50 == 1) currentColor = (currentColor + 1) % std::max(colors, 1);
    if (isGameOver) return;
    if (currentPoints == 0) {
        Ask(links.CheckShowTutorial);
        started = true;
    }
    currentPoints += pointsPerBlock;
    Ask(links.CurrentPoints, currentPoints);
    AddRow(kRows - 1, kNewRowY, false);
}

void BlockManager::OnGameOver() {
    isGameOver = true;
    started = false;
    Ask(links.TotalScore, currentPoints);
    Ask(links.ShareScore, currentPoints);
    const std::optional<Score> stored = GameSerializer::GetElement<Score>(kBlockBestKey);
    const Score best = stored && stored->amount >= static_cast<float>(currentPoints)
                           ? *stored
                           : Score{static_cast<float>(currentPoints)};
    Ask(links.ShowEnd, random->Int(0, 10) == 1);
    Ask(links.ShowBestScore);
    Ask(links.UpdateBestScore, Whole(best.amount));
    GameSerializer::SaveElement(best, kBlockBestKey);
}

} // namespace chirpo::Rocket
