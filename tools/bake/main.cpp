// Checks content/ and writes the assets that the game reads.
#include <cstdio>

#include "bake/Bake.h"
#include "engine/scene/Engine.h"

using namespace dralm;

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: dralm-bake CONTENT_FOLDER ASSET_FOLDER\n", stderr);
        return 2;
    }
    const std::string assets = arguments[2];
    bake::Bake bake(arguments[1], assets);
    Log::SetEcho(false);
    // Errors that the engine logs, rather than throws, are reported to the bake as well.
    Log::Written().Add([&](const std::string& message, const std::string&, LogKind kind) {
        if (kind == LogKind::Error || kind == LogKind::Exception) {
            bake.Report(message);
        }
    });

    Environment environment = Environment::OfDesktop("dralm");
    environment.assetFolder = assets;
    environment.dataFolder = assets + "-cache";
    // The order matters: pictures are gathered in Write before Atlas packs them, and Check comes
    // last, when the assets are written.
    for (const bake::Stage stage :
         {bake::Stage::Write, bake::Stage::Atlas, bake::Stage::Pack, bake::Stage::Check}) {
        if (bake.Failed()) {
            break;
        }
        if (stage == bake::Stage::Check) {
            // Otherwise Check could find an asset whose source is gone.
            bake.RemoveLeftovers();
        }
        // Each stage has a fresh engine, destroyed before the next stage begins.
        const Engine engine({environment});
        for (const bake::Step step : bake::Steps(stage)) {
            Guarded([&] { step(bake); });
        }
    }
    return bake.Failed() ? 1 : 0;
}
