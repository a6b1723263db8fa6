/*
 * Builds the course in batches of rows and runs it each frame. SpawnBlock clears what lies far
 * below, lays a new floor and fills the next rows through SpawnRow, whose helpers all build
 * through Place. Every piece lives in `previous`: Destroy only marks it dead and reports it, and a
 * later remove_if drops it from the list, so loops over the list stay valid.
 */
#include "minigames/rocket/obstacles.h"

namespace chirpo::Rocket {
namespace {

// Gives zero for a vector too short to divide by, so a rocket exactly on a puller gets no pull
// instead of NaN.
Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec3{0};
}

} // namespace

// The order of both lists matters: `kind` equals the index, and each chance belongs to the pick-up
// at the same index.
ObstacleCreator ObstacleCreator::Standard() {
    ObstacleCreator creator;
    PieceTemplate block;
    PieceTemplate swinger{1, false, {0.5f, 0.5f}, {0.2f, 1.2f, 3, 12, {1, 0, 0}}};
    PieceTemplate bar{2, false, {1.5f, 0.35f}, {0.2f, 1.5f, 1.5f, 10, {0, 1, 0}}};
    PieceTemplate mine{3, false, {0.6f, 0.6f}, {0.2f, 1, 2, 14, {1, 0, 0}, 1, 60, 7}};
    creator.obstacles = {block, swinger, bar, mine};
    creator.powerUps = {
        {0, true, {0.5f, 0.5f}, {}, 1}, {1, true, {0.5f, 0.5f}, {}, 40}, {2, true, {0.5f, 0.6f}, {}, 5}};
    creator.powerUpsProbabilities = {0.3f, 0.05f, 0.04f};
    return creator;
}

void ObstacleCreator::SpawnBlock(int index) {
    // Makes repeated or lower calls do nothing, so no block of rows is built twice.
    if (lastSpawnedBlock >= index) return;
    for (Piece& piece : previous)
        if (piece.alive && piece.position.y <= static_cast<float>(index - 20)) Destroy(piece);
    previous.remove_if([](const Piece& piece) { return !piece.alive; });
    // With index 40, pieces at height 20 or below go, a floor is laid at 20 from x -15 to 14, and
    // rows 40 to 49 follow. The floor must come after the clearing, which would otherwise take it
    // too.
    if (index > 20)
        for (int x = 1 - wallPosition; x <= wallPosition - 2; ++x)
            Place(obstacles.at(0), {static_cast<float>(x), static_cast<float>(index - 20), 0});
    for (int row = index; row < index + obstacleSpawnBuffer; ++row) SpawnRow(row);
    lastSpawnedBlock = index;
}

// Up to row 30 a row gets one obstacle, from 31 a plain block besides, and from 80 another random
// one. The limit rises last, so row 120 still draws with the old one and row 121 with 1.
void ObstacleCreator::SpawnRow(int i) {
    SpawnEnemy(i, maxAvailable);
    SpawnLateral(i);
    if (i > rowIndexToSpawnEnemies) SpawnEnemy(i, 0);
    if (i >= rowIndexToSpawnNewEnemies) SpawnEnemy(i, maxAvailable);
    SpawnPowerUps(i);
    for (size_t j = 0; j < rowIndexesForNewEnemies.size(); ++j)
        if (rowIndexesForNewEnemies[j] == i) maxAvailable = static_cast<int>(j) + 1;
}

void ObstacleCreator::SpawnEnemy(int height, int maxEnemy) {
    // A limit of 0 means the plain block, with no random draw for the kind.
    const int k = maxEnemy <= 0 ? 0 : random->Int(0, maxEnemy);
    Place(obstacles.at(static_cast<size_t>(k)),
          {static_cast<float>(random->Int(-15, 15)), static_cast<float>(height), 0});
}

void ObstacleCreator::SpawnLateral(int height) {
    for (const int side : {-wallPosition, wallPosition})
        Place(obstacles.at(0), {static_cast<float>(side), static_cast<float>(height), 0});
}

