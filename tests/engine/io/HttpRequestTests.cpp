/*
 * Runs HttpRequest and ImageDownload against a local HTTP server. A test routes a canned reply,
 * starts a request, pumps frames until the handle is done and then reads its outcome, status and
 * error. Failures share one parameterised test fed from a table, while success, image decoding and
 * reset have tests of their own. Frames must be pumped for a request to finish, so a check made
 * right after the start expects it to be pending.
 */
#include "engine/io/HttpRequest.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/io/ImageDownload.h"
#include "engine/io/IoSystem.h"
#include "engine/io/JsonDocument.h"
#include "engine/io/MainThreadQueue.h"
#include "tests/engine/io/support/LocalHttpServer.h"
#include "tests/engine/io/support/TestSupport.h"

namespace engine {
namespace {

using test::LocalHttpServer;
using test::PumpUntil;
using Reply = LocalHttpServer::Reply;

// Encodes a w by h RGBA image whose byte i is i * 37 modulo 256, so byte 5 is 185 and byte 7 is
// 259 - 256 = 3. PNG is lossless, so a test can compare decoded bytes with the same formula.
std::string MakePng(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t(i * 37);
    std::string out;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through ctx. It appends because the data may come in more than one piece. The last
    // argument is the row stride in bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

class HttpRequestTest : public ::testing::Test {
  protected:
    LocalHttpServer server;
};

TEST_F(HttpRequestTest, SendsHeadersAndFinishesInALaterFrameNeverInsideTheCall) {
    server.Route("/hello", Reply::Body(200, "hi there"));
    int calls = 0;
    auto r = HttpRequest::Get(server.Url("/hello"), {{"X-Game-Test", "42"}, {"Accept", "application/json"}},
                              [&](HttpRequest&) { ++calls; });
    // The callback must not run inside Get, so a caller can store the returned handle before any
    // result arrives.
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil([&] { return r->isDone(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->text(), "hi there");
    EXPECT_TRUE(r->error().empty());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Header names are case-insensitive in HTTP; the lookup uses lower case although the request
    // was given mixed case.
    EXPECT_EQ(requests[0].Header("x-game-test"), "42");
    EXPECT_EQ(requests[0].Header("accept"), "application/json");
    EXPECT_TRUE(requests[0].Header("user-agent").starts_with("game/"));
}

// One row of the failure table: what the server replies, what is requested and what the finished
// request must report.
struct FailureCase {
    const char* name;
    LocalHttpServer::Reply reply;  // served at /case
    std::string url;               // empty: the server's /case; "@port": a closed local port
    HttpHeaders headers;
    HttpOptions options;
    HttpOutcome outcome;
    const char* message;  // part of error()
    // Status of the last response received: 302 when a redirect is not followed, 0 when no
    // response arrived.
    long status;
};

// Limits small enough for a test run: a stalled reply ends after 400 ms. The default cap is 1 <<
// 20 bytes, or 1 MiB; the size cases lower it to 65536 and the redirect loop lowers the hop limit
// to 3.
HttpOptions Fast(size_t cap = 1 << 20, int redirects = 5) {
    HttpOptions o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.timeout = std::chrono::milliseconds(400);
    o.maxResponseBytes = cap;
    o.maxRedirects = redirects;
    return o;
}

// googletest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpFailureTest : public HttpRequestTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, ReportsTheOutcomeWithAMessage) {
    const FailureCase& c = GetParam();
    server.Route("/case", c.reply);
    std::string url = c.url.empty() ? server.Url("/case") : c.url;
    // The closed port is only known at run time, so the table holds a marker that is replaced
    // here.
    if (url == "@port") url = "http://127.0.0.1:" + std::to_string(test::UnusedLocalPort()) + "/";
    auto r = HttpRequest::Get(url, c.headers, {}, c.options);
    EXPECT_FALSE(r->isDone());
    ASSERT_TRUE(PumpUntil([&] { return r->isDone(); }));
    EXPECT_EQ(r->outcome(), c.outcome) << HttpOutcomeName(r->outcome()) << ": " << r->error();
    EXPECT_NE(r->error().find(c.message), std::string::npos) << r->error();
    EXPECT_EQ(r->status(), c.status);
    EXPECT_FALSE(r->ok());
}

// The size cases send 300000 bytes against a cap of 65536, once with a length and once without, so
// the limit must also hold while the body is arriving. TooManyRedirects points /case at itself and
// runs out of its 3 hops. HeaderWithLineBreak leaves the url empty, so the address is valid and
// the header alone causes the refusal. The closing lambda turns each name into part of the test
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(
        FailureCase{"NotFound",
                    Reply::Body(404, "nothing here"),
                    "",
                    {},
                    Fast(),
                    HttpOutcome::HttpError,
                    "HTTP 404",
                    404},
        FailureCase{
            "ServerError", Reply::Body(500, "oops"), "", {}, Fast(), HttpOutcome::HttpError, "HTTP 500", 500},
        FailureCase{"Timeout", Reply::Stall(), "", {}, Fast(), HttpOutcome::Timeout, "timed out", 0},
        FailureCase{"TooLargeWithLength",
                    Reply::Body(200, std::string(300000, 'a')),
                    "",
                    {},
                    Fast(65536),
                    HttpOutcome::TooLarge,
                    "larger than 65536",
                    200},
        FailureCase{"TooLargeWithoutLength",
                    Reply::Unsized(std::string(300000, 'a')),
                    "",
                    {},
                    Fast(65536),
                    HttpOutcome::TooLarge,
                    "larger than 65536",
                    200},
        FailureCase{"RedirectToAnotherScheme",
                    Reply::Redirect("ftp://127.0.0.1/file"),
                    "",
                    {},
                    Fast(),
                    HttpOutcome::Refused,
                    "only http and https",
                    302},
        FailureCase{"TooManyRedirects",
                    Reply::Redirect("/case"),
                    "",
                    {},
                    Fast(1 << 20, 3),
                    HttpOutcome::NetworkError,
                    "redirect",
                    302},
        FailureCase{
            "ConnectionRefused", Reply(), "@port", {}, Fast(), HttpOutcome::NetworkError, "127.0.0.1", 0},
        FailureCase{"NotAnHttpAddress",
                    Reply(),
                    "file:///etc/passwd",
                    {},
                    Fast(),
                    HttpOutcome::Refused,
                    "only http and https",
                    0},
        FailureCase{"HeaderWithLineBreak",
                    Reply(),
                    "",
                    {{"X-Evil", "a\r\nInjected: 1"}},
                    Fast(),
                    HttpOutcome::Refused,
                    "line break",
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpRequestTest, AReplyThatIsNotJsonIsReportedByTheParserWithItsPosition) {
    server.Route("/config", Reply::Body(200, "<html>\n<body>maintenance</body></html>", "text/html"));
    auto r = HttpRequest::Get(server.Url("/config"));
    ASSERT_TRUE(PumpUntil([&] { return r->isDone(); }));
    // A 200 reply counts as success whatever its body holds; the wrong content only shows when the
    // text is parsed, at the very first character.
    ASSERT_TRUE(r->ok());
    auto doc = JsonDocument::Parse(r->text());
    ASSERT_FALSE(doc.ok());
    EXPECT_NE(doc.error().message.find("line 1, column 1"), std::string::npos) << doc.error().message;
}

TEST_F(HttpRequestTest, ImageDownloadDecodesRgba) {
    server.Route("/ok.png", Reply::Body(200, MakePng(3, 2), "image/png"));
    auto d = ImageDownload::Get(server.Url("/ok.png"));
    ASSERT_TRUE(PumpUntil([&] { return d->isDone(); }));
    ASSERT_TRUE(d->ok()) << d->error();
    EXPECT_EQ(d->image().width, 3);
    EXPECT_EQ(d->image().height, 2);
    // 3 x 2 pixels of 4 bytes make 24. Byte 5 is the green value of the second pixel, so a swapped
    // channel order or a dropped alpha would show there.
    ASSERT_EQ(d->image().rgba.size(), 24u);
    EXPECT_EQ(d->image().rgba[5], uint8_t(5 * 37));
}

TEST_F(HttpRequestTest, AnImageThatIsNotAnImageIsBadImage) {
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep a valid 16 x 16
    // header but lose the pixel data. The decoder has to fail after it already knows the size.
    std::string truncated = MakePng(16, 16).substr(0, 40);
    for (const std::string& body : {std::string("<html>not found</html>"), truncated, std::string()}) {
        server.Route("/bad.png", Reply::Body(200, body, "image/png"));
        auto d = ImageDownload::Get(server.Url("/bad.png"));
        ASSERT_TRUE(PumpUntil([&] { return d->isDone(); }));
        EXPECT_EQ(d->outcome(), HttpOutcome::BadImage) << d->error();
        EXPECT_NE(d->error().find("/bad.png"), std::string::npos);
        EXPECT_TRUE(d->image().empty());
    }
}

TEST_F(HttpRequestTest, AResetDropsPendingRequestsWithoutCallingThem) {
    server.Route("/slow", Reply::Stall());
    int calls = 0;
    auto r = HttpRequest::Get(
        server.Url("/slow"), {}, [&](HttpRequest&) { ++calls; }, Fast());
    // The reset works on shared state: this temporary object did not start the request, yet the
    // request must be dropped.
    IoSystem().OnReset();
    test::PumpFrames(3);
    // Fast() ends a request after 400 ms, so one that survived the reset would have timed out by
    // now and would call back in the frames pumped next.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // past the request's own timeout
    test::PumpFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(r->isDone());
}

}  // namespace
}  // namespace engine
