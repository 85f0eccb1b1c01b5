// WAV decoding through SDL: SDL reads PCM, float, A-law, mu-law and ADPCM files; SDL's converter
// turns them into 16-bit samples and mixes more than two channels down to stereo.
#include <SDL.h>

#include <cstring>

#include "engine/audio/detail/DecodedSound.h"

namespace engine::detail {

namespace {

// Frees SDL's sample buffer on every return path; data stays null if loading never filled it.
struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() {
        if (data) SDL_FreeWAV(data);
    }
};

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read the bytes: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec wavFormat{};
    WavBuffer wav;
    Uint32 length = 0;
    // The 1 hands `rw` to SDL, which closes it even when loading fails, so it must not be closed
    // here.
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &wav.data, &length)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return false;
    }
    if (wavFormat.channels == 0 || wavFormat.freq <= 0) {
        error = "WAV file has no channels or no sample rate";
        return false;
    }
    const int channels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // Source and target rates are equal, so only sample format and channel count change.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), wavFormat.freq) < 0) {
        error = std::string("cannot convert the WAV samples to 16 bits: ") + SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 8-bit
    // mono become 2000 bytes at 16 bits.
    std::vector<Uint8> converted(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(converted.data(), wav.data, length);
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert the WAV samples to 16 bits: ") + SDL_GetError();
        return false;
    }
    const size_t frameBytes = sizeof(std::int16_t) * static_cast<size_t>(channels);
    // len_cvt is only meaningful after a conversion; otherwise the copied bytes are already in the
    // target format. The division drops a trailing partial frame: 10 bytes of stereo give 2 frames
    // of 4 bytes, and the last 2 bytes are ignored.
    const size_t frames = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / frameBytes;
    if (frames == 0) {
        error = "WAV file holds no samples";
        return false;
    }
    out.channels = channels;
    out.frequency = wavFormat.freq;
    out.samples.resize(frames * static_cast<size_t>(channels));
    std::memcpy(out.samples.data(), converted.data(), frames * frameBytes);
    return true;
}

}  // namespace engine::detail
