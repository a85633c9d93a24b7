/*
 * Gives bake tests two temporary folders, one filled with sources and one that the stages bake
 * into. Both last for the whole test, so a second bake meets the results of the first.
 */
#pragma once

#include "bake/Bakery.h"
#include "bake/art/ArtStage.h"
#include "bake/data/DataStage.h"
#include "base/Files.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo::bake {

/// An empty content folder to fill and bake.
class BakeFixture : public testing::Test {
protected:
    void put(const Path& source, std::string_view text) { writeTextFile(content / source, text); }

    void putSvg(const Path& source, const std::string& attributes, const std::string& body) {
        put(source, "<svg " + attributes + ">\n" + body + "</svg>");
    }

    BakeReport bake(unsigned threads = 4) { return bakeStages(stages, {content.path(), output.path(), threads}); }

    std::string baked(const Path& file) const { return readTextFile(output / "app" / file); }

    TempDir content;
    TempDir output;
    // A test may edit this list between bakes. The middle text is the code stamp, and a new one
    // makes the jobs of that stage run again.
    std::vector<Stage> stages{{"art", "1", planArt}, {"data", "1", planData}};
};

} // namespace vrombo::bake
