#pragma once

namespace vrombo {

enum class Currency { Stars, Gears };

/// The total that unlocks a bike. Nothing is ever spent.
struct BikePrice {
    Currency type = Currency::Stars;
    int value = 0;
};

/// For a bike from 1 to 9.
BikePrice priceOf(int bike);
/// The price of a bike that is not sold by the plain list of star prices; 0 for any other.
int getPriceValue(int bike);

bool canAfford(int bike);

/// Makes `bike` the one in use, unlocking it first if it is locked. Does nothing for a locked bike beyond the player's
/// means.
void equipBike(int bike);

} // namespace vrombo
