/*
 * Sends real requests to a local server and checks what comes back, what is refused and what
 * stopping does. The fixture's asker runs Http::Send as a routine, which fills in the response
 * while the app is stepped.
 */
#include "platform/http.h"

#include "engine/base/jobs.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

class HttpTest : public testing::Test {
protected:
    Http::Response Ask(const Http::Request& request) {
        Http::Response response;
        const RoutineId asking = asker.Run(Http::Send(request, response));
        EXPECT_TRUE(app.Until([&] { return !asker.IsRunning(asking); }, 20));
        return response;
    }

    // The order matters: the asker is added to the scene root after the Driver has started.
    // Destruction runs backwards, so the server is still there while the Driver shuts down.
    Loopback server;
    Driver app{{.wire = [](Node&) {}}};
    Component& asker = Scenes::Root().Add<Component>();
};

} // namespace

TEST_F(HttpTest, GetsThroughARedirectAndPostsWithHeaders) {
    server.Serve("/old", {.redirect = "/new"});
    server.Serve("/new", {.body = "hello"});
    EXPECT_EQ(Ask({server.Address("/old")}).body, "hello");

    // The length is given because a plain literal would end at the zero byte, which has to arrive
    // too.
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(Ask({server.Address("/new"), bytes, {"X-Key: secret"}}).Ok());
    Loopback::Received post = server.Requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, bytes);
    EXPECT_EQ(post.headers["X-Key"], "secret");
}

TEST_F(HttpTest, WhatIsUnsafeSlowOrTooLargeFails) {
    // Ten bytes, one more than the request with maxBytes 9 accepts.
    server.Serve("/fine", {.body = "0123456789"});
    server.Serve("/slow", {.seconds = 30});
    server.Serve("/to-file", {.redirect = "file:///etc/passwd"});
    server.Serve("/away", {.redirect = "/fine"});
    server.Serve("/loop", {.redirect = "/loop"});
    const Http::Request requests[] = {
        {.address = server.Address("/missing")},
        {.address = server.Address("/fine"), .maxBytes = 9},
        {.address = server.Address("/fine"), .headers = {"A: b\r\nC: d"}},
        {.address = server.Address("/slow"), .seconds = 0.1f},
        {.address = server.Address("/to-file")},
        {.address = server.Address("/away"), .headers = {"X-Key: secret"}},
        {.address = server.Address("/loop")},
        {.address = "file:///etc/passwd"},
        {.address = Http::AddressOf("translation")},
    };
    for (const Http::Request& request : requests) {
        const Http::Response response = Ask(request);
        EXPECT_FALSE(response.Ok()) << request.address;
        // Nothing partial may be left behind, neither an error page nor the first bytes of a body
        // that grew too long.
        EXPECT_EQ(response.body, "") << request.address;
    }
}

TEST_F(HttpTest, StoppingTheRoutineCancelsItsRequestAtOnce) {
    server.Serve("/slow", {.seconds = 30});
    Http::Response response;
    asker.Run(Http::Send({server.Address("/slow")}, response));
    // Waits until the server has the request, so that the stop hits one under way.
    ASSERT_TRUE(app.Until([&] { return server.Count("/slow") == 1; }, 10));
    EXPECT_TRUE(Jobs::RealTimeWait::Any());
    const auto before = std::chrono::steady_clock::now();
    asker.StopRoutines();
    app.Step();
    EXPECT_FALSE(Jobs::RealTimeWait::Any());
    // The server would take 30 seconds to answer, so staying under 10 shows that the answer was
    // not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

} // namespace chirpo
