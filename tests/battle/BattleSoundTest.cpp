// The mix of a battle as the player hears it, measured through the loopback device.
#include <fmt/format.h>

#include "bake/sound/Meter.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmGameControl.h"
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
        std::vector<float> longer;    // of each 3 s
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
        const std::vector<bake::Samples> channels = bake::Deinterleave(samples, 2);
        Heard heard{bake::LoudnessOverTime(channels, Speakers::Phone),
                    bake::LoudnessOverTime(channels, Speakers::Phone, 3)};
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

    enum class Place { Home, Alongside, AlongsideIdle };

    /// A level as the game plays it: its own camps make the soldiers that the stones paid in buy,
    /// until about fifty fight. The blue hero stands where it was born or, as a player who fights
    /// along, 3 units behind its soldier nearest to the enemy, put there again every second; idle,
    /// it does not swing. The effects are heard without the music.
    Heard LevelBattle(int level, double seconds, Place place, std::size_t most = 50) {
        LoadLevel(level);
        Begin();
        Character& hero = Hero(Blue);
        const Vec3 home = hero.Position();
        int frames = 0;
        const Action follow = [&] {
            if (place == Place::AlongsideIdle) {
                hero.ChangeState(ECharacterState::Build);  // which none of its behaviours acts in
            }
            if (place == Place::Home || frames++ % 60 != 0) {
                return;
            }
            std::pair<float, Vec3> front{1e9f, home};
            for (const auto& blue : Army(Blue)) {
                for (const auto& red : Army(Red)) {
                    const float apart = glm::distance(blue->Position(), red->Position());
                    if (apart < front.first) {
                        front = {apart, blue->Position()};
                    }
                }
            }
            const Vec3 back = home - front.second;
            const float length = glm::length(back);
            hero.GetTransform().SetPosition(length > 3 ? front.second + back * (3 / length) : home);
        };
        const Action pay = [&] {
            const std::size_t onField = Army(Blue).size() + Army(Red).size();
            for (const EAlignment side : {Blue, Red}) {
                for (const auto& camp : MilitaryCamp::OpenTo(side)) {
                    if (onField < most && camp->StoneCount() == 0) {
                        camp->AddStone(camp->m_soldierPrice);
                    }
                }
            }
        };
        AudioManager::Instance()->SetBGMSwitch(false);
        for (int frame = 0;
             frame < RoundToInt(30 / FrameTime) && Army(Blue).size() + Army(Red).size() < 40;
             ++frame) {
            pay();
            follow();
            RunFrames();
            Audio::Capture(FrameTime);  // heard while the field fills, and not measured
        }
        fighting.clear();
        Heard heard = Listen(seconds, [&] {
            pay();
            follow();
            fighting.push_back(static_cast<int>(Army(Blue).size() + Army(Red).size()));
        });
        AudioManager::Instance()->SetBGMSwitch(true);
        return heard;
    }

    std::vector<int> fighting;  // soldiers on the field, a count a frame

    /// The loudest that one sound is heard, alone in a quiet field.
    Heard Alone(const Action& play) {
        AudioManager::Instance()->SetBGMSwitch(false);
        play();
        Heard heard = Listen(1.5);
        AudioManager::Instance()->SetBGMSwitch(true);
        return heard;
    }

    /// The loudest of the hero's swing, a pick-up, a monster's blow beside the hero and its
    /// arrival, each heard alone in a quiet field.
    std::vector<std::pair<const char*, float>> OwnSounds() {
        LoadField();
        DralmAudio& sounds = *DralmAudio::Instance();
        const Vec3 hero = Hero(Blue).Position();
        const std::pair<const char*, Action> plays[] = {
            {"the hero's swing", [&] { sounds.PlayCharacterAttackClip(hero); }},
            {"a pick-up", [&] { sounds.PlayCharaterCollectAudio(); }},
            {"a monster's blow beside the hero",
             [&] { sounds.PlayMonsterAttackAudio(0, hero + Vec3(3, 0, 0)); }},
            {"a monster's arrival", [&] { sounds.PlayMonsterAppearAudio(0); }},
        };
        std::vector<std::pair<const char*, float>> loudest;
        for (const auto& [name, play] : plays) {
            loudest.emplace_back(name, Alone(play).Loudest());
        }
        return loudest;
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

    for (const auto& [name, loudest] : OwnSounds()) {
        fmt::print("{}: {:+.1f} LU over the fight's 90th percentile\n", name,
                   loudest - beside.At(0.9));
        EXPECT_GT(loudest, beside.At(0.9)) << name;
    }
}

