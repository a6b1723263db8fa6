#pragma once

#include "bubble/board/bubble_manager.h"
#include "bubble/board/levels.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The moving cluster: a second group of bubbles beside the main board, with its own grid, its own level file
/// "leveldataadd"N and its own squares, which lives under one scene object that the scene moves (it turns, swings or
/// drifts) while its cells move with it. A shot that touches it stops on it and is resolved with the cluster's own
/// copies of the booster, group, drop, special and rescue rules; in kind 2 taking its hinge cell (0, 5) drops it all.
///
///     CreateMesh& cluster = node.Add<CreateMesh>();       // with a MoveBubbleGrid on the same node
///     cluster.control = controller; cluster.BallOfContain = node.AddChild("BallOfContain");
///     game.moveMesh = cluster;                             // every level build calls startCreate
namespace chirpo::BubbleShooter {

/// One cluster file: G::moverows x G::movecols tokens, every cell first "-".
struct LevelDataMove : LevelData {
    using LevelData::LevelData;
};

/// The loader of the cluster files.
class LevelsMove {
public:
    /// Reads "leveldataadd"N from the app's data; a missing file loads nothing. A malformed one throws LevelFileError.
    void LoadLevelData(int number);
    void LoadLevel(int number);
    /// Parses a cluster file's text and appends it; sets `G::rowsMoveData` to its number of lines.
    void LoadText(std::string_view text, std::string_view name = "cluster");
    const LevelDataMove* GetLevel(int number) const;
    int Count() const { return int(_levels.size()); }
    static std::string FileName(int number) { return "data/bubble/leveldataadd" + std::to_string(number) + ".txt"; }

    std::string data;
    int current = 0;
    std::vector<LevelDataMove> _levels;
};

/// The rules a level's cluster file keeps: none without a cluster kind; otherwise the file is there, every token is a
/// bubble in a cell that has a square, its hinge or centre cell holds a bubble that every other one hangs from, and
/// each of its colours is on the main board, which alone deals the launcher's. Each message names the file and line.
std::vector<std::string> ValidateCluster(int number, std::string_view header, std::string_view board,
                                         std::optional<std::string_view> cluster);

/// The cell a cluster square stands for.
class MoveMode : public Component {
public:
    int boxRow = 0, boxCol = 0;
};

/// The cluster's cells and what each holds. Cells outside it read as empty.
class MoveBubbleGrid : public Component {
public:
    Bubble* Get(Index index) const { return Get(index.row, index.col); }
    Bubble* Get(int row, int col) const;
    void Set(Index index, Bubble* bubble) { Set(index.row, index.col, bubble); }
    void Set(int row, int col, Bubble* bubble);
    void Remove(Index index) { Set(index, nullptr); }
    /// Sizes the cells to `G::moverows` x `G::movecols`, all empty.
    void ResetBox();
    /// The highest row holding a bubble; -1 when empty.
    int MaxRow() const;
    int Count() const;
    /// The wobble of the rows above a shot that made no group: plain, or for the turning cluster.
    void BullShake(Index hit, const LBRect& rect);
    void BullShakeRotate(Index hit, const LBRect& rect);
    std::vector<int> GetAllUniqueTypes() const;
    std::vector<Bubble*> GetAllBubbleCanMoveTo() const;
    std::vector<int> GetAllWindowShowUniqueTypes() const;

    int _rows = 0, _cols = 0;
    Vec3 SetPoint, SetShark;

private:
    void Shake(Index hit, bool rotating);

    std::vector<Ref<Bubble>> boxGrid;
};

class CreateMesh : public Component {
public:
    enum class RemoveType { ChainRemoval, UnlinkRemoval, OtherRemoval };

    // Scene data.
    /// Makes a square under a parent.
    std::function<Node&(Node& parent)> boxPrefab;
    Ref<Node> control, BallOfContain;
    std::vector<Ref<Node>> hinges;
    Ref<Node> ColliderOne, ColliderTwo;
    Ref<Node> SavaAnimationEndPos;
    float maxCol = 0, minCol = 0, maxRow = 0, minRow = 0;
    Vec2 maxCollide, minCollide;

    // State.
    std::vector<Ref<Node>> squares;
    Vec3 setPoint, setPoint1;
    Ref<BubbleManager> bullmanger;
    Ref<Bubble> checkBall;
    Ref<MoveBubbleGrid> boxGrid;
    std::vector<bool> _visited;
    Ref<Node> saveAni;
    Index indexBubble;
    /// The whole cluster fell: its hinge cell was taken, or the level was won.
    Signal<> Dropped;

