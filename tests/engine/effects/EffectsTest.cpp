/*
 * Runs particle and ribbon effects on a small headless device, counting particles and reading
 * pixels from screenshots. The window is 200 x 200, so positions can be used directly as pixel
 * coordinates. A short emitter description in XML, with round values, lets counts, places and
 * colours be worked out by hand. Broken descriptions must be refused when parsed, before any
 * effect runs.
 */
#include "base/Error.h"
#include "base/Xml.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/Quad.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/RibbonTrail.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

// 40 particles that live for 1 s mean a rate of 40 a second. At speed 100 and angle 270, which is
// upwards as y grows downwards, they travel 100 pixels.
constexpr std::string_view FLAME = R"(<particleEmitterConfig>
    <maxParticles value="40"/> <particleLifeSpan value="1"/> <speed value="100"/> <angle value="270"/>
    <startParticleSize value="10"/> <finishParticleSize value="10"/>
    <startColor red="1" green="0" blue="0" alpha="1"/> <finishColor red="0" green="1" blue="0" alpha="1"/>
    <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

class Effects : public testing::Test {
protected:
    HeadlessDevice device{{.size = {200, 200}}};
    TexturePtr white = Texture::fromBitmap(Bitmap(4, 4, Pixel::of(0xFFFFFF)));
};

TEST_F(Effects, ParticlesComeAtTheirRateAndBurnOutWhenPausedOrStopped) {
    const auto flame = device.stage().add<ParticleSystem>(EmitterConfig::parse(parseXml(FLAME)), white);
    const auto countAfter = [&](double seconds) {
        device.advance(seconds);
        return static_cast<double>(flame->numParticles());
    };
    EXPECT_EQ(countAfter(1), 0);
    flame->start();
    // Half a second at 40 a second makes 20. Later births and deaths balance just below the
    // maximum.
    EXPECT_NEAR(countAfter(0.5), 20, 1);
    EXPECT_NEAR(countAfter(3), 39, 1);
    flame->pause();
    // A pause stops only the births: those already flying go on ageing, so half are gone after
    // half a lifetime.
    EXPECT_NEAR(countAfter(0.5), 20, 2);
    flame->resume();
    EXPECT_NEAR(countAfter(1), 39, 1);
    flame->stop();
    // Resuming after a stop must not start the emitter again, so the last particles burn out
    // within their second.
    flame->resume();
    EXPECT_EQ(countAfter(1.1), 0);
}

TEST_F(Effects, ParticlesRiseFromTheEmitterChangeColourAndAddTheirLight) {
    device.stage().add<Quad>(200, 200, 0x0000FF);
    const auto flame = device.stage().add<ParticleSystem>(EmitterConfig::parse(parseXml(FLAME)), white);
    flame->emitter = {100, 150};
    flame->start();
    // Two lifetimes, so that the whole column from y 150 up to 50 is filled.
    device.advance(2);

    const Bitmap shot = device.screenshot();
    // At y 145 the particles are about 0.05 s old and nearly pure red, at y 55 about 0.95 s and
    // nearly green. The blue stays at 255 because light is added to the background, not put over
    // it.
    EXPECT_GT(shot.at(100, 145).r, shot.at(100, 145).g + 100);
    EXPECT_GT(shot.at(100, 55).g, shot.at(100, 55).r + 100);
    EXPECT_EQ(shot.at(100, 100).b, 255);
    // Particles reach 5 pixels around their centre, so 10 below the emitter there is just the
    // background.
    EXPECT_EQ(shot.at(100, 160), Pixel::of(0x0000FF));
}

TEST(EmitterConfig, RefusesWhatCannotRun) {
    for (const std::string_view bad :
         {"<maxParticles value='1e9'/>", "<particleLifeSpan value='0'/>", "<speed value='fast'/>"})
        EXPECT_THROW(
            EmitterConfig::parse(parseXml(fmt::format("<particleEmitterConfig>{}</particleEmitterConfig>", bad))),
            Error)
            << bad;
    EXPECT_THROW(EmitterConfig::parse(parseXml("<skeleton/>")), Error);
}

TEST_F(Effects, ARibbonTrailsAndFadesBehindItsHeadAndCollapsesOnReset) {
    const auto trail = device.stage().add<RibbonTrail>(white, 10);
    trail->movingRatio = 0.4;
    trail->alphaRatio = 0.8;
    trail->resetTo({{0, 100}, 5});
    // Moves the head 6 pixels a frame, long enough for the segments to settle into a steady
    // distance.
    for (double x = 0; x <= 180; x += 6) {
        trail->follow({{x, 100}, 5});
        trail->advanceTime(1.0 / 60);
    }
    const Bitmap shot = device.screenshot();
    EXPECT_GT(shot.at(178, 100).r, 230);
    // The lag is 9 pixels, so x 144 is four segments behind the head at 180. The alpha there is
    // 0.8 to the fourth, 0.41, or about 104 of 255.
    EXPECT_NEAR(shot.at(144, 100).r, 255 * std::pow(0.8, 4), 12); // each segment lags by 6 x 0.6 / 0.4
    EXPECT_EQ(shot.at(182, 100).r, 0);
    EXPECT_EQ(shot.at(170, 106).r, 0);

    trail->resetTo({{20, 20}, 5});
    // Even the last of the ten segments jumps to the new place at once, with no frame in between,
    // so no streak is drawn across the screen.
    EXPECT_EQ(trail->segmentCenter(9), (Vec2{20, 20}));
}

} // namespace
} // namespace vrombo
