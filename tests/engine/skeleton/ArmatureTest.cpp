/*
 * Poses and draws armatures parsed from small XML snippets, and checks which data is refused.
 * `build` wraps a snippet in a skeleton, parses it and supplies plain 8 by 8 textures by picture
 * name. The posing and drawing tests share one arm and hand, so a changed number there moves the
 * expected positions and pixels of both.
 */
#include "engine/skeleton/Armature.h"

#include "base/Error.h"
#include "base/Xml.h"
#include "engine/app/HeadlessDevice.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

// The hand is listed before its parent, so bones cannot be resolved in a single pass that expects
// parents first.
constexpr std::string_view ARM = R"(
    <bone name="hand" parent="arm" x="10" picture="red" pivotX="4" pivotY="4"/>
    <bone name="arm" x="50" y="50" picture="blue" pivotY="4" pivotX="-2"/>
    <animation name="wave" duration="2" loop="false">
        <track bone="arm"><key time="0"/><key time="1" rotation="360" ease="step"/><key time="2" x="80"/></track>
    </animation>)";

std::shared_ptr<Armature> build(std::string_view content) {
    const auto data =
        SkeletonData::parse(parseXml(fmt::format("<skeleton><armature name='a'>{}</armature></skeleton>", content)));
    return std::make_shared<Armature>(data.armature("a"), [](const std::string& name) {
        return name == "lost" ? nullptr
                              : Texture::fromBitmap(Bitmap(8, 8, Pixel::of(name == "red" ? 0xFF0000 : 0x0000FF)));
    });
}

TEST(Armature, BonesFollowTheirParentsThroughTheKeys) {
    const auto armature = build(ARM);
    struct Case {
        double time;
        bool loop;
        Vec2 hand;
    };
    // At 0.25 the arm has turned 90 of its 360 degrees, which swings the hand from (60, 50) to
    // (50, 60). The step ease holds the key of time 1 until time 2, so x is still 50 at 1.9.
    // Unlooped, time 9 stays on the last key; looped, 4.25 wraps to 0.25.
    for (const Case& each : {Case{0, false, {60, 50}}, Case{0.25, false, {50, 60}}, Case{0.5, false, {40, 50}},
                             Case{1.9, false, {60, 50}}, Case{9, false, {90, 50}}, Case{4.25, true, {50, 60}}}) {
        armature->play("wave", each.loop ? std::optional(true) : std::nullopt);
        armature->advanceTime(each.time);
        EXPECT_NEAR(distance(armature->bonePosition("hand"), each.hand), 0, 1e-9) << each.time;
    }
}

TEST(Armature, DrawsItsPicturesOnTheirPivotsInTheListedOrder) {
    HeadlessDevice device({.size = {200, 200}});
    device.stage().addChild(build(ARM));
    const Bitmap shot = device.screenshot();
    // The hand covers x 56 to 63 and the arm 52 to 59. They overlap at 58, where the arm wins
    // because it is listed later.
    EXPECT_EQ(shot.at(58, 50), Pixel::of(0x0000FF));
    EXPECT_EQ(shot.at(63, 53), Pixel::of(0xFF0000));
    EXPECT_EQ(shot.at(64, 53), Pixel::of(0x000000));
}

TEST(Armature, FaultyDataIsRefusedByName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<bone name='b' parent='ghost'/>", "ghost"},
        {"<bone name='b' parent='c'/><bone name='c' parent='b'/>", "own ancestor"},
        {"<bone name='b'/><bone name='b'/>", "two bones"},
        {"<bone name='b' picture='lost'/>", "lost"},
        {"<animation name='still' duration='0'/>", "still"},
        {"<bone name='b'/><animation name='n' duration='1'><track bone='b'><key time='1'/><key "
         "time='0'/></track></animation>",
         "out of order"},
        {"<bone name='b'/>", "dance"},
    };
    // The last row holds valid data; there it is `play` that throws, for an animation the armature
    // lacks.
    for (const auto& each : cases)
        EXPECT_THAT([&] { build(each.first)->play("dance"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(std::string(each.second))));
}

} // namespace
} // namespace vrombo
