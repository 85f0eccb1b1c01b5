// The static helpers: random picks with exclusions, the layer test, timer texts, shared waits, delayed calls.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MyUtility.h"
#include "game/core/NonStaticFunctions.h"
#include "game/core/StaticFunctions.h"

using namespace engine;

TEST(StaticFunctions, RandomPicksWithExclusions) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    using List = std::vector<GameObject*>;
    // One way of picking and the elements it may return. The closures copy the pointers and build
    // their list on each call, so a row can be drawn from repeatedly.
    struct Row {
        const char* name;
        std::function<GameObject*()> pick;
        List possible;  // empty: the pick must be null
    };
    const Row rows[] = {
        {"empty list gives null", [] { return StaticFunctions::GetRandomElement(List{}); }, {}},
        {"any element of the list",
         [=] {
             return StaticFunctions::GetRandomElement(List{a, b, c});
         },
         {a, b, c}},
        {"excluding the only element gives null",
         [=] { return StaticFunctions::GetRandomElement(List{a}, a); },
         {}},
        {"excluding one element (every copy of it)",
         [=] {
             // The element a is listed twice. Removing just its first copy would leave it drawable
             // and make three distinct results instead of two.
             return StaticFunctions::GetRandomElement(List{a, b, a, c}, a);
         },
         {b, c}},
        {"an exclusion list holding every element gives null",
         [=] {
             return StaticFunctions::GetRandomElement(List{a, b}, List{b, a});
         },
         {}},
        {"an exclusion list leaves the rest",
         [=] {
             return StaticFunctions::GetRandomElement(List{a, b, c}, List{b});
         },
         {a, c}},
        {"excluding an element that is not listed",
         [=] {
             return StaticFunctions::GetRandomElement(List{a, b}, c);
         },
         {a, b}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Tallies 600 draws by result. Null is a valid key, so a pick that gives nothing is
        // counted like the others.
        std::map<GameObject*, int> seen;
        for (int i = 0; i < 600; ++i)
            ++seen[row.pick()];
        if (row.possible.empty()) {
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen.begin()->first, nullptr);
            continue;
        }
        // The size must be checked before the loop below, because seen[g] inserts a zero entry for
        // an element that was not drawn.
        EXPECT_EQ(seen.size(), row.possible.size()) << "every remaining element is drawn, nothing else";
        // The limit is half of an even share: more than 100 draws each for three elements, or 150
        // each for two. Random variation practically can't fall that low, but a strongly uneven
        // pick would.
        for (GameObject* g : row.possible)
            EXPECT_GT(seen[g], 600 / int(row.possible.size()) / 2) << g->name();
    }
    // For a plain value type "nothing" is 0, so a caller can't tell it from a real element equal
    // to 0.
    EXPECT_EQ(StaticFunctions::GetRandomElement(std::vector<int>{}), 0) << "an empty int list gives 0";
    EXPECT_EQ(StaticFunctions::GetRandomElement(std::vector<int>{7}, std::vector<int>{7}), 0);
}

TEST(StaticFunctions, RandomValueIncludesBothEnds) {
    for (int i = 0; i < 200; ++i) {
        float v = StaticFunctions::GetRandomValue({2.0f, 3.0f});
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
    }
    // A range of zero width must give back its bound exactly, so this compares without a
    // tolerance.
    EXPECT_EQ(StaticFunctions::GetRandomValue({4.0f, 4.0f}), 4.0f);
}