void ObstacleCreator::SpawnPowerUps(int height) {
    constexpr int kHalfWidths[] = {5, 10, 8};
    // Each pick-up has its own roll, so one row may hold none or all three.
    for (size_t k = 0; k < 3; ++k)
        if (random->Value() <= powerUpsProbabilities.at(k)) {
            const float x = static_cast<float>(random->Int(-kHalfWidths[k], kHalfWidths[k]));
            Place(powerUps.at(k), {x, static_cast<float>(height), 0});
        }
}

void ObstacleCreator::DestroyObstaclesAt(Vec3 position) {
    std::vector<Piece*> near;
    for (Piece& piece : previous)
        if (piece.alive && glm::distance(piece.position, position) < 10) near.push_back(&piece);
    for (Piece* piece : near) Destroy(*piece);
    previous.remove_if([](const Piece& piece) { return !piece.alive; });
}

Vec3 ObstacleCreator::Frame(float seconds, Vec3 rocket, bool rocketExists) {
    Vec3 pull{0};
    for (Piece& piece : previous) {
        const EnemyMotion& motion = piece.what.motion;
        if (!piece.alive || piece.what.isPowerUp || motion.velocity == 0) continue;
        // The distance is checked once per `checkTime`, at first on the first frame. Between
        // checks the last answer stands, and a piece whose rocket has gone stops where it is.
        if ((piece.ctimer -= seconds) < 0) {
            piece.playerClose = rocketExists && glm::distance(rocket, piece.position) <= motion.startDistance;
            piece.ctimer = motion.checkTime;
        }
        if (!piece.playerClose) continue;
        if (rocketExists && motion.attractForce != 0 && glm::distance(rocket, piece.position) <= motion.attractRange)
            pull += Unit(piece.position - rocket) * motion.attractForce * seconds * motion.forceDirection;
        // A new piece has timer 0, so its first frame steps forward, turns and steps back at once.
        // It then travels against `direction`: the swinger goes about 3 * 1.2 = 3.6 units to the
        // left before returning.
        if (piece.currentState == 0) {
            piece.timer -= seconds;
            piece.position += motion.direction * motion.velocity * seconds;
            if (piece.timer <= 0) {
                piece.currentState = 1;
                piece.timer = motion.moveTime;
            }
        }
        if (piece.currentState == 1) {
            piece.timer -= seconds;
            piece.position -= motion.direction * motion.velocity * seconds;
            if (piece.timer <= 0) {
                piece.currentState = 0;
                piece.timer = motion.moveTime;
            }
        }
    }
    return pull;
}

bool Touches(const Piece& piece, Vec3 rocket, float radius) {
    const Vec2 gap = glm::abs(Vec2{rocket.x - piece.position.x, rocket.y - piece.position.y});
    // What remains is the gap from the rocket's centre to the nearest point of the box, zero
    // inside it. With half size 0.5 and gaps 1.1 and 0.3, it is 0.6 across and 0 up, so a radius
    // of 0.6 or more touches.
    const Vec2 outside = glm::max(gap - piece.what.halfSize, Vec2{0});
    return glm::dot(outside, outside) <= radius * radius;
}

void ObstacleCreator::Attract(Vec3 rocket, float radius) {
    for (Piece& piece : previous)
        if (piece.alive && piece.what.isPowerUp && glm::distance(piece.position, rocket) <= radius)
            piece.position += (rocket - piece.position) * 0.05f;
}

void ObstacleCreator::Take(Piece& piece) { Destroy(piece); }

// The reference stays good until the piece is cleaned up, since a list does not move its elements.
Piece& ObstacleCreator::Place(const PieceTemplate& what, Vec3 at) {
    Piece& piece = previous.emplace_back(Piece{nextId++, what, at});
    if (Created) Created(piece);
    return piece;
}

void ObstacleCreator::Destroy(Piece& piece) {
    // Keeps Removed to one call per piece.
    if (!piece.alive) return;
    piece.alive = false;
    if (Removed) Removed(piece);
}

} // namespace chirpo::Rocket
