/*
 * Plays sounds by name through one music channel and a growing pool of effect channels. Requests
 * by name pass through PlaySound, which filters the name, loads the clip and hands it to the
 * overload that picks and sets up a channel. Effects with a delay wait in a list that Update
 * counts down and feeds into the same path.
 */
#include "core/sound/SoundManager.h"

#include "core/ports/Panels.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"

namespace ember {
namespace {

constexpr std::string_view NO_SOUND = "0";

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Bind(Bindings& b) {
    b("MasterVolume", MasterVolume);
    b("SoundEffectVolume", SoundEffectVolume);
    b("BgmVolume", BgmVolume);
    b("MinSEChannelCount", MinSEChannelCount);
    b("MaxSEChanelCount", MaxSEChanelCount);
}

void SoundManager::OnCreate() {
    // Registers the instance, which must come before the manager's own setup.
    SingletonObject::OnCreate();
    // Fills the pool up front, counting channels that are already there. It never shrinks, so a
    // minimum above the maximum stays in force.
    while (std::ssize(seChannelList) < MinSEChannelCount) {
        seChannelList.emplace_back();
    }
}

void SoundManager::Update() {
    // Runs from the newest entry to the oldest, so of two sounds due in the same frame the later
    // request starts first.
    for (DelayedSoundData& sound : delayedSoundDataList | std::views::reverse) {
        sound.Delay -= Time::DeltaTime();
        if (sound.Delay <= 0) {
            PlaySound(sound.Type, sound.SoundName, false, false, 1);
        }
    }
    // Removal waits until the loop is over, as erasing inside it would upset the iteration. The
    // test matches the one above, so each due sound plays once and then goes.
    std::erase_if(delayedSoundDataList, [](const DelayedSoundData& sound) { return sound.Delay <= 0; });
}

void SoundManager::PlayBgm(std::string_view soundName, bool playFromStart, bool loop, float volume) {
    PlaySound(SoundType::Bgm, soundName, playFromStart, loop, volume);
}

void SoundManager::PlaySoundEffect(std::string_view soundName, float delay, float volume) {
    if (delay > 0) {
        delayedSoundDataList.push_back({SoundType::Effect, std::string(soundName), delay});
    } else {
        PlaySound(SoundType::Effect, soundName, true, false, volume);
    }
}

void SoundManager::PlaySoundEffectWhenPanelClosed(std::string_view soundName, float delay, float volume) {
    if (!IsAnyPanelOpen()) {
        PlaySoundEffect(soundName, delay, volume);
    }
}

void SoundManager::PlaySound(SoundType type, std::string_view soundName, bool playFromStart, bool loop,
                             float volume) {
    // The clip is tested before its name is read, since the channel holds none until the first
    // music plays.
    const bool isCurrentMusic =
        type == SoundType::Bgm && bgmChannel.Clip() && bgmChannel.Clip()->name == soundName;
    // The current music is turned away before loading, so repeated requests for it do not restart
    // it. For effects, playFromStart has no influence here.
    if (soundName.empty() || soundName == NO_SOUND || (isCurrentMusic && !playFromStart)) {
        return;
    }
    PlaySound(type, LoadSound(type, soundName), loop, volume);
}

void SoundManager::PlaySound(SoundType type, const AudioClip& clip, bool loop, float volume) {
    // A name without an asset ends here, before a channel is taken from another sound.
    if (!clip) {
        return;
    }

    const bool isMusic = type == SoundType::Bgm;
    AudioSource& channel = isMusic ? bgmChannel : GetAvailableSoundEffectChannel();
    channel.SetClip(clip);
    // The factors multiply: a master of 0.5, an effect volume of 0.8 and a volume of 0.5 give 0.2.
    channel.SetVolume(MasterVolume * (isMusic ? BgmVolume : SoundEffectVolume) * volume);
    // Effects never loop, as a looping one would not give its channel back.
    channel.SetLoop(isMusic && loop);
    channel.Play();
}

AudioClip SoundManager::LoadSound(SoundType type, std::string_view soundName) {
    const ResourceType folder = type == SoundType::Bgm ? ResourceType::SOUND_BGM : ResourceType::SOUND_EFFECT;
    return ResourceManager::Instance().GetAudioClip(folder, soundName);
}

void SoundManager::SetVolume(SoundType type, float volume) {
    if (type == SoundType::Bgm) {
        BgmVolume = volume;
        bgmChannel.SetVolume(volume);
        return;
    }

    SoundEffectVolume = volume;
    for (AudioSource& channel : seChannelList) {
        channel.SetVolume(volume);
    }
}

void SoundManager::StopBgm() {
    bgmChannel.Stop();
}

void SoundManager::StopSoundEffect() {
    for (AudioSource& channel : seChannelList) {
        channel.Stop();
    }
}

void SoundManager::StopAll() {
    StopBgm();
    StopSoundEffect();
}

void SoundManager::Clear() {
    // Sounds that are already playing go on; StopAll is what silences those, and it leaves this
    // list alone.
    delayedSoundDataList.clear();
}

AudioSource& SoundManager::GetAvailableSoundEffectChannel() {
    const auto idle = std::ranges::find(seChannelList, false, &AudioSource::IsPlaying);
    if (idle != seChannelList.end()) {
        return *idle;
    }
    // The limit counts as at least 1, so the pool cannot be empty at the search below, whose
    // result is dereferenced. Adding to the deque's end keeps references to earlier channels
    // valid.
    if (std::ssize(seChannelList) < std::max(MaxSEChanelCount, 1)) {
        return seChannelList.emplace_back();
    }
    // With every channel busy, the one furthest into its clip is given up, and the caller replaces
    // its sound.
    return *std::ranges::max_element(seChannelList, {}, &AudioSource::Position);
}

}  // namespace ember
