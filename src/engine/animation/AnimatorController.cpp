/*
 * Turns a described controller into linked data, in which states, transitions and parameters refer
 * to each other by index. OnLoaded expects the described fields to be filled; it gathers the three
 * groups of parameters into one list and then links each layer against that list. A name that
 * leads nowhere throws, so a wrong reference ends the load and is not left as an index of -1.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace dralm {
namespace {

// The first match wins, so of two items with the same name the later one cannot be reached by it.
template <class T> int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int LinkState(const AnimatorController::Layer& layer, const std::string& name) {
    const int index = layer.FindState(name);
    if (index < 0) {
        throw std::runtime_error("the layer \"" + layer.name + "\" has no state \"" + name + "\"");
    }
    return index;
}

}  // namespace

DRALM_DATA_ASSET(AnimatorController);

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("when", when);
    fields("unless", unless);
    fields("exit", exit);
    fields("fade", fade);
}

void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("speed", speed);
    fields("fade", fade);
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields("name", name);
    fields("mask", mask);
    fields("states", states);
    fields("transitions", transitions);
}

int AnimatorController::Layer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

void AnimatorController::Describe(Fields& fields) {
    fields("bools", m_bools);
    fields("triggers", m_triggers);
    fields("floats", m_floats);
    fields("layers", m_layers);
}

// Indices run through booleans, then triggers, then floats: with one of each they are 0, 1 and 2.
// The layers come last because linking searches the finished list.
void AnimatorController::OnLoaded() {
    for (const std::string& name : m_bools) {
        m_parameters.push_back({name, ParameterKind::Bool});
    }
    for (const std::string& name : m_triggers) {
        m_parameters.push_back({name, ParameterKind::Trigger});
    }
    for (const auto& [name, initial] : m_floats) {
        m_parameters.push_back({name, ParameterKind::Float, initial});
    }
    for (Layer& layer : m_layers) {
        Link(layer);
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(m_parameters, name);
}

void AnimatorController::Link(Layer& layer) const {
    if (layer.states.empty()) {
        throw std::runtime_error("the layer \"" + layer.name + "\" has no states");
    }
    for (State& state : layer.states) {
        state.speedIndex = LinkParameter(state.speed, true);
    }
    // The indices are set before the transition is copied into the states, since the copies would
    // otherwise keep -1. Each state gets its copies in the order of the layer's list, whether they
    // name the state or hold for any.
    for (Transition& transition : layer.transitions) {
        transition.toIndex = LinkState(layer, transition.to);
        transition.whenIndex = LinkParameter(transition.when, false);
        transition.unlessIndex = LinkParameter(transition.unless, false);
        for (const std::string& name : transition.from) {
            layer.states[LinkState(layer, name)].transitions.push_back(transition);
        }
        // This includes the state that the transition leads to.
        if (transition.from.empty()) {
            for (State& state : layer.states) {
                state.transitions.push_back(transition);
            }
        }
    }
}

int AnimatorController::LinkParameter(const std::string& name, bool isFloat) const {
    // An empty name means that the reference is not used, which -1 records without an error.
    if (name.empty()) {
        return -1;
    }
    const int index = FindParameter(name);
    // The kind has to fit as well: a speed that names a trigger fails just as an unknown name
    // does.
    if (index < 0 || (m_parameters[index].kind == ParameterKind::Float) != isFloat) {
        const std::string kind = isFloat ? "float" : "boolean or trigger";
        throw std::runtime_error("there is no " + kind + " \"" + name + "\"");
    }
    return index;
}

}  // namespace dralm
