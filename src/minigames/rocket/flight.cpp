/*
 * Shows a climb through scene nodes and keeps a sky of decor around the camera. Each frame
 * ClimbView takes a tap, steps the climb, then copies positions out to the nodes; nothing flows
 * back from node to climb except the tapped point. Pieces and nodes are matched by piece id
 * through the course's Created and Removed callbacks.
 */
#include "minigames/rocket/flight.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace chirpo::Rocket {
namespace {

/// How far the model leans into a sideways drift, in degrees for each unit a second, and at most.
constexpr float kLean = 4, kMostLean = 18;

} // namespace

// Follows the pixel's ray to the plane z = 0: from z = -32 with a direction z of 0.8 that is 40
// units along. A ray parallel to the plane never meets it, so the ray's origin stands in, and
// without a camera the pixel itself does.
Vec3 ClimbView::PlanePoint(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vec3(pixel, 0);
    const Ray ray = camera->RayThrough(pixel);
    if (std::abs(ray.direction.z) < 0.00001f) return {ray.origin.x, ray.origin.y, 0};
    const float along = -ray.origin.z / ray.direction.z;
    Vec3 point = ray.origin + ray.direction * along;
    point.z = 0;
    return point;
}

Node* ClimbView::NodeOf(int pieceId) const {
    const auto found = pieces.find(pieceId);
    return found == pieces.end() ? nullptr : found->second.Get();
}

// The callbacks are set before climb.Start, which places the pad, so that pieces reported from
// then on get their nodes.
void ClimbView::OnStart() {
    climb.course.Created = [this](const Piece& piece) {
        if (!makePiece || !course) return;
        Node& node = makePiece(*course, piece);
        node.SetPosition(piece.position);
        // What is built while the climb is under way pops into its place.
        if (climb.ship.State() == "PLAYING") {
            // The scale makePiece chose is kept as the tween's goal, since the node is shrunk to a
            // twentieth of it first.
            const Vec3 size = node.Scale();
            node.SetScale(size * 0.05f);
            Tween::Scale(node, size, 0.3f).With(Ease::OutBack);
        }
        pieces[piece.id] = &node;
    };
    climb.course.Removed = [this](const Piece& piece) {
        const auto found = pieces.find(piece.id);
        if (found == pieces.end()) return;
        if (found->second) found->second->Destroy();
        pieces.erase(found);
    };
    climb.Start();
    if (camera) camera->SetPosition(climb.camera);
    Show();
}

void ClimbView::TakeTap() {
    const std::vector<Touch> touches = Input::Touches();
    if (touches.size() != 1 || touches[0].phase != Touch::Began || touches[0].hidden || Input::IsOverWidget()) return;
    climb.ship.Press(PlanePoint(touches[0].position));
}

void ClimbView::OnFrame() {
    const float seconds = Time::Delta();
    // A frame without elapsed time is skipped whole, so a tap that begins in it is not taken
    // either.
    if (seconds <= 0) return;
    TakeTap();
    climb.Frame(seconds);
    Show();
}

void ClimbView::Show() {
    const ShipController& ship = climb.ship;
    if (rocket) rocket->SetPosition(ship.body.position);
    if (graphics && !ship.destroyed) {
        graphics->SetLocalEuler({0, ship.graphicsYaw, 0});
        // A drift of 3 units a second to the right leans the model by -12 degrees; from 4.5 on it
        // stays at 18.
        if (model) model->SetLocalEuler({0, 0, std::clamp(-ship.body.velocity.x * kLean, -kMostLean, kMostLean)});
    }
    if (camera) camera->SetPosition(climb.camera);
    if (liftOffHint && ship.State() != "WAITING") liftOffHint->SetActive(false);
    for (const Piece& piece : climb.course.previous) {
        // Still obstacles keep the position set at creation; only pick-ups and pieces with a
        // velocity need moving.
        if (!piece.alive || (!piece.what.isPowerUp && piece.what.motion.velocity == 0)) continue;
        if (Node* node = NodeOf(piece.id)) node->SetPosition(piece.position);
    }
}

// The sky behind.

void SkyDecor::OnStart() {
    if (!camera || !makeDecor) return;
    for (int i = 0; i < count; ++i) Place(CosmeticRandom.Range(-reach, reach));
}

void SkyDecor::Place(float aboveCamera) {
    const Vec3 eye = camera->Position();
    const float height = eye.y + aboveCamera;
    Node& node = makeDecor(Self(), height);
    node.SetPosition({eye.x + CosmeticRandom.Range(-22.f, 22.f), height, CosmeticRandom.Range(26.f, 40.f)});
    decor.push_back(&node);
}

void SkyDecor::OnFrame() {
    if (!camera) return;
    const float bottom = camera->Position().y - reach;
    int gone = 0;
    for (Ref<Node>& each : decor) {
        if (each && each->Position().y >= bottom) continue;
        if (each) each->Destroy();
        each = {};
        ++gone;
    }
    std::erase_if(decor, [](const Ref<Node>& each) { return !each; });
    // One new piece for each one gone keeps the number steady. They are placed after the loop
    // because Place appends to the list it walks, and with a reach of 34 they land 27.2 to 34
    // units above the camera.
    for (int i = 0; i < gone; ++i) Place(reach * CosmeticRandom.Range(0.8f, 1.f));
}

} // namespace chirpo::Rocket
