/*
 * Plays a source without a device and then with a fake one, and loads clips by name. Each
 * FakeVoice writes through a reference into its device's heard, so that one optional tells both
 * whether a voice sounds and how loud.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

class AudioTest : public EngineTest {
protected:
    // The clip lasts one second, which the expected positions build on.
    AudioTest() { source.SetClip(std::make_shared<Sound>("second", 1)); }

    AudioSource source;
};

/// Keeps the volume of the one voice that is sounding.
struct FakeDevice : AudioDevice {
    struct FakeVoice : Voice {
        explicit FakeVoice(std::optional<float>& heard) : heard(heard) {}
        // A voice stops sounding by being destroyed, which empties heard.
        ~FakeVoice() override { heard.reset(); }

        void SetVolume(float volume) override { heard = volume; }

        std::optional<float>& heard;
    };

    std::unique_ptr<Voice> Play(const AudioClip&, float volume, bool) override {
        heard = volume;
        return std::make_unique<FakeVoice>(heard);
    }

    std::optional<float> heard;
};

TEST_F(AudioTest, KeepsItsPositionInRealTimeWithoutADevice) {
    // Game time stands still here, so only real time can move the position.
    Time::SetTimeScale(0);
    source.Play();
    StepSeconds(0.75);
    EXPECT_NEAR(source.Position(), 0.75, 0.001);

    StepSeconds(0.5);
    // 0.75 + 0.5 seconds runs past the end of the clip, which stops the source and rewinds it.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);

    source.SetLoop(true);
    source.Play();
    StepSeconds(2.25);
    // Looping wraps 2.25 seconds around twice, leaving 0.25.
    EXPECT_NEAR(source.Position(), 0.25, 0.001);
}

TEST_F(AudioTest, TheDeviceFollowsTheSource) {
    const auto device = std::make_shared<FakeDevice>();
    Audio::SetDevice(device);

    source.Play();
    // If the old voice ended after the new one began, its destructor would leave heard empty.
    source.Play();
    EXPECT_EQ(device->heard, 1);

    source.SetVolume(0.5f);
    EXPECT_EQ(device->heard, 0.5f);

    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(device->heard || source.IsPlaying());
}

TEST_F(AudioTest, LoadsAGeneratedSoundAndReportsAMissingOne) {
    const AudioClip clip = Audio::Load("ZR_UI_open");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->seconds, 0.01f);
    EXPECT_LT(clip->seconds, 3);

    EXPECT_FALSE(Audio::Load("nothing"));
    ExpectError("nothing");
}

}  // namespace
}  // namespace ember
