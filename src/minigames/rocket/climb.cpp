/*
 * Runs one climb as a single simulation, in which the rocket, the course, the contacts and the
 * camera advance together in Climb::Frame. Start joins ship and course through the ship's links,
 * then lays the pad, so it has to come before the first Frame. Contacts are tested after the body
 * has moved and reach the ship as coins, astronauts, gas or a collision.
 */
#include "minigames/rocket/climb.h"

#include "minigames/rocket/records.h"

#include <algorithm>

namespace chirpo::Rocket {

void Climb::Start() {
    ship.links.SpawnBlock = [this](int index) { course.SpawnBlock(index); };
    ship.links.DestroyObstaclesAt = [this](Vec3 at) {
        course.DestroyObstaclesAt(at);
        // With the contacts forgotten, a piece still touched after the clearing counts as a new
        // collision.
        touching.clear();
    };
    ship.links.Attract = [this](float radius) { course.Attract(ship.body.position, radius); };
    ship.Start();
    BuildPad();
    camera = {ship.body.position.x, ship.body.position.y, camera.z};
}

void Climb::BuildPad() {
    // The course's first block begins at row 10: below it, a floor under the rocket and the walls up to it.
    const PieceTemplate& block = course.obstacles.at(0);
    const auto place = [&](int x, int y) { course.Place(block, {static_cast<float>(x), static_cast<float>(y), 0}); };
    for (int x = 1 - course.wallPosition; x <= course.wallPosition - 2; ++x) place(x, -2);
    for (int y = -2; y < 10; ++y) {
        place(-course.wallPosition, y);
        place(course.wallPosition, y);
    }
    ship.body.position = {0, 0, 0};
}

void Climb::Frame(float seconds) {
    ship.Frame(seconds);
    const bool flying = ship.State() == "PLAYING";
    const Vec3 pull = course.Frame(seconds, ship.body.position, !ship.destroyed);
    if (flying) ship.body.AddForce(pull);
    ship.body.Step(seconds);
    Touch();
    // Only upward speed shifts the view: at 10 units a second and a lookAhead of 0.5 the point is
    // 5 units above the rocket, and in a fall it is the rocket's own position.
    const Vec3 ahead{0, std::max(ship.body.velocity.y, 0.0f) * lookAhead, 0};
    camera = FollowCamera(camera, ship.body.position + ahead, offset, seconds);
}

void Climb::Touch() {
    if (ship.destroyed) return;
    std::set<int> now;
    std::vector<Piece*> hits;
    for (Piece& piece : course.previous) {
        if (piece.alive && Touches(piece, ship.body.position, rocketRadius)) hits.push_back(&piece);
    }
    // Hits are gathered first so that course.Take, called while handling them, runs outside the
    // walk over the pieces.
    for (Piece* piece : hits) {
        if (piece->what.isPowerUp) {
            TakePickUp(*piece);
            continue;
        }
        now.insert(piece->id);
        if (!touching.contains(piece->id)) ship.Collide();
    }
    touching = std::move(now);
}

void Climb::TakePickUp(Piece& piece) {
    switch (static_cast<PowerUp>(piece.what.kind)) {
    case PowerUp::Coin: ship.AddCoins(piece.what.value); break;
    case PowerUp::Astronaut: ship.AddAstronaut(piece.what.value); break;
    case PowerUp::Gas: ship.AddGas(piece.what.value); break;
    }
    if (PickedUp) PickedUp(static_cast<PowerUp>(piece.what.kind), piece.position);
    course.Take(piece);
}

} // namespace chirpo::Rocket
