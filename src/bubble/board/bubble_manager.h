#pragma once

#include "bubble/board/bubble_grid.h"
#include "bubble/board/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/round.h"

#include <array>
#include <functional>

/// The bubble shooter's controller: it builds each level from its files, aims the launcher at the finger with a dotted
/// line, flies the shot in steps of 22 board units per physics step with bounces off the walls, parks it in the hex
/// grid, takes chains of three or more and the bubbles that no longer hang from the top, scores, scrolls the board and
/// decides each game type's win and loss.
///
/// It works in board units (a bubble's radius is 21) on the node `Board`, which the scene scales onto the screen. The
/// scene gives it its templates and labels, and hears what to show and play through the signals:
///
///     BubbleManager& game = controller.Add<BubbleManager>();
///     game.ball = MakeBubble;                 // a bubble's look for a code, a child of its parent
///     game.Board = board; game.ball_parent = board.AddChild("ball_parent");
///     game.round = AddGameRound(scene, def);  // Started builds the level of `level_number`
///
/// The specials of the next pieces are called after each parked shot through `CheckShootBull`, `CheckFixedBull` and
/// `CheckFixedSpecialBull`; each takes what it handles and answers false for what it does not.
namespace chirpo::BubbleShooter {

class BubbleManager : public Component {
public:
    enum class RemoveType { ChainRemoval, UnlinkRemoval, lightning, OtherRemoval };

    // Scene data.
    Ref<Round> round;
    /// The board's node, in board units, and the parent of the bubbles, which moves as the board scrolls.
    Ref<Node> Board, ball_parent;
    /// The round board of game types 4 and 7, which turns about its centre cell (4, 5), and the parent of its
    /// bubbles on it.
    Ref<Node> Meshes, Ball;
    /// Where the next bubble waits, and the launcher.
    Ref<Node> bullbegin, bullend;
    /// The launcher's turret, which turns with the aim, and the parent of the aim dots.
    Ref<Node> ShootPort, lineMesh;
    Ref<Label> levelScore, ShootBallNumber, n_change;
    Ref<Image> p_change;
    /// Builds a bubble's node for a code under a parent: its look, and a `Bubble` named after the template ("ball").
    std::function<Bubble&(Node& parent, int code)> ball;
    /// One aim dot, and its look for the shooter's type: a dot of its colour for colours 1 to 6, one look for the rest.
    std::function<Node&(Node& parent)> LineQiu;
    std::function<void(Node& dot, int type)> sprite_qiu;
    /// The shot-count pop-up, a label that reads "3", made on the canvas that holds the shots counter.
    std::function<Label&(Node& parent)> popNumPrefab;
    /// Where the reward ball starts its flight to the launcher, in board units.
    Vec3 rewardFrom{0, 300, 0};
    /// Game type 2's markers: one stands in each cleared cell of the top row, and one flies from a cleared top cell
    /// to the target counter `SavaAnimationEndPos`, a node of the screen's canvas, which is the flyer's parent.
    std::function<Node&(Node&parent)> SavaAnimation_dogbone, SavaAnimation_dogbone2;
    Ref<Node> SavaAnimationEndPos;
    /// The win's fireworks: the two ends of type 2's chain along the top and the four points of the show, in board
    /// units.
    Vec3 FireworkChani{-231, 330, 0}, FireworkChani2{231, 330, 0};
    std::array<Vec3, 4> FireWork{Vec3{-150, 200, 0}, Vec3{150, 260, 0}, Vec3{-90, 40, 0}, Vec3{120, 80, 0}};

