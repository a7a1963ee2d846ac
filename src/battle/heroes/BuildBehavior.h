#pragma once

#include <optional>

#include "battle/heroes/BasicBehaviour.h"

namespace dralm {

class MilitaryCamp;

/// Pays the hero's stones into an own or neutral camp on whose pad it stands, one price at a time.
class BuildBehavior : public BasicBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnUpdated() override;
    void Cancel() override;
    void SetBuildSpeed(float speed);
    bool IsBuilding() const { return m_isBuilding; }
    bool IsCampInRange(Ref<MilitaryCamp> camp) const;

private:
    void OnFirstRun() override;

    void SearchBuilding();
    bool IsCollectPending() const;
    Routine PlayBuildAnim();
    void OnBuildAnimDone();
    Routine BuildCoroutine();

    Ref<Transform> m_checkBuildPoint;
    float m_buildSpeed = 1;
    Ref<AudioSource> m_paySound;
    Ref<MilitaryCamp> m_targetCamp;
    bool m_isBuilding = false;
    std::optional<std::vector<Ref<MilitaryCamp>>> m_searchCamps;
};

}  // namespace dralm
