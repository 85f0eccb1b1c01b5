// Test entry point: after every test the engine forgets all objects, scenes and statics, so tests never
// see each other's leftovers.
#include <gtest/gtest.h>

// Defined by engine/core when a test links it; math-only tests do without.
extern "C" void engine_reset_for_tests() __attribute__((weak));

namespace {

class ResetEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (engine_reset_for_tests) engine_reset_for_tests();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (engine_reset_for_tests) engine_reset_for_tests();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEngine);
    return RUN_ALL_TESTS();
}
