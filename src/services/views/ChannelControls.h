// Components that a screen carries to take part in what the store channel offers.
#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// A banner while the screen is shown.
class bannerControl final : public Component {
    void OnActivate() override;
    void OnDeactivate() override;
};

/// An interstitial each time the screen is shown.
class InsterControl final : public Component {
    void OnActivate() override;
};

/// A native advert while the screen is shown.
class navdioControl final : public Component {
    void OnActivate() override;
    void OnDeactivate() override;
};

/// The more-games entry, shown only on a channel that has one.
class openGame final : public Component {
public:
    static inline Ref<openGame> instance;

    void Expose(Operations& operations) override;
    void SwitchOpenGame(bool on) { Object().SetActive(on); }
    void Click_Game();

private:
    void OnCreate() override { instance = this; }
    void OnActivate() override;
};

/// The contact entry, shown only on a channel that allows one.
class Contanct final : public Component {
public:
    static inline Ref<Contanct> instance;

    void SwitchContanct(bool on) { Object().SetActive(on); }

private:
    void OnCreate() override { instance = this; }
    void OnActivate() override;
};

/// For a button that opens the channel's privacy agreement.
class openProtocol final : public Component {
public:
    void Expose(Operations& operations) override;
    void OpenProtocol();
};

/// Marks what no store's build shows.
class AndroidHide final : public Component {
    void OnActivate() override { Object().SetActive(false); }
};

/// Marks what the builds for Chinese stores do not show, which are all of them.
class AndroidCNHide final : public Component {
    void OnActivate() override { Object().SetActive(false); }
};

}  // namespace dralm
