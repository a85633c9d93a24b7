/*
 * Checks how product settings are read: the shipped file has an empty house advert address, and a
 * setting of the wrong type is refused by its dotted path.
 */
#include "game/data/Product.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/app/HeadlessDevice.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::HasSubstr;

TEST(Product, AMissingSettingIsNamedWithItsFile) {
    Value settings = parseJson(readTextFile(sourceDir() / "content/data/product.json"));
    EXPECT_EQ(Product::fromValue(settings).houseAdUrl, "") << "the shipped game must make no request";

    // Replaces the whole adMob object; its banner is a number, which is refused like a missing
    // setting.
    settings.set("adMob", Value::Object{{"banner", 7}});
    const TempDir dir;
    writeTextFile(dir / "data/product.json", toJson(settings));
    const HeadlessDevice headless({.appDir = dir.path()});
    EXPECT_THAT([] { Product::instance(); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("product.json"), HasSubstr("adMob.banner"))));
}

} // namespace
} // namespace vrombo
