/*
 * Loads wave files as clips and tracks their playback by the unscaled clock, not by the device.
 * `Play` notes the start time and asks the current device, if there is one, for a voice. Whether a
 * source plays, and where it is, follows from the elapsed time, so a silent game gets the same
 * answers.
 */
#include "engine/audio/Audio.h"

#include <SDL_audio.h>

#include "engine/async/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Assets.h"

namespace ember {
namespace {

/// Null while the game is silent.
Resettable<std::shared_ptr<AudioDevice>> currentDevice;

std::string FileOf(std::string_view name) {
    return "sounds/" + std::string(name) + ".wav";
}

float SecondsOf(const std::string& wave) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    // `SDL_TRUE` makes SDL close the stream, even on failure. The stream reads straight from
    // `wave`, which must outlive this call.
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &samples, &byteCount)) {
        throw ParseError(SDL_GetError());
    }
    SDL_FreeWAV(samples);

    // At 44100 Hz with 2 channels of 16 bits this is 176400, so 352800 bytes last 2 s.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(byteCount) / static_cast<float>(bytesPerSecond);
}

}  // namespace

AudioClip Audio::Load(std::string_view name) {
    try {
        return std::make_shared<Sound>(std::string(name), SecondsOf(ReadWave(name)));
    } catch (const std::exception&) {
        ReportCurrentException("Sound " + std::string(name));
        return nullptr;
    }
}

bool Audio::HasClip(std::string_view name) {
    return Assets::Exists(FileOf(name));
}

std::string Audio::ReadWave(std::string_view name) {
    return Assets::Read(FileOf(name));
}

void Audio::SetDevice(std::shared_ptr<AudioDevice> device) {
    // Sources that are already playing keep the device they started with.
    currentDevice = std::move(device);
}

struct AudioSource::Playback {
    double startTime = 0;
    bool loops = false;
    /// Held so that it outlives the voice.
    std::shared_ptr<AudioDevice> device;
    // Must stay below `device`, since members are destroyed in reverse order.
    std::unique_ptr<Voice> voice;

    double Elapsed() const { return Time::UnscaledTime() - startTime; }
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip value) {
    // Stops first, because `IsPlaying` reads the clip's length for as long as a playback exists.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (playback && playback->voice) {
        playback->voice->SetVolume(volume);
    }
}

void AudioSource::Play() {
    Stop();
    // Also keeps a zero length away from the `fmod` in `Position`.
    if (!clip || clip->seconds <= 0) {
        return;
    }

    // `loop` is copied here, so a later change counts only from the next `Play`.
    playback = std::make_unique<Playback>(Time::UnscaledTime(), loop, *currentDevice);
    if (playback->device) {
        playback->voice = playback->device->Play(clip, volume, loop);
    }
}

void AudioSource::Stop() {
    playback.reset();
}

bool AudioSource::IsPlaying() const {
    return playback && (playback->loops || playback->Elapsed() < clip->seconds);
}

float AudioSource::Position() const {
    // Five seconds into a looping clip of 2 s, the position is 1 s.
    return IsPlaying() ? static_cast<float>(std::fmod(playback->Elapsed(), clip->seconds)) : 0;
}

}  // namespace ember
