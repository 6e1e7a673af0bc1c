#include "engine/io/http.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        http::TrustCertificates(server.CertificateFile());
        server.On("/ok", {.body = "fine"});
        server.On("/slow", {.body = Bytes(1000, 's'), .stallAfter = 250});
    }

    http::Reply Await(const Request<http::Reply>& request) {
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(WaitFor([&] { return request.IsDone(); }));
        return request.Result();
    }

    static WebServer::Answer RedirectTo(const std::string& url) {
        return {.status = 302, .headers = {{"Location", url}}};
    }

    WebServer server;
};

auto FailsWith(const std::string& reason) {
    return FieldsAre(0, "", AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
}

TEST_F(HttpTest, CarriesMethodHeadersAndBodiesOfAnySize) {
    const Bytes binary("a\0\xff", 3);
    const Bytes large(3 << 20, 'x');
    server.On("/large", {.status = 201, .body = large});

    EXPECT_THAT(Await(http::Get(server.Url("/ok"))), FieldsAre(200, "fine", ""));
    EXPECT_TRUE(Await(http::Post(server.Url("/ok"), binary, {.headers = {{"Content-Type", "text/x"}}})).Ok());
    const auto reply = Await(http::Put(server.Url("/large"), large));
    EXPECT_TRUE(reply.Ok() && reply.body == large);
    EXPECT_TRUE(http::PutBlocking(server.Url("/ok"), "").Ok());

    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("GET", "/ok", _, ""),
                            FieldsAre("POST", "/ok", Contains(Pair("Content-Type", "text/x")), binary),
                            FieldsAre("PUT", "/large", _, SizeIs(large.size())), FieldsAre("PUT", "/ok", _, "")));
}

TEST_F(HttpTest, FailuresAreToldWithoutThePathOrQuery) {
    server.On("/secret", {.status = 503, .body = "busy"});
    const auto refused = Await(http::Get(server.Url("/secret?secret")));
    EXPECT_FALSE(refused.Ok());
    EXPECT_THAT(refused, FieldsAre(503, "busy", "HTTP status 503 (127.0.0.1)"));

    server.On("/secret", {.body = "half a file", .cutAfter = 4});
    EXPECT_THAT(Await(http::Get(server.Url("/secret"))), FailsWith("127.0.0.1"));
    EXPECT_THAT(Await(http::Get(server.Url("/ok"), {.largestReplyBytes = 3})), FailsWith("too large"));
    EXPECT_THAT(Await(http::Get("https://me:secret@127.0.0.1:1/secret")), FailsWith("connect"));
}

TEST_F(HttpTest, ACertificateMustBeTrustedAndNameTheHost) {
    WebServer stranger;
    EXPECT_THAT(Await(http::Post(stranger.Url("/secret"), "password")), FailsWith("certificate"));
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    const auto at = [&](const char* host) { return text::Replace(server.Url("/ok"), "127.0.0.1", host); };
    EXPECT_TRUE(Await(http::Get(at("localhost"))).Ok());
    EXPECT_THAT(Await(http::Get(at("[::ffff:127.0.0.1]"))), FailsWith(""));

    http::TrustCertificates({});
    EXPECT_THAT(Await(http::Get(server.Url("/ok"))), FailsWith("certificate"));
}

TEST_F(HttpTest, OtherSchemesAreRefusedAlsoBehindARedirect) {
    files::Replace(folder / "secret", "private");
    const auto file = "file://" + (folder / "secret").string();
    WebServer plain(WebServer::Scheme::Http);
    for (const auto& url : {file, text::Replace(plain.Url("/secret"), "http://", "gopher://"),
                            text::Replace(plain.Url("/secret"), "http://", ""), std::string()}) {
        SCOPED_TRACE(url);
        EXPECT_THAT(Await(http::Get(url)), AnyOf(FailsWith("protocol"), FailsWith("URL")));
    }
    server.On("/down", RedirectTo(plain.Url("/secret")));
    EXPECT_THAT(Await(http::Get(server.Url("/down"))), FailsWith("protocol"));
    EXPECT_THAT(plain.Requests(), IsEmpty());

    plain.On("/file", RedirectTo(file));
    EXPECT_THAT(Await(http::Get(plain.Url("/file"))), FailsWith("protocol"));
}

