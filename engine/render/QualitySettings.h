#pragma once
// The numbered quality levels 0 (fastest) to 5 (best): what each level renders, and the level the game
// runs at (the windowed runtime applies it to the renderer every frame).

#include <array>

namespace engine {

struct QualityLevel {
    const char* name;
    float resolutionScale;  // internal render size relative to the window
    int maxPointLights;     // point lights applied per pixel (directional lights are always on)
    bool postProcessing;    // depth of field and other post effects
    int blurTaps;           // samples per blur pass in depth of field
    bool specular;          // specular highlights on lit materials
};

class QualitySettings {
  public:
    static constexpr int kLevelCount = 6;
    static constexpr int kDefaultLevel = 4;
    static const QualityLevel& Level(int index);  // clamped to 0..5

    // The current level; out-of-range levels are clamped.
    static void SetQualityLevel(int level);
    static int GetQualityLevel();
    static const QualityLevel& current() { return Level(GetQualityLevel()); }
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
    static const std::array<const char*, kLevelCount>& names();
};

}  // namespace engine
