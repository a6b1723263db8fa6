/*
 * Samples keyframe tracks into part poses, blends such poses and writes them to nodes.
 */
#include "engine/anim/clip.h"

#include "engine/scene/node.h"

namespace chirpo {

void PartPose::BlendTowards(const PartPose& other, float t) {
    position = Lerp(position, other.position, t);
    rotation = Slerp(rotation, other.rotation, t);
    scale = Lerp(scale, other.scale, t);
}

void PartPose::ApplyTo(Node& node) const {
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    node.SetScale(scale);
}

void Clip::Sample(float time, std::vector<PartPose>& poses) const {
    for (const Track& track : tracks) {
        // Each track needs at least one key. The search leaves out the last one, so a time past
        // the end gives the last index, not one beyond it.
        const size_t next = std::lower_bound(track.times.begin(), track.times.end() - 1, time) - track.times.begin();
        const size_t previous = next > 0 ? next - 1 : 0;
        const float t = InverseLerp(track.times[previous], track.times[next], time);
        const Vec4 from = track.values[previous], to = track.values[next];
        // A quaternion and its negative are the same rotation. Flipping one when the dot product
        // is negative makes the blend take the shorter arc.
        const bool longWay = track.channel == Rotation && glm::dot(from, to) < 0;
        const Vec4 value = glm::mix(from, longWay ? -to : to, t);
        PartPose& pose = poses[track.part];
        if (track.channel == Position) pose.position = value;
        else if (track.channel == Scale) pose.scale = value;
        else pose.rotation = Quat(value.w, value.x, value.y, value.z) / glm::length(value);
    }
}

} // namespace chirpo
