/*
 * Ties the store channel's offers to the life of scene objects: activating a component asks the
 * SDK for an advert or whether an entry may be shown, and deactivating takes a lasting advert down
 * again. These activation handlers first test that an SDK instance exists and otherwise do
 * nothing.
 */
#include "services/views/ChannelControls.h"

#include "engine/scene/Operations.h"
#include "services/channel/SDK.h"

namespace dralm {

DRALM_COMPONENT(bannerControl);
DRALM_COMPONENT(InsterControl);
DRALM_COMPONENT(navdioControl);
DRALM_COMPONENT(openGame);
DRALM_COMPONENT(Contanct);
DRALM_COMPONENT(openProtocol);
DRALM_COMPONENT(AndroidHide);
DRALM_COMPONENT(AndroidCNHide);

void bannerControl::OnActivate() {
    if (const Ref<SDK> sdk = SDK::Instance()) {
        sdk->Banner("0");
    }
}

void bannerControl::OnDeactivate() {
    if (const Ref<SDK> sdk = SDK::Instance()) {
        // The counterpart of the "0" sent on activation; the two calls must stay paired, or the
        // banner outlasts its screen.
        sdk->Banner("2");
    }
}

// Has no counterpart on deactivation, as nothing is held open for the screen.
void InsterControl::OnActivate() {
    if (const Ref<SDK> sdk = SDK::Instance()) {
        sdk->Inters();
    }
}

void navdioControl::OnActivate() {
    if (const Ref<SDK> sdk = SDK::Instance()) {
        sdk->NativeAd("show");
    }
}

void navdioControl::OnDeactivate() {
    if (const Ref<SDK> sdk = SDK::Instance()) {
        sdk->NativeAd("hide");
    }
}

void openGame::Expose(Operations& operations) {
    // The text is registered separately from the method, so renaming the method does not rename
    // the operation.
    operations("Click_Game", this, &openGame::Click_Game);
}

void openGame::Click_Game() {
    SDK::Instance()->OpenMoreGame();
}

void openGame::OnActivate() {
    if (SDK::Instance()) {
        // When the channel has no such entry, the object switches itself off during its own
        // activation. Without an SDK it stays as it is.
        SwitchOpenGame(SDK::OpenGame());
    }
}

void Contanct::OnActivate() {
    if (SDK::Instance()) {
        SwitchContanct(SDK::Contact());
    }
}

void openProtocol::Expose(Operations& operations) {
    operations("OpenProtocol", this, &openProtocol::OpenProtocol);
}

void openProtocol::OpenProtocol() {
    SDK::Instance()->OpenProtocol();
}

}  // namespace dralm