    // Engine state.
    Ref<BubbleGrid> _grid;
    LBRect _boundRect;
    Ref<Bubble> _shooter, _next, reward_ball;
    bool _fired = false, _firedJudge = false, ball_is_fire = false, ball_is_move = false;
    float _shootingAngle = 90, _dx = 0, _dy = 0;
    float collisionEpsilon = 0.82f;
    int show_rows = 8;
    int current_max_rows = 0, last_row_count = 0;
    bool is_first_loader = false, iswinorlose = false, gamecanstar = false;
    float timewinUpdate = 0;
    float Target_current_time = 0;
    int Target_current_number = 0, Target_quantity = 0;
    float type_5_wait_time = 0;
    bool haveBounce = false, haveScheme = false, shouldPark = false, Bounce = false;
    Vec3 BouncePosition, PositionOfCollider;
    Ref<Bubble> collider_ball;
    bool costCoin = false;
    bool reward_is_special_ball = false;
    int linepoint_numner = 20;
    bool isLineTouch = false, isCancleTouch = false, isFingerTouch = false, isCanTouch = false, isGuide = false;
    Index HitIndex;
    Index park_index;
    /// The round board's squares, one for each cell, and its turn now and the turn it moves to, in degrees.
    std::vector<Ref<Node>> squares;
    float angle = 0, targetAngle = 0;
    /// The monsters of the pot levels, kept off the grid; they fall into the pots once the board has risen.
    std::vector<Ref<Bubble>> ball_monster_list;
    /// The eleven top-row markers of game type 2, children of `ball_parent`.
    std::vector<Ref<Node>> top_nume;
    /// The launcher's colour kept while a bought booster sits there, and the launcher's type last taken off it.
    int bubble_tag = 0, bubble_tag2 = 0;
    /// Seconds that a shot may fly before it counts as lost: a bounce that leaves it level would fly for ever.
    static constexpr float kLongestFlight = 10;

    /// A pop at a board point, with the bubble's code; a fall; the shot stuck without a chain; a chain of more than
    /// seven; a wall bounce; the score, the target or the shots changed; the win's steps; a lost level.
    Signal<Vec3, int> Popped, Fell;
    Signal<Vec3> Stuck, Perfect, WallHit, Fired;
    /// A finger has begun to aim.
    Signal<> AimBegan;
    /// The launcher character's throw for a release, by its angle: -1 to the left (115 to 165 degrees), 0 up the
    /// middle, 1 to the right (15 to 65).
    Signal<int> Thrown;
    /// The combo after each shot's chain test: 0 after a shot without a chain.
    Signal<int> Streak;
    /// A booster went off where it parked, with its code.
    Signal<Vec3, int> Boosted;
    /// A chain of a combo of two or more, where it popped.
    Signal<Vec3, int> Combo;
    Signal<> Changed, LevelBuilt, Won, WinPanel, Lost;
    /// The win's white flash and the launcher's win pose, at its first step.
    Signal<> Cheered;
    /// A firework of the win at a board point: 0 blue, 1 orange, 2 green, 3 red, 8..11 the small ones.
    Signal<Vec3, int> Firework;
    /// What a lost level offers before the lose panel; without it, the lose panel at once.
    std::function<void()> OnLose;
    /// A sound of the game's, by its clip's name (see `AudioManager`).
    Signal<std::string> Sound;

    /// Builds level `level_number`.
    void LoadNextLevel();
    void LoadShooterBubble();
    /// Deals a next bubble where it waits, when there is none.
    void DealNext();
    /// The pop-up of a shots bonus (a "3") or malus ("-3") from a board point to the shots counter; a bonus that
    /// finds the launcher dry loads it when it arrives. The shots themselves change where the bubble is hit.
    void PopShotNumber(Vec3 at, bool minus);
    /// A touch at a screen point, as the frame's polling gives it (also the bot's way in).
    void HandleTouchBegan(Vec2 screen);
    void HandleTouchMoved(Vec2 screen);
    void HandleTouchEnded(Vec2 screen);
    void StartFire();
    /// Swaps the launcher and the next bubble.
    void ExchangeBull();
    /// Puts a bought booster (11 clean, 12 colour) on the launcher, or takes it back.
    void ExchangeShootBull(int tag);
    /// Puts a booster on the launcher as `ExchangeShootBull` does, but never takes one back: a second call keeps a
    /// booster there and remembers it as the launcher's own.
    void ExchangeColorBull(int tag);
    void ChangeCleanBallNum(int num, int price);
    void ChangeClourBallNum(int num, int price);
    /// Sets the reward flight of a booster onto the launcher at the next scroll's end.
    void RewardSpecialBall() { reward_is_special_ball = true; }
    void CancerPlayBuy();
    void resetbuyTimeData();
    void resetbuyBallData();

    void RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type);
    /// Game type 2: each top-row marker stands exactly in an empty cell of the top row.
    void resetTop();
    /// Game type 2: after `time` seconds a marker flies from a cleared top cell to the target counter.
    void showAfterRemove(Vec3 position, float time);
    void ChangeFraction(float Add_score);
    void setTargetCurNum(int num);
    void OnUnlink();
    std::vector<Index> GetChain(Index startIndex);
    bool InNewChain(Index next, int type);
    bool IsIndexValid(Index index) const;

