#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "minigames/common/little_game.h"
#include "minigames/tiles_2048/board.h"
#include "minigames/tiles_2048/tile.h"

namespace chirpo::Tiles2048 {

enum class GameStates { loaded, waitingForInput, checkAnimation, check, over };

/// Turns swipes into moves of the `Board`, and keeps the tiles and the labels in step with it.
class Game : public LittleGame {
public:
    /// The centre of the top left cell, a tile's side, and the gap between tiles.
    float horizontalSpacing = -1.9f, verticalSpacing = 2, tileSize = 1, spacing = 0.3f;
    /// A tile, and an empty cell.
    Template slider, cell;
    /// The board takes input only while this is enabled.
    Ref<Camera> PlayerCamera;
    /// The result panel and the exit confirm panel, both the round's.
    Ref<Node> Game_Over, Game_IsExit;
    Ref<Label> _text_Score, _text_coin, _text_Best, _text_over_score, _text_over_coin, _text_over_bestscore;

    Board grid;

    /// For the scene's effects. `Merged` has the tile that two became, and the coins that this earned.
    Signal<> Slid, Blocked;
    Signal<Tile&, int> Merged;

    /// Drops the round's unpaid coins.
    void RestartGame() { round->Press(Step::Play); }
    void ExitGame() { ExitLittleGame(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void NewRound();

    Movement ReadInput() const;
    void BeginRound();
    void MakeMove(Movement movement);
    void FinishMove();
    void ShowGameOver(bool won);
    void SaveBest();
    void RefreshLabels();

    Vec3 CentreOf(Cell at, float depth) const;
    void CreateTile(Cell at);
    void PlaceNewTile();
    void DestroyTiles();
    Node& TileAt(Cell at) const;
    std::vector<TileAnimator*> Animators() const { return tiles->AllInChildren<TileAnimator>(); }

    GameStates gameState = GameStates::loaded;
    int score = 0, best = 0, coin = 0;
    /// Of the move being shown.
    std::vector<Slide> slides;
    Ref<Node> tiles;
};

} // namespace chirpo::Tiles2048
