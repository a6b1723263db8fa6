#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Owns the node tree and runs the life of its components. For the engine; game code uses `engine/scene/scenes.h`.
class World {
public:
    using Phase = Component::Phase;

    static Node& SceneRoot();
    static Node& PersistentRoot();
    /// Every component, in wiring order. It may hold destroyed ones until the frame's end.
    static const std::vector<Component*>& Components();

    /// Runs `wire` with creation held back, so that no callback sees a half-filled component.
    static void Wire(const Callback& wire);
    /// Brings components in line with their switches, calling back in wiring order.
    static void Sync(Node& subtree);
    static void Sync(Component& component);
    static void CreatePending();
    static void StartPending();
    /// Pending starts, then one callback of every live component.
    static void RunPhase(Phase phase);

    static void DestroyLater(Node& node);
    static void RemoveLater(Component& component);
    static void DestroyNow(Node& node);
    /// Carries out queued destruction and frees the memory.
    static void EndFrame();
    static void ClearScene();
    static void ClearAll();

    static void BeginPhysicsStep();
    /// The node was put where it is, not moved there: drawing does not interpolate from where it was.
    static void Placed(Node& node) { node.stepStart_ = {}; }
    /// Runs `draw` with every node that the last physics step moved placed between its two poses.
    static void Interpolated(const Callback& draw);

    // For `Node`.
    static void Register(Component& component);
    static void MovedInStep(Node& node);

private:
    static void Finish(Component& component);
    static void ExpireAll(Node& node);
    static void ClearRoot(std::unique_ptr<Node>& root);
};

} // namespace chirpo
