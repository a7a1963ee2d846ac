// The mix of a battle as the player hears it, measured through the loopback device.
#include <fmt/format.h>

#include "bake/sound/Meter.h"
#include "battle/hub/DralmAudio.h"
#include "engine/audio/Audio.h"
#include "frame/audio/AudioManager.h"
#include "support/ArmyTest.h"

namespace dralm {
namespace {

using bake::Speakers;
using enum EAlignment;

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
        Heard heard = Listen(20, reinforce);
        AudioManager::Instance()->SetBGMSwitch(true);
        return heard;
    }

    /// The loudest that one sound is heard, alone in a quiet field.
    Heard Alone(const Action& play) {
        AudioManager::Instance()->SetBGMSwitch(false);
        play();
        Heard heard = Listen(1.5);
        AudioManager::Instance()->SetBGMSwitch(true);
        return heard;
    }
};

TEST_F(BattleSoundTest, TheMusicCarriesThroughAFightAndTheHerosOwnSoundsStandOut) {
    UnlockSoldiers();
    ASSERT_TRUE(Audio::OpenLoopback());
    LoadField();
    const float music = Music().At(0.5);
    const Heard beside = Battle(-8);
    const Heard across = Battle(-28);
    fmt::print("music {:.1f} LUFS at the median\n", music);
    for (const auto& [name, heard] :
         {std::pair{"beside the hero", beside}, {"across the field", across}}) {
        fmt::print("a fight {}: {:+.1f} LU at the median, {:+.1f} LU at the 90th "
                   "percentile, peaks at {:.1f} dBFS\n",
                   name, heard.At(0.5) - music, heard.At(0.9) - music, 20 * std::log10(heard.peak));
        EXPECT_LT(heard.peak, 0.89f) << "-1 dBFS";
    }
    EXPECT_NEAR(beside.At(0.5), music, 3);
    EXPECT_LT(across.At(0.5), beside.At(0.5) - 6) << "a fight across the field is further off";

    LoadField();
    DralmAudio& sounds = *DralmAudio::Instance();
    const Vec3 hero = Hero(Blue).Position();
    const std::pair<const char*, Action> ownSounds[] = {
        {"the hero's swing", [&] { sounds.PlayCharacterAttackClip(hero); }},
        {"a pick-up", [&] { sounds.PlayCharaterCollectAudio(); }},
        {"a monster's blow beside the hero",
         [&] { sounds.PlayMonsterAttackAudio(0, hero + Vec3(3, 0, 0)); }},
        {"a monster's arrival", [&] { sounds.PlayMonsterAppearAudio(0); }},
    };
    for (const auto& [name, play] : ownSounds) {
        const float loudest = Alone(play).Loudest();
        fmt::print("{}: {:+.1f} LU over the fight's 90th percentile\n", name,
                   loudest - beside.At(0.9));
        EXPECT_GT(loudest, beside.At(0.9)) << name;
    }
}

}  // namespace
}  // namespace dralm