TEST_F(HttpTest, OnlyAGetFollowsRedirects) {
    WebServer plain(WebServer::Scheme::Http);
    plain.On("/up", RedirectTo(server.Url("/ok")));
    plain.On("/loop", RedirectTo("/loop"));
    EXPECT_EQ(Await(http::Get(plain.Url("/up"))).body, "fine");
    EXPECT_THAT(Await(http::Get(plain.Url("/loop"))), FailsWith("redirects"));
    EXPECT_EQ(http::PutBlocking(plain.Url("/up"), "log").status, 302);
}

TEST_F(HttpTest, LoopbackIsReachedPastAProxy) {
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.invalid", 1);
    EXPECT_TRUE(Await(http::Get(server.Url("/ok"))).Ok());
}

TEST_F(HttpTest, AStalledReplyTimesOut) {
    EXPECT_THAT(Await(http::Get(server.Url("/slow"), {.timeoutSeconds = 0.2f})), FailsWith("Timeout"));
    http::CapTimeouts(0.2f);
    EXPECT_THAT(http::PutBlocking(server.Url("/slow"), "log", {.timeoutSeconds = 600}), FailsWith("Timeout"));
}

TEST_F(HttpTest, ProgressFollowsTheBody) {
    std::size_t moved = 0;
    const http::Options counted{.onProgress = {Owner::Forever(), [&](std::size_t bytes) { moved = bytes; }}};
    const auto download = http::Get(server.Url("/slow"), counted);
    ASSERT_TRUE(WaitFor([&] { return moved == 250; }));
    EXPECT_EQ(download.Progress(), 0.25f);
    server.Resume();
    EXPECT_TRUE(Await(download).Ok());
    EXPECT_EQ(moved, 1000u);

    Await(http::Put(server.Url("/ok"), Bytes(77, 'u'), counted));
    EXPECT_EQ(moved, 77u);
}

TEST_F(HttpTest, ASignedPutCarriesThePayloadsDigestButNotTheSecret) {
    const http::Options options{.headers = {{"Content-Disposition", "attachment"}},
                                .signing = http::Signing{"north-1", "KEYID", "secret"}};
    ASSERT_TRUE(http::PutBlocking(server.Url("/ok"), "abc", options).Ok());

    auto headers = server.Requests().at(0).headers;
    EXPECT_EQ(headers["x-amz-content-sha256"], "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_THAT(headers["Authorization"],
                MatchesRegex("AWS4-HMAC-SHA256 Credential=KEYID/[0-9]{8}/north-1/s3/aws4_request, SignedHeaders="
                             "content-disposition;content-type;host;x-amz-content-sha256;x-amz-date, "
                             "Signature=[0-9a-f]{64}"));
    EXPECT_THAT(headers, Each(Pair(_, Not(HasSubstr("secret")))));
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerButNotTheEngine) {
    const auto fail = [] { ADD_FAILURE() << "called back"; };
    std::optional<Scope> screen(std::in_place);
    const auto orphan = http::Post(server.Url("/ok"), "report", {.onProgress = {&*screen, fail}});
    orphan.Then(&*screen, fail);
    screen.reset();
    EXPECT_TRUE(Await(orphan).Ok());
    Frames();

    const auto halfway = http::Get(server.Url("/slow"));
    ASSERT_TRUE(WaitFor([&] { return halfway.Progress() > 0; }));
    halfway.Then(Owner::Forever(), fail);
    http::Get(server.Url("/ok")).Then(Owner::Forever(), fail);
    engine.reset();
    EXPECT_FALSE(halfway.IsDone());
}

}  // namespace
}  // namespace vantoro
