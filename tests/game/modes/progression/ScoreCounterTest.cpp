// The survival score: gain per second of game time from the first frame, kills on top (also after the
// game is over), the game-over stop, pauses, rounding up, and the handlers as the level binds them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/events/EventManager.h"
#include "game/modes/progression/ScoreCounter.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

// No frame is run here, so rows can check the score before the first one. The default kill values
// differ, 5 and 7, so a total shows which handler was called.
ScoreCounter* MakeCounter(float perSec, int perKill = 5, int perHumanKill = 7) {
    auto* counter = GameObject::Create("Score")->AddComponent<ScoreCounter>();
    counter->_scoreGainPerSec = perSec;
    counter->_scoreGainPerKill = perKill;
    counter->_scoreGainPerHumanKill = perHumanKill;
    return counter;
}

// Runs words separated by spaces: "run:N" (N frames of 1/60 s real time), "scale:S" (time scale),
// "kill" (a nextbot kill), "human" (a human killed by the player), "over" (game over).
void Play(ScoreCounter* counter, const std::string& script) {
    // Stream extraction splits on spaces, so an empty script runs no step at all. An unknown word
    // fails the test and leaves this function, but the caller still goes on to its own checks.
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // substr offsets, 4 and 6, are the lengths of "run:" and "scale:", so "run:90" yields 90.
        if (word.rfind("run:", 0) == 0)
            Engine::Steps(std::stoi(word.substr(4)));
        else if (word.rfind("scale:", 0) == 0)
            Time::SetTimeScale(std::stof(word.substr(6)));
        else if (word == "kill")
            counter->HandleNextbotKilledEvent(nullptr);
        else if (word == "human")
            counter->HandleHumanKilledByPlayerEvent();
        else if (word == "over")
            counter->HandleGameOverEvent(nullptr);
        else
            FAIL() << "unknown step " << word;
    }
}

}  // namespace

TEST(ScoreCounter, ScoreFollowsGameTimeKillsAndGameOver) {
    struct Row {
        const char* name;
        float perSec;
        const char* script;
        float score;  // the running score
        int shown;    // Score: rounded up
    };
    // Time gain is frames / 60 x scale x rate: 150 frames at half speed are 2.5 s x 0.5 = 1.25,
    // shown as 2. Kills add whole points, so 30 frames with one kill of each kind give 0.5 + 5 + 7
    // = 12.5, shown as 13. Game over ends only the time part: 0.5 + 5 = 5.5 with a late kill.
    const Row rows[] = {
        {"nothing before the first frame", 1, "", 0, 0},
        {"any time passed reads 1: 0.1 s", 1, "run:6", 0.1f, 1},
        {"1.5 s", 1, "run:90", 1.5f, 2},
        {"3 per second for 0.5 s", 3, "run:30", 1.5f, 2},
        {"kills add on top of time", 1, "run:30 kill human", 12.5f, 13},
        {"kills only", 0, "run:30 kill kill kill", 15, 15},
        {"game over stops the time gain", 1, "run:30 over run:60", 0.5f, 1},
        {"a kill after game over still counts", 1, "run:30 over run:30 kill", 5.5f, 6},
        {"a human kill after game over still counts", 1, "run:30 over human", 7.5f, 8},
        {"a paused game adds nothing", 1, "run:30 scale:0 run:60", 0.5f, 1},
        {"half speed is half the gain", 1, "scale:0.5 run:150", 1.25f, 2},
        {"game over before the first frame: no time gain at all", 1, "over run:30", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The time scale is global and the pause row leaves it at 0, so each row puts it back
        // before its counter is made.
        Time::SetTimeScale(1);
        ScoreCounter* counter = MakeCounter(row.perSec);
        Play(counter, row.script);
        // The running score is a sum of many small float steps, so it is compared with a
        // tolerance. The rows stay clear of whole numbers where time adds a fraction, so this
        // small error cannot change the rounded value.
        EXPECT_NEAR(counter->_score, row.score, 1e-4);
        EXPECT_EQ(counter->Score(), row.shown);
        // Removes the counter before the next row runs frames, so only one counter is alive at a
        // time.
        DestroyImmediate(counter->gameObject());
    }
}

TEST(ScoreCounter, InstanceIsTheLatestCounterCreated) {
    ScoreCounter* first = MakeCounter(1);
    EXPECT_EQ(ScoreCounter::Instance.get(), first);
    ScoreCounter* second = MakeCounter(1);
    EXPECT_EQ(ScoreCounter::Instance.get(), second);
    DestroyImmediate(second->gameObject());
    // The first counter still exists here, but Instance does not fall back to it once the latest
    // one is gone.
    EXPECT_FALSE(ScoreCounter::Instance);
}

TEST(ScoreCounter, BusEventsReachTheHandlersAsBoundInContent) {
    using testsupport::AddContent;
    AddContent("data/NextbotKilled.asset.json", R"({"type": "EventInfo", "_id": "nextbot_killed"})");
    AddContent("data/HumanKilled.asset.json", R"({"type": "EventInfo", "_id": "human_killed_by_player"})");
    AddContent("data/GameOver.asset.json", R"({"type": "EventInfo", "_id": "game_over"})");
    // The gains of 10 and 100 can be told apart in the sum. The human kill handler takes no
    // argument, so its binding has no "arg", unlike the other two.
    AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [
      {"name": "Score", "components": [{"type": "ScoreCounter", "id": "score", "_scoreGainPerSec": 1,
        "_scoreGainPerKill": 10, "_scoreGainPerHumanKill": 100}]},
      {"name": "Receiver", "components": [{"type": "EventReceiver", "_actionInfos": [
        {"_eventInfo": {"asset": "data/NextbotKilled.asset.json"}, "_action": [
          {"target": {"ref": "score"}, "handler": "HandleNextbotKilledEvent", "arg": "dynamic"}]},
        {"_eventInfo": {"asset": "data/HumanKilled.asset.json"}, "_action": [
          {"target": {"ref": "score"}, "handler": "HandleHumanKilledByPlayerEvent"}]},
        {"_eventInfo": {"asset": "data/GameOver.asset.json"}, "_action": [
          {"target": {"ref": "score"}, "handler": "HandleGameOverEvent", "arg": "dynamic"}]}]}]}]})");
    testsupport::LoadScene("Level");
    ScoreCounter* counter = ScoreCounter::Instance.get();
    ASSERT_TRUE(counter);
    // Looks the event up by its path, so what is sent is the same asset object the receiver was
    // bound to. A failed ASSERT leaves only the lambda, not the test.
    auto send = [](const char* path) {
        std::string error;
        auto* info = dynamic_cast<EventInfo*>(ContentDatabase::FindAsset(path, error));
        ASSERT_TRUE(info) << error;
        EventManager::SendEvent(info);
    };
    // Two frames give the counter some time gain, so the later check that the score is above zero
    // proves that it was running before the game ended.
    Engine::Steps(2);
    send("data/GameOver.asset.json");
    const float atGameOver = counter->_score;
    EXPECT_GT(atGameOver, 0);
    // At 1 point per second these frames would add 0.5 if the game-over event had not arrived, and
    // the final comparison would fail.
    Engine::Steps(30);
    send("data/NextbotKilled.asset.json");
    send("data/HumanKilled.asset.json");
    // 110 is one nextbot kill at 10 plus one human kill at 100, both counted after the game is
    // over.
    EXPECT_FLOAT_EQ(counter->_score, atGameOver + 110);
}
