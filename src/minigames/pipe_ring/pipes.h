#pragma once

#include "engine/scene/scenes.h"
#include "minigames/pipe_ring/course.h"
#include "minigames/pipe_ring/singleton.h"

/// The pipe ring's world: a vertical pipe of blocks built ahead of the ring and removed behind it, the prop lines on
/// them with their pool of props, and the ring that climbs, closes, cuts and breaks.
///
/// What the ring meets are `Zone`s, bands of the pipe's height with a tag: the ring enters a band when its own height
/// first overlaps it, once, as a trigger would. Hiding the ring (when it breaks) forgets what it was inside, so a
/// revived ring meets again what it stands in, the boundary it broke on included.
namespace chirpo::Ringclimb {

class Pipe;

/// The tags that the ring reads.
namespace Tags {
constexpr const char *kBoundary = "GameTag1", *kPropLine = "GameTag2", *kFinish = "GameTag3", *kOpenBreaks = "GameTag4",
                     *kClosedBreaks = "GameTag5";
}

/// A band of the pipe's height, `half` above and below its node.
class Zone : public Listed<Zone> {
public:
    std::string tag;
    float half = kLineHalf;
    /// A boundary's block.
    Ref<Pipe> pipe;
    /// A trigger switched off is passed through.
    bool on = true;

    float From() const;
    float To() const;
};

/// Something flung off: it flies with its velocity and spin under gravity until it is made kinematic again.
class Flying : public Component {
public:
    Vec3 velocity, spin;
    float gravity = 9.81f;
    bool isKinematic = true;

private:
    void OnPhysicsStep() override;
};

/// Props at rest, kept for the prop lines to take: new ones are made only when none is left.
class PropPool : public Singleton<PropPool> {
public:
    int propAmount = 0;
    std::vector<Ref<Node>> listOfProps;

    Node& GetProp();
    void ReturnProp(Node& prop);
};

/// A ring of props round the pipe at one height; its "Marker" children mark where the props go.
class PropLine : public Component {
public:
    float explosionForce = 100;
    std::vector<Ref<Node>> propsList;

    void Cut();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A block of the pipe.
class Pipe : public Component {
public:
    PropType type = PropType::Small;
    /// Where an obstacle may stand.
    Ref<Node> spawnPoint;

    PropType Type() const { return type; }

private:
    void OnCreate() override;
};

class PipeGenerator : public Singleton<PipeGenerator> {
public:
    int maxLength = 3, startLength = 3;
    Template finishPipe;
    std::vector<Template> pipeTemplates;
    std::vector<Template> smallObstacles, mediumObstacles, bigObstacles;
    /// The chosen skin's prop, which the pool copies.
    Template selectedProp;
    /// Builds the prop of a skin.
    std::function<Template(const ShopItemData&)> propOf;
    float pipeLength = kPipeLength;
    float lastYPos = 0;
    bool spawnFinish = false, finishSpawned = false;
    Vec3 lastSpawnPoint;
    std::vector<Ref<Node>> listOfGeneratedPipes;
    /// For a developer: the space key builds a block. Off, since the block it builds soon removes the ring's own.
    bool buildOnSpace = false;

    const Template& Prop() const { return selectedProp; }
    void GenerateBlock();
    /// The obstacle for a block of this thickness whose spawn point lies at this height, or none.
    const Template* GetObstacle(PropType type, float yPos);
    /// The skin that a new scene uses, from "skin_selected".
    static const ShopItemData& ChosenSkin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// The ring's look: it closes on the pipe while "Cut" is on and fits the block that "SizeID" names.
class CutterAnim : public Component {
public:
    bool Cut = false;
    int SizeID = 1;
    /// Radius of the open and closed ring round each pipe, beyond the pipe.
    float openBeyond = 0.62f, closedBeyond = 0.1f;
    /// How quickly it follows, per second.
    float sharpness = 28;

    float Radius() const { return radius; }

private:
    void OnStart() override;
    void OnFrame() override;

    float radius = 1;
};

enum class DeathCause { Pipe = 0, Obstacle = 1 };

/// The ring: it climbs on its own; held, it closes and cuts; it breaks on what its state does not pass.
class PlayerController : public Component {
public:
    float speed = 10;
    Ref<CutterAnim> cutterAnim;
    Ref<Node> cutter;
    Template breakEffectTemplate;
    /// Plays at a cut, where the line was.
    std::function<void(Vec3 at)> cutParticles;
    int ignorePipes = 2;
    int mySize = 1;
    bool isCutting = false, isBroken = false, isInvulnerable = false, lastPipeComplete = false;
    DeathCause deathCause = DeathCause::Pipe;
    /// Seconds that a revived ring cannot break on obstacles.
    float invulnerableFor = 1;
    /// For the look.
    Signal<> Broke;

    void Breake(DeathCause cause);
    void Revive();
    void SpeedUp() { speed *= 5; }
    /// What the ring's body spans now.
    float Height() const;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Enter(Zone& zone);
    void EnterBlock(Zone& zone);
    void SetCut(bool on);

    std::vector<Ref<Zone>> inside;
};

/// The broken ring's pieces, flung up and out.
class BreakEffect : public Component {
public:
    float explosionForce = 100;
    std::vector<Ref<Flying>> cutterPieces;

private:
    void OnCreate() override;
};

} // namespace chirpo::Ringclimb
