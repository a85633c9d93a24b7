/*
 * Checks the baked atlases of nine bike skins, in both resolutions, against a list of picture
 * names kept here. The XML gives the frame names and sizes, and the AMF3 data beside it must hold
 * a pivot for each frame. Names are compared as whole sets, so a surplus picture fails just as a
 * missing one does.
 */
#include "base/Amf3.h"
#include "base/Files.h"
#include "base/Xml.h"
#include "support/Paths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace vrombo {
namespace {

// Ten names are common to the skins. Skin 1 adds one wheel and has 11, skin 2 adds two wheels and
// has 12, and skin 4 adds a wheel and the trail and also has 12.
std::set<std::string> picturesOfSkin(int skin) {
    std::set<std::string> names{"base",          "corpse",     "suspend_back", "suspend_front", "driver_head",
                                "driver_corpse", "driver_hip", "driver_shin",  "driver_arm",    "driver_forearm"};
    if (skin == 2 || skin == 5 || skin == 7) {
        names.insert({"wheel1", "wheel2"});
    } else {
        names.insert("wheel");
    }
    if (skin == 4) {
        names.insert("trail");
    }
    return names;
}

// The game rides on without a picture that is missing, so nothing else would tell.
TEST(BikeArt, EverySkinHasExactlyThePicturesThatTheGameAsksFor) {
    for (const char* resolution : {"sd", "hd"}) {
        for (int skin = 1; skin <= 9; ++skin) {
            const std::string set = bakedAppDir() / resolution / fmt::format("bike/bike{}", skin);
            const XmlElement atlas = parseXml(readTextFile(set + ".xml"));
            const Value data = decodeAmf3(readFile(set + ".data"));
            std::set<std::string> found;
            for (const XmlElement& frame : atlas.children) {
                const std::string name(frame.text("name"));
                found.insert(name);
                EXPECT_GT(frame.number("width"), 4) << set << ": " << name << " is blank";
                EXPECT_FALSE(data["pivots"][name].isNull()) << set << ": " << name;
            }
            EXPECT_EQ(found, picturesOfSkin(skin)) << set;
        }
    }
}

} // namespace
} // namespace vrombo
