/*
 * Holds the fuzz targets for AMF3, stores and house ads, and makes any target by its name. A
 * target's run() first lets the reader take or refuse the input, a refusal being an Error that
 * unlessRefused() turns into an empty result. Accepted data is then used, and require() throws
 * when a promise is broken. That exception leaves run() and counts as a fault, so the promises are
 * checked outside unlessRefused().
 */
#include "fuzz/FuzzTarget.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/net/Url.h"
#include "engine/storage/LocalStores.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/Product.h"
#include "game/services/HouseAdList.h"
#include "support/Paths.h"
#include "support/PlayedGame.h"

namespace vrombo {

namespace {

/// What both of the inventory's stores hold, in one record.
constexpr std::string_view PROGRESS = R"({"data": {
    "r_1_r": 3, "r_1_t": 21.5, "r_1_s": 3900, "r_2_r": 1, "r_2_t": 60, "rc_1_r": 2, "rc_1_t": 33.25, "as": 40,
    "wr": {"0": true, "1": true}, "skins": {"1": true, "2": true, "9": true}, "skin": 2, "cyber": true}})";

// Catches Error alone; other exceptions pass through and reach the fuzzer as faults.
template <class Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

void require(bool promise, std::string_view breach) {
    if (!promise)
        throw Error("{}", breach);
}

class Amf3Target final : public FuzzTarget {
public:
    std::vector<Bytes> seeds() const override {
        // The array covers special encodings: 1 << 28 is one beyond AMF3's integer range and has
        // to go as a double, and the repeated string can go as a reference.
        return {readFile(bakedAppDir() / "sd/credits/credits.data"), encodeAmf3(parseJson(PROGRESS)),
                encodeAmf3(Value::Array{{}, false, -7, 1 << 28, "a", "a", Date{1e12}, Value::Array{1, 2}})};
    }

    bool run(ByteView input) override {
        // Encoding may refuse a value that decoding accepted, and the check then ends. Once it has
        // been encoded, the bytes must decode and encode again unchanged, and a refusal at that
        // point is a fault.
        const auto value = unlessRefused([&] { return decodeAmf3(input); });
        // Bytes are compared, since NaN equals nothing.
        if (const auto again = value ? unlessRefused([&] { return encodeAmf3(*value); }) : std::nullopt)
            require(encodeAmf3(decodeAmf3(*again)) == *again, "a value changed on its way through the codec");
        return value.has_value();
    }
};

/// The input is a store's file. No mutation gets past the checksum, so an input that is AMF3 is also stored properly,
/// and played with.
class StoreTarget final : public FuzzTarget {
public:
    // Booting happens once per target. Later inputs reuse the game and replace the contents of its
    // stores.
    StoreTarget() { game_.bootToMenu(); }

    std::vector<Bytes> seeds() const override {
        const TempDir dir;
        StoreFile(dir / "seed.sav").write(parseJson(PROGRESS));
        return {readFile(dir / "seed.sav"), encodeAmf3(parseJson(PROGRESS))};
    }

    bool run(ByteView input) override {
        const ErrorCapture complaints;
        const TempDir dir;
        const StoreFile file(dir / "store.sav");
        writeFile(dir / "store.sav", input);
        require(file.read().get<Value::Object>(), "a store was read as something else than a record");
        // Reading either leaves the file in place or moves it aside under a new name. The folder
        // is new for this input, so the number is 1.
        require(exists(dir / "store.sav") || exists(dir / "store.sav.damaged-1"), "a damaged store was thrown away");

        // The same input is now tried as bare AMF3. Writing it through the store adds a valid
        // checksum, so the value gets past the reader.
        const auto stored = unlessRefused([&] {
            file.write(decodeAmf3(input));
            return file.read();
        });
        if (stored)
            playWith(*stored);
        return stored.has_value();
    }

private:
    /// The maps take far longer than all the rest.
    static constexpr int RECORDS_PER_MAP = 100;

    void playWith(const Value& record) {
        for (const char* store : {"racedemo", "shopdemo"})
            game_.stores().open(store).data() = record;
        Inventory& inventory = Inventory::instance();
        // The stores must be filled before this, since the inventory takes its state from them
        // here.
        inventory.init();
        inventory.incStar();
        // The counter starts at zero, so the maps open for the first record, the 101st and so on.
        const bool openMaps = records_++ % RECORDS_PER_MAP == 0;
        for (const int zoneId : {GameData::CAMPAIGN, GameData::CYBER}) {
            inventory.setRaceResult(zoneId, 2, 2, 30);
            inventory.setScore(zoneId, 2, 1000);
            // The record may already hold a better result for this race, hence at least 2 and not
            // exactly 2.
            require(inventory.getRaceResult(zoneId, 2) >= 2, "a new result was not kept");
            if (openMaps)
                game_.openMap(zoneId);
        }
        require(inventory.skin() >= 1 && inventory.skin() <= Inventory::SKIN_COUNT, "the bike in use does not exist");
    }

    PlayedGame game_{{.size = {960, 640}}};
    int records_ = 0;
};

class HouseAdsTarget final : public FuzzTarget {
public:
    std::vector<Bytes> seeds() const override {
        return {toBytes(R"(<?xml version="1.0" encoding="utf-8"?><ads>
            <ad slotid="InterstitialAd1" adurl="org.example.a" imgurl="http://example.org/a.png"/>
            <ad slotid="InterstitialAd2" adurl="b&amp;&#x63;" imgurl="https://example.org/b.jpg?v=2"/><!-- gap -->
            <ad slotid="InterstitialAdFallBack" adurl="c" imgurl="HTTP://example.org/c"><![CDATA[text]]></ad></ads>)")};
    }

    bool run(ByteView input) override {
        const auto list = unlessRefused([&] { return parseXml(asText(input)); });
        if (!list)
            return false;
        for (const HouseAdvertVO& ad : readHouseAdList(*list)) {
            require(isWebAddress(ad.imgurl), "an ad's picture is not on the web");
            // Ids come from the list unchecked and have to be escaped. The second seed's id, for
            // one, parses to "b&c", whose ampersand would otherwise start a new parameter.
            require(storePageUrl(ad.adurl).find_first_of("& \n#") == std::string::npos, "a store id broke its address");
        }
        return true;
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name) {
    if (name == "amf3")
        return std::make_unique<Amf3Target>();
    if (name == "level")
        return makeLevelTarget();
    if (name == "store")
        return std::make_unique<StoreTarget>();
    if (name == "houseAds")
        return std::make_unique<HouseAdsTarget>();
    // An unset VROMBO_FUZZ_TARGET ends here too, since main.cpp passes an empty name for it.
    throw Error("there is no fuzz target \"{}\"", name);
}

} // namespace vrombo
