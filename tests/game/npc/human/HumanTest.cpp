// The people of the levels: the nickname list and its draws, the name tag, a human's death cry and its
// experience popup, the ally spawner's count, and the plain-text content files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/progression/AddExpUI.h"
#include "game/npc/human/AllySpawner.h"
#include "game/npc/human/Human.h"
#include "game/npc/human/NicknamesManager.h"
#include "game/npc/human/NpcUI.h"
#include "game/npc/human/TextAsset.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

// Runs the human-side components in a small scene and checks what they leave behind: strings, log
// entries, active flags, clips and object counts. Components whose references must be in place
// when they wake are put on an inactive object, filled in, and then switched on. Scenes advance
// only when a test steps the engine, so checks made straight after a call see its immediate
// effect. The death tests extend this fixture and need its scene before they build their human.
class HumanTest : public ::testing::Test {
  protected:
    void SetUp() override { SceneManager::CreateScene("Level"); }

    // A manager over the given text (kept alive by the fixture).
    NicknamesManager* MakeNames(const std::string& text) {
        texts_.push_back(TextAsset::Create(text));
        GameObject* go = GameObject::Create("Nicknames");
        // Switched off while the component is added, so that the manager wakes with its names
        // asset already assigned.
        go->SetActive(false);
        auto* names = go->AddComponent<NicknamesManager>();
        names->_namesAsset = texts_.back().get();
        go->SetActive(true);
        return names;
    }

    // Owns the assets that the managers merely point to. Each asset sits in its own heap
    // allocation, so those pointers survive the vector growing when one test calls MakeNames
    // several times.
    std::vector<std::unique_ptr<TextAsset>> texts_;
};

// Only a line feed separates names and only empty pieces are dropped. "Ann\n\nBob\n" cuts into
// "Ann", "", "Bob" and "", which leaves two names, while "\r" has one character and so counts as a
// name.
TEST_F(HumanTest, NamesAreTheNonEmptyRunsBetweenLineFeedsUntrimmed) {
    struct Row {
        const char* name;
        const char* text;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"an empty line and a final line feed", "Ann\n\nBob\n", {"Ann", "Bob"}},
        {"carriage-return line ends keep the carriage return",
         "Ann\r\nBob\r\nCid",
         {"Ann\r", "Bob\r", "Cid"}},
        {"a lone carriage return is a name", "Ann\n\r\n", {"Ann", "\r"}},
        {"spaces are kept", " Ann \n", {" Ann "}},
        {"nothing but line feeds", "\n\n", {}},
        {"no text", "", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NicknamesManager::SplitNames(row.text), row.names) << row.name;
}

