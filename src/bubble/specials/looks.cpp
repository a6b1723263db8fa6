// The looks of the board's bubbles and the specials' effects.
#include "bubble/specials/looks.h"

#include "bubble/specials/moving_cluster.h"

#include "bubble/board/constants.h"
#include "engine/math/random.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace chirpo::BubbleShooter {
namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr float kR = G::radius;

/// Codes whose own cell shows nothing: the hidden cells of the friends and bumpers, and the friends and bumpers
/// themselves, which draw one picture over all their cells.
bool BodyHidden(int code) { return (code >= 55 && code <= 58) || (code >= 69 && code <= 72); }

std::string TemplateName(int code) {
    if (Codes::IsMonster(code)) return "Ball" + std::to_string(code);
    return code == Codes::Animal ? "Ball_51" : "ball";
}

/// A picture over several cells, centred at a point of the bubble's own frame and turned.
Node& AddPiece(Node& node, const std::string& picture, Vec2 size, Vec2 at, float turn) {
    Node& piece = node.AddChild("Piece", {at.x, at.y, 0});
    piece.SetLocalEuler({0, 0, turn});
    piece.Add<Image>(size).Show(picture);
    return piece;
}

} // namespace

std::string PictureFor(int code, int hitsLeft) {
    if (code >= 21 && code <= 28) return "bubble/ball_" + std::to_string(code - 20);
    if (code >= 61 && code <= 68) return "bubble/ball_" + std::to_string(code - 60);
    if (code >= 206 && code <= 208) return "bubble/ball_47";
    if (code == Codes::Snow && hitsLeft < 2) return "bubble/ball_38_0";
    if (BodyHidden(code) || !Codes::IsKnown(code) || code == 0 || code == 80) return "bubble/ball_1";
    return "bubble/ball_" + std::to_string(code);
}

Bubble& MakeBoardBubble(Node& parent, int code) {
    Node& node = parent.AddChild(TemplateName(code));
    Image& body = node.Add<Image>(Vec2(2 * kR));
    body.Show(PictureFor(code));
    body.SetEnabled(!BodyHidden(code));
    Bubble& bubble = node.Add<Bubble>();
    const BoardPiece piece = BoardPieceOf(code);
    if (code >= 206 && code <= 208) node.SetLocalEuler({0, 0, piece.turn});
    if (code >= 21 && code <= 28) node.AddChild("child").Add<Image>(Vec2(2 * kR + 4)).Show("bubble/cover");
    if (code >= 61 && code <= 68) {
        Node& cloud = node.AddChild("moveColudCh", {0, 2, 0});
        cloud.Add<Image>(Vec2{2.4f * kR, 1.6f * kR}).Show("bubble/cloud");
        Sway(cloud, {4, 0, 0}, 2.2f + 0.3f * float(code % 3));
        bubble.moveColudCh = cloud;
    }
    if (code == Codes::ShotsUp || code == Codes::ShotsDown) {
        Node& label = node.AddChild("child");
        AddLabel(label, code == Codes::ShotsUp ? "+3" : "-3",
                 {.size = {2 * kR, 2 * kR}, .fontSize = 22, .color = kWhite, .outline = kInk});
    }
    // The friends stand over their hidden cells: the puppy over the two above it, the panda over its ring.
    if (code == 55) AddPiece(node, "bubble/friend_three", Vec2(4.4f * kR), {0, 2 * kSqrt3 * kR / 3}, 0);
    if (code == 56) AddPiece(node, "bubble/friend_seven", Vec2(6.2f * kR), {}, 0);
    // A bumper lies from its own cell to its partner's: up-left for the left one, up-right for the right one.
    if (code == 69) AddPiece(node, "bubble/bumper_left", {4.2f * kR, 2.1f * kR}, {-kR / 2, kSqrt3 * kR / 2}, 120);
    if (code == 71) AddPiece(node, "bubble/bumper_right", {4.2f * kR, 2.1f * kR}, {kR / 2, kSqrt3 * kR / 2}, 60);
    // A laser's beam runs from the emitter four cells to its receiver: along the row, or up at 60 or 120 degrees.
    if (code == 91 || code == 93 || code == 95) {
        const float turn = code == 91 ? 0.f : code == 93 ? 60.f : 120.f;
        const float radians = turn / 57.29578f, half = 4 * kR;
        Node& beam = node.AddChild("schemeLight", {std::cos(radians) * half, std::sin(radians) * half, 0.5f});
        beam.SetLocalEuler({0, 0, turn});
        beam.Add<Image>(Vec2{8 * kR - 2 * kR, 0.7f * kR}).Show("bubble/beam");
    }
    if (code == Codes::Rotating) Sway(node, {0, 0, 25}, 1.4f);
    if (code == Codes::Rainbow) Sway(node, {0, 0, 12}, 1.8f);
    return bubble;
}

void RepaintBubble(Bubble& bubble) {
    Node& node = bubble.Self();
    if (Image* body = node.Get<Image>()) {
        body->Show(PictureFor(bubble.type, bubble.current_level));
        body->SetEnabled(!BodyHidden(bubble.type));
    }
    // A piece that is no longer what it was loses the picture it drew over its cells.
    if (!BodyHidden(bubble.type))
        if (Node* piece = node.FindChild("Piece")) piece->SetActive(false);
    if (bubble.type == Codes::Snow)
        if (Node* cloud = node.FindChild("moveColudCh")) cloud->SetActive(false);
}

