// The mix of a battle as the player hears it, measured through the loopback device.
#include <fmt/format.h>
#include <map>

#include "bake/sound/Meter.h"
#include "battle/hub/DralmAudio.h"
#include "battle/monsters/MonsterManager.h"
#include "engine/audio/Audio.h"
#include "frame/audio/AudioManager.h"
#include "support/ArmyTest.h"

namespace dralm {
namespace {

using bake::Speakers;
using enum EAlignment;
using enum ESoldierType;

class BattleSoundTest : public ArmyTest {
protected:
    struct Heard {
        std::vector<float> loudness;  // of each 400 ms, a tenth of a second apart
        float peak = 0;

        float At(double fraction) const { return bake::Percentile(loudness, fraction); }
        float Loudest() const { return std::ranges::max(loudness); }
    };

    /// What the output plays while the game runs for that long.
    Heard Listen(double seconds, const Action& eachFrame = {}) {
        std::vector<float> samples;
        for (int frame = 0; frame < RoundToInt(seconds / FrameTime); ++frame) {
            eachFrame();
            RunFrames();
            const std::vector<float> heard = Audio::Capture(FrameTime);
            samples.insert(samples.end(), heard.begin(), heard.end());
        }
        Heard heard{bake::LoudnessOverTime(bake::Deinterleave(samples, 2), Speakers::Phone)};
        for (const float sample : samples) {
            heard.peak = std::max(heard.peak, std::abs(sample));
        }
        return heard;
    }

    /// The music on its own, for one round of its loop.
    Heard Music() {
        AudioManager::Instance()->SetSoundEffectSwitch(false);
        Heard heard = Listen(AudioManager::Instance()->BGMAudio()->Clip()->Length());
        AudioManager::Instance()->SetSoundEffectSwitch(true);
        return heard;
    }

    /// Fifty soldiers meet in the middle of the field, the blue hero `heroX` along it, and the
    /// effects are heard without the music.
    Heard Battle(float heroX) {
        LoadField();
        Hero(Blue).GetTransform().SetPosition({heroX, 0, 0});
        Begin();
        // Camps send new soldiers to the front as fast as the old ones fall.
        int made = 0;
        const Action reinforce = [&] {
            for (const EAlignment side : {Blue, Red}) {
                while (Army(side).size() < 25) {
                    const auto type = static_cast<ESoldierType>(1 + made % 3);
                    const float z = static_cast<float>(made % 9) * 2 - 8;
                    const float x = 5 + static_cast<float>(made % 4) * 2;
                    ++made;
                    Spawn(side, type, {side == Blue ? -x : x, 0, z});
                }
            }
        };
        reinforce();
        AudioManager::Instance()->SetBGMSwitch(false);
        RunSeconds(1);
        made = 0;
        std::map<std::string, int> counts;
        const auto listener = std::make_unique<Tracked>();
        Audio::Started().Add(listener.get(),
                             [&](const AudioClip& clip, float) { ++counts[clip.Name()]; });
        Heard heard = Listen(20, reinforce);
        for (auto& [k, v] : counts) fmt::print("{} {}, ", k, v);
        fmt::print("\nmade {}\n", made);
        AudioManager::Instance()->SetBGMSwitch(true);
        return heard;
    }
};

TEST_F(BattleSoundTest, Figures) {
    UnlockSoldiers();
    ASSERT_TRUE(Audio::OpenLoopback());
    LoadField();
    const Heard music = Music();
    const Heard beside = Battle(-8);
    const Heard across = Battle(-28);
    fmt::print("music median {:.1f} peak {:.1f} dBFS\n", music.At(0.5),
               20 * std::log10(music.peak));
    for (const auto& [name, heard] : {std::pair{"beside", beside}, {"across", across}}) {
        fmt::print("{}: median {:+.1f} LU, p90 {:+.1f} LU, peak {:.1f} dBFS\n", name,
                   heard.At(0.5) - music.At(0.5), heard.At(0.9) - music.At(0.5),
                   20 * std::log10(heard.peak));
    }
}

}  // namespace
}  // namespace dralm