TEST_F(BattleSoundTest, TheMusicCarriesThroughALevelAsTheGamePlaysIt) {
    UnlockSoldiers();
    ASSERT_TRUE(Audio::OpenLoopback());
    LoadLevel(5);
    const float music = Music().At(0.5);
    fmt::print("music {:.1f} LUFS at the median\n", music);
    const auto print = [&](const char* where, const Heard& heard) {
        const float soldiers =
            bake::Percentile(std::vector<float>(fighting.begin(), fighting.end()), 0.5);
        fmt::print("a level's battle of {:.0f} soldiers, the hero {}: {:+.1f} LU at the median, "
                   "{:+.1f} LU at the 90th percentile, peaks at {:.1f} dBFS\n",
                   soldiers, where, heard.At(0.5) - music, heard.At(0.9) - music,
                   20 * std::log10(heard.peak));
        EXPECT_GE(soldiers, 40);
        EXPECT_LT(heard.peak, 0.89f) << "-1 dBFS";
    };
    const Heard home = LevelBattle(5, 30, Place::Home);
    print("at home", home);
    const Heard alongside = LevelBattle(5, 30, Place::Alongside);
    print("alongside", alongside);
    EXPECT_LT(home.At(0.5), music + 3) << "the music carries to the hero at home";
    EXPECT_NEAR(alongside.At(0.5), music, 3);

    // What the hero hears round it, its own swings aside, against the loudest of its own sounds.
    const float around = LevelBattle(5, 30, Place::AlongsideIdle).At(0.9);
    for (const auto& [name, loudest] : OwnSounds()) {
        fmt::print("{}: {:+.1f} LU over the 90th percentile round the hero in a level\n", name,
                   loudest - around);
        EXPECT_GT(loudest, around) << name;
    }
}

TEST_F(BattleSoundTest, TheMusicCarriesThroughTheBiggestBattleOfEachChapter) {
    // Every camp is paid as soon as it is empty, so that each level fields all the soldiers that
    // its camps can make; of each chapter, the last level and the one with the most soldiers.
    UnlockSoldiers();
    ASSERT_TRUE(Audio::OpenLoopback());
    LoadLevel(1);
    const Heard music = Music();
    const float musicMedian = bake::Percentile(music.longer, 0.5);
    fmt::print("music {:.1f} LUFS at the median of 3 s, {:.1f} of 400 ms\n", musicMedian,
               music.At(0.5));
    for (const int level : {9, 10, 16, 20, 28, 30}) {
        SCOPED_TRACE(level);
        const Heard heard = LevelBattle(level, 30, Place::Alongside, 1000);
        const float soldiers =
            bake::Percentile(std::vector<float>(fighting.begin(), fighting.end()), 0.5);
        const float over = bake::Percentile(heard.longer, 0.5) - musicMedian;
        const auto drowned = std::ranges::count_if(
            heard.loudness, [&](float loudness) { return loudness >= music.At(0.5) + 6; });
        fmt::print("level {}, {:.0f} soldiers, the hero alongside: {:+.1f} LU at the median of "
                   "3 s; the music 6 LU or more under the effects in {:.0f}% of 400 ms; peaks at "
                   "{:.1f} dBFS\n",
                   level, soldiers, over,
                   100.0 * static_cast<double>(drowned) /
                       static_cast<double>(heard.loudness.size()),
                   20 * std::log10(heard.peak));
        EXPECT_GE(soldiers, 100);
        EXPECT_LT(over, 3);
        EXPECT_LT(heard.peak, 0.89f) << "-1 dBFS";
    }
}

TEST_F(BattleSoundTest, NoBattleWonOrLostPeaksOverMinusOneDecibelOfFullScale) {
    // The loudest moment of an ending: its jingle, the last building's burst, a monster's blow and
    // the hero's swing, all beside the hero, over the fight that the level's camps make by then.
    UnlockSoldiers();
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto burst = Resources::Load<AudioClip>("Audios/Sounds/BuildingBurst");
    float loudest = 0;
    for (int level = 1; level <= 30; ++level) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(fmt::format("level {}, {}", level, won ? "won" : "lost"));
            LoadLevel(level);
            Begin();
            for (int frame = 0; frame < RoundToInt(4 / FrameTime); ++frame) {
                for (const EAlignment side : {Blue, Red}) {
                    for (const auto& camp : MilitaryCamp::OpenTo(side)) {
                        if (camp->StoneCount() == 0) {
                            camp->AddStone(camp->m_soldierPrice);
                        }
                    }
                }
                RunFrames();
                Audio::Capture(FrameTime);
            }
            const Vec3 hero = Hero(Blue).Position();
            Audio::PlayAt(burst, hero);
            DralmAudio::Instance()->PlayMonsterAttackAudio(0, hero);
            DralmAudio::Instance()->PlayCharacterAttackClip(hero);
            DralmGameControl::Instance()->GameOver(won);
            const Heard heard = Listen(3);
            loudest = std::max(loudest, heard.peak);
            EXPECT_LT(heard.peak, 0.89f) << "-1 dBFS";
        }
    }
    fmt::print("the loudest ending peaks at {:.1f} dBFS\n", 20 * std::log10(loudest));
}

}  // namespace
}  // namespace dralm