Node& MakeRescuePicture(Node& parent, int kind) {
    Node& node = parent.AddChild("SaveAnimals");
    const std::string picture = kind == 1   ? "bubble/ball_51"
                                : kind == 3 ? "bubble/friend_three"
                                            : "bubble/friend_seven";
    const float size = kind == 1 ? 2.6f * kR : kind == 3 ? 6 * kR : 8 * kR;
    node.Add<Image>(Vec2(size)).Show(picture);
    return node;
}

void AddSpecialEffects(Node& screen, BubbleManager& game, Vec2 rescueTo) {
    Node& board = *game.Board;
    // Rescues fly to the target counter; without one, to its place on the screen.
    if (!game.SavaAnimationEndPos) {
        Node& end = board.AddChild("SavaAnimationEndPos");
        end.SetLocalPosition(board.ToLocal(screen.ToWorld({rescueTo.x, rescueTo.y, 0})));
        game.SavaAnimationEndPos = end;
    }
    game.RescuePicture = MakeRescuePicture;
    // A laser's beam lies over the bubbles between its pair, and a friend or a bumper over its cells: they are drawn
    // last.
    game.LevelBuilt.Add(&game, [&game] {
        for (Node* parent : {game.ball_parent.Get(), game.Ball.Get()})
            if (parent)
                for (Node* child : parent->Children())
                    if (child->FindChild("schemeLight") || child->FindChild("Piece"))
                        child->SetSiblingIndex(parent->ChildCount() - 1);
    });
    const auto onScreen = [&game](Vec3 at) { return game.BoardToScreen(Vec2(at)); };
    game.EffectAt.Add(&game, [onScreen](Vec3 at, int tag) {
        const Color colours[] = {Color(0xF0553F), Color(0x3E9BF0), Color(0xFFC94A), Color(0x3FB838)};
        for (int i = 0; i < 6; ++i) {
            const float turn = 60.f * float(i) / 57.29578f;
            SparkleOnScreen(onScreen(at) + Vec2{std::cos(turn), std::sin(turn)} * 50.f,
                            tag == G::effect_ball_98 ? kCoral : colours[size_t(i % 4)]);
        }
    });
    // Each eruption throws its arrows along its line, as far as the line reaches.
    game.Erupted.Add(&game, [&board](Vec3 at, int code) {
        const auto arrow = [&board, at](float turn, Vec2 by) {
            Node& node = board.AddChild("ColdArrow", {at.x, at.y, 1});
            node.SetLocalEuler({0, 0, turn});
            node.Add<Image>(Vec2{2.4f * kR, 1.2f * kR}).Show("bubble/cold_arrow");
            Tween::MoveLocal(node, {at.x + by.x, at.y + by.y, 1}, 0.2f);
            node.Destroy(0.21f);
        };
        if (code == 41 || code == 43) arrow(180, {-120, 0});
        if (code == 42 || code == 43) arrow(0, {120, 0});
        if (code == 44) arrow(120, {-80, 160});
        if (code == 45) arrow(60, {80, 160});
    });
    game.ShotsPop.Add(&game, [&board](Vec3 at, int delta) {
        Label& label = AddLabel(board, delta > 0 ? "+3" : "-3",
                                {.at = Vec2(at) + Vec2{0, 20},
                                 .size = {80, 40},
                                 .fontSize = 32,
                                 .color = delta > 0 ? kGood : kCoral,
                                 .outline = kWhite,
                                 .name = "popNumPrefab"});
        Tween::MoveLocal(label.Self(), label.Self().LocalPosition() + Vec3{0, 60, 0}, 0.8f);
        label.Self().Destroy(0.8f);
    });
}

void AddMovingCluster(Node& board, BubbleManager& game) {
    // The hinged cluster hangs from this point; the turning one turns about it.
    constexpr Vec3 kHingedAt{0, 190, 0}, kTurningAt{0, 70, 0};
    Node& hinge = board.AddChild("Hinge", kHingedAt);
    AddBox(hinge, {.at = {0, 90}, .size = {8, 180}, .color = Color(0x8B5A2B), .radius = 4, .name = "Rope"});
    AddBox(hinge, {.size = {22, 22}, .color = Color(0x8A96A8), .radius = 11, .below = Color(0x5A6474), .name = "Pin"});
    hinge.SetActive(false);
    // The rope hangs behind the main board's bubbles.
    if (game.ball_parent) hinge.SetSiblingIndex(game.ball_parent->SiblingIndex());
    Node& node = board.AddChild("MoveMesh");
    node.SetActive(false);
    node.Add<MoveBubbleGrid>();
    CreateMesh& cluster = node.Add<CreateMesh>();
    cluster.control = game.Self();
    cluster.bullmanger = game;
    cluster.BallOfContain = node.AddChild("BallOfContain");
    cluster.boxPrefab = [](Node& parent) -> Node& { return parent.AddChild("box"); };
    cluster.ColliderOne = board.AddChild("ColliderOne", {-70, 0, 0});
    cluster.ColliderTwo = board.AddChild("ColliderTwo", {70, 0, 0});
    cluster.SavaAnimationEndPos = game.SavaAnimationEndPos;
    ClusterBody& body = node.Add<ClusterBody>();
    body.cluster = cluster;
    game.moveMesh = cluster;
    game.LevelBuilt.Add(&game, [&node, &hinge, &cluster] {
        const int kind = CommonDataBubble::current_game_addType;
        node.SetLocalPosition(kind == 1 ? kTurningAt : kHingedAt);
        cluster.hinges = {};
        hinge.SetActive(kind == 2 && node.IsActiveSelf());
        if (kind == 2) cluster.hinges.push_back(hinge);
    });
}

} // namespace chirpo::BubbleShooter
