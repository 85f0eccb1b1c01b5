// Particle simulation, timed debug shapes and materials: CPU only.
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {
namespace {

// Steps a one-second, non-looping system past its end. Emission stops first, but the system counts
// as finished only when the last particle has died as well.
TEST(ParticleSimulationTest, OneShotSystemFinishesAfterDurationAndLifetime) {
    ParticleSystemSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.emissionRate = 10.0f;
    s.startLifetime = 0.5f;
    ParticleSimulation p(s);
    EXPECT_FALSE(p.finished()) << "never played";
    p.Play();
    const Matrix4x4 at = Matrix4x4::identity();
    for (int i = 0; i < 10; ++i)
        p.Simulate(0.1f, at);
    // 10 particles per second living 0.5 seconds leave about 5 alive; the tolerance of 1 covers
    // rounding in the repeated 0.1 steps.
    EXPECT_NEAR(p.particleCount(), 5, 1) << "half a second of particles alive";
    EXPECT_FALSE(p.isEmitting());
    EXPECT_FALSE(p.finished());
    // Six steps make 0.6 seconds, a little more than the 0.5 second lifetime, so rounding cannot
    // keep a last particle alive.
    for (int i = 0; i < 6; ++i)
        p.Simulate(0.1f, at);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.finished());
}

TEST(ParticleSimulationTest, EmitStopAndLimits) {
    ParticleSystemSettings s;
    s.maxParticles = 30;
    s.emissionRate = 0.0f;
    s.startColor = Color::red();
    s.gravityModifier = 1.0f;
    s.startSpeed = 0.0f;
    ParticleSimulation p(s);
    // Emit works without Play and with a zero emission rate, so these particles are the only ones.
    p.Emit(50);
    EXPECT_EQ(p.particleCount(), 30) << "capped at maxParticles";
    // The emitter moves up by 10 after the particles were born. A y below zero therefore also
    // shows that they do not follow it.
    p.Simulate(0.5f, Matrix4x4::Translate({0, 10, 0}));
    EXPECT_LT(p.particles()[0].position.y, 0.0f) << "gravity pulls particles down";
    EXPECT_FLOAT_EQ(p.particles()[0].color.r, 1.0f);
    EXPECT_LT(p.particles()[0].color.a, 1.0f) << "fading towards the end colour";
    p.Play();
    p.Stop();
    EXPECT_EQ(p.particleCount(), 30) << "stop lets live particles play out";
    p.Stop(true);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.finished());
}

TEST(DebugShapesTest, SpheresLastTheirDurationAndShowAtLeastOnce) {
    DebugShapes shapes;
    shapes.AddWireSphere({0, 0, 0}, 1, Color::red(), 0.5f);
    shapes.AddWireSphere({1, 0, 0}, 1, Color::green());
    RenderFrame frame;
    // This tick is longer than either duration, so only the rule of being shown once keeps the
    // shapes.
    shapes.Tick(1.0f);  // not drawn yet: both survive one tick
    EXPECT_EQ(shapes.count(), 2u);
    shapes.AppendTo(frame);
    EXPECT_EQ(frame.wireSpheres.size(), 2u);
    // Both have now been drawn and their time is used up, so even a tiny tick removes them.
    shapes.Tick(0.01f);
    EXPECT_EQ(shapes.count(), 0u);
}

TEST(MaterialTest, PropertiesByNameAndIndependentCopies) {
    Material shared;
    auto own = shared.Clone();
    EXPECT_TRUE(own->SetColor("_Color", Color::red()));
    EXPECT_TRUE(own->SetColor("_EmissionColor", Color::blue()));
    EXPECT_EQ(own->color.r, 1.0f);
    EXPECT_EQ(own->GetColor("_EmissionColor").b, 1.0f);
    EXPECT_EQ(shared.color.g, 1.0f) << "the shared material is untouched";
    EXPECT_TRUE(own->SetColor("_TintColor", Color::green()));
    EXPECT_TRUE(own->HasProperty("_TintColor"));
    EXPECT_FALSE(shared.HasProperty("_TintColor"));
    // Must exist before the failing call so that it catches the logged error.
    LogCapture log;
    EXPECT_FALSE(own->SetColor("_MainTex", Color::red()));
    EXPECT_TRUE(log.Has(LogLevel::Error, "_MainTex"));
}

}  // namespace
}  // namespace engine
