#pragma once

#include "engine/scene/component.h"
#include "minigames/rocket/climb.h"

#include <map>

/// The climb on the screen: it passes the child's taps to the rocket, steps the climb each frame and moves the rocket,
/// the camera and the course's pieces to where the rules put them. The scene fills in how each piece looks.
///
///     ClimbView& view = scene.AddChild("Climb").Add<ClimbView>();
///     view.rocket = rocketNode;  view.graphics = rocketNode.Child("Graphics");  view.course = obstacleCreatorNode;
///     view.makePiece = [](Node& course, const Piece& piece) -> Node& { ... };
///     view.climb.ship.links.ShowAds = ...;          // before the scene starts: the climb is built as it starts
namespace chirpo::Rocket {

class ClimbView : public Component {
public:
    Climb climb;
    Ref<Node> rocket, graphics, course, camera;
    /// Leans with the sideways speed, inside "Graphics", which turns as the rules say.
    Ref<Node> model;
    /// Shown until lift-off: a hand that taps below the rocket.
    Ref<Node> liftOffHint;
    /// Makes the look of one piece of the course under `course`.
    std::function<Node&(Node& course, const Piece& piece)> makePiece;

    /// The node that shows a piece, if it is still there.
    Node* NodeOf(int pieceId) const;
    /// The point in the game plane under a point of the screen.
    static Vec3 PlanePoint(Vec2 pixel);

private:
    void OnStart() override;
    void OnFrame() override;
    void TakeTap();
    void Show();

    std::map<int, Ref<Node>> pieces;
};

/// Clouds, stars and planets far behind the climb, taken from below the view and put back above it as the rocket
/// rises: clouds low down, planets high up.
class SkyDecor : public Component {
public:
    Ref<Node> camera;
    /// Makes one piece of decor for a height in world units.
    std::function<Node&(Node& parent, float height)> makeDecor;
    int count = 9;
    /// How far above and below the camera decor lives.
    float reach = 34;

private:
    void OnStart() override;
    void OnFrame() override;
    void Place(float aboveCamera);

    std::vector<Ref<Node>> decor;
};

} // namespace chirpo::Rocket
