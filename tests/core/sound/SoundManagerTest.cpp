/*
 * Checks music, delayed effects, the limit on simultaneous effects and the handling of missing
 * sounds. Sounds are looked up by name through the resource manager, and playback is followed by
 * stepping time.
 */
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

constexpr std::string_view MUSIC = "ZR_MainBGM_1";
constexpr std::string_view LONG_EFFECT = "ZR_Warning";
constexpr std::string_view SHORT_EFFECT = "ZR_Click";

struct SoundManagerTest : EngineTest {
    // Runs after the sound manager member is made, but before a test plays anything.
    SoundManagerTest() { Make<ResourceManager>(); }

    int64_t EffectsPlaying() const {
        return std::ranges::count_if(sounds.SoundEffectChannels(), &AudioSource::IsPlaying);
    }

    SoundManager& sounds = *Make<SoundManager>();
};

TEST_F(SoundManagerTest, MusicThatIsHeldRestartsOnlyWhenAsked) {
    sounds.PlayBgm(MUSIC);
    StepSeconds(1);
    sounds.PlayBgm(MUSIC);
    // Asking for the track already playing does not rewind it.
    EXPECT_NEAR(sounds.BgmChannel().Position(), 1, 0.05f);

    sounds.StopBgm();
    sounds.PlayBgm(MUSIC);
    // The stopped track is still held, so a plain request leaves it silent.
    EXPECT_FALSE(sounds.BgmChannel().IsPlaying());

    sounds.SetVolume(SoundType::Bgm, 0.5f);
    sounds.PlayBgm(MUSIC, true, true, 0.5f);
    EXPECT_TRUE(sounds.BgmChannel().IsPlaying());
    // The channel's volume is the product of the setting and the request: 0.5 * 0.5.
    EXPECT_EQ(sounds.BgmChannel().Volume(), 0.25f);
}

TEST_F(SoundManagerTest, ADelayRunsInGameTime) {
    sounds.PlaySoundEffect(LONG_EFFECT, 0.5f);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(EffectsPlaying(), 0);

    Time::SetTimeScale(2);
    // At double speed 0.3 s counts as 0.6 s, past the delay of 0.5.
    StepSeconds(0.3);
    EXPECT_EQ(EffectsPlaying(), 1);
}

TEST_F(SoundManagerTest, AnEleventhEffectCutsOffTheOldest) {
    for (int effect = 0; effect < 10; ++effect) {
        sounds.PlaySoundEffect(LONG_EFFECT);
        // A step between the starts gives each effect a different age, so the oldest is the one in
        // the first channel.
        Step();
    }
    sounds.PlaySoundEffect(SHORT_EFFECT);

    EXPECT_EQ(EffectsPlaying(), 10);
    EXPECT_EQ(sounds.SoundEffectChannels().front().Clip()->name, SHORT_EFFECT);
}

TEST_F(SoundManagerTest, AMissingSoundIsReportedOnceAndNoSoundNotAtAll) {
    // An empty name and "0" both mean no sound and are passed over silently.
    for (const char* name : {"", "0", "no_such_sound", "no_such_sound"}) {
        sounds.PlaySoundEffect(name);
    }
    EXPECT_EQ(EffectsPlaying(), 0);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace ember
