/*
 * Bakes small content folders and judges the result by the number of jobs run, the bytes written
 * and the error texts. The tests change sources, outputs or stages between bakes of the same
 * folders. Their steps therefore depend on order: a count holds only against the state that the
 * bake before it left.
 */
#include "BakeFixture.h"

namespace vrombo::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Baking = BakeFixture;

const std::string SQUARE = R"(viewBox="0 0 4 4")";

TEST_F(Baking, RepeatsOnlyTheJobsThatAChangeReaches) {
    putSvg("art/_leaf.svg", "", R"(<rect width="2" height="2"/>)");
    putSvg("art/set.atlas/tree.svg", SQUARE, R"(<include file="../_leaf.svg"/>)");
    putSvg("art/sky.jpg.svg", SQUARE, "");
    put("data/car.xml", "<car/>");
    // Five jobs: the atlas and the sky each make one for sd and one for hd, and the car makes one.
    // _leaf.svg is only included by others and makes none.
    EXPECT_EQ(bake().baked, 5);
    const std::string first = baked("hd/set.png");

    putSvg("art/sky.jpg.svg", SQUARE, "");
    EXPECT_EQ(bake().baked, 0) << "a file saved unchanged";

    putSvg("art/_leaf.svg", "", R"(<rect width="3" height="2"/>)");
    EXPECT_EQ(bake().baked, 2) << "an included file";
    EXPECT_NE(baked("hd/set.png"), first);

    putSvg("art/set.atlas/bush.svg", SQUARE, "");
    EXPECT_EQ(bake().baked, 2) << "a new picture in an atlas";

    fs::remove(output / "app/sd/sky.jpg");
    EXPECT_EQ(bake().baked, 1) << "a lost output";

    stages[1].codeStamp = "2";
    EXPECT_EQ(bake().baked, 1) << "the code of one stage";

    fs::remove(content / "art/set.atlas/bush.svg");
    putSvg("art/_leaf.svg", "", R"(<rect width="2" height="2"/>)");
    // One thread here against four in the first bake, so equal bytes also show that the number of
    // threads does not matter.
    bake(1);
    EXPECT_EQ(baked("hd/set.png"), first) << "the same sources give the same bytes";
}

TEST_F(Baking, RemovesWhatNoSourceMakesAnyMoreButLeavesOtherStagesAlone) {
    putSvg("art/old name.svg", SQUARE, "");
    put("data/car.xml", "<car/>");
    bake();
    fs::rename(content / "art/old name.svg", content / "art/new.svg");
    // Without the data stage the next bake has no job for car.xml, yet its output must stay. Only
    // what the art stage made before may be cleared away.
    stages.pop_back();
    bake();

    EXPECT_FALSE(exists(output / "app/sd/old name.png"));
    EXPECT_TRUE(exists(output / "app/sd/new.png"));
    EXPECT_EQ(baked("data/car.xml"), "<car/>");
}

TEST_F(Baking, NamesTheFileAndLineOfAMistakeUntilItIsMended) {
    struct Mistake {
        const char* file;
        const char* text;
        const char* message;
    };
    const Mistake mistakes[] = {
        {"art/a.svg", "<svg viewBox='0 0 1 1'>\n<g>\n</svg>", "a.svg:3: "},
        {"art/a.svg", "<!-- -->\n<svg/>", "a.svg:2: the root needs viewBox"},
        {"art/a.svg", "<svg viewBox='0 0 1 1'>\n<include file='_part.svg'/></svg>", "_part.svg:2: unknown name 'size'"},
        {"art/a.svg", "<svg viewBox='0 0 1 1'>\n\n<include file='_gone.svg'/></svg>", "a.svg:3: "},
        {"art/a.svg", "<svg viewBox='0 0 1 1'>\n<include file='a.svg'/></svg>", "a.svg:2: includes are nested"},
        {"art/b.atlas/layout.txt", "# buttons\nok 1 2\nback 1 2 3", "layout.txt:3: expected"},
        {"data/cars/1", "{\n\"torque\": 1,\n}", "cars/1:3: "},
        {"data/car.xml", "<car>\n</bike>", "car.xml:2: "},
    };
    putSvg("art/_part.svg", "", R"(<circle r="{{size}}"/>)");
    for (const Mistake& mistake : mistakes) {
        put(mistake.file, mistake.text);
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(mistake.message)));
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(mistake.message))) << "a failed job passed for done";
        // Taking the source away clears its error, so each row of the table starts from a folder
        // that bakes without complaint.
        fs::remove(content / mistake.file);
        EXPECT_THAT(bake().errors, IsEmpty());
    }
}

TEST_F(Baking, RefusesTwoSourcesForOneFile) {
    putSvg("art/set.svg", SQUARE, "");
    putSvg("art/set.atlas/tree.svg", SQUARE, "");
    // ElementsAre compares in order, so the error for hd has to come before the one for sd.
    EXPECT_THAT(bake(1).errors, ElementsAre(HasSubstr("both make app/hd/set.png"), HasSubstr("sd/set.png")));

    fs::remove(content / "art/set.svg");
    EXPECT_EQ(bake().baked, 2) << "the survivor's picture may have been overwritten";
}

} // namespace
} // namespace vrombo::bake
