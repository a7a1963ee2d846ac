#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// Stands next to an animator and passes the events of its clips on to code.
class AnimatorCallBack : public Component {
public:
    void Expose(Operations& operations) override;

    /// Several actions can share one name.
    void SetCallBack(const std::string& animName, Action action);
    void AnimationCallBack(const std::string& animName);

private:
    std::map<std::string, Event<>> m_calkBacks;
};

}  // namespace dralm
