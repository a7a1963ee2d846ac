#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/OrderedMap.h"

namespace dralm {

/// The states, transitions and parameters that animators share.
class AnimatorController : public DataAsset {
public:
    enum class ParameterKind { Bool, Trigger, Float };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        float initial = 0;
    };

    struct Transition {
        void Describe(Fields& fields);

        std::vector<std::string> from;  // any state when empty
        std::string to;
        std::string when;           // a boolean or trigger that must be set
        std::string unless;         // a boolean that must be clear
        std::optional<float> exit;  // passes that the state must have made
        std::optional<float> fade;  // in place of the new state's own

        int toIndex = -1;
        int whenIndex = -1;
        int unlessIndex = -1;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        std::shared_ptr<AnimationClip> clip;  // without one, the layers below show
        std::string speed;                    // a float parameter
        float fade = 0;                       // seconds in which it takes over

        int speedIndex = -1;
        std::vector<Transition> transitions;  // those that lead out of it
    };

    struct Layer {
        void Describe(Fields& fields);
        int FindState(std::string_view stateName) const;

        std::string name;
        std::vector<std::string> mask;
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> transitions;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<Layer>& Layers() const { return m_layers; }
    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    /// -1 when there is none of that name.
    int FindParameter(std::string_view name) const;

private:
    void Link(Layer& layer) const;
    int LinkParameter(const std::string& name, bool isFloat) const;

    std::vector<std::string> m_bools;
    std::vector<std::string> m_triggers;
    OrderedMap<std::string, float> m_floats;
    std::vector<Layer> m_layers;
    std::vector<Parameter> m_parameters;
};

}  // namespace dralm
