/*
 * Plays generated sine tones and measures what comes out of the mixer. OpenLoopback has to come
 * before Listen, which steps the engine, captures the same stretch of sound after each frame and
 * works out how loud one frequency is on each side. Most cases keep a 440 Hz loop as the music and
 * compare its level before and after a disturbance. Two cases do without the loopback: one follows
 * playing states over time, the other reads the samples of the baked clips.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

// The amplitude is a share of full scale, so 0.3 peaks at about 9830 of 32767 in the 16-bit
// samples.
std::shared_ptr<AudioClip> Sine(float hertz, float seconds, float amplitude = 0.3f) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < RoundToInt(seconds * AudioClip::SampleRate); ++i) {
        const double angle = 2.0 * Pi * hertz * i / AudioClip::SampleRate;
        clip->samples.push_back(static_cast<std::int16_t>(std::sin(angle) * amplitude * 32767));
    }
    return clip;
}

class AudioTest : public EngineTest {
protected:
    struct Mix {
        float left = 0;  // how strongly the frequency that was listened for sounds
        float right = 0;
        float peak = 0;  // of everything
    };

    /// Half a second, after a moment in which changes settle.
    Mix Listen(double hertz, const Action& eachFrame = {}) {
        std::vector<float> samples;
        // The six frames below zero are captured but not kept, because inserting from end to end
        // adds nothing. They still have to be captured, so that the kept sound starts after them.
        // The whole call takes 36 frames, or 0.6 seconds.
        for (int frame = -6; frame < 30; ++frame) {
            eachFrame();
            RunFrames();
            const std::vector<float> heard = Audio::Capture(FrameTime);
            samples.insert(samples.end(), frame < 0 ? heard.end() : heard.begin(), heard.end());
        }
        Mix mix;
        Vec2 sums[2];
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The samples alternate left and right, so i / 2 is the moment in time and i % 2 the
            // side. Summing against both sine and cosine makes the result independent of the
            // tone's phase. Tones with whole cycles in the half second, such as 440 with 220 and
            // 1000 with 500, do not leak into each other.
            const double angle = 2.0 * Pi * hertz * static_cast<int>(i / 2) / AudioClip::SampleRate;
            sums[i % 2] += Vec2(std::sin(angle), std::cos(angle)) * samples[i];
            mix.peak = std::max(mix.peak, std::abs(samples[i]));
        }
        // A tone of amplitude A sums to A / 2 for each of its side's samples, which are half of
        // all, so A times a quarter of the size. Multiplying by 4 and dividing by the size gives A
        // back.
        mix.left = glm::length(sums[0]) * 4 / static_cast<float>(samples.size());
        mix.right = glm::length(sums[1]) * 4 / static_cast<float>(samples.size());
        return mix;
    }

    static Ref<AudioSource> PlayLoop(float hertz) {
        const Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
        // 0.1 seconds hold exactly 44 cycles of 440 Hz, so the loop joins without a jump. Another
        // frequency needs whole cycles here too.
        source->SetClip(Sine(hertz, 0.1f));
        source->SetLoop(true);
        source->Play();
        return source;
    }
};

TEST_F(AudioTest, VolumeMuteAndPositionChangeTheMix) {
    const Ref<AudioSource> source = PlayLoop(440);
    ASSERT_TRUE(Audio::OpenLoopback());
    const Mix full = Listen(440);
    EXPECT_GT(full.left, 0.1f);
    EXPECT_NEAR(full.right, full.left, 0.001f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen(440).left, full.left / 2, 0.005f);
    source->SetMute(true);
    EXPECT_LT(Listen(440).peak, 0.001f);
    source->SetMute(false);
    source->SetVolume(1);

    // The listener faces the other way, but left and right are the camera's.
    AddScene(R"(
- {name: Camera, tag: MainCamera, position: [0, 50, -50], Camera: {}}
- {name: Hero, rotation: [0, 180, 0], AudioListener: {}})");
    // From here on the position counts. Source and listener are both at the origin, so the level
    // is still full.
    source->SetSpatialBlend(1);
    EXPECT_NEAR(Listen(440).left, full.left, 0.005f);
    source->GetTransform().SetPosition({0, 0, 40});
    // 40 units from the listener leave an eighth of the level.
    EXPECT_NEAR(Listen(440).left, full.left / 8, 0.005f);
    // Brings the camera from about 103 to about 22 units from the source. The level must not
    // follow.
    Object("Camera").GetTransform().SetPosition({0, 20, 30});
    EXPECT_NEAR(Listen(440).left, full.left / 8, 0.005f) << "the distance is the listener's";
    // This is to the left of the turned hero but to the right of the camera, so the louder right
    // side shows whose directions are used.
    source->GetTransform().SetPosition({10, 0, 0});
    const Mix aside = Listen(440);
    EXPECT_GT(aside.right, aside.left * 2);

    source->Object().SetActive(false);
    EXPECT_LT(Listen(440).peak, 0.001f);
}

TEST_F(AudioTest, ACrowdNeitherClipsNorDrownsTheRest) {
    ASSERT_TRUE(Audio::OpenLoopback());
    PlayLoop(440);
    const float alone = Listen(440).left;

    // A sword that peaks at -18 dBFS, so that the whole mix has room under full scale.
    const std::shared_ptr<AudioClip> sword = Sine(1000, 1, 0.12f);
    // Asks for 50 swords on every frame, 1800 in the course of one Listen.
    const Action fight = [&] {
        for (int soldier = 0; soldier < 50; ++soldier) {
            Audio::PlayAt(sword, {});
        }
    };
    const Mix crowd = Listen(440, fight);
    EXPECT_LT(crowd.peak, 0.95f);
    EXPECT_NEAR(crowd.left, alone, 0.01f);
    Audio::PlayAt(Sine(700, 1, 0.15f), {});
    // The new tone has half the amplitude of the 440 Hz loop, 0.15 against 0.3, so half its level
    // means that it came through unweakened.
    EXPECT_NEAR(Listen(700, fight).left, alone / 2, 0.01f)
        << "a single new sound still comes through";

    // More different sounds than there are channels.
    for (int sound = 0; sound < 40; ++sound) {
        // Forty different clips from 2000 to 3950 Hz, each so quiet that a drop in the music would
        // come from a lost channel and not from sheer loudness.
        Audio::PlayAt(Sine(2000.0f + static_cast<float>(sound) * 50, 1, 0.02f), {});
    }
    EXPECT_NEAR(Listen(440).left, alone, 0.01f) << "the music keeps its channel";
}

TEST_F(AudioTest, SoundsThatWouldPeakTogetherPastFullScaleAreTurnedDownUnderIt) {
    ASSERT_TRUE(Audio::OpenLoopback());
    PlayLoop(440);
    const float alone = Listen(440).left;
    // Each alone leaves room; together they would reach 1.5 times full scale.
    for (const float hertz : {500.0f, 610.0f, 730.0f}) {
        // The clips last 0.6 seconds, just as long as one Listen, so they sound through the whole
        // measurement.
        Audio::PlayAt(Sine(hertz, 0.6f, 0.4f), {});
    }
    const Mix loud = Listen(440);
    fmt::print("three sounds at once peak at {:.1f} dBFS\n", 20 * std::log10(loud.peak));
    EXPECT_LT(loud.peak, 0.89f) << "-1 dBFS";
    EXPECT_GT(loud.peak, 0.7f) << "turned down no further than it needs";
    // These two results are dropped on purpose: they give the level 1.2 seconds to rise again.
    Listen(440);
    Listen(440);
    EXPECT_NEAR(Listen(440).left, alone, 0.005f) << "and back up once they have ended";
}

TEST_F(AudioTest, OfACrowdFarAndNearTheNearestAreHeard) {
    AddScene("- {name: Hero, AudioListener: {}}");
    ASSERT_TRUE(Audio::OpenLoopback());
    const std::shared_ptr<AudioClip> sword = Sine(1000, 2);
    // The starts are 0.05 seconds apart and the clip lasts 2 seconds, so all six far swords still
    // sound when the near one is added. It has to be heard although its clip is already playing
    // many times over.
    for (int soldier = 0; soldier < 6; ++soldier) {
        Audio::PlayAt(sword, {0, 0, 40});
        RunSeconds(0.05);
    }
    const float far = Listen(1000).left;
    Audio::PlayAt(sword, {});
    EXPECT_GT(Listen(1000).left, far * 2);
}

TEST_F(AudioTest, PlayingFollowsRealTimeWithoutAnOutput) {
    Time::SetScale(0);
    const Ref<AudioSource> source = PlayLoop(440);
    // Ten rounds of the 0.1 second clip and 0.02 seconds of the next. With looping off, about 0.08
    // seconds remain, which one frame does not use up but the next 0.1 seconds do.
    RunSeconds(1.02);
    EXPECT_TRUE(source->IsPlaying());
    source->SetLoop(false);
    RunFrames();
    EXPECT_TRUE(source->IsPlaying()) << "it finishes its round";
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(Sine(440, 1));
    source->Play();
    // The source's own clip ended after 0.1 seconds, but the one-shot of one second still counts
    // as playing. Stop has to end that as well.
    RunSeconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EveryBakedSoundIsAudibleCentredAndFreeOfClicksAtItsEnds) {
    const auto clips = Resources::LoadAll<AudioClip>("Audios");
    // Without a clip the loop below would check nothing and pass.
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->Path());
        const std::vector<std::int16_t>& samples = clip->samples;
        double sum = 0;
        int peak = 0;
        // Widened to int, so that the absolute value of -32768 does not overflow.
        for (const int sample : samples) {
            sum += sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 30000);
        // The mean of the samples is the wave's offset from the centre line.
        EXPECT_LT(std::abs(sum) / static_cast<double>(samples.size()), 10);
        // Music comes round to its own start; an effect comes out of silence and goes back to it.
        const bool loops = clip->Path().starts_with("Audios/BGM");
        // The last frame's first channel, to be compared with the first channel of the first
        // frame.
        const int last = samples[samples.size() - clip->channels];
        // For a loop the step from last to first sample is what would click, so only their
        // difference counts. For an effect both ends have to be near zero themselves.
        EXPECT_LT(loops ? std::abs(samples[0] - last) : std::abs(samples[0]) + std::abs(last),
                  loops ? 150 : 10);
    }
}

}  // namespace
}  // namespace dralm
