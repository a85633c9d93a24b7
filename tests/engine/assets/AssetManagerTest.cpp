/*
 * Loads small files written to a temporary folder through the asset manager and checks what can be
 * fetched by name afterwards. A test writes and enqueues its files, starts the load and advances
 * the headless device, whose frames carry the loading on. Progress ratios and logged errors are
 * collected in the fixture, so tests can check the course of a load as well as its result.
 */
#include "engine/assets/AssetManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetManagerTest : public testing::Test {
protected:
    void addText(const std::string& path, std::string_view text) {
        writeTextFile(dir / path, text);
        assets->enqueue(path);
    }

    void addPicture(const std::string& path, int width, int height) {
        savePng(Bitmap(width, height), dir / path);
        // The leading ./ must make no difference: the asset name is the same, and an atlas still
        // finds its sheet by the plain path.
        assets->enqueue("./" + path);
    }

    /// Enough to take several frames.
    void addBulk() {
        for (const char* name : {"a.data", "b.data", "c.data"})
            addText(name, std::string(1 << 20, 'x'));
    }

    void load() {
        assets->loadQueue(scope, [this](double ratio) { ratios.push_back(ratio); });
        headless.advance(1);
    }

    // The folder comes before the device because the device's options take its path, and so it is
    // also destroyed after it.
    TempDir dir;
    HeadlessDevice headless{{.appDir = dir.path()}};
    // Pictures are taken at two pixels per unit. The optional lets a test destroy the manager in
    // the middle of a load.
    std::optional<AssetManager> assets{2};
    Scope scope;
    std::vector<double> ratios;
    ErrorCapture errors;
};

TEST(AssetName, IsTheLastPartWithoutItsLastExtension) {
    EXPECT_EQ(assetName("./hd/bike/bike.geom"), "bike");
    // Only the last extension goes, and the dots of a host name do not count, because the last
    // path part is cut out first.
    EXPECT_EQ(assetName("https://example.org/ads/big.sale.jpg"), "big.sale");
    EXPECT_EQ(assetName("https://example.org/picture"), "picture");
}

TEST_F(AssetManagerTest, OneNameMayStandForAnAssetOfEachKind) {
    addPicture("head.png", 8, 4);
    addText("head.pex", "<particleEmitterConfig/>");
    addText("head.geom", R"({"w": 3})");
    addText("head.data", "raw");
    load();
    // 8 x 4 pixels at density 2 give a size of 4 x 2.
    EXPECT_EQ(assets->getTexture("head")->size(), (Vec2{4, 2}));
    EXPECT_EQ(assets->getXml("head")->name, "particleEmitterConfig");
    EXPECT_EQ((*assets->getObject("head"))["w"], Value(3));
    EXPECT_FALSE(assets->getSound("head"));

    // Kinds are kept apart, so removing the raw bytes must leave the texture of the same name.
    assets->removeByteArray("head");
    EXPECT_FALSE(assets->getByteArray("head"));
    EXPECT_TRUE(assets->getTexture("head"));
}

TEST_F(AssetManagerTest, AtlasFramesAreTexturesListedInNameOrderWithoutTheirSheet) {
    // The atlas is enqueued before its sheet, so the order in the queue must not matter. The
    // picture fire1 comes from a file of its own and is sorted in between the frames.
    addText("fire.xml", R"(<TextureAtlas imagePath="fire.png">
        <SubTexture name="fire2" x="0" y="0" width="30" height="30" density="1.5"/>
        <SubTexture name="fire0" x="32" y="0" width="8" height="8"
                    frameX="-2" frameY="-4" frameWidth="20" frameHeight="40"/>
        <SubTexture name="smoke" x="0" y="32" width="2" height="2"/></TextureAtlas>)");
    addPicture("fire.png", 64, 64);
    addPicture("fire1.png", 2, 2);
    load();
    EXPECT_THAT(assets->getTextureNames("fire"), ElementsAre("fire0", "fire1", "fire2"));
    const auto frames = assets->getTextures("fire");
    // Frame 20 x 40 at density 2 is 10 x 20, and the offsets -2 and -4 put the content at 1 and 2.
    EXPECT_EQ(frames[0]->size(), (Vec2{10, 20}));
    EXPECT_EQ(frames[0]->content().x, 1);
    EXPECT_EQ(frames[0]->content().y, 2);
    // The frame's own density multiplies the manager's: 30 / (2 x 1.5) = 10.
    EXPECT_DOUBLE_EQ(frames[2]->width(), 10);

    assets->removeTextureAtlas("fire");
    EXPECT_FALSE(assets->getTexture("smoke"));
}

TEST_F(AssetManagerTest, ALoadIsSpreadOverFramesAndAnEmptyOneEndsAtOnce) {
    addBulk();
    assets->loadQueue(scope, [this](double ratio) { ratios.push_back(ratio); });
    // One frame must not be enough for the three files of 1 MiB each.
    headless.step();
    EXPECT_FALSE(assets->getByteArray("c"));
    headless.advance(1);
    EXPECT_THAT(ratios, ElementsAre(1.0 / 3, 2.0 / 3, 1));

    bool ended = false;
    // With an empty queue the callback runs inside load() itself, before any frame.
    assets->load(scope, [&] { ended = true; });
    EXPECT_TRUE(ended);
}

TEST_F(AssetManagerTest, BadFilesAreLoggedByPathAndTheLoadStillEnds) {
    assets->enqueue("missing.png");
    addText("broken.png", "no picture");
    addText("broken.geom", "{");
    addText("broken.mp3", "no sound");
    addText("broken.pex", "<open>");
    addText("orphan.xml", "<TextureAtlas/>");
    addText("good.data", "raw");
    load();
    // The order matters: failures are reported in the order of the queue, and the good file behind
    // them is still loaded.
    const auto named = ElementsAre(HasSubstr("missing.png"), HasSubstr("broken.png"), HasSubstr("broken.geom"),
                                   HasSubstr("broken.mp3"), HasSubstr("broken.pex"), HasSubstr("orphan.xml"));
    EXPECT_THAT(errors.lines, named);
    EXPECT_THAT(assets->failures(), named);
    EXPECT_EQ(ratios.back(), 1);
    EXPECT_TRUE(assets->getByteArray("good"));
}

TEST_F(AssetManagerTest, ALoadIsAbandonedWithItsOwnerOrItsManagerEvenFromItsOwnCallback) {
    // The manager is destroyed last because the rounds before still need it. They also show that a
    // cancelled scope and a disposed manager can be used for another load.
    const std::function<void()> endings[] = {
        [this] { scope.cancel(); },
        [this] { assets->dispose(); },
        [this] { assets.reset(); },
    };
    for (const auto& end : endings) {
        addBulk();
        int reports = 0;
        assets->loadQueue(scope, [&](double) {
            ++reports;
            end();
        });
        headless.advance(1);
        EXPECT_EQ(reports, 1);
        // The callback ended the load after the first file, so the second must not arrive. After
        // the last round the optional is empty, hence the check before the call.
        EXPECT_FALSE(assets && assets->getByteArray("b"));
    }
}

} // namespace
} // namespace vrombo
