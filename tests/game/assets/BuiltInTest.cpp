/*
 * Checks the files that builtIn hands out by name against the baked "builtin" folder, byte for
 * byte. A name must be complete: "splash" without its extension gives an empty result.
 */
#include "game/assets/BuiltIn.h"

#include "base/Files.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrombo {
namespace {

TEST(BuiltIn, HoldsTheFontsAndEveryBakedFileAsItIsNow) {
    for (const char* name : {"plain.ttf", "title.ttf", "cyber.ttf", "splash.jpg"}) {
        EXPECT_FALSE(builtIn(name).empty()) << name;
    }
    for (const auto& file : std::filesystem::directory_iterator(bakedAppDir().parent_path() / "builtin")) {
        EXPECT_TRUE(std::ranges::equal(builtIn(file.path().filename().string()), readFile(file))) << file;
    }
    EXPECT_TRUE(builtIn("splash").empty());
}

} // namespace
} // namespace vrombo
