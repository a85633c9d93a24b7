/*
 * Tests the art side of the bake from end to end. Most cases write small sources into the
 * fixture's content folder, bake them, and decode the resulting PNG, XML or AMF to compare it with
 * values worked out by hand. The template and packer cases call their classes directly. A bake's
 * error list is asserted empty first, since the later checks read its output.
 */
#include "BakeFixture.h"
#include "bake/art/Packer.h"
#include "bake/art/Template.h"
#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Xml.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/data/BikeGeometry.h"

#include <png.h>

namespace vrombo::bake {
namespace {

using testing::IsEmpty;

using Art = BakeFixture;

/// With straight alpha, as the file has it.
Bitmap decodePng(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, file.data(), file.size());
    // On a little-endian machine these bytes read as a 0xAARRGGBB word, the form of the colours
    // expected below.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A stride of 0 means rows without padding, which is how the bitmap stores them.
    png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
    return bitmap;
}

TEST_F(Art, TemplatesScopeTheirVariables) {
    putSvg("_palette.svg", "", R"(<let name="green" value="#0F0"/>)");
    putSvg("_leaf.svg", R"(data-size="1" data-color="red")",
           R"(<let name="i" value="9"/><b>{{size * 2}} {{color}}</b>)");
    putSvg("tree.svg", "", R"(
        <include file="_palette.svg"/><let name="size" value="7"/>
        <repeat count="3" as="i">
          <if test="i == 0"><include file="_leaf.svg"/></if>
          <if test="i == 2"><include file="_leaf.svg" size="{{i + size}}" color="{{green}}"/><a n="{{i}} &amp;"/></if>
        </repeat>)");
    JobFiles files;
    // The leaf's own default of 1 beats the outer size of 7, hence 2. In the last round size is 2
    // + 7 = 9, hence 18. The leaf's `i` of 9 does not leak out, so n is still 2, while the
    // palette's green does reach the tree. Round 1 matches no test and prints nothing.
    EXPECT_EQ(Template(files, content / "tree.svg").expandBody(Variables()),
              R"(<g><b>2 red</b><b>18 #0F0</b><a n="2 &amp;"></a></g>)");
}

TEST_F(Art, AnAtlasFrameIsTrimmedAndExtrudedAndKeepsItsSizeAndPivot) {
    putSvg("art/set.atlas/Box_anim.svg", R"(viewBox="-10 -20 30 20" data-frames="2" data-density="1.5")",
           R"(<rect x="{{frame * 4}}" y="-6" width="4" height="6" fill="#F00" opacity="0.5"/>)");
    put("art/set.atlas/layout.txt", "label 1 2 30 40 turn 90 # a comment\nok 5 6\npivot finish 3 4");
    ASSERT_THAT(bake().errors, IsEmpty());

    const XmlElement atlas = parseXml(baked("hd/set.xml"));
    ASSERT_EQ(atlas.children.size(), 2);
    const XmlElement& frame = atlas.children[1];
    EXPECT_EQ(frame.text("name"), "Box_anim0001");
    // The view box of 30 by 20 becomes 90 by 60, so a unit is 3 pixels. In the second frame the
    // box starts at 4, which is (4 + 10) * 3 = 42 pixels in, less 1 for a clear border: 41. Its
    // width is 4 * 3 plus a border on both sides, 14; its height is 6 * 3 plus one at the top
    // only, 19, as the bottom touches the view box.
    const std::pair<const char*, double> expected[] = {{"width", 14},   {"height", 19},     {"frameX", -41},
                                                       {"frameY", -41}, {"frameWidth", 90}, {"frameHeight", 60},
                                                       {"density", 1.5}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(frame.number(key), value) << key;
    }

    const Bitmap sheet = decodePng(baked("hd/set.png"));
    const int x = static_cast<int>(frame.number("x"));
    const int y = static_cast<int>(frame.number("y"));
    // The clear border column, left of the first painted one.
    EXPECT_EQ(sheet.at(x, y + 1), 0);
    EXPECT_EQ(sheet.at(x + 1, y + 1), 0x80FF0000);
    // The frame's 19 rows end at y + 18, so this one lies outside it and gets its colour only from
    // the extrusion.
    EXPECT_EQ(sheet.at(x + 1, y + 20), 0x80FF0000) << "the edge that the view box cuts is carried on";

    // The box's pivot is the drawing's origin seen from the view box's corner at (-10, -20), so
    // (10, 20).
    Value data = parseJson(R"({"pivots": {"Box_anim": {"x": 10, "y": 20}, "finish": {"x": 3, "y": 4}}})");
    // The layout file's 90 degrees are stored as radians; a line without a size gets no "w" and
    // "h".
    const Value label = Value::Object{{"x", 1}, {"y", 2}, {"w", 30}, {"h", 40}, {"r", PI / 2}};
    data.set("layout", Value::Object{{"label", label}, {"ok", parseJson(R"({"x": 5, "y": 6, "r": 0})")}});
    EXPECT_EQ(decodeAmf3(asBytes(baked("hd/set.data"))), data);
}

TEST(Packer, PacksTightlyWithoutOverlapAndRefusesWhatNoTextureHolds) {
    std::vector<PixelBox> sizes;
    int area = 0;
    for (int i = 0; i < 100; ++i) {
        // Widths run from 5 to 94 and heights from 5 to 74, in a fixed mixed order: i = 1 gives 42
        // by 58.
        sizes.push_back({0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70});
        area += sizes.back().width * sizes.back().height;
    }
    const Packing packing = pack(sizes);
    // Allows at most 15 percent of waste.
    EXPECT_LT(packing.width * packing.height, area * 1.15);

    Bitmap covered(packing.width, packing.height);
    for (const PixelBox& box : packing.boxes) {
        for (int i = 0; i < box.width * box.height; ++i) {
            covered.at(box.x + i % box.width, box.y + i / box.width) = 1;
        }
    }
    // A pixel covered twice still counts once, so an overlap would make the sum fall short of the
    // area.
    EXPECT_EQ(std::ranges::count(covered.pixels, 1), area);

    // Side by side or stacked, the two squares need 6000 pixels in one direction.
    EXPECT_THROW(pack(std::vector<PixelBox>(2, {0, 0, 3000, 3000})), Error);
}

TEST_F(Art, ASkeletonGetsKeysOnlyWhereItsMotionBends) {
    putSvg("art/_wheel.svg", R"(viewBox="-3 -4 6 8")", "");
    // The rotation climbs to 360 degrees in the first second and then holds for two, so the motion
    // has a single bend.
    put("art/show.skeleton", R"(<skeleton armature="rider" animation="ride" duration="3">
        <bone name="wheel" picture="_wheel.svg" x="5" rotation="{{360 * min(time, 1)}}"/></skeleton>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    const ArmatureData rider = SkeletonData::parse(parseXml(baked("sd/skeleton.xml"))).armature("rider");
    EXPECT_EQ(rider.bones.at(0).pivot, (Vec2{3, 4}));
    // The skeleton finds its picture in the atlas by this name, so the two files must agree.
    EXPECT_EQ(parseXml(baked("sd/texture.xml")).children.at(0).text("name"), rider.bones[0].picture);
    const std::vector<BoneKey>& keys = rider.animations.at(0).tracks.at(0);
    // The start, the bend at 1 s and the end.
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[1].time, 1);
    // A full turn stays 2 * PI; wrapped to 0, the wheel would stand still.
    EXPECT_DOUBLE_EQ(keys[1].pose.rotation, 2 * PI);
    EXPECT_EQ(keys[2].pose.position.x, 5);
}

TEST_F(Art, TheRigsBoxesEndOnTheirJointsAndThePoseAtRestAgrees) {
    // The game's real rig is used, so an edit to those sources can fail this test.
    std::filesystem::copy(sourceDir() / "content/bike", content / "bike");
    ASSERT_THAT(bake().errors, IsEmpty());
    const BikeGeometry bike = BikeGeometry::read(parseJson(baked("sd/bike/bike.geom")));

    struct Limb {
        std::string name;
        RiderBox box;
        Vec2 from;
        Vec2 to;
    };
    const Limb limbs[] = {{"torso", bike.driver_corpse, bike.arm_joint, bike.corpse_joint},
                          {"thigh", bike.driver_hip, bike.corpse_joint, bike.hip_joint},
                          {"shin", bike.driver_shin, bike.hip_joint, bike.shin_joint},
                          {"arm", bike.driver_arm, bike.arm_joint, bike.forearm_joint},
                          {"forearm", bike.driver_forearm, bike.forearm_joint, bike.steer_joint}};
    for (const auto& [name, box, from, to] : limbs) {
        // From the box's middle to the end of its height, turned with the box: an upright one 20
        // high gives (0, 10), so its ends lie 10 above and 10 below the centre.
        const Vec2 half = Vec2{0, box.h / 2}.rotated(box.r);
        // Distances cannot be negative, so a tiny sum proves that both ends sit on their joints.
        EXPECT_LT(distance(box.center - half, from) + distance(box.center + half, to), 1e-9) << name;

        // The variable names are put together from the limb's, such as `thighX`, `thighY` and
        // `thighTurn`, so the names in the table above must match those in the pose file.
        putSvg("probe.svg", "",
               "<include file='bike/pose.svg'/>{{" + name + "X}} {{" + name + "Y}} {{" + name + "Turn}}");
        JobFiles files;
        // Compared as printed text, with the geometry's radians turned into degrees, so both
        // sources must agree in every digit shown.
        EXPECT_EQ(Template(files, content / "probe.svg").expandBody(Variables()),
                  "<g>" + toText(box.center.x) + ' ' + toText(box.center.y) + ' ' + toText(toDegrees(box.r)) + "</g>");
    }
}

} // namespace
} // namespace vrombo::bake
