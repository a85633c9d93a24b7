/*
 * Saves values under one store name and reads them back through the utility and straight from its
 * file. This separates what is held in memory from what has been flushed.
 */
#include "framework/utils/SaveLocalUtil.h"

#include "engine/app/HeadlessDevice.h"
#include "engine/storage/StoreFile.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

class SaveLocalUtilTest : public testing::Test {
protected:
    Value onDisk() const { return StoreFile(dir / "demo.sav").read()["data"]; }

    TempDir dir;
    HeadlessDevice headless{{.saveDir = dir.path()}};
    SaveLocalUtil save{"demo"};
};

TEST_F(SaveLocalUtilTest, OnlyAnAbsentOrNullValueGivesTheDefault) {
    for (const Value& stored : {Value(0), Value(false), Value("")}) {
        save.saveValue("key", stored);
        // A second utility of the same name reads the value, and a default of 9 would show if a
        // falsy value were taken for a missing one.
        EXPECT_EQ(SaveLocalUtil("demo").getValue("key", 9), stored);
    }
    save.saveValue("key", {});
    EXPECT_EQ(save.getValue("key", 9), Value(9));
    EXPECT_EQ(save.getValue("other", 5), Value(5));
}

TEST_F(SaveLocalUtilTest, AnUnflushedValueGoesOutWithTheNextFlush) {
    const Value empty = Value::Object{};
    save.saveValue("first", 1, false);
    EXPECT_EQ(onDisk(), empty);
    save.saveValue("second", 2);
    // A flush writes the whole record, so the earlier unflushed value goes out as well.
    EXPECT_EQ(onDisk(), Value(Value::Object{{"first", 1}, {"second", 2}}));
    save.reset();
    EXPECT_EQ(onDisk(), empty);
}

} // namespace
} // namespace vrombo
