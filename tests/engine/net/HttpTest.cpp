/*
 * Sends requests through an asynchronous HTTP client to local servers and checks what reaches the
 * callback. A response arrives only while the test keeps calling poll(), so the tests pump it
 * until the client is idle or the server has logged enough requests. A failure comes back as error
 * text without a body, and a cancelled or destroyed request must not call back.
 */
#include "engine/net/Http.h"

#include "base/Error.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    // Makes the asynchronous get() look synchronous. No response makes at(0) throw, and a second
    // one fails the size check.
    HttpResponse fetch(const std::string& url) {
        std::vector<HttpResponse> responses;
        http->get(scope, url, [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(pollUntil([&] { http->poll(); }, [&] { return !http->busy(); }));
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    LoopbackServer server;
    // Optional, so that a test can destroy the client while a request is still pending.
    std::optional<Http> http{std::in_place};
    Scope scope;
};

TEST_F(HttpTest, FollowsARedirectToTheBody) {
    const std::string body(1 << 20, '\0');
    // The inner serve() runs first, and the URL it returns becomes the target of the 302.
    const HttpResponse response = fetch(server.serve("/old", {"moved", 302, server.serve("/new", {body})}));
    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_TRUE(asText(response.body) == body);
}

TEST_F(HttpTest, EveryFailureEndsInOneErrorWithoutABody) {
    LoopbackServer untrusted{LoopbackServer::SelfSigned{}};
    const std::pair<std::string, std::string> cases[] = {
        {LoopbackServer::deadUrl("/"), "connect"},
        {untrusted.serve("/secure", {"secret"}), "certificate"},
        {server.serve("/broken", {"sorry", 500}), "500"},
        {server.serve("/huge", {std::string(Http::MAX_BODY_SIZE + 1, 'x')}), "larger"},
        {server.serve("/to-file", {"", 302, "file:///etc/passwd"}), "protocol"},
        {server.serve("/to-ftp", {"", 302, "ftp://127.0.0.1:1/"}), "protocol"},
        {server.serve("/loop", {"", 302, "/loop"}), "redirects"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = fetch(url);
        EXPECT_THAT(response.error.value_or(""), testing::HasSubstr(reason)) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
    // Asked for directly, a file URL throws, while the redirect to one above ends in a response
    // with an error.
    EXPECT_THROW(fetch("file:///etc/passwd"), Error);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    const std::string silent = server.serve("/silent", {.neverAnswers = true});
    Scope leaver;
    http->get(leaver, silent, [](const auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(pollUntil([&] { http->poll(); }, [&] { return server.requests().size() == 1; }));
    leaver.cancel();
    EXPECT_EQ(asText(fetch(server.serve("/fine", {"hello"})).body), "hello");

    http->get(scope, silent, [](const auto&) { ADD_FAILURE(); });
    // The third request is this one, after the cancelled one and /fine.
    ASSERT_TRUE(pollUntil([&] { http->poll(); }, [&] { return server.requests().size() == 3; }));
    const auto before = std::chrono::steady_clock::now();
    http->poll();
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
}

} // namespace
} // namespace vrombo