// Each text yields at most one name, which makes the random draw predictable. A line of spaces is
// a name in the list but a blank draw, so it becomes Anonymous without an error; the error belongs
// to a list with no entries.
TEST_F(HumanTest, BlankDrawsAndAnEmptyListGiveAnonymous) {
    struct Row {
        const char* name;
        const char* text;
        const char* nickname;
        bool error;
    };
    const Row rows[] = {
        {"a name", "Ann\n", "Ann", false},
        {"a line of spaces", "   \n", "Anonymous", false},
        {"a lone carriage return", "\r\n", "Anonymous", false},
        {"no names at all", "\n", "Anonymous", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Opened anew for each row and before the manager exists, so an error counts for its own
        // row whether it is logged at wake-up or at the draw.
        LogCapture logs;
        NicknamesManager* names = MakeNames(row.text);
        // Managers of earlier rows are still in the scene here, so this also expects the newest
        // one to take over Instance.
        EXPECT_EQ(NicknamesManager::Instance.get(), names);
        EXPECT_EQ(names->GetRandomNickname(), row.nickname);
        EXPECT_EQ(logs.Has(LogLevel::Error, "NicknamesManager has no names"), row.error);
    }
}

TEST_F(HumanTest, NicknamesComeFromATextFileOfTheContent) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("nicknames-content-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "texts");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the directory is loaded.
    std::ofstream(root / "project.json") << R"({"firstScene": "Level"})";
    std::ofstream(root / "texts/Names.txt") << "Ann\nBob\n";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Level.scene.json") << R"({"name": "Level", "objects": [
      {"name": "Names", "components": [{"type": "NicknamesManager", "_namesAsset": {"asset": "texts/Names.txt"}}]}]})";
    ContentErrors errors;
    ASSERT_TRUE(ContentDatabase::LoadDirectory(root.string(), errors))
        << (errors.empty() ? "" : errors[0].ToString());
    testsupport::LoadScene("Level");
    ASSERT_TRUE(NicknamesManager::Instance);
    EXPECT_EQ(NicknamesManager::Instance->Names(), (std::vector<std::string>{"Ann", "Bob"}));
    std::filesystem::remove_all(root);
}

// An NPC with hit points and a name tag child showing "Label".
struct Npc {
    HealthController* health;
    NpcUI* tag;
    Text* label;
};

Npc MakeNpc() {
    GameObject* go = GameObject::Create("Npc");
    auto* health = go->AddComponent<HealthController>();
    health->Init(10);
    GameObject* tagObject = GameObject::Create("Tag");
    tagObject->transform()->SetParent(go->transform(), false);
    // The tag stays off until its label and health controller are set, since it needs both once it
    // wakes.
    tagObject->SetActive(false);
    auto* label = tagObject->AddComponent<Text>();
    label->SetText("Label");
    auto* tag = tagObject->AddComponent<NpcUI>();
    tag->nicknameText = label;
    tag->healthController = health;
    tagObject->SetActive(true);
    return {health, tag, label};
}

// The order matters: the first NPC gets its frame while the scene has no nicknames manager, and
// only then is one made for the second NPC.
TEST_F(HumanTest, NameTagShowsANicknameAndGoesAtDeath) {
    Npc unnamed = MakeNpc();
    Engine::Step();
    EXPECT_EQ(unnamed.label->text(), "Label") << "no nicknames in the level: the content's text stays";

    MakeNames("Ann\n");
    Npc npc = MakeNpc();
    Engine::Step();
    EXPECT_EQ(npc.label->text(), "Ann");
    npc.health->Kill();
    EXPECT_FALSE(npc.tag->gameObject()->activeSelf());
    // Show brings the tag back by hand, and Reset revives the NPC so that the second Kill is a new
    // death. If the tag were still listening, it would be hidden again.
    npc.tag->Show();
    npc.health->Reset();
    npc.health->Kill();
    EXPECT_TRUE(npc.tag->gameObject()->activeSelf()) << "Hide stopped following the death";
}

class HumanDeathTest : public HumanTest {
  protected:
    void SetUp() override {
        HumanTest::SetUp();
        // Two clips of 800 zero samples are enough, because the tests compare asset pointers and
        // the playing flag, not sound.
        for (const char* name : {"cry-a", "cry-b"})
            clips_.push_back(
                AudioClipAsset::Create(AudioClip::FromSamples(name, 1, 8000, std::vector<int16_t>(800))));
        go_ = GameObject::Create("Human");
        go_->SetActive(false);
        health_ = go_->AddComponent<HealthController>();
        source_ = go_->AddComponent<AudioSource>();
        // With play on awake off, a playing source can only be the result of the death cry.
        source_->SetPlayOnAwake(false);
        human_ = go_->AddComponent<Human>();
        human_->healthController = health_;
        human_->auidoSource = source_;
        for (const auto& clip : clips_)
            human_->deathAudioClips.emplace_back(clip.get());
        go_->SetActive(true);
        health_->Init(10);
    }

    std::vector<std::unique_ptr<AudioClipAsset>> clips_;
    GameObject* go_ = nullptr;
    HealthController* health_ = nullptr;
    AudioSource* source_ = nullptr;
    Human* human_ = nullptr;
};

// The cry is picked from the list, so either clip passes; a check for one particular clip would
// depend on the draw.
TEST_F(HumanDeathTest, DeathPlaysOneOfItsCries) {
    health_->Kill();
    EXPECT_TRUE(source_->clip() == clips_[0].get() || source_->clip() == clips_[1].get());
    EXPECT_TRUE(source_->isPlaying());
}

// Switching the component off ends its reaction to the death, and switching it on again does not
// restore it. The clip is still null afterwards, so the source was not even given a cry.
TEST_F(HumanDeathTest, AHumanDisabledOnceDiesSilently) {
    human_->SetEnabled(false);
    human_->SetEnabled(true);
    health_->Kill();
    EXPECT_EQ(source_->clip(), nullptr);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(HumanDeathTest, ShowingTheExpPopupTwiceShowsOne) {
    GameObject* popupObject = GameObject::Create("Exp");
    popupObject->transform()->SetParent(go_->transform(), false);
    auto* text = popupObject->AddComponent<Text>();
    auto* popup = popupObject->AddComponent<AddExpUI>();
    popup->expAddedText = text;
    popup->flyDistance = 2;
    popup->flyDuration = 1;
    popupObject->SetActive(false);
    human_->addExpUI = popup;

    human_->ShowAddExpUI();
    EXPECT_TRUE(popupObject->activeSelf());
    // 30 frames of 1/60 s are half of the one-second flight, so the popup is well on its way up
    // when it is shown again.
    Engine::Steps(30);
    const float risen = popupObject->transform()->localPosition().y;
    ASSERT_GT(risen, 0.5f);
    human_->ShowAddExpUI();
    EXPECT_FLOAT_EQ(popupObject->transform()->localPosition().y, risen)
        << "the popup in flight is not restarted";
    // This makes 70 frames since the first show, past the 60 of the flight, but only 40 since the
    // second. A restarted popup would therefore still be visible here.
    Engine::Steps(40);
    EXPECT_FALSE(popupObject->activeSelf()) << "it ends on its first schedule";
}

// A player-side target standing for the player or an ally.
void AddAllyTarget(GameObject* go) {
    // Off until its side is set, so the target wakes as an ally.
    go->SetActive(false);
    go->AddComponent<HealthController>()->Init(10);
    go->AddComponent<CombatTarget>()->SetIsAlly(true);
    go->SetActive(true);
}

// The spawner allows for one player on the ally side whether or not there is one. With a target
// count of 3 the side fills up to 4: the player and 3 allies, or 4 allies when the player is
// absent.
TEST_F(HumanTest, AllySpawnerKeepsTheAlliesBesidesThePlayer) {
    testsupport::AddContent(
        "templates/Ally.template.json",
        R"({"name": "Ally", "components": [{"type": "HealthController", "_initSelf": true},
                                {"type": "CombatTarget", "_isAlly": true}]})");
    struct Row {
        const char* name;
        bool withPlayer;
        size_t allies;
    };
    const Row rows[] = {{"with the player, the target count", true, 3},
                        {"without a player target, one more", false, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.withPlayer) AddAllyTarget(GameObject::Create("Player"));
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition({2, 0, 7});
        GameObject* go = GameObject::Create("Allies");
        go->SetActive(false);
        auto* spawner = go->AddComponent<AllySpawner>();
        spawner->_targetCount = 3;
        spawner->_prefab = testsupport::Template("templates/Ally.template.json");
        spawner->_spawnPoints = {Ref<Transform>(point->transform())};
        go->SetActive(true);
        Engine::Steps(3);
        std::vector<GameObject*> allies;
        // The player is a combat target too, so the name prefix is what separates the spawned
        // allies from it.
        for (CombatTarget* t : FindObjectsByType<CombatTarget>())
            if (t->gameObject()->name().starts_with("Ally")) allies.push_back(t->gameObject());
        EXPECT_EQ(allies.size(), row.allies);
        for (GameObject* ally : allies)
            EXPECT_LT(Vector3::Distance(ally->transform()->position(), {2, 0, 7}), 1e-5f);
        // No frame runs between removing the allies and removing the spawner, so it gets no chance
        // to refill the side.
        for (GameObject* ally : allies)
            DestroyImmediate(ally);
        DestroyImmediate(go);
        // Removes the player as well; left in the scene, it would turn the next row into another
        // case with a player.
        for (CombatTarget* t : FindObjectsByType<CombatTarget>())
            DestroyImmediate(t->gameObject());
    }
}

// Two allies are wanted over four frames, yet one error is expected, so the report is neither per
// frame nor per ally. The prefab is set to leave the spawn points as the sole thing lacking.
TEST_F(HumanTest, AllySpawnerWithoutSpawnPointsReportsItOnce) {
    GameObject* go = GameObject::Create("Allies");
    go->SetActive(false);
    auto* spawner = go->AddComponent<AllySpawner>();
    spawner->_targetCount = 2;
    spawner->_prefab = GameObject::Create("Ally template");
    LogCapture logs;
    go->SetActive(true);
    Engine::Steps(4);
    EXPECT_EQ(logs.Count(LogLevel::Error, "_spawnPoints is empty"), 1);
}

}  // namespace
