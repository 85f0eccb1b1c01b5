// Authoring tool: writes the game's placeholder sounds (generated, so they need no recording) as WAV
// files into the content's audio folder.
//
//   make-sounds [--out DIR]     (default: the source tree's content/audio)
//
// Sounds: tone (1 s, 440 Hz at half scale: tests measure its level and length), blip (0.1 s),
// click (a button), pickup (a rising chirp), hum_loop (1 s that loops without a seam), explosion
// (a falling noise burst).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/make-sounds/Synth.h"
#include "tools/make-sounds/WavFile.h"

using namespace sounds;

namespace {

constexpr int kRate = 22050;

struct SoundRecipe {
    const char* file;
    std::function<std::vector<float>()> make;
};

std::vector<float> Click() {
    std::vector<float> s = Sine(kRate, 0.04f, 1400, 0.6f);
    Mix(s, Noise(kRate, 0.01f, 0.2f, 0.3f, 7));
    Shape(s, kRate, {0.001f, 0.01f, 60});
    return s;
}

std::vector<float> Pickup() {
    std::vector<float> s = Sweep(kRate, 0.25f, 600, 1200, 0.5f);
    Shape(s, kRate, {0.005f, 0.05f, 0});
    return s;
}

std::vector<float> HumLoop() {
    // Whole cycles of every partial in exactly one second: the end meets the start.
    std::vector<float> s = Sine(kRate, 1.0f, 110, 0.35f);
    Mix(s, Sine(kRate, 1.0f, 220, 0.15f));
    Mix(s, Sine(kRate, 1.0f, 330, 0.05f));
    return s;
}

std::vector<float> Explosion() {
    std::vector<float> s = Noise(kRate, 0.8f, 0.9f, 0.85f, 12345);
    Mix(s, Sweep(kRate, 0.8f, 90, 30, 0.4f));
    Shape(s, kRate, {0.002f, 0.1f, 5});
    return s;
}

std::vector<float> Blip() {
    std::vector<float> s = Sine(kRate, 0.1f, 880, 0.5f);
    Shape(s, kRate, {0.002f, 0.01f, 0});
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(GAME_SOURCE_DIR) / "content" / "audio";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: make-sounds [--out DIR]\n");
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "make-sounds: cannot create %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    const std::vector<SoundRecipe> recipes = {
        {"tone.wav", [] { return Sine(kRate, 1.0f, 440, 0.5f); }},
        {"blip.wav", Blip},
        {"click.wav", Click},
        {"pickup.wav", Pickup},
        {"hum_loop.wav", HumLoop},
        {"explosion.wav", Explosion},
    };
    int failures = 0;
    for (const SoundRecipe& recipe : recipes) {
        const std::vector<float> samples = recipe.make();
        const std::string path = (out / recipe.file).string();
        std::string error;
        if (!WriteWav(path, samples, kRate, error)) {
            std::fprintf(stderr, "make-sounds: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %.3f s\n", path.c_str(), double(samples.size()) / kRate);
    }
    return failures ? 1 : 0;
}
