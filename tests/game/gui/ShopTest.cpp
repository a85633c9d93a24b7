/*
 * Plays the bike shop through taps and drags and compares what the carousel shows with what the
 * inventory holds. The fixture reaches the shop by way of the campaign map, while the last test
 * enters it from the menu on a game without services. Carousel position, stars and skins carry
 * over from one tap to the next, so the steps within a test depend on their order.
 */
#include "engine/effects/ParticleSystem.h"
#include "game/GameTest.h"
#include "game/gui/shop/CarouselView.h"
#include "game/gui/shop/ShopGUI.h"

namespace vrombo {
namespace {

constexpr Vec2 CAROUSEL{360, 220};

class Shop : public GameWithServicesTest {
protected:
    void openShop() {
        game.openMap(CAMPAIGN);
        game.tap({36, 24});
        game.waitFor("Bike Shop");
    }
    // Uses touch 1, so that a drag held by the default touch goes on during the press.
    void press(std::string_view button) { game.tap(game.placeOf("shop/shop", button), 1); }
    int bikeSkinId() { return game.top<CarouselView>()->bikeSkinId(); }
};

TEST_F(Shop, OpensOnTheBikeInUseAndTurnsOnFromThere) {
    game.bootToMenu();
    inventory.unlockSkin(2);
    inventory.saveCurrentSkin(2);
    openShop();
    EXPECT_FALSE(game.sees("EQUIP"));
    EXPECT_GT(game.top<ParticleSystem>()->numParticles(), 0u) << "the burning rider stands next to it";

    press("right_arrow_btn");
    EXPECT_TRUE(game.sees("Price:\n      40"));
    game.advance(0.6);
    EXPECT_FALSE(game.top<ParticleSystem>()->isEmitting());

    // Ids do not follow the order on the carousel, which begins 1, 5, 2. The fourth press finds
    // nothing left of bike 1 and stays there.
    for (const int bike : {2, 5, 1, 1}) {
        press("left_arrow_btn");
        EXPECT_EQ(bikeSkinId(), bike);
    }
    game.tapText("EQUIP");
    EXPECT_EQ(inventory.skin(), 1);
}

TEST_F(Shop, ADragTurnsTheCarouselWhichThenSnapsAndHeedsNoOtherFinger) {
    openShop();
    game.touchBegin(CAROUSEL);
    game.touchMove(CAROUSEL - Vec2{200, 0});
    press("right_arrow_btn");
    game.touchBegin(CAROUSEL, 1);
    game.touchMove(CAROUSEL - Vec2{300, 0}, 1);
    game.touchEnd(CAROUSEL - Vec2{300, 0}, 1);
    // One step on from bike 1, made by the first finger alone. Had the arrow counted as well, the
    // carousel would have reached bike 2.
    EXPECT_EQ(bikeSkinId(), 5);

    game.touchEnd(CAROUSEL - Vec2{200, 0});
    game.advance(0.6);
    const auto bikes = game.top<CarouselView>()->children().subspan(1);
    EXPECT_EQ(std::ranges::count_if(bikes, &DisplayObject::visible), 3);
    EXPECT_NEAR(bikes[1]->x, 0, 1e-6);
}

TEST_F(Shop, AVideoBringsTheMissingStarAndNoStarIsSpent) {
    // 19 levels with one star each leave the player one short of the 20 at which bike 2 can be
    // had, so the first EQUIP is refused.
    game.finishLevels(CAMPAIGN, 19, 1);
    openShop();
    press("right_arrow_btn");
    press("right_arrow_btn");
    game.tapText("EQUIP");
    EXPECT_FALSE(inventory.isSkinAvailable(2));

    press("video_btn");
    game.advance(6);
    game.tapText("EQUIP");
    EXPECT_EQ(inventory.skin(), 2);
    EXPECT_EQ(inventory.getTotalStars(), 20);
    EXPECT_THAT(app.analytics(), testing::Contains("Bike Aquired/Purchased/Bike 2"));

    press("back_btn");
    EXPECT_FALSE(game.top<ShopGUI>());
    EXPECT_TRUE(game.sees("20/35")) << "the map has heard of the star";
}

using ShopWithoutServices = GameTest;

TEST_F(ShopWithoutServices, SaysThatThereIsNoVideo) {
    game.bootToMenu();
    game.tap(game.placeOf("gui/gui", "shop_btn"));
    game.waitFor("Bike Shop");
    // Both places are looked up before the first tap, while no dialog is open.
    for (const Vec2 place : {game.placeOf("shop/shop", "video_btn"), game.placeOf("shop/shop", "star")}) {
        game.tap(place);
        EXPECT_TRUE(game.sees("No video ad available"));
        game.tapText("OK");
        game.advance(0.6);
        EXPECT_FALSE(game.sees("No video ad available"));
    }
}

} // namespace
} // namespace vrombo
