#include "engine/audio/SpeakerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace ember {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

/// The game uses one for music and ten for effects.
constexpr int CHANNEL_COUNT = 16;

constexpr int FOREVER = -1;
constexpr int ALL_CHANNELS = -1;

using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

/// Null when the file is gone or damaged since the sound was loaded; the sound then plays silently.
Chunk Load(const Sound& sound) {
    std::string wave;
    try {
        wave = Audio::ReadWave(sound.name);
    } catch (const std::exception&) {
        ReportCurrentException("Sound " + sound.name);
        return {nullptr, Mix_FreeChunk};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    return {Mix_LoadWAV_RW(stream, SDL_TRUE), Mix_FreeChunk};
}

}  // namespace

struct SpeakerDevice::Mixer {
    /// A channel stays with its voice after the sound ends, so a voice never stops another's sound.
    std::array<bool, CHANNEL_COUNT> isTaken{};
    /// Each sound in the device's own format, by name.
    std::map<std::string, Chunk> chunks;

    Mix_Chunk* ChunkOf(const Sound& sound) {
        auto found = chunks.find(sound.name);
        if (found == chunks.end()) {
            found = chunks.emplace(sound.name, Load(sound)).first;
        }
        return found->second.get();
    }
};

class SpeakerDevice::ChannelVoice final : public Voice {
public:
    ChannelVoice(Mixer& mixer, int channel) : mixer(mixer), channel(channel) {
        mixer.isTaken[channel] = true;
    }

    ~ChannelVoice() override {
        Mix_HaltChannel(channel);
        mixer.isTaken[channel] = false;
    }

    void SetVolume(float volume) override { Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME)); }

private:
    Mixer& mixer;
    int channel;
};

std::shared_ptr<SpeakerDevice> SpeakerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    Mix_AllocateChannels(CHANNEL_COUNT);
    return std::shared_ptr<SpeakerDevice>(new SpeakerDevice);
}

SpeakerDevice::SpeakerDevice() : mixer(std::make_unique<Mixer>()) {}

SpeakerDevice::~SpeakerDevice() {
    Mix_HaltChannel(ALL_CHANNELS);
    mixer.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> SpeakerDevice::Play(const AudioClip& clip, float volume, bool loop) {
    const auto channel = static_cast<int>(std::ranges::find(mixer->isTaken, false) - mixer->isTaken.begin());
    Mix_Chunk* chunk = mixer->ChunkOf(*clip);
    if (channel == CHANNEL_COUNT || !chunk) {
        return nullptr;
    }

    auto voice = std::make_unique<ChannelVoice>(*mixer, channel);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, chunk, loop ? FOREVER : 0);
    return voice;
}

}  // namespace ember
