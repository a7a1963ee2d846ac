#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace dralm {

class MilitaryCamp;
class Text;

/// Shows by a camp's pad how many stones the player's hero must bring, coloured by whether the
/// hero carries that many. A camp that does not make soldiers for the player shows nothing.
class CampPrice final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstRun() override;
    void OnLateFrame() override;

    Ref<Text> m_label;
    Ref<SceneObject> m_sign;  // hidden for a camp that the player cannot pay
    Color m_enoughColor;
    Color m_shortColor;
    Ref<MilitaryCamp> m_camp;
};

}  // namespace dralm
