#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

namespace chirpo {

class Node;

/// The local pose of one part of a model.
struct PartPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    void BlendTowards(const PartPose& other, float t);
    void ApplyTo(Node& node) const;
};

/// A motion of a model's parts.
struct Clip {
    enum Channel { Position, Rotation, Scale };

    struct Track {
        int part;
        Channel channel;
        std::vector<float> times;
        /// A rotation is x, y, z, w.
        std::vector<Vec4> values;
    };
    /// Sent as a message to the animated node.
    struct Event {
        float time;
        std::string name;
        std::string argument;
    };

    std::string name;
    float seconds = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// Overwrites the channels that the clip moves; `poses` has one entry for each part.
    void Sample(float time, std::vector<PartPose>& poses) const;
};

} // namespace chirpo
