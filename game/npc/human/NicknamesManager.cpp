/*
 * Splits a text asset into names on Awake and serves random ones through the shared Instance.
 * Splitting drops empty lines but keeps those holding only whitespace, which the draw later
 * replaces.
 */
#include "game/npc/human/NicknamesManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(NicknamesManager, "NicknamesManager") {
    r.Field("_namesAsset", &NicknamesManager::_namesAsset);
}

engine::Ref<NicknamesManager> NicknamesManager::Instance;

// Clears the static reference so that one test's manager does not carry over into the next.
ENGINE_ON_TEST_RESET() {
    NicknamesManager::Instance.reset();
}

void NicknamesManager::Awake() {
    Instance = this;
    if (TextAsset* asset = _namesAsset.get()) _namesText = asset->text();
    _namesArray = SplitNames(_namesText);
    if (_namesArray.empty())
        engine::Debug::LogError("{}: NicknamesManager has no names (_namesAsset {}); every NPC is \"{}\"",
                                DebugPath(), _namesAsset ? "holds no line" : "is not set", kAnonymous);
}

std::vector<std::string> NicknamesManager::SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    // For "Ann", an empty line and "Bob", the pieces are 0 to 3, 4 to 4 and 5 to 8; the middle one
    // is dropped, and start becomes 9, past the size of 8, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string NicknamesManager::GetRandomNickname() const {
    if (_namesArray.empty()) return kAnonymous;
    const std::string& name = _namesArray[size_t(engine::Random::Range(0, int(_namesArray.size())))];
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? kAnonymous : name;
}
