#pragma once
// The player's saved progress: every value lives under one key of the preference store and is saved to
// disk by every write, before any event it raises. Also the experience-level rule.

#include <string>

#include "engine/core/Event.h"

class PlayerData {
public:
    // Level 0 needs this much experience; each level after it 20 % of it more.
    static constexpr int _levelsExpBase = 1000;

    static engine::Event<> ExpChangedEvent;
    static engine::Event<> LevelChangedEvent;
    // Subscribers may attach; nothing in the game raises it.
    static engine::Event<> MoneyChangedEvent;

    static int Money();
    static int MaxScore();
    static void SetMaxScore(int value);
    // Clamped to [0.3, 3] on write.
    static float LookSense();
    static void SetLookSense(float value);
    static bool IsLanguageSelected();
    // An engine system-language number (English 10 by default).
    static int Language();
    static int ExpLevel();
    // Experience inside the current level; writing it runs the level-up rule.
    static int Experience();
    static void SetExperience(int value);
    static int LastChosenNextbot();
    static void SetLastChosenNextbot(int value);
    static int UnlockAgentModeAdsCounter();
    static void SetUnlockAgentModeAdsCounter(int value);
    static int UnlockToiletModeAdsCounter();
    static void SetUnlockToiletModeAdsCounter(int value);
    static bool IsItemBought(const std::string& itemId);
    static void SetItemBought(const std::string& itemId);
    static bool IsRemoveAllWandMeButtonUsed();
    static void SetRemoveAllWandMeButtonUsed(bool value);
    static bool IsSpawnMenuTutorialDone();
    static void SetSpawnMenuTutorialDone(bool value);
    static int LastCompleteStoryLevel();
    static void SetLastCompleteStoryLevel(int value);
    static int LastCompleteSandboxTutorialLevel();
    static void SetLastCompleteSandboxTutorialLevel(int value);

    // Experience the current level needs: 1000 + 200 × level.
    static int CurrentLevelExp();
    // Experience / CurrentLevelExp.
    static float LevelProgress();

private:
    static void SetExpLevel(int value);
};
