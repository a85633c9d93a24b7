/*
 * Checks that saved values survive between runs, damaged files, failed writes, device shutdown and
 * signals. `save` and `load` each build a short-lived `LocalStores` on the same directory, so what
 * passes between them goes through the disk. `onDisk` reads the file directly and therefore also
 * works while a store is open, when `load` would be refused. `errors` collects the logged lines
 * for the tests to compare.
 */
#include "engine/storage/LocalStores.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/app/WindowDevice.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace vrombo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalStoresTest : public testing::Test {
protected:
    /// Each is a run of its own.
    void save(const Value& stars) { LocalStores(dir.path()).open("race").data().set("stars", stars); }
    Value load() { return LocalStores(dir.path()).open("race").data()["stars"]; }

    Value onDisk() { return StoreFile(file).read()["stars"]; }

    TempDir dir;
    // Built from `dir`, so it has to be declared after it.
    fs::path file = dir / "race.sav";
    ErrorCapture errors;
};

TEST_F(LocalStoresTest, ValuesKeepTheirTypesAcrossRuns) {
    const Value record = Value::Object{
        {"whole", 3}, {"real", 2.0},        {"flag", false},
        {"text", ""}, {"date", Date{1e12}}, {"table", Value::Object{{"1", true}}},
    };
    save(record);
    const Value loaded = load();
    EXPECT_EQ(loaded, record);
    EXPECT_TRUE(loaded["whole"].get<int>());
    EXPECT_TRUE(loaded["real"].get<double>());
    EXPECT_THAT(errors.lines, ElementsAre());
}

TEST_F(LocalStoresTest, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
    // Three kinds of damage: an emptied file, one cut short by a byte, and one with a single
    // flipped bit. The last still parses, so only a check on the content itself can reveal it.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& bytes) { bytes.clear(); }, [](Bytes& bytes) { bytes.pop_back(); },
        [](Bytes& bytes) { bytes[bytes.size() - 2] ^= std::byte{4}; }, // still a record, with other stars
    };
    int count = 0;
    for (const auto& damage : damages) {
        // Two saves are needed: the second leaves the value 1 as the previous copy for `load` to
        // fall back on.
        save(1);
        save(2);
        Bytes bytes = readFile(file);
        damage(bytes);
        writeFile(file, bytes);

        EXPECT_EQ(load(), Value(1));
        EXPECT_EQ(readFile(dir / fmt::format("race.sav.damaged-{}", ++count)), bytes);
        ASSERT_EQ(errors.lines.size(), static_cast<std::size_t>(count));
        EXPECT_THAT(errors.lines.back(), HasSubstr("race.sav is damaged"));
        // A second load must find a sound file again. If it logged another error, the count
        // compared in the next round would be off.
        EXPECT_EQ(load(), Value(1));
    }
}

TEST_F(LocalStoresTest, AFailedWriteIsReportedAndStaysPending) {
    save(1);
    LocalStores stores(dir.path());
    LocalStore& store = stores.open("race");
    store.data().set("stars", 2);

    // Writes to /dev/full fail for lack of space. Linking the temporary name to it makes the save
    // fail before `race.sav` is touched, so the old value 1 stays readable.
    fs::create_symlink("/dev/full", dir / "race.sav.new");
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("race.sav")));
    EXPECT_EQ(onDisk(), Value(1));

    fs::remove(dir / "race.sav.new");
    stores.flushAll();
    EXPECT_EQ(onDisk(), Value(2));
}

TEST_F(LocalStoresTest, ASecondGameOnTheSameDirectoryIsRefused) {
    const LocalStores first(dir.path());
    EXPECT_THAT([&] { load(); }, testing::ThrowsMessage<Error>(HasSubstr("another running game")));
}

TEST_F(LocalStoresTest, TheDeviceWritesWhatIsPendingOnDeactivateAndAtItsEnd) {
    {
        HeadlessDevice headless({.saveDir = dir.path()});
        Value& data = headless.stores().open("race").data();
        data.set("stars", 1);
        headless.step();
        // A frame alone writes nothing, so no file exists yet and the read gives null.
        EXPECT_TRUE(onDisk().isNull());
        headless.deactivate();
        EXPECT_EQ(onDisk(), Value(1));
        data.set("stars", 2);
    }
    EXPECT_EQ(onDisk(), Value(2));
}

TEST_F(LocalStoresTest, ASignalEndsTheRealDevicesRunWithWhatIsPendingWritten) {
    // Runs in the child process of the death test. The call delayed by 0 raises the signal from
    // within `run`, which has to return normally for the exit code to be success.
    const auto runUntil = [&](int signal) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::signal(signal, SIG_DFL); // a shell may have set it to be ignored
        WindowDevice window({.size = {160, 120}, .saveDir = dir.path()});
        window.stores().open("race").data().set("stars", signal);
        window.clock().delayCall(window.stage().scope(), 0, [signal] { std::raise(signal); });
        window.run();
        std::_Exit(EXIT_SUCCESS); // before any destructor can write
    };
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(runUntil(signal), testing::ExitedWithCode(EXIT_SUCCESS), "");
        // The signal's own number is the saved value, so the second round cannot pass on what the
        // first one wrote.
        EXPECT_EQ(onDisk(), Value(signal));
    }
}

} // namespace
} // namespace vrombo