TEST(StaticFunctions, BoolsAndLayers) {
    EXPECT_EQ(StaticFunctions::T1F0(true), 1);
    EXPECT_EQ(StaticFunctions::T1F0(false), 0);
    EXPECT_EQ(StaticFunctions::T0F1(true), 0);
    EXPECT_EQ(StaticFunctions::T0F1(false), 1);

    // For example, layers 40 and -24 both name bit 8, as 40 - 32 = 8 and -24 + 32 = 8, and -1
    // names bit 31. In C++ -24 % 32 is -24, so a plain remainder would not be a valid shift for
    // negative layers.
    struct Row {
        uint32_t mask;
        int layer;
        bool included;
    };
    // Layer numbers outside 0..31 name the bit of their remainder in [0, 32); no shift is ever out of range
    // (the sanitiser would stop the test).
    const Row rows[] = {
        {1u << 8, 8, true},         {1u << 8, 9, false},
        {1u << 8, 40, true},        {1u << 8, 32 + 9, false},
        {1u << 8, -24, true},       {1u << 31, -1, true},
        {1u << 31, 31, true},       {1u << 0, 32, true},
        {1u << 0, INT32_MIN, true}, {0xFFFFFFFFu, INT32_MAX, true},
        {0u, INT32_MAX, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StaticFunctions::Includes(LayerMask{row.mask}, row.layer), row.included)
            << "mask " << row.mask << " layer " << row.layer;
}

TEST(StaticFunctions, TimerTexts) {
    struct Row {
        int seconds;
        const char* text;
    };
    // Minutes are not split into hours and grow past two digits, as in 6001 = 100 x 60 + 1.
    // Integer division truncates towards zero and the remainder keeps the sign, so -65 gives -1
    // and -5, each printed with its own minus.
    const Row ints[] = {{0, "00:00"},    {59, "00:59"},    {60, "01:00"},  {125, "02:05"},
                        {3600, "60:00"}, {6001, "100:01"}, {-5, "00:-05"}, {-65, "-01:-05"}};
    for (const Row& row : ints)
        EXPECT_EQ(StaticFunctions::SecondsToMinutesSecondsTimerView(row.seconds), row.text);
    struct FloatRow {
        float seconds;
        const char* text;
    };
    // Fractions are cut towards zero, not rounded or floored: 59.9 stays at 59, and -0.9 becomes 0
    // rather than -1. NaN has no integer value and is shown as zero.
    const FloatRow floats[] = {{59.9f, "00:59"},
                               {0.4f, "00:00"},
                               {125.99f, "02:05"},
                               {-0.9f, "00:00"},
                               {std::numeric_limits<float>::quiet_NaN(), "00:00"}};
    for (const FloatRow& row : floats)
        EXPECT_EQ(StaticFunctions::SecondsToMinutesSecondsTimerView(row.seconds), row.text) << row.seconds;
    // Converting an out-of-range float to int is undefined in C++, so the value has to be limited
    // before the cast.
    EXPECT_EQ(StaticFunctions::SecondsToMinutesSecondsTimerView(1e30f),
              StaticFunctions::SecondsToMinutesSecondsTimerView(std::numeric_limits<int>::max()))
        << "huge values saturate instead of overflowing";
}

// Compares addresses, since the point is that equal durations share one object. The reference half
// is read again after a wait for 0.25 was requested, so stored waits must stay in place when
// others are added.
TEST(MyUtility, SharedWaitsPerDuration) {
    const WaitForSeconds& half = MyUtility::GetWait(0.5f);
    EXPECT_EQ(&half, &MyUtility::GetWait(0.5f));
    EXPECT_NE(&half, &MyUtility::GetWait(0.25f));
    EXPECT_EQ(half.seconds, 0.5f);
    // The two zeros compare equal but differ in their bits, so a lookup by raw bits would split
    // them.
    EXPECT_EQ(&MyUtility::GetWait(0.0f), &MyUtility::GetWait(-0.0f));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal even to itself, so a lookup by plain comparison would not find the earlier
    // entry; it needs a case of its own.
    EXPECT_EQ(&MyUtility::GetWait(nan), &MyUtility::GetWait(-nan)) << "NaN requests share one wait";
}

namespace {
// Counts finished waits. The loop has no end of its own, and each pass awaits the same shared
// object, so a wait must be usable again after it has run out.
class SharedWaitUser : public Behaviour {
    ENGINE_CLASS(SharedWaitUser, Behaviour)
  public:
    int ticks = 0;
    Routine Loop() {
        while (true) {
            co_await MyUtility::GetWait(0.1f);
            ++ticks;
        }
    }
};
ENGINE_REGISTER(SharedWaitUser, "HelpersTest.SharedWaitUser") {}
}  // namespace

TEST(MyUtility, ASharedWaitWaitsGameTime) {
    auto* user = GameObject::Create("User")->AddComponent<SharedWaitUser>();
    user->StartRoutine(user->Loop());
    Engine::Steps(61);  // a little over a second at 1/60 s frames
    // 61 frames are about 1.017 s, room for at most ten waits of 0.1 s. The lower bound of nine
    // allows for waits that end a frame late.
    EXPECT_GE(user->ticks, 9);
    EXPECT_LE(user->ticks, 10);
}

TEST(NonStaticFunctions, DoAfterTimeRunsOnceAfterTheDelayAndCanBeStopped) {
    auto* f = GameObject::Create("Helpers")->AddComponent<NonStaticFunctions>();
    // Instance must point to the component as soon as it is added, before any frame has run.
    EXPECT_EQ(NonStaticFunctions::Instance.get(), f);
    int calls = 0, stopped = 0;
    f->DoAfterTime(0.5f, [&] { ++calls; });
    f->DoAfterTime(0.5f, nullptr);  // no callback: just ends
    RoutineHandle h = f->DoAfterTime(0.5f, [&] { ++stopped; });
    // Stops just the call behind this handle. The first call has the same delay on the same
    // component and must still run.
    f->StopRoutine(h);
    // The delay is 30 frames: 20 steps fall short of it and 40 are past it. The last 40 steps
    // exceed another full delay, so a repeating call would show up as a second count.
    Engine::Steps(20);
    EXPECT_EQ(calls, 0);
    Engine::Steps(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stopped, 0);
    Engine::Steps(40);
    EXPECT_EQ(calls, 1);
}