    void startCreate();
    void ResetSquare();
    void LoadData();
    Node* GetSquare(int row, int col) const;
    void dropAllBox();
    void resetHinges();
    int GetMax_boxCross();
    void StopBubble();
    bool IsCollidingOthers(Vec3 shooterPosition, float epsilon) const;

    /// The shot at a board point of its flight: when it touches a cluster bubble it is stored in the free cell
    /// nearest it and resolved (`StopBubble`). True when the cluster took it.
    bool CatchShot(Bubble& shot, Vec3 at);
    /// The cluster bubble that a shot at a board point touches, the nearest if several.
    Bubble* TouchedBy(Vec3 at) const;
    /// The free cluster cell beside the touched bubble that lies nearest a point of the cluster's frame.
    Index PositionToRotalIndex3(const Bubble* collider, Vec2 position) const;
    /// Where a cell stands in the cluster's frame.
    Vec3 CellPosition(Index cell) const;
    /// Where a cluster bubble stands, in board units.
    Vec3 BoardPositionOf(const Bubble& bubble) const;

    // The cluster's copies of the board's rules.
    bool CheckShootBull(Index index, Vec3 position);
    std::vector<Index> GetClearobstacles(Index start) const;
    void GetWithball(Index start);
    std::vector<Index> GetWithChain(Index start);
    std::vector<Index> GetDoubleRange(Index start) const;
    std::vector<Index> Gethorizontal(Index start) const;
    std::vector<Index> GetRange(Index start) const;
    void OnChain(Index index);
    std::vector<Index> GetChain(Index startIndex);
    bool InNewChain(Index next, int type) const;
    bool IsIndexValid(Index index) const;
    void ClearVisitedList();
    void CheckbundleBull(Index index);
    void ChangeColors(Index cell);
    void CheckFixedBull(Index shot);
    void CheckFixedSpecialBull(Index shot);
    void AddBull(Index adder);
    void RainBow(Index shot);
    void RangeBoom(Index bomb);
    void HorizontalBoom(Index bomb);
    void IceBlock(Index ice, Index shot);
    void SnowBlock(Index snow, Index shot);
    void AddShooterBall(Index cell, Index shot);
    void ReduceShooterBall(Index cell, Index shot);
    void RangeSplash(Index start, float time, bool remove);
    std::vector<Index> GetDoubleRangeSplash(Index start) const;
    void ColdEruptionLeft(Index start);
    void ColdEruptionRight(Index start);
    void ColdEruptionCenter(Index start);
    void ColdEruptionLeftOblique(Index start);
    void ColdEruptionRightOblique(Index start);
    void CreateNewColdBubble(int line_x, int line_y);
    void CheckEffectByIndex(Index cell);
    void CheckEffectByMoveBall3(Index cell);
    void RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type);
    void OnUnlink();
    std::vector<Index> GetUnlinked();
    std::vector<Index> GetUnlinkedRotate();
    void RemoveMiddleFriend(Index cell);
    std::vector<Index> GetRangeOfMiddleFriend(Index start, bool isMiddle);
    void RemoveBigFriend(Index cell);

    // What the rules shared with the main board ask of a board.
    Bubble* At(Index cell) const { return boxGrid->Get(cell); }
    Vec3 PositionOf(const Bubble& bubble) const { return BoardPositionOf(bubble); }
    int Rows() const { return G::moverows; }
    int MaxRow() const { return boxGrid->MaxRow(); }
    BubbleManager& Game() { return *bullmanger; }
    /// Taking the shot on the cluster also ends its flight.
    void ShotTaken();
    void Empty(Index cell) { boxGrid->Remove(cell); }
    Bubble& NewBubbleAt(Index cell, int type);
    bool EruptionSkips(int eruption, int code) const;

private:
    void OnCreate() override;
    void DestroyCell(Index cell);
    void Rescue(Bubble& b, int kind);
    void Erupt(Index start, int eruption);
    std::vector<Index> UnlinkedFrom(Index anchor);
};

/// How the scene moves the cluster: the turning cluster spins about its centre and drifts between the side
/// colliders; the others swing on their hinge. Once the cluster has dropped, it falls away.
class ClusterBody : public Component {
public:
    Ref<CreateMesh> cluster;
    float spin = 16, swing = 14, swingSeconds = 3.2f, drift = 40;
    /// The fall once dropped, in board units a second.
    Vec2 velocity;
    bool falling = false;

private:
    void OnFrame() override;

    float time = 0, direction = 1;
};

} // namespace chirpo::BubbleShooter
