// Animation clips. A file holds a family of them: "Figures/Slime" with "Idle" gives
// "Figures/Slime/Idle".
#include "bake/Bake.h"
#include "engine/animation/AnimationClip.h"

namespace dralm::bake {
namespace {

void WriteClips(Bake& bake) {
    bake.ForEach("clips", ".yaml", [&](const Source& source) {
        const DataNode family = source.Yaml();
        for (const DataNode& clip : family.Map()) {
            AnimationClip::FromNode(clip);
            bake.Write(source.path + "/" + clip.key + std::string(AnimationClip::Extension),
                       clip.ToBytes());
        }
    });
}

DRALM_BAKE_STEP(Write, WriteClips);

}  // namespace
}  // namespace dralm::bake
