/*
 * Starts loads from a loopback server through loaders that are dropped, kept or owned, and checks
 * which handlers run and how often. Handlers append to `calls` or, where they must stay quiet,
 * report a failure. finishRequests() steps the device until HTTP is idle, and the recorded calls
 * are compared afterwards.
 */
#include "framework/net/SafeURLLoader.h"

#include "engine/app/HeadlessDevice.h"
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

class SafeLoaderTest : public testing::Test {
protected:
    void finishRequests() {
        ASSERT_TRUE(pollUntil([this] { headless.step(); }, [this] { return !headless.http().busy(); }));
    }

    LoopbackServer server;
    HeadlessDevice headless;
    Scope scope;
    std::vector<std::string> calls;
};

TEST_F(SafeLoaderTest, ALoaderThatNobodyKeepsLastsUntilItsHandlerOfAnyForm) {
    const std::string url = server.serve("/", {"<list/>"});
    // A weak pointer owns nothing, so the loader still being there before the requests finish
    // shows that the load itself keeps it.
    const std::weak_ptr loader = SafeURLLoader::load(scope, url, [this] { calls.emplace_back("none"); });
    SafeURLLoader::load(scope, url, [this](const SafeURLLoader& done) { calls.push_back(*done.data()); });
    SafeXMLLoader::load(scope, url, [this](const SafeXMLLoader&, const XmlElement& xml) { calls.push_back(xml.name); });
    EXPECT_FALSE(loader.expired());
    finishRequests();
    EXPECT_THAT(calls, testing::UnorderedElementsAre("none", "<list/>", "list"));
    EXPECT_TRUE(loader.expired());
}

TEST_F(SafeLoaderTest, EveryFailureReachesTheErrorHandlerAloneAndOnce) {
    // The three cases are a body that arrives but is not well-formed XML, a path that was not
    // served, and text that is no address.
    for (const std::string& url : {server.serve("/bad", {"<open>"}), server.url("/absent"), std::string("nonsense")}) {
        calls.clear();
        const auto loader = SafeXMLLoader::load(
            scope, url, [] { ADD_FAILURE(); },
            [this](const SafeXMLLoader&, const std::string& message) { calls.push_back(message); });
        finishRequests();
        EXPECT_THAT(calls, testing::ElementsAre(loader->error().value_or("no error"))) << url;
        EXPECT_FALSE(loader->data());
    }
}

TEST_F(SafeLoaderTest, AnOwnedLoaderEndsWithItsOwnerEvenInsideItsHandler) {
    const std::string url = server.serve("/", {"<list/>"});
    std::optional<SafeXMLLoader> dropped(std::in_place, url, [] { ADD_FAILURE(); });
    EXPECT_TRUE(dropped->isLoading());
    dropped.reset();

    auto loader = std::make_unique<SafeXMLLoader>(server.url("/absent"));
    loader->errorHandler = [] { ADD_FAILURE() << "the second load replaces the first"; };
    loader->responseHandler = [&](const SafeXMLLoader& done) {
        calls.push_back(done.xml()->name);
        // This destroys the loader from within its own handler. The name is recorded first because
        // `done` refers to the loader that goes away here.
        loader.reset();
    };
    loader->load(url);
    finishRequests();
    EXPECT_THAT(calls, testing::ElementsAre("list"));
}

} // namespace
} // namespace vrombo