    // Called after each parked shot; the specials of the next pieces fill them in.
    bool CheckShootBull(Index index, Vec3 position);
    void CheckFixedBull(Index index);
    void CheckFixedSpecialBull(Index index);
    void CheckbundleBull(Index index);
    std::vector<Index> GetRange(Index start) const;
    /// The boosters' reaches: the column above a clean ball, the groups beside a colour ball, four radii round a
    /// bomb, the row of a lightning.
    std::vector<Index> GetClearobstacles(Index start) const;
    std::vector<Index> GetWithChain(Index start);
    void GetWithball(Index start);
    std::vector<Index> GetDoubleRange(Index start) const;
    std::vector<Index> Gethorizontal(Index start) const;

    // The round board.
    Node* GetSquare(int row, int col) const;
    /// Where a cell's square stands now, in board units.
    Vec3 SquarePosition(Index cell) const;
    /// The free cell beside the bubble that the shot touched that lies nearest the shot.
    Index PositionToRotalIndex2(const Bubble* collider, Vec2 position) const;
    /// Gives the board the turn of an impact at `ballPos` by a shot from `dir`.
    void Rotate(Vec2 dir, Vec2 ballPos);
    std::vector<Index> GetUnlinkedRotate();

    // Board geometry, for the scene and the bot.
    Vec2 ScreenToBoard(Vec2 screen) const;
    Vec2 BoardToScreen(Vec2 board) const;
    Vec3 GetNextPosition() const;
    Vec3 GetShooterPosition() const;
    /// Where a board bubble stands now, in board units.
    Vec3 BoardPositionOf(const Bubble& bubble) const;
    /// The aim's trace: the points the dots follow, ending where the shot would stop.
    const std::vector<Vec2>& AimPath() const { return aimPath; }
    /// The angle in degrees that a touch at a screen point aims at, clamped to the limits.
    float AngleFor(Vec2 screen) const;
    bool IsBusy() const { return _fired || !ball_is_move || !_shooter; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void initData();
    Node& BubbleParent() const;
    Node& Unturned(Node& node) const;
    void StepRoundBoard();
    void resetLayer(float wait_time);
    void GetMoveDistance();
    void GetMax_Cross();
    void playSpcialBallAnimation(float seconds);
    void RewardBallComplete(int booster);
    void LoadShoottype_one();
    void LoadShoottype_two();
    void MoveNextToLauncher();
    Bubble& GetShooterBubbleAtPosition(Vec3 position, int type);
    Bubble& GetOneBubbleAtPosition(Vec3 position, int type);
    int GetBubbleTypes() const;
    void RemoveShooter(Ref<Bubble>& which);

    void UpdateTouch();
    bool getLineofsightPoint(float speed, float epsilon, Vec2& at, Vec2& dir, int& leftPoint, int& rightPoint,
                             bool& leftHit, bool& rightHit);
    void TraceAim();
    void ShowDots(bool shown);
    void StepDots();

    ParkingStateInfo IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy);
    bool IsCollidingOthers(float x, float y, float epsilon, bool plain);
    void ParkBubble(float x, float y);
    void LoseShot();
    void OnChain(Index index);
    std::vector<Index> GetUnlinked();
    /// Every bubble that a walk over neighbours from the seeds does not reach.
    std::vector<Index> UnlinkedFrom(const std::vector<Index>& seeds, bool markSeeds) const;
    void BullShake(Index index);
    void updataWinNumber(const std::vector<Index>& bubbles);

    void WinOrLose(float time);
    bool NoShotsLeft() const;
    void LoseAfter(float wait);
    void winCallback();
    void loseCallback();
    void Manipulationdata();
    void DropAllBull();
    void shooterAllBull();
    void initTopNum();
    void GameComplateFireWorkChain();
    void randomPlayFireWord();

    std::vector<Vec2> aimPath;
    /// Shot pop-ups on their way, which a new level takes away before they can load its launcher.
    std::vector<Ref<Node>> shotPops;
    std::vector<Ref<Node>> dots;
    float dotPhase = 0;
    /// The shooter's type that the dots are drawn for.
    int LineType = 0;
    float flightSeconds = 0;
    bool touchOverWidget = false;
    /// Names of the timers that a level's load cancels: the scroll, the launcher and the win.
    static constexpr std::string_view kLevelTimers[] = {
        "resetLayer", "checkMove",    "Shoot_begin",        "showNext0",       "showNext1",    "showNext2",
        "showNext3",  "loseCallback", "randomPlayFireWord", "showAfterRemove", "FireWorkChain"};
};

} // namespace chirpo::BubbleShooter
