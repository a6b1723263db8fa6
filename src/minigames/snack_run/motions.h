#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>

namespace chirpo::Snackrun {

/// The named clips of a node, such as the car's "Jump" or the screens' "ToGame". The scene gives each its motion; a
/// motion sends its events as messages to the node (`Self().Send("EndJump")`), where the game's components handle them.
///
///     motions.clips["Jump"] = [](Node& car) { ... Tween::Jump(...).Then([&car] { car.Send("EndJump"); }); };
///     motions.Play("Jump");
class Motions : public Component {
public:
    std::map<std::string, std::function<void(Node&)>> clips;
    /// Seconds that each clip lasts, for those who wait for one.
    std::map<std::string, float> seconds;
    bool playing = true;

    /// A clip that the node lacks does nothing.
    void Play(const std::string& clip);
    /// Stops whatever moves the node, without finishing it.
    void Stop();
    bool Has(const std::string& clip) const { return clips.contains(clip); }
    float Length(const std::string& clip) const;
    const std::string& Last() const { return last; }

private:
    std::string last;
};

} // namespace chirpo::Snackrun
