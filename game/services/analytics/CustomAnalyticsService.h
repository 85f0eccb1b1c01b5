#pragma once
// The play events: which versus mode, sandbox, story or tutorial level, or the siege mode was started.

#include <concepts>
#include <string>

#include "engine/core/EnumInfo.h"

class CustomAnalyticsService {
  public:
    // "PlayGameMode" with "GameMode" (the mode value's content name, "TOILETS") and "Scene". Takes the
    // game's mode enumeration, or any enumeration registered with names.
    template <class Mode>
    requires std::is_enum_v<Mode> && requires(Mode m) {
        { EngineEnumInfo(m) } -> std::convertible_to<const engine::EnumInfo&>;
    }
    static void SendPlayGameMode(Mode gameMode, const std::string& scene) {
        const std::string* name = EngineEnumInfo(gameMode).NameOf(int64_t(gameMode));
        SendPlayGameMode(name ? *name : std::to_string(int64_t(gameMode)), scene);
    }
    static void SendPlayGameMode(const std::string& gameModeName, const std::string& scene);
    static void SendPlaySandbox(const std::string& scene);
    static void SendPlayStory(const std::string& scene);
    static void SendPlayTutorial(const std::string& scene);
    static void SendPlayTowerDefence();
};
