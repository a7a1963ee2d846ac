#pragma once

#include "engine/canvas/Button.h"

namespace dralm {

/// The home screen. Its start button leads to the level list; content wires the others.
class UIMainHome final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick_StartGame();

private:
    void OnFirstRun() override;

    Ref<Button> m_startButton;
};

}  // namespace dralm
