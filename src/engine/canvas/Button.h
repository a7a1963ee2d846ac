#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/Operations.h"

namespace dralm {

///     Button: {onClick: [{call: GameRoot.SwitchToState, with: MainHome}]}
class Button : public Pressable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Raised after the calls that content wired.
    Event<> onClick;

private:
    void OnClick() override;

    std::vector<WiredCall> m_wiredCalls;
};

}  // namespace dralm
