#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vantoro {

struct AnimationSet;

/// Plays a model's clips on its objects, between update and late update. The root of a model with clips has one;
/// docs/models.md says how its states are described. Main thread.
///
///     auto* animator = body.GetComponent<Animator>();
///     animator->SetBool("IsWalk", true);
///     animator->Play("Sit");
class Animator final : public Component {
public:
    /// `targets` has the object of each of the set's channels.
    Animator(std::shared_ptr<const AnimationSet> set, std::vector<Ref<SceneObject>> targets);

    /// Fades to a state. Only where a frame's calls and transitions end up counts, and if that is the state that is
    /// playing, it is not restarted. An unknown name is passed over with one warning.
    void Play(std::string_view state);
    const std::string& CurrentState() const;

    /// False until set.
    bool GetBool(std::string_view name) const { return Parameter(name, 0) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Floats are factors of a state's speed, so 1 until set.
    float GetFloat(std::string_view name) const { return Parameter(name, 1); }
    void SetFloat(std::string_view name, float value) { _parameters[std::string(name)] = value; }

private:
    class Player;

    void Awake() override;
    float Parameter(std::string_view name, float unset) const;
    void ChooseState();
    void Advance(float seconds);
    void Pose();

    std::shared_ptr<const AnimationSet> _set;
    std::vector<Ref<SceneObject>> _targets;
    std::map<std::string, float, std::less<>> _parameters;
    std::size_t _wanted;
    std::size_t _playing;
    float _time = 0;
    /// By channel; empty before the first frame.
    std::vector<glm::vec4> _pose;
    std::vector<glm::vec4> _fadeFrom;
    float _fadeSecondsLeft = 0;
    std::string _lastUnknownState;
};

}  // namespace vantoro
