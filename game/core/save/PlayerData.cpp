/*
 * Values are read from and written to the preference store directly, with no copy kept here, so a
 * getter returns what was last stored or its default. Writing experience has a chain effect: it
 * can raise the level, and the level sets the requirement that both the next write and
 * LevelProgress measure against. Listeners learn of these changes through static events.
 */
#include "game/core/save/PlayerData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/io/PreferenceStore.h"

using engine::PreferenceStore;

engine::Event<> PlayerData::ExpChangedEvent;
engine::Event<> PlayerData::LevelChangedEvent;
engine::Event<> PlayerData::MoneyChangedEvent;

namespace {

// These strings are the save format: after changing one, the game would read the default instead
// of the player's stored value.
constexpr const char* kMoney = "Money";
constexpr const char* kMaxScore = "MaxScore";
constexpr const char* kLookSense = "LookSense";
constexpr const char* kIsLanguageSelected = "IsLanguageSelected";
constexpr const char* kLanguage = "Language";
constexpr const char* kExpLevel = "ExpLevel";
constexpr const char* kExperience = "Experience";
constexpr const char* kLastNextbot = "LastNextbot";
constexpr const char* kAgentModeAds = "blorpix_unlock_ads_counter";
constexpr const char* kToiletModeAds = "toilet_mode_unlock_ads_counter";
constexpr const char* kBoughtPrefix = "IsBought_";
constexpr const char* kRemoveAllUsed = "IsRemoveAllWandMeButtonUsed";
constexpr const char* kSpawnMenuTutorialDone = "IsSpawnMenuTutorialDone";
constexpr const char* kLastStoryLevel = "LastCompleteStoryLevel";
constexpr const char* kLastSandboxTutorialLevel = "LastCompleteSandboxTutorialLevel";

int GetInt(const char* key, int def) { return PreferenceStore::Get().GetInt(key, def); }
// The key is a std::string because the item keys are joined at run time from a prefix and an id.
void SetInt(const std::string& key, int value) {
    PreferenceStore& store = PreferenceStore::Get();
    store.SetInt(key, value);
    store.Save();
}
// Booleans are stored as 1 or 0 and read as true only when exactly 1.
bool GetBool(const char* key) { return GetInt(key, 0) == 1; }

}  // namespace

int PlayerData::Money() { return GetInt(kMoney, 0); }
int PlayerData::MaxScore() { return GetInt(kMaxScore, 0); }
void PlayerData::SetMaxScore(int value) { SetInt(kMaxScore, value); }

float PlayerData::LookSense() { return PreferenceStore::Get().GetFloat(kLookSense, 1.0f); }
void PlayerData::SetLookSense(float value) {
    PreferenceStore& store = PreferenceStore::Get();
    // For example, 5 is stored as 3 and 0.1 as 0.3; values already in range are stored as given.
    store.SetFloat(kLookSense, std::min(std::max(value, 0.3f), 3.0f));
    store.Save();
}

bool PlayerData::IsLanguageSelected() { return GetBool(kIsLanguageSelected); }
int PlayerData::Language() { return GetInt(kLanguage, 10); }

int PlayerData::ExpLevel() { return GetInt(kExpLevel, 0); }
void PlayerData::SetExpLevel(int value) {
    SetInt(kExpLevel, value);
    LevelChangedEvent.Invoke();
}

int PlayerData::Experience() { return GetInt(kExperience, 0); }

// Writing 2500 at level 0 calls itself with 1500 and then 500, each time against a need of 1000.
// The innermost call stores 500 and raises ExpChangedEvent while the level is still 0. As the
// calls return, the level goes to 1 and then 2, with ExpChangedEvent raised again after each step.
void PlayerData::SetExperience(int value) {
    SetInt(kExperience, value);
    // Every step of a multi-level gain is measured against the requirement of the level stored now,
    // which the inner write does not raise before it returns.
    int needed = CurrentLevelExp();
    // Meeting the requirement exactly is enough: 1000 at level 0 becomes level 1 with 0
    // experience.
    if (value - needed >= 0) {
        SetExperience(value - needed);
        // The level is read afresh here, since the inner call may already have raised it.
        SetExpLevel(ExpLevel() + 1);
    }
    ExpChangedEvent.Invoke();
}

int PlayerData::LastChosenNextbot() { return GetInt(kLastNextbot, 0); }
void PlayerData::SetLastChosenNextbot(int value) { SetInt(kLastNextbot, value); }
int PlayerData::UnlockAgentModeAdsCounter() { return GetInt(kAgentModeAds, 0); }
void PlayerData::SetUnlockAgentModeAdsCounter(int value) { SetInt(kAgentModeAds, value); }
int PlayerData::UnlockToiletModeAdsCounter() { return GetInt(kToiletModeAds, 0); }
void PlayerData::SetUnlockToiletModeAdsCounter(int value) { SetInt(kToiletModeAds, value); }

// Each item has its own key, so an item id is part of the save too; an id never stored reads as
// not bought.
bool PlayerData::IsItemBought(const std::string& itemId) {
    return PreferenceStore::Get().GetInt(kBoughtPrefix + itemId, 0) == 1;
}
void PlayerData::SetItemBought(const std::string& itemId) { SetInt(kBoughtPrefix + itemId, 1); }

bool PlayerData::IsRemoveAllWandMeButtonUsed() { return GetBool(kRemoveAllUsed); }
void PlayerData::SetRemoveAllWandMeButtonUsed(bool value) { SetInt(kRemoveAllUsed, value ? 1 : 0); }
bool PlayerData::IsSpawnMenuTutorialDone() { return GetBool(kSpawnMenuTutorialDone); }
void PlayerData::SetSpawnMenuTutorialDone(bool value) { SetInt(kSpawnMenuTutorialDone, value ? 1 : 0); }
// The default is -1, which keeps "nothing stored yet" distinct from a stored level 0.
int PlayerData::LastCompleteStoryLevel() { return GetInt(kLastStoryLevel, -1); }
void PlayerData::SetLastCompleteStoryLevel(int value) { SetInt(kLastStoryLevel, value); }
int PlayerData::LastCompleteSandboxTutorialLevel() { return GetInt(kLastSandboxTutorialLevel, -1); }
void PlayerData::SetLastCompleteSandboxTutorialLevel(int value) { SetInt(kLastSandboxTutorialLevel, value); }

// At level 3 this gives 3000 * 0.2 = 600, plus the base, 1600. At level 0 it is the base alone, so
// LevelProgress does not divide by zero there.
int PlayerData::CurrentLevelExp() {
    // 32-bit float times 0.2, rounded half to even, as the level table was first computed.
    float scaled = float(_levelsExpBase * ExpLevel()) * 0.2f;
    return int(std::nearbyint(scaled)) + _levelsExpBase;
}

// Both sides are converted to float to keep the fraction: 500 at level 2 is 500 / 1400, about
// 0.36, where integer division would give 0.
float PlayerData::LevelProgress() { return float(Experience()) / float(CurrentLevelExp()); }

// The events are static, so subscribers from one test would otherwise still be called in the next.
ENGINE_ON_TEST_RESET() {
    PlayerData::ExpChangedEvent.Clear();
    PlayerData::LevelChangedEvent.Clear();
    PlayerData::MoneyChangedEvent.Clear();
}
