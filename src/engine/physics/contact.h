#pragma once

#include "engine/physics/collider.h"

#include <functional>
#include <map>

namespace chirpo {

/// Two solid colliders touching, as one of them sees it. Good only during the callback that is given it.
struct Contact {
    Collider& own;
    Collider& other;
    /// At an exit, these two are from the last step in which they touched. The normal points away from `other`.
    Vec3 point;
    Vec3 normal;
    /// The other's velocity less our own: before the bounce at an enter, else after the step.
    Vec3 relativeVelocity;
};

/// What touched in one step and the last, for a physics world to tell: enter, stay and exit, to both sides, to the
/// components on each collider's node and on its body's.
class ContactLedger {
public:
    struct Bodies {
        /// A collider's body's velocity now, or zero.
        std::function<Vec3(const Collider&)> velocity;
        /// The node of a collider's body, if it has one.
        std::function<const Node*(const Collider&)> node;
    };

    /// Keeps the first news of a pair in each step. The point, normal and velocity are as `first` sees them.
    void Note(Collider& first, Collider& second, bool trigger, Vec3 point = {}, Vec3 normal = {},
              Vec3 relativeVelocity = {});
    /// Closes the step. A collider disabled or enabled again since its news is told nothing of it.
    void Report(const Bodies& bodies);

private:
    struct Meeting {
        Ref<Collider> first, second;
        bool trigger;
        Vec3 point, normal, relativeVelocity;
    };
    using Pair = std::pair<uint64_t, uint64_t>;
    enum Stage { Enter, Stay, Exit };

    static void Tell(Pair pair, const Meeting& meeting, Stage stage, const Bodies& bodies);
    static void TellSide(const Contact& contact, bool trigger, Stage stage, const Node* body);

    std::map<Pair, Meeting> meetings_, lastMeetings_;
};

} // namespace chirpo
