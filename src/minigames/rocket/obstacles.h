#pragma once

#include "engine/math/math.h"
#include "engine/math/random.h"

#include <functional>
#include <list>
#include <vector>

/// The rocket climb's course, built above the rocket ten rows at a time: walls at the sides, obstacles at random
/// places, pick-ups by chance, and what falls far behind taken away.
namespace chirpo::Rocket {

/// How an obstacle moves once the rocket comes near: back and forth along `direction`, and for a puller, drawing the
/// rocket in (`forceDirection` +1) or pushing it away (-1).
struct EnemyMotion {
    float checkTime = 0.2f, moveTime = 1, velocity = 0, startDistance = 0;
    Vec3 direction{0};
    float forceDirection = 0, attractForce = 0, attractRange = 0;
};

enum class PowerUp { Coin, Gas, Astronaut };

struct PieceTemplate {
    /// Which of the obstacles or pick-ups it is.
    int kind = 0;
    bool isPowerUp = false;
    /// Half its size in world units, for touching the rocket.
    Vec2 halfSize{0.5f};
    EnemyMotion motion;
    /// A pick-up's coins, or its gas.
    float value = 0;
};

/// One built thing, followed by the builder until it is cleaned up.
struct Piece {
    int id = 0;
    PieceTemplate what;
    Vec3 position{0};
    /// Taken, or cleaned away.
    bool alive = true;
    float ctimer = 0, timer = 0;
    bool playerClose = false;
    int currentState = 0;
};

/// Whether a rocket of that radius at that place touches the piece, in the game plane.
bool Touches(const Piece& piece, Vec3 rocket, float radius);

class ObstacleCreator {
public:
    /// Entry 0, the plain block, is also the wall and floor piece.
    std::vector<PieceTemplate> obstacles;
    /// Coin, gas and astronaut, at the half-widths 5, 10 and 8 of their places in the list.
    std::vector<PieceTemplate> powerUps;
    std::vector<float> powerUpsProbabilities;
    int wallPosition = 16;
    int rowIndexToSpawnEnemies = 30, rowIndexToSpawnNewEnemies = 80;
    std::vector<int> rowIndexesForNewEnemies{120, 180, 220, 340};
    int obstacleSpawnBuffer = 10;
    int maxAvailable = 0;
    int lastSpawnedBlock = -1;
    /// Everything built and not yet cleaned up, oldest first.
    std::list<Piece> previous;
    Rng* random = &Random;

    /// Told of each piece made and each piece taken away.
    std::function<void(const Piece&)> Created, Removed;

    /// The four obstacles, the three pick-ups and their chances that the game plays with.
    static ObstacleCreator Standard();

    void SpawnBlock(int index);
    void SpawnRow(int i);
    void SpawnEnemy(int height, int maxEnemy);
    void SpawnLateral(int height);
    void SpawnPowerUps(int height);
    /// Clears everything followed within 10 units, for a continue.
    void DestroyObstaclesAt(Vec3 position);

    /// The moving obstacles' frame step, with the rocket where it is. Returns the pull on the rocket.
    Vec3 Frame(float seconds, Vec3 rocket, bool rocketExists = true);
    /// Builds and follows one piece, as the course's own are.
    Piece& Place(const PieceTemplate& what, Vec3 at);
    /// The magnet: pick-ups within the radius come 5 % of the way to the rocket.
    void Attract(Vec3 rocket, float radius);
    /// A pick-up taken: gone at once, dropped at the next clean-up.
    void Take(Piece& piece);

private:
    void Destroy(Piece& piece);
    int nextId = 1;
};

} // namespace chirpo::Rocket
