#pragma once

#include "core/singletons/SingletonObject.h"
#include "engine/audio/Audio.h"

namespace ember {

enum class SoundType {
    Bgm,
    Effect,
};

/// Plays music and effects by name, on one music channel and a small pool of effect channels. The names ""
/// and "0", which tables use for no sound, play nothing.
class SoundManager : public SingletonObject<SoundManager> {
public:
    /// Unless `playFromStart`, music that the channel already holds is left as it is, playing or not.
    void PlayBgm(std::string_view soundName, bool playFromStart = false, bool loop = true, float volume = 1);

    /// The delay is in game time. A delayed sound plays at volume 1.
    void PlaySoundEffect(std::string_view soundName, float delay = 0, float volume = 1);

    /// For the sounds of the fight, which keep quiet behind an open panel.
    void PlaySoundEffectWhenPanelClosed(std::string_view soundName, float delay = 0, float volume = 1);

    void PlaySound(SoundType type, std::string_view soundName, bool playFromStart, bool loop, float volume);
    void PlaySound(SoundType type, const AudioClip& clip, bool loop, float volume);
    static AudioClip LoadSound(SoundType type, std::string_view soundName);

    void SetVolume(SoundType type, float volume);

    void StopBgm();
    void StopSoundEffect();
    void StopAll();

    /// Drops the sounds that still wait for their delay.
    void Clear();

    /// A free channel, a new one, or else the one that has played longest.
    AudioSource& GetAvailableSoundEffectChannel();

    const AudioSource& BgmChannel() const { return bgmChannel; }
    const std::deque<AudioSource>& SoundEffectChannels() const { return seChannelList; }

    void Bind(Bindings& b) override;

private:
    static constexpr int DEFAULT_CHANNEL_COUNT = 10;

    struct DelayedSoundData {
        SoundType Type = SoundType::Effect;
        std::string SoundName;
        float Delay = 0;
    };

    void OnCreate() override;
    void Update() override;

    float MasterVolume = 1;
    float SoundEffectVolume = 1;
    float BgmVolume = 1;
    int MinSEChannelCount = DEFAULT_CHANNEL_COUNT;
    int MaxSEChanelCount = DEFAULT_CHANNEL_COUNT;

    AudioSource bgmChannel;
    std::deque<AudioSource> seChannelList;
    std::vector<DelayedSoundData> delayedSoundDataList;
};

}  // namespace ember
