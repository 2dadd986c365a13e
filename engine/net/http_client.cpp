/*
 * Runs HTTP transfers on one libcurl multi handle that advances only inside pump(). send() files a
 * transfer in `live` and queues its id in `waiting`; pump() starts what fits under the parallel
 * limit, lets curl work, moves completed ids to `finished` and calls back from there. `live` owns
 * a transfer until it is reported or cancelled, while the queues hold bare ids that may outlast
 * it, so an id is looked up in `live` before use. A client's state has no lock, so its calls
 * belong on one thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/runtime.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct easy_free {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

std::string escape(CURL* h, std::string_view text) {
  // For a length of 0 curl_easy_escape() runs strlen() on the pointer, and a string_view need not
  // end in a zero byte.
  if (text.empty()) return {};
  char* e = curl_easy_escape(h, text.data(), static_cast<int>(text.size()));
  if (!e) return {};
  std::string out(e);
  curl_free(e);
  return out;
}

}  // namespace

struct http_client::impl {
  // curl keeps raw pointers to this record (private data, write target, error buffer), so it must
  // not move while its handle lives; the unique_ptr in `live` keeps the address fixed as the map
  // changes.
  struct transfer {
    request_id id = 0;
    http_request req;
    http_callback done;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    char error_buf[CURL_ERROR_SIZE] = {};
    http_response response;
    bool over_limit = false;
  };

  options opt;
  CURLM* multi = nullptr;
  request_id next_id = 1;
  std::deque<request_id> waiting;                       // not started yet, in order
  std::map<request_id, std::unique_ptr<transfer>> live; // waiting, running or finished
  std::vector<request_id> finished;                     // to report, in order
  // Counts transfers that hold an easy handle, the figure compared with max_parallel.
  std::size_t running = 0;

  ~impl() {
    for (auto& [id, t] : live) release(*t);
    if (multi) curl_multi_cleanup(multi);
  }

  // Frees a transfer's curl objects (the mime only after its handle).
  void release(transfer& t) {
    // A waiting or already released transfer has no handle, so the check keeps `running` from
    // being lowered twice for one start.
    if (t.easy) {
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
      --running;
    }
    if (t.mime) curl_mime_free(t.mime);
    if (t.headers) curl_slist_free_all(t.headers);
    t.mime = nullptr;
    t.headers = nullptr;
  }

  static size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<transfer*>(user);
    const size_t n = size * count;
    // A chunk that would cross the limit is dropped whole: with a limit of 1000 and 900 bytes
    // held, 100 more still fit, but 101 end the transfer. `over_limit` lets collect_done() tell
    // this from other write errors.
    if (t->response.body.size() + n > t->req.max_response_bytes) {
      t->over_limit = true;
      return 0;  // makes curl stop with CURLE_WRITE_ERROR
    }
    t->response.body.append(data, n);
    return n;
  }

  // Sets up a handle and hands it to the multi handle; false if curl refused.
  bool start(transfer& t) {
    CURL* h = curl_easy_init();
    if (!h) return fail_now(t, CURLE_FAILED_INIT, "cannot create a transfer");
    t.easy = h;
    ++running;
    curl_easy_setopt(h, CURLOPT_URL, t.req.url.c_str());
    curl_easy_setopt(h, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, t.error_buf);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // curl reads a timeout of 0 as no limit, so zero and negative values become 1 ms.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, std::max(1L, t.req.timeout_ms));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 arrives as the response itself, for which ok() is false.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &impl::on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    if (!opt.user_agent.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, opt.user_agent.c_str());
    if (!opt.use_system_proxy) curl_easy_setopt(h, CURLOPT_NOPROXY, "*");

    for (const std::string& line : t.req.headers) t.headers = curl_slist_append(t.headers, line.c_str());
    if (t.headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, t.headers);

    switch (t.req.method) {
      case http_method::get:
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        break;
      case http_method::post_form: {
        const std::string body = form_encode(t.req.fields);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once; the
        // copy lets `body` go out of scope here.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, body.c_str());
        break;
      }
      case http_method::post_multipart: {
        t.mime = curl_mime_init(h);
        for (const http_part& p : t.req.parts) {
          curl_mimepart* part = curl_mime_addpart(t.mime);
          curl_mime_name(part, p.name.c_str());
          curl_mime_data(part, p.data.data(), p.data.size());
          if (!p.file_name.empty()) curl_mime_filename(part, p.file_name.c_str());
          if (!p.content_type.empty()) curl_mime_type(part, p.content_type.c_str());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, t.mime);
        break;
      }
    }
    const CURLMcode mc = curl_multi_add_handle(multi, h);
    if (mc != CURLM_OK) {
      curl_easy_cleanup(h);
      t.easy = nullptr;
      --running;
      return fail_now(t, CURLE_FAILED_INIT, curl_multi_strerror(mc));
    }
    return true;
  }

  // Records a failure found before any network traffic and queues it in `finished`, so the sender
  // hears of it through the callback like any other error.
  bool fail_now(transfer& t, CURLcode code, const std::string& why) {
    t.response.curl_code = code;
    t.response.error = why;
    finished.push_back(t.id);
    return false;
  }

  void start_waiting() {
    // A failed start leaves `running` as it was, so the loop goes on to the next id. With
    // max_parallel 4, none running and six waiting, four start and two stay; a limit of 0 or less
    // counts as 1.
    while (!waiting.empty() && static_cast<int>(running) < std::max(1, opt.max_parallel)) {
      const request_id id = waiting.front();
      waiting.pop_front();
      const auto it = live.find(id);
      if (it != live.end()) start(*it->second);
    }
  }

  void collect_done() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (!t) continue;
      // `msg` is valid only until its handle is removed, so the result is copied before release().
      const CURLcode code = msg->data.result;
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      t->response.status = status;
      t->response.curl_code = code;
      char* type = nullptr;
      if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) t->response.content_type = type;
      if (code != CURLE_OK) {
        // The size limit is tested first because curl itself reports just a write error; then the
        // detailed text in error_buf is preferred to the generic text for the code.
        t->response.error = t->over_limit ? "response larger than " + std::to_string(t->req.max_response_bytes) + " bytes"
                            : t->error_buf[0] ? std::string(t->error_buf)
                                              : std::string(curl_easy_strerror(code));
        CM_ENGINE_WARNING("net", t->req.url + ": " + t->response.error);
      }
      release(*t);
      finished.push_back(t->id);
    }
  }
};

void http_client::global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

http_client::http_client() : http_client(options{}) {}

http_client::http_client(options opt) : impl_(std::make_shared<impl>()) {
  global_init();
  impl_->opt = std::move(opt);
  impl_->multi = curl_multi_init();
}

http_client::~http_client() = default;

// Makes no curl call: the handle is created by start_waiting() in a later pump(), so a malformed
// URL is reported through the callback, not here.
request_id http_client::send(http_request req, http_callback done) {
  if (req.url.empty()) return 0;
  auto t = std::make_unique<impl::transfer>();
  const request_id id = impl_->next_id++;
  t->id = id;
  t->response.id = id;
  t->req = std::move(req);
  t->done = std::move(done);
  impl_->live.emplace(id, std::move(t));
  impl_->waiting.push_back(id);
  return id;
}

request_id http_client::get(std::string url, http_callback done, long timeout_ms) {
  http_request r;
  r.url = std::move(url);
  r.timeout_ms = timeout_ms;
  return send(std::move(r), std::move(done));
}

request_id http_client::post_form(std::string url, http_fields fields, http_callback done, long timeout_ms) {
  http_request r;
  r.url = std::move(url);
  r.method = http_method::post_form;
  r.fields = std::move(fields);
  r.timeout_ms = timeout_ms;
  return send(std::move(r), std::move(done));
}

request_id http_client::post_multipart(std::string url, std::vector<http_part> parts, http_callback done,
                                       long timeout_ms) {
  http_request r;
  r.url = std::move(url);
  r.method = http_method::post_multipart;
  r.parts = std::move(parts);
  r.timeout_ms = timeout_ms;
  return send(std::move(r), std::move(done));
}

bool http_client::cancel(request_id id) {
  const auto it = impl_->live.find(id);
  if (it == impl_->live.end()) return false;
  impl_->release(*it->second);
  impl_->live.erase(it);
  // Stale ids left in `waiting` and `finished` are skipped when reached.
  return true;
}

void http_client::cancel_all() {
  for (auto& [id, t] : impl_->live) impl_->release(*t);
  impl_->live.clear();
  impl_->waiting.clear();
  impl_->finished.clear();
}

void http_client::pump() {
  impl& s = *impl_;
  s.start_waiting();
  if (s.running > 0) {
    int still = 0;
    curl_multi_perform(s.multi, &still);
    s.collect_done();
  }
  // Report in order of completion. A callback may send, cancel or pump; the
  // record is taken out of `live` before its callback runs.
  std::vector<request_id> batch;
  // Swapping leaves `finished` empty for ids added while callbacks run, which would otherwise
  // change the vector being looped over. Those ids are reported by the next pump(), which may be
  // one nested in a callback.
  batch.swap(s.finished);
  for (request_id id : batch) {
    const auto it = s.live.find(id);
    if (it == s.live.end()) continue;
    // From here the id is unknown: cancel() on it inside its own callback returns false, and
    // pending() no longer counts it.
    std::unique_ptr<impl::transfer> t = std::move(it->second);
    s.live.erase(it);
    if (t->done) t->done(t->response);
  }
  // Transfers freed by this batch make room for waiting ones right away.
  s.start_waiting();
}

std::size_t http_client::pending() const { return impl_->live.size(); }

void http_client::install(runtime& rt, int order) {
  uninstall();
  std::weak_ptr<impl> weak = impl_;
  http_client* self = this;
  installed_on_ = &rt;
  system_id_ = rt.add_system(phase::update, order, [weak, self](runtime&) {
    // Only the client holds the shared_ptr, so once it is destroyed lock() fails and `self` is not
    // touched.
    if (weak.lock()) self->pump();
  });
}

void http_client::uninstall() {
  if (installed_on_) installed_on_->remove_system(system_id_);
  installed_on_ = nullptr;
  system_id_ = 0;
}

std::string http_client::url_encode(std::string_view text) {
  global_init();
  std::unique_ptr<CURL, easy_free> h(curl_easy_init());
  return h ? escape(h.get(), text) : std::string();
}

std::string http_client::form_encode(const http_fields& fields) {
  global_init();
  std::unique_ptr<CURL, easy_free> h(curl_easy_init());
  if (!h) return {};
  std::string out;
  for (const auto& [name, value] : fields) {
    // After the first field `out` holds at least '=', so the separator appears even if that name
    // and value were empty. The fields (a, 1) and (b, x y) give a=1&b=x%20y.
    if (!out.empty()) out += '&';
    out += escape(h.get(), name);
    out += '=';
    out += escape(h.get(), value);
  }
  return out;
}

}  // namespace engine
