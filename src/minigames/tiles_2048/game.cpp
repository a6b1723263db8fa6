/*
 * Runs 2048 as a chain of states: lay the board, await a move, wait for its animation, then settle
 * it. `grid` changes at once in `MakeMove`, while the tile nodes slide after it and `FinishMove`
 * rebuilds them to match. A tile is found by a name made from its cell, so between those two steps
 * the names still tell where tiles were before the move. The round's signals start, pause and end
 * play.
 */
#include "minigames/tiles_2048/game.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "platform/prefs.h"

namespace chirpo::Tiles2048 {
namespace {

// The camera looks from -z, so the tiles lie in front of the cells.
constexpr float kTileDepth = -0.2f, kCellDepth = -0.1f;

std::string NameOf(Cell at) { return fmt::format("{}_{}", at.x, at.y); }

} // namespace

void Game::OnCreate() {
    round->Started.Add(this, &Game::NewRound);
    // `ReadInput` gives nothing while this camera is off, and that is what stops play.
    round->Paused.Add(this, [this] { PlayerCamera->SetEnabled(false); });
    round->Resumed.Add(this, [this] { PlayerCamera->SetEnabled(true); });
    round->Ended.Add(this, &Game::ShowGameOver);
    round->Leaving.Add(this, &Game::SaveBest);
}

void Game::OnStart() {
    best = std::max(Prefs::GetInt("hiscore"), 0);
    tiles = Self().AddChild("Tiles");
    for (Cell at : Board::Cells()) Spawn(cell, &Self(), CentreOf(at, kCellDepth));
    RefreshLabels();
}

void Game::OnFrame() {
    switch (gameState) {
    case GameStates::loaded: return BeginRound();
    case GameStates::waitingForInput: return MakeMove(ReadInput());
    case GameStates::checkAnimation:
        if (std::ranges::all_of(Animators(), &TileAnimator::isAnimationFinished)) gameState = GameStates::check;
        return;
    case GameStates::check: return FinishMove();
    case GameStates::over: return round->End(false);
    }
}

// A round.

void Game::NewRound() {
    score = coin = 0;
    round->DropCoins();
    gameState = GameStates::loaded;
    RefreshLabels();
    PlayerCamera->SetEnabled(true);
}

void Game::BeginRound() {
    grid = {};
    DestroyTiles();
    PlaceNewTile();
    PlaceNewTile();
    gameState = GameStates::waitingForInput;
}

Movement Game::ReadInput() const {
    if (!PlayerCamera->IsEnabled()) return Movement::none;
    const std::vector<Touch> touches = Input::Touches();
    if (!touches.empty() && touches[0].phase == Touch::Ended) {
        const Movement swiped = DirectionOf(touches[0].position - touches[0].start);
        if (swiped != Movement::none) return swiped;
    }
    if (Input::KeyReleased(Key::Up)) return Movement::up;
    if (Input::KeyReleased(Key::Down)) return Movement::down;
    if (Input::KeyReleased(Key::Left)) return Movement::left;
    if (Input::KeyReleased(Key::Right)) return Movement::right;
    return Movement::none;
}

void Game::MakeMove(Movement movement) {
    if (movement == Movement::none) return;
    slides = grid.Move(movement);
    for (const Slide& slide : slides) {
        // `merged` is the value before doubling: two 16s add 16 points and 1 coin.
        score += slide.merged;
        coin += CoinsFor(slide.merged);
        round->Earn(CoinsFor(slide.merged));
        TileAt(slide.from).Need<TileAnimator>().newPosition = CentreOf(slide.to, kTileDepth);
    }
    for (TileAnimator* tile : Animators()) tile->Slide();
    RefreshLabels();
    (slides.empty() ? Blocked : Slid).Raise();
    // A blocked move goes through the same states with no slides, so `FinishMove` adds no tile for
    // it.
    gameState = GameStates::checkAnimation;
}

void Game::FinishMove() {
    if (!slides.empty()) {
        // After a merge two nodes lie on one cell, and moved tiles have old names, so all are made
        // anew. The new tile comes after the loop, which would otherwise make it a second time.
        DestroyTiles();
        for (Cell at : Board::Cells())
            if (grid[at] != 0) CreateTile(at);
        PlaceNewTile();
    }
    // Comes after the rebuild, so that `TileAt` finds the merged tile with its doubled value.
    for (const Slide& slide : std::exchange(slides, {}))
        if (slide.merged) Merged.Raise(TileAt(slide.to).Need<Tile>(), CoinsFor(slide.merged));
    gameState = grid.IsStuck() ? GameStates::over : GameStates::waitingForInput;
    if (gameState == GameStates::over) Log::Info("Game Over");
}

void Game::ShowGameOver(bool) {
    gameState = GameStates::over;
    PlayerCamera->SetEnabled(false);
    SaveBest();
}

void Game::SaveBest() {
    if (score <= best) return;
    best = score;
    Prefs::SetInt("hiscore", best);
    RefreshLabels();
}

void Game::RefreshLabels() {
    ShowCount(*_text_Score, score);
    ShowCount(*_text_coin, coin);
    ShowCount(*_text_Best, best);
    _text_over_score->SetNumber(score);
    _text_over_coin->SetNumber(coin);
    _text_over_bestscore->SetNumber(best);
}

// The tiles.

Vec3 Game::CentreOf(Cell at, float depth) const {
    // Cells are 1.3 apart and rows count downwards, so {3, 1} is at x = -1.9 + 3.9 = 2 and y = 2 -
    // 1.3 = 0.7.
    const Vec2 offset = Vec2(at.x, at.y) * (tileSize + spacing);
    return {horizontalSpacing + offset.x, verticalSpacing - offset.y, depth};
}

// The grid must already hold the cell's value, which the tile shows.
void Game::CreateTile(Cell at) {
    Node& tile = Spawn(slider, tiles, CentreOf(at, kTileDepth), FromEuler({0, 0, 180}));
    tile.Name = NameOf(at);
    tile.Tag = "GameTag1";
    tile.Need<Tile>().SetValue(grid[at]);
}

void Game::PlaceNewTile() {
    const std::optional<Cell> at = grid.PlaceNewTile();
    if (!at) return;
    CreateTile(*at);
    TileAt(*at).Need<TileAnimator>().PopIn();
}

void Game::DestroyTiles() {
    for (Node* tile : tiles->Children()) tile->DestroyNow();
}

Node& Game::TileAt(Cell at) const { return tiles->Child(NameOf(at)); }

} // namespace chirpo::Tiles2048
