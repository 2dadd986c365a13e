// HTTP requests on libcurl's multi interface, never blocking the frame.
//
// Requests are queued with send() (or the get / post_form / post_multipart
// shortcuts); pump(), called once per frame on the main thread, moves the
// transfers along and runs each completion callback there, never from
// another thread. TLS peer and host verification are always on.
//
//   engine::http_client http;
//   http.install(rt);  // pumps in the update phase
//   http.post_form(url, {{"uid", id}, {"nick", "트레이너"}}, [](const engine::http_response& r) {
//     if (r.ok()) use(r.body); else report(r.status, r.curl_code, r.error);
//   });
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class runtime;

// Ordered name/value pairs of a form.
using http_fields = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart/form-data body. Without a file name it is a plain
// text field.
struct http_part {
  std::string name;
  std::string data;
  std::string file_name;     // optional
  std::string content_type;  // optional
};

enum class http_method { get, post_form, post_multipart };

struct http_request {
  std::string url;
  http_method method = http_method::get;
  http_fields fields;           // post_form: URL-encoded as UTF-8
  std::vector<http_part> parts; // post_multipart
  std::vector<std::string> headers;  // extra "Name: value" lines
  long timeout_ms = 20000;      // whole transfer, connection included
  std::size_t max_response_bytes = 16u << 20;
};

using request_id = std::uint64_t;

struct http_response {
  request_id id = 0;
  long status = 0;     // HTTP status; 0 when no answer arrived
  int curl_code = 0;   // CURLcode; 0 when the transfer itself worked
  std::string error;   // curl's error text, empty on success
  std::string body;    // the answer as received (not validated as UTF-8)
  std::string content_type;  // the answer's Content-Type as sent; empty when it had none

  // The transfer worked and the status is 2xx.
  bool ok() const { return curl_code == 0 && status >= 200 && status < 300; }
  // The transfer ran out of time (CURLE_OPERATION_TIMEDOUT).
  bool timed_out() const { return curl_code == 28; }
};

using http_callback = std::function<void(const http_response&)>;

class http_client {
 public:
  struct options {
    int max_parallel = 4;        // transfers at once; the rest wait in order
    bool use_system_proxy = false;  // false ignores proxy environment variables
    std::string user_agent = "capsule_maze";
  };

  http_client();
  explicit http_client(options opt);
  // Abandons every transfer without calling back.
  ~http_client();
  http_client(const http_client&) = delete;
  http_client& operator=(const http_client&) = delete;

  // libcurl's process-wide set-up; runs once. The constructor calls it too,
  // but the application should call it early, before starting threads.
  static void global_init();

  // Queues a request; the callback runs from a later pump(). Returns 0 (and
  // never calls back) for an empty URL.
  request_id send(http_request req, http_callback done);
  request_id get(std::string url, http_callback done, long timeout_ms = 20000);
  request_id post_form(std::string url, http_fields fields, http_callback done, long timeout_ms = 20000);
  request_id post_multipart(std::string url, std::vector<http_part> parts, http_callback done,
                            long timeout_ms = 20000);

  // Stops a request that is queued, in flight, or finished but not yet
  // reported; its callback will not run. False for an unknown id.
  bool cancel(request_id id);
  void cancel_all();

  // Advances transfers without waiting and runs the callbacks of finished
  // ones. Callbacks may send or cancel requests.
  void pump();

  // Requests sent and not yet reported or cancelled.
  std::size_t pending() const;

  // Pumps once per frame in the runtime's update phase. The client may be
  // destroyed before the runtime (the system then does nothing); call
  // uninstall() to remove it while the runtime still exists.
  void install(runtime& rt, int order = 0);
  void uninstall();

  // Percent-encodes UTF-8 text for a URL or form (curl_easy_escape).
  static std::string url_encode(std::string_view text);
  // "a=1&b=%EC%BA%A1" from ordered fields.
  static std::string form_encode(const http_fields& fields);

 private:
  struct impl;
  std::shared_ptr<impl> impl_;
  runtime* installed_on_ = nullptr;
  int system_id_ = 0;
};

}  // namespace engine
