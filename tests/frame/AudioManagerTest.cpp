/*
 * Checks volumes, switches and clip lookup by what is heard. A listener on Audio::Started appends
 * the name and volume of each started clip to one string, whichever source plays it, so the string
 * also shows the order. A test changes settings, lets time run and compares the string, which
 * Heard() empties as it returns it.
 */
#include "frame/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "frame/audio/AudioClipManager.h"
#include "support/GameTest.h"
#include "support/Pointing.h"

namespace dralm {
namespace {

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() { Record(); }

    void Record() {
        Audio::Started().Add(this, [this](const AudioClip& clip, float volume) {
            m_heard += Format("{0}@{1} ", clip.Name(), volume);
        });
    }
    /// Since the last call.
    std::string Heard() { return std::exchange(m_heard, {}); }

private:
    std::string m_heard;
};

TEST_F(AudioManagerTest, SettingsAreClampedCombinedAndKeptAcrossRuns) {
    Ref<AudioManager> audio = AudioManager::Instance();
    EXPECT_EQ(Preferences::GetInt("SoundEffectSwitch"), 1);
    audio->SetVolumeRatio(-3);
    EXPECT_EQ(audio->BGMVolume() + audio->SoundEffectVolume(), 0);
    audio->SetBGMVolumeRatio(1.5f);
    audio->SetSoundEffectVolumeRatio(0.5f);
    audio->SetVolumeRatio(0.5f);
    Preferences::SetInt("BGMSwitch", 2);

    Restart();
    // Subscribes after the restart but before Boot, so that the theme is heard as it starts.
    Record();
    Boot();
    audio = AudioManager::Instance();
    EXPECT_TRUE(audio->BGMAudio()->IsPlaying());
    EXPECT_EQ(audio->BGMVolume(), 0.5f);
    audio->Play2DSoundEffect("Coin");
    audio->Play3DSoundEffect("Bow", {});
    AudioClipManager::Instance()->PlayAudio(AudioClipNameConst::Star);
    // The ratios are clamped and then multiplied: music 1 * 0.5 = 0.5, effects 0.5 * 0.5 = 0.25.
    // The stored switch value 2 counts as off, so Theme starts at 0 and keeps playing, while
    // BGMVolume() still gives 0.5.
    EXPECT_EQ(Heard(), "Theme@0 Coin@0.25 Bow@0.25 Star@0.25 ");
}

TEST_F(AudioManagerTest, TheEffectSwitchCountsWhenASoundStartsAndForEverySource) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    const Ref<AudioSource> own = SceneObject::Create("Camp")->AddComponent<AudioSource>();
    own->SetClip(audio->LoadAudioClip("Audios/Sounds/Pay", ""));
    audio->Play2DSoundEffect("Win", 1);
    audio->Play2DSoundEffect("Lose", 2);
    RunSeconds(0.9);
    audio->SetVolumeRatio(0.5f);
    own->Play();
    RunSeconds(0.2);
    // Win was asked for at full volume but starts at second 1, after the change at 0.9, so it
    // takes 0.5. Lose is not due before second 2.
    EXPECT_EQ(Heard(), "Pay@0.5 Win@0.5 ");

    audio->SetSoundEffectSwitch(false);
    EXPECT_TRUE(audio->SoundEffectAudio()->IsPlaying());
    EXPECT_FALSE(audio->PlaySoundEffect("Coin"));
    audio->Play3DSoundEffect("Coin", {});
    own->Play();
    RunSeconds(1);
    // The clock stands at 2.1, so Lose has come due and is dropped by the switch. A source of
    // one's own is not stopped; it starts at volume 0.
    EXPECT_EQ(Heard(), "Pay@0 ");
}

TEST_F(AudioManagerTest, ButtonsAndMarkedElementsClick) {
    Boot();
    AddScene(R"(
- name: Sheet
  Canvas: {order: 10000}
  children:
    - {name: Plain, Rect: {size: 100}, Button: {}}
    - {name: Marked, position: [0, 200, 0], Rect: {size: 100}, AudioSourceClick: {}})");
    RunFrames();
    // Throws away what Boot has played, so that the comparisons below see the clicks alone.
    Heard();
    for (const char* name : {"Plain", "Marked"}) {
        PostClick(Object(name));
        RunFrames(2);
        EXPECT_EQ(Heard(), "ButtonClick@1 ") << name;
    }
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndPlayNothing) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SetSoundEffectPath(" Else/ \\ \\\\  ");
    // Blanks and backslashes are trimmed at both ends, while the forward slash stays.
    EXPECT_EQ(audio->SoundEffectPath(), "Else/");
    ExpectError("AudioClip Is Not Exist! AudioName: Coin   Folder: Else/");
    ExpectError("AudioName: March   Folder: Audios/BGM");
    ExpectError("无法找到AudioClip引用 AudioName :Star");
    audio->Play2DSoundEffect("Coin");
    audio->PlayBGM("Theme");
    audio->PlayBGM("March");
    AudioClipManager::Instance()->PlayAudio("Star");
    // Asking for the missing March also ends Theme, which was playing.
    EXPECT_FALSE(audio->BGMAudio()->IsPlaying());
    EXPECT_EQ(Heard(), "Theme@1 ");
}

}  // namespace
}  // namespace dralm
