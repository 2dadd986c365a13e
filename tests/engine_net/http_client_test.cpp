/*
 * Runs http_client against servers inside the test process, over real loopback sockets. A test
 * queues requests, then pumps the client until a callback has filled a local captured by
 * reference, and checks that local. HttpTest supplies a plain server whose routes echo form
 * fields, send bytes, answer 404 or stall. Handlers run on the server's threads while the test
 * thread pumps, so the flag that ends the stall is atomic. The encoding test needs no server, and
 * the TLS test makes its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "loopback_server.h"

namespace {

using namespace std::chrono_literals;
using engine::http_client;
using engine::http_response;

// Real sockets: pump frame by frame with a short sleep, up to a bound.
bool pump_until(http_client& c, const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
  // The condition is tested before the first pump, so one that already holds returns true without
  // touching the client. A steady clock keeps the bound right when the wall clock is changed.
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    c.pump();
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Each test gets a new fixture object, so the server, its port and release_slow are not carried
// over from one test to the next.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server();
    s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Refusing a multipart body with 400 makes ok() fail in the test if post_form picks the
      // wrong encoding. Otherwise the reply joins the header and the decoded fields with "|", so
      // one string comparison covers them.
      if (req.is_multipart_form_data()) {
        res.status = 400;
        return;
      }
      res.set_content(req.get_header_value("Content-Type") + "|" + req.get_param_value("nick") + "|" +
                          req.get_param_value("a&b") + "|" + req.get_param_value("empty"),
                      "text/plain; charset=utf-8");
    });
    s.Post("/multipart", [](const httplib::Request& req, httplib::Response& res) {
      if (!req.is_multipart_form_data()) {
        res.status = 400;
        return;
      }
      const auto file = req.get_file_value("blob");
      res.set_content(req.get_file_value("uid").content + "|" + req.get_file_value("nick").content + "|" +
                          file.filename + "|" + std::to_string(file.content.size()),
                      "text/plain");
    });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      std::string body(100000, '\0');
      // The cast keeps the low byte, so the pattern repeats every 256 bytes: index 37 gives 259,
      // stored as 3. It includes zero bytes, which would cut the body short if it were handled as
      // a C string.
      for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
      res.set_content(body, "application/octet-stream");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Sleeps up to 1.5 s, but returns as soon as the test is over.
      for (int i = 0; i < 150 && !release_slow; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    // The flag must be set before stop(), which waits for running handlers. In the other order a
    // stalled /slow handler could hold up the end of the test for its full 1.5 s.
    release_slow = true;
    server.stop();
  }

  // Declared before the server so that it is destroyed after it: the /slow handler reads this flag
  // through the captured this.
  std::atomic<bool> release_slow{false};
  cm_test::loopback_server server;
};

TEST_F(HttpTest, UrlEncodedFormCarriesKoreanText) {
  http_client http;
  std::optional<http_response> got;
  // The "&", "=" and "+" would split the body into wrong fields or decode as a space if they were
  // sent unescaped, so the echo shows that both names and values are escaped.
  http.post_form(server.url("/form"), {{"nick", "트레이너 캡슐"}, {"a&b", "x=y+z"}, {"empty", ""}},
                 [&](const http_response& r) { got = r; });
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  ASSERT_TRUE(got->ok()) << got->status << " " << got->error;
  EXPECT_EQ(got->status, 200);
  // The last "|" is followed by nothing because the field "empty" arrives with an empty value.
  EXPECT_EQ(got->body, "application/x-www-form-urlencoded|트레이너 캡슐|x=y+z|");
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, MultipartFormCarriesTextAndFileParts) {
  http_client http;
  std::optional<http_response> got;
  // The two text parts leave the file name and content type empty. The server finds the parts by
  // name and echoes the file's size, 3000, rather than its bytes.
  http.post_multipart(server.url("/multipart"),
                      {{"uid", "u-42", "", ""},
                       {"nick", "트레이너", "", ""},
                       {"blob", std::string(3000, '\x01'), "save.dat", "application/octet-stream"}},
                      [&](const http_response& r) { got = r; });
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  ASSERT_TRUE(got->ok()) << got->status << " " << got->error;
  EXPECT_EQ(got->body, "u-42|트레이너|save.dat|3000");
}

TEST_F(HttpTest, GetDownloadsBinaryBodyAndReportsStatus) {
  http_client http;
  std::optional<http_response> bytes, missing;
  http.get(server.url("/bytes"), [&](const http_response& r) { bytes = r; });
  http.get(server.url("/missing"), [&](const http_response& r) { missing = r; });
  // Two transfers are outstanding together and may finish in either order, so the wait is for
  // both.
  ASSERT_TRUE(pump_until(http, [&] { return bytes && missing; }));
  ASSERT_TRUE(bytes->ok());
  ASSERT_EQ(bytes->body.size(), 100000u);
  // 99999 * 7 is 699993, whose low byte is 89. Checking the last byte as well as the size shows
  // that the end of the body arrived intact.
  EXPECT_EQ(bytes->body[99999], static_cast<char>(99999 * 7));
  // An HTTP error is an answer: the transfer worked, the status says no.
  EXPECT_FALSE(missing->ok());
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->curl_code, 0);
  EXPECT_EQ(missing->body, "no such page");
}

TEST_F(HttpTest, ResponseAboveTheLimitFails) {
  http_client http;
  engine::http_request req;
  req.url = server.url("/bytes");
  // The route sends 100000 bytes, a hundred times this limit, so the transfer has to fail with a
  // curl error although the server itself answers normally.
  req.max_response_bytes = 1000;
  std::optional<http_response> got;
  http.send(req, [&](const http_response& r) { got = r; });
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  EXPECT_FALSE(got->ok());
  EXPECT_NE(got->curl_code, 0);
  EXPECT_NE(got->error.find("larger than 1000"), std::string::npos) << got->error;
}

TEST_F(HttpTest, TimeOutReportsCurlCode28) {
  http_client http;
  std::optional<http_response> got;
  const auto t0 = std::chrono::steady_clock::now();
  http.get(server.url("/slow"), [&](const http_response& r) { got = r; }, 200);
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  // The request allows 200 ms and the handler stalls for about 1500 ms. Finishing below 1400 ms
  // therefore shows that the client gave up by itself and did not wait for the late answer.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, 1400ms);
  EXPECT_TRUE(got->timed_out());
  EXPECT_EQ(got->curl_code, 28);
  EXPECT_FALSE(got->ok());
  EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpTest, RefusedConnectionReportsTransportError) {
  const cm_test::refusing_port closed;
  // The port is -1 if the socket could not be set up, so this stops the test before it builds a
  // meaningless URL.
  ASSERT_GT(closed.port(), 0);
  http_client http;
  std::optional<http_response> got;
  http.get("http://127.0.0.1:" + std::to_string(closed.port()) + "/", [&](const http_response& r) { got = r; });
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  EXPECT_EQ(got->curl_code, 7);  // CURLE_COULDNT_CONNECT
  // No HTTP answer arrived, so the status stays 0. That tells a transport failure from a 404,
  // where the status is set and curl_code is 0.
  EXPECT_EQ(got->status, 0);
  EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
  http_client http;
  int slow_calls = 0;
  std::optional<http_response> fast;
  const auto slow = http.get(server.url("/slow"), [&](const http_response&) { ++slow_calls; });
  http.get(server.url("/missing"), [&](const http_response& r) { fast = r; });
  http.pump();  // both in flight
  EXPECT_TRUE(http.cancel(slow));
  // The first cancel already removed the request, so a second one with the same id finds nothing
  // and reports false.
  EXPECT_FALSE(http.cancel(slow));
  // Lets the stalled handler answer now. If the cancelled transfer were still attached, its
  // callback could then show up during the pumps below and raise slow_calls.
  release_slow = true;
  ASSERT_TRUE(pump_until(http, [&] { return fast.has_value(); }));
  for (int i = 0; i < 20; ++i) http.pump();
  EXPECT_EQ(slow_calls, 0);
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, QueueRunsInOrderAndCallbacksMaySendMore) {
  http_client::options opt;
  // With one transfer at a time, completion order must equal the order of the calls. With more,
  // /missing could overtake the larger /bytes.
  opt.max_parallel = 1;
  http_client http(opt);
  std::vector<std::string> order;
  for (const char* path : {"/missing", "/bytes", "/missing"}) {
    // path is captured by value because the callbacks run after the loop variable is gone.
    http.get(server.url(path), [&order, path](const http_response& r) {
      order.push_back(std::string(path) + ":" + std::to_string(r.status));
    });
  }
  bool chained = false;
  // This callback adds nothing to order, so the list keeps three entries. It sends from inside a
  // callback, and chained turns true only if that nested request also succeeds.
  http.get(server.url("/missing"), [&](const http_response&) {
    http.get(server.url("/bytes"), [&](const http_response& r) { chained = r.ok(); });
  });
  ASSERT_TRUE(pump_until(http, [&] { return chained; }));
  EXPECT_EQ(order, (std::vector<std::string>{"/missing:404", "/bytes:200", "/missing:404"}));
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, InstalledClientPumpsEachFrameAndMayDieFirst) {
  // The runtime is declared outside the inner block so that it outlives the client and can be
  // stepped after the client's destruction.
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  std::optional<http_response> got;
  {
    http_client http;
    http.install(rt);
    http.get(server.url("/missing"), [&](const http_response& r) { got = r; });
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!got && std::chrono::steady_clock::now() < until) {
      // Nothing here calls http.pump(), so the answer can arrive only through the system that
      // install() added to the runtime.
      rt.step();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->status, 404);
    http.get(server.url("/slow"), [&](const http_response&) { FAIL() << "abandoned request called back"; });
    // Gives the slow request a frame before the block ends, so the client is destroyed with work
    // outstanding.
    rt.step();
  }
  // The client is gone; its system must do nothing.
  rt.step();
  rt.step();
}

TEST_F(HttpTest, EmptyUrlIsRefused) {
  http_client http;
  // An id of 0 means the request was not accepted, and nothing stays in the queue.
  EXPECT_EQ(http.get("", [](const http_response&) {}), 0u);
  EXPECT_EQ(http.pending(), 0u);
}

TEST(HttpEncoding, FormEncodingIsUtf8PercentEncoding) {
  // A space becomes %20, not "+", and "~" stays as it is. Each Korean syllable is three UTF-8
  // bytes, so it gives three escapes.
  EXPECT_EQ(http_client::url_encode("캡슐 a&b=c/~"), "%EC%BA%A1%EC%8A%90%20a%26b%3Dc%2F~");
  // A literal "+" must become %2B, since form decoding reads a bare one as a space. An empty value
  // still keeps its name and "=".
  EXPECT_EQ(http_client::form_encode({{"k 1", "v+1"}, {"nick", "é"}, {"e", ""}}), "k%201=v%2B1&nick=%C3%A9&e=");
  EXPECT_EQ(http_client::form_encode({}), "");
}

TEST(HttpTls, SelfSignedCertificateIsRefused) {
  auto tls = cm_test::loopback_server::make_tls();
  tls->server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  ASSERT_TRUE(tls->start());
  http_client http;
  std::optional<http_response> got;
  http.get(tls->url("/"), [&](const http_response& r) { got = r; });
  ASSERT_TRUE(pump_until(http, [&] { return got.has_value(); }));
  EXPECT_EQ(got->curl_code, 60);  // CURLE_PEER_FAILED_VERIFICATION
  // The handler would send "secret", so an empty body shows that no content was delivered from a
  // server that failed verification.
  EXPECT_TRUE(got->body.empty());
}

}  // namespace
