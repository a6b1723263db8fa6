#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

/// The chase's grid test: a checkered board on which a guide runs ahead on its own, laying a path, and a player moved
/// by the keys A (left), D (right), W and S (both up) follows it and wipes it out. Nothing of the game opens it; a
/// developer loads it by name.
///
///     BoardGame& board = root.Add<BoardGame>();
///     board.makeCell = CellTemplate;   // the scene's look of one cell
///     board.player = playerNode;       // with a `Player`
///     board.guide = guideNode;         // with a `GuideObject`
namespace chirpo::PursuitRoad {

/// The side a path comes in by.
enum class PathInit { UP, LEFT, RIGHT, NONE };
/// Where a path leaves: on up, or turning left or right first.
enum class PathEnd { NORMAL, LEFTUP, RIGHTUP, NONE };

/// The board's colours, by the resource names that the cells ask for.
class ResourceController {
public:
    static constexpr const char* kBrightYellow = "Materials/BrightYellow";
    static constexpr const char* kFadeYellow = "Materials/FadeYellow";
    static constexpr const char* kBrightRed = "Materials/BrightRed";
    static constexpr const char* kFadeRed = "Materials/FadeRed";

    /// A name that is none of the four reads as plain white, with a warning that names it.
    static Color Material(const std::string& name);
};

/// One square of the board; its path pieces show the way in and the way out.
class Cell : public Component {
public:
    int row = 0, column = 0;
    PathInit pathInit = PathInit::NONE;
    PathEnd pathEnd = PathEnd::NONE;
    Ref<Image> entryUp, entryLeft, entryRight, exitUp, exitLeft, exitRight, centre;

    void SetPath(PathInit init, PathEnd end);
};

/// Builds the rows of cells and puts the player and the guide on the bottom row.
class BoardGame : public Component {
public:
    int rows = 11, columns = 7;
    float cellSize = 96;
    /// The centre of the bottom left cell.
    Vec2 origin{72, 150};
    /// The share of cells, away from the bottom row, that are holes tagged "DieCell".
    float dieShare = 0.12f;
    Template makeCell;
    Ref<Node> player, guide;

    /// The cell at a row and column, or none off the board.
    Cell* At(int row, int column) const;
    Vec3 PlaceOf(int row, int column) const;

private:
    std::vector<Ref<Cell>> cells;

    void OnStart() override;
};

/// Steps one cell a key press: A left, D right, W and S up. It wipes the path from the cell it leaves.
class Player : public Component {
public:
    Ref<BoardGame> board;
    int row = 0, column = 0;
    /// Raised, with the log's "die", on stepping into a hole.
    Signal<> Died;

    /// One step by the board, as a key does; false where the board ends.
    bool Move(int rows, int columns);

private:
    void OnFrame() override;
};

/// Runs ahead on its own, a cell at a time, mostly up and sometimes aside, around the holes, laying the path in
/// every cell it crosses. At the top it starts again from the bottom row.
class GuideObject : public Component {
public:
    Ref<BoardGame> board;
    int row = 0, column = 0;
    float stepSeconds = 0.45f;

    void Step();

private:
    void OnStart() override;
};

void WireGridTest(Node& scene);

} // namespace chirpo::PursuitRoad
