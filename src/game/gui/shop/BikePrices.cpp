/*
 * Decides what a bike costs and whether the player's totals reach it. priceOf() tries the special
 * prices before the star list, canAfford() compares the result with the total in the same
 * currency, and equipBike() unlocks on that basis. No total is reduced, so the same stars count
 * toward several bikes.
 */
#include "game/gui/shop/BikePrices.h"

#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/services/GAManager.h"

#include <array>
#include <map>
#include <string>

namespace vrombo {

namespace {

constexpr std::array STAR_PRICES{0, 20, 40, 70, 100, 130, 150, 180, 210};
/// An entry here goes before the bike's star price.
const std::map<int, BikePrice> PRICES{{GameData::CYBER_BIKE_ID, {Currency::Gears, 30}}};

} // namespace

BikePrice priceOf(int bike) {
    if (PRICES.contains(bike))
        return PRICES.at(bike);
    // Bike 4 reads index 3, which is 70 stars. at() throws for a number outside 1 to 9.
    return {Currency::Stars, STAR_PRICES.at(static_cast<std::size_t>(bike - 1))};
}

int getPriceValue(int bike) {
    return PRICES.contains(bike) ? PRICES.at(bike).value : 0;
}

bool canAfford(int bike) {
    const Inventory& inventory = Inventory::instance();
    const BikePrice price = priceOf(bike);
    return price.value <= (price.type == Currency::Gears ? inventory.getTotalGears() : inventory.getTotalStars());
}

void equipBike(int bike) {
    Inventory& inventory = Inventory::instance();
    if (!inventory.isSkinAvailable(bike) && canAfford(bike)) {
        inventory.unlockSkin(bike);
        // Tracked in the call that unlocks the bike, not when an available one is chosen again.
        GAManager::instance().trackWithLabel("Bike Aquired", "Purchased", "Bike " + std::to_string(bike));
    }
    inventory.saveCurrentSkin(bike);
}

} // namespace vrombo
