/*
 * Runs a queue of packets over HTTP, one request at a time. A send puts a packet at the back and
 * schedules an attempt; update counts the delays down on the frame and starts the head of the
 * queue when the state is IDLE. The head stays queued while its request runs, and leaves when a
 * successful answer arrives, before its callback gets the fields. Failures keep it at the head for
 * another try or report a disconnect, as the concrete channel decides. In the ERROR state no
 * request starts until reset returns the channel to IDLE.
 */
#include "game/net_save/network/http_channel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/session/session.h"

namespace lib_network {

namespace {

// A template without the mark comes back unchanged, and an empty one stays empty, which send takes
// as having no address.
std::string fill_url(const std::string& in_template, std::string_view in_name) {
  std::string url = in_template;
  const auto pos = url.find("{0}");
  if (pos != std::string::npos) url.replace(pos, 3, in_name);
  return url;
}

}  // namespace

// --- shared channel behaviour ----------------------------------------------------

void http_connect_web_abstract::init() {
  items_.clear();
  // A second init empties the queue but keeps the existing client.
  if (!http_) {
    engine::http_client::options opt;
    opt.max_parallel = 1;
    http_ = std::make_unique<engine::http_client>(opt);
  }
  did_init_ = true;
}

// The answer callbacks hold a bare this pointer, so requests still running are cancelled here.
void http_connect_web_abstract::on_destroy() {
  if (http_) http_->cancel_all();
}

bool http_connect_web_abstract::send(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
                                     network_enum::callback_with_obj in_callback, bool in_is_unique,
                                     bool in_is_resend_enable) {
  if (!did_init_) init();
  if (is_error() || in_packet_name.empty()) return false;
  // The packet being sent is still in the queue, so it counts as a duplicate too.
  if (in_is_unique && is_exist(in_packet_name)) return false;
  // The address is fetched after the refusals above, because the main channel takes the next one
  // from the list with each call.
  const std::string url = fill_url(get_ip(), in_packet_name);
  if (url.empty()) return false;
  auto p = std::make_shared<packet_data_web>();
  p->packet_name = std::string(in_packet_name);
  p->url = url;
  p->data = std::move(in_data);
  p->callback = std::move(in_callback);
  p->is_resend_enable = in_is_resend_enable;
  return send(std::move(p));
}

bool http_connect_web_abstract::send_with_url(std::string_view in_packet_name, std::string_view in_url,
                                              std::shared_ptr<data_list> in_data,
                                              network_enum::callback_with_obj in_callback, bool in_is_unique) {
  if (!did_init_) init();
  if (is_error() || in_packet_name.empty() || in_url.empty()) return false;
  if (in_is_unique && is_exist(in_packet_name)) return false;
  auto p = std::make_shared<packet_data_web>();
  p->packet_name = std::string(in_packet_name);
  p->url = std::string(in_url);
  // Marks the address as the caller's own: after an error the main channel repeats it instead of
  // moving to another server.
  p->is_fixed_url = true;
  p->data = std::move(in_data);
  p->callback = std::move(in_callback);
  return send(std::move(p));
}

bool http_connect_web_abstract::send(std::shared_ptr<packet_data_web> in_packet) {
  if (!in_packet) return false;
  if (!did_init_) init();
  // Compares the objects, not the names: the same packet can't be queued twice, but two packets of
  // one name can.
  if (std::find(items_.begin(), items_.end(), in_packet) != items_.end()) return false;
  items_.push_back(std::move(in_packet));
  schedule_send(network_enum::DELAY_SEND);
  return true;
}

bool http_connect_web_abstract::is_exist(std::string_view in_packet_name) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& p) { return p->packet_name == in_packet_name; });
}

bool http_connect_web_abstract::remove_item_using_packet_name(std::string_view in_packet_name) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p->packet_name == in_packet_name; });
  if (it == items_.end()) return false;
  if ((*it)->request && http_) http_->cancel((*it)->request);
  // If the head is removed during its request, no answer will bring the state back to IDLE, and
  // the next packet would never start. This must come before the erase, which invalidates the
  // iterator.
  if (it == items_.begin() && current_state_ == state::SEND) set_current_state(state::IDLE);
  items_.erase(it);
  schedule_send(network_enum::DELAY_SEND);
  return true;
}

std::shared_ptr<packet_data_web> http_connect_web_abstract::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_index)];
}

std::shared_ptr<packet_data_web> http_connect_web_abstract::get_item(std::string_view in_url) const {
  for (const auto& p : items_)
    if (p->url == in_url) return p;
  return nullptr;
}

// Just takes the packet out of the queue; unlike removal by name it cancels no request, leaves the
// state alone and schedules nothing.
bool http_connect_web_abstract::remove_item(const std::shared_ptr<packet_data_web>& in_packet) {
  auto it = std::find(items_.begin(), items_.end(), in_packet);
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

bool http_connect_web_abstract::reset(bool in_is_error) {
  if (http_) http_->cancel_all();
  items_.clear();
  // Attempts already in pending_sends_ are left there; with an empty queue or in ERROR they come
  // to nothing.
  packet_wait_time_ = 0.0f;
  set_current_state(in_is_error ? state::ERROR : state::IDLE);
  return true;
}

bool http_connect_web_abstract::resend() {
  if (is_error() || items_.empty()) return false;
  schedule_send(network_enum::DELAY_SEND);
  return true;
}

void http_connect_web_abstract::set_current_state(state in_state) {
  if (in_state == current_state_) return;
  const bool was_error = current_state_ == state::ERROR;
  current_state_ = in_state;
  const bool now_error = in_state == state::ERROR;
  // Listeners hear only of entering or leaving ERROR: IDLE to SEND is silent, SEND to ERROR sends
  // true, ERROR to IDLE sends false. The new state is stored first, so they already see it.
  if (was_error != now_error) http_connect_mgr::instance().dispatch_state_change(now_error);
}

void http_connect_web_abstract::schedule_send(float in_delay) {
  // Each entry stands for one attempt, and a shorter delay is raised to DELAY_SEND.
  pending_sends_.push_back(std::max(in_delay, network_enum::DELAY_SEND));
}

void http_connect_web_abstract::cancel_in_flight() {
  if (items_.empty()) return;
  auto& head = items_.front();
  if (head->request && http_) http_->cancel(head->request);
  // With the id cleared, a late answer to the old request matches no packet.
  head->request = 0;
}

void http_connect_web_abstract::send_internal() {
  // An attempt that falls due during a running request is dropped, not postponed; the handling of
  // that request's outcome schedules a new one where the queue should go on.
  if (current_state_ != state::IDLE || items_.empty()) return;
  if (!http_) init();
  // A shared copy keeps the packet alive even if error handling empties the queue.
  auto head = items_.front();
  set_current_state(state::SEND);
  packet_wait_time_ = 0.0f;
  engine::http_request req;
  req.url = head->url;
  // Without a field the post has no body (an empty multipart body is not
  // well formed).
  if (auto parts = http_connect_mgr::make_data_list_engine(head->data.get())) {
    req.method = engine::http_method::post_multipart;
    req.parts = std::move(*parts);
  } else {
    req.method = engine::http_method::post_form;
  }
  req.timeout_ms = request_timeout_ms();
  req.max_response_bytes = network_enum::MAX_ANSWER_BYTES;
  const engine::request_id id =
      http_->send(std::move(req), [this](const engine::http_response& r) { on_packet_receive(r.id, r); });
  head->request = id;
  if (id == 0) {
    // The client refused the request outright: as if no answer came.
    set_current_state(state::IDLE);
    receive_error_response(head, head->url);
  }
}

// Sorts the outcome three ways: status 0 means no answer came, another failure status goes to
// receive_error, and a success ends the packet. In the first two cases the packet stays queued.
void http_connect_web_abstract::on_packet_receive(engine::request_id in_id, const engine::http_response& in_response) {
  if (is_error()) return;
  std::shared_ptr<packet_data_web> packet;
  for (const auto& p : items_)
    if (p->request == in_id) packet = p;
  if (!packet) {
    // Not the answer of a queued packet's request: ignored.
    schedule_send(network_enum::DELAY_AFTER_ERROR);
    return;
  }
  packet->request = 0;
  // Back to IDLE before the handlers run, since an attempt they schedule starts only from that
  // state.
  set_current_state(state::IDLE);
  const std::string url = packet->url;
  if (in_response.status == 0) {
    receive_error_response(packet, url);
    return;
  }
  if (!in_response.ok()) {
    receive_error(packet);
    return;
  }
  // Removed before the callback, so that the callback can queue a unique packet of the same name
  // again.
  remove_item(packet);
  std::shared_ptr<const network_enum::fields> fields;
  std::string why;
  // An empty body is not held to the format check. It gives null fields, as a refused answer does,
  // so callbacks must cope with null.
  if (in_response.body.empty() || is_protocol_answer(in_response.content_type, in_response.body, &why)) {
    fields = retrieve_packet(in_response.body);
    did_log_refusal_ = false;
  } else if (!did_log_refusal_) {
    // Logs the first refusal of a run; an accepted answer arms the log again.
    did_log_refusal_ = true;
    log_mgr::instance().log_error(TAG(), "the answer to " + packet->packet_name + " was refused: " + why);
  }
  auto callback = packet->callback;
  if (callback) callback(fields);
  schedule_send(network_enum::DELAY_SEND);
}

namespace {

// The answer without what may stand around it: one carriage return and up
// to two line feeds in front, a line feed, a carriage return and a '|'
// behind, each at most once, in that order.
std::string_view trimmed(std::string_view t) {
  if (!t.empty() && t.front() == '\r') t.remove_prefix(1);
  if (!t.empty() && t.front() == '\n') t.remove_prefix(1);
  if (!t.empty() && t.front() == '\n') t.remove_prefix(1);
  // "ok|1|\r\n" becomes "ok|1", so the closing bar makes no extra field. Of "ok||" one bar
  // remains, which yields "ok" and an empty field.
  if (!t.empty() && t.back() == '\n') t.remove_suffix(1);
  if (!t.empty() && t.back() == '\r') t.remove_suffix(1);
  if (!t.empty() && t.back() == '|') t.remove_suffix(1);
  return t;
}

}  // namespace

bool http_connect_web_abstract::is_protocol_answer(std::string_view in_content_type, std::string_view in_body,
                                                   std::string* out_why) {
  auto fail = [out_why](std::string why) {
    if (out_why) *out_why = std::move(why);
    return false;
  };
  // Parameters, trailing blanks and letter case don't matter: "Text/Plain ; charset=utf-8" is
  // compared as "text/plain".
  std::string media(in_content_type.substr(0, in_content_type.find(';')));
  while (!media.empty() && (media.back() == ' ' || media.back() == '\t')) media.pop_back();
  for (char& c : media) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (media != "text/plain")
    return fail(in_content_type.empty() ? "it has no content type"
                                        : "its content type is \"" + engine::log::safe_line(in_content_type, 80) + "\"");
  const std::string_view t = trimmed(in_body);
  // An HTML page sent as plain text fails here at its "<". An empty first field passes, as the
  // loop has nothing to reject.
  const std::string_view first = t.substr(0, t.find('|'));
  for (char c : first) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return fail("it does not begin with the answer's fields (\"" + engine::log::safe_line(in_body.substr(0, 24), 60) +
                  "\")");
  }
  return true;
}

std::shared_ptr<const network_enum::fields> http_connect_web_abstract::retrieve_packet(std::string_view in_text) {
  if (in_text.empty() || in_text.size() > network_enum::MAX_ANSWER_BYTES) return nullptr;
  const std::string_view t = trimmed(in_text);
  if (t.empty()) return nullptr;
  // There is one field more than there are bars, so with a limit of 4, three bars pass and four
  // are refused before anything is allocated.
  if (static_cast<std::size_t>(std::count(t.begin(), t.end(), '|')) >= network_enum::MAX_ANSWER_FIELDS) return nullptr;
  auto out = std::make_shared<network_enum::fields>();
  std::size_t start = 0;
  for (;;) {
    const auto bar = t.find('|', start);
    if (bar == std::string_view::npos) {
      out->emplace_back(t.substr(start));
      break;
    }
    // Empty fields are kept, as readers go by position: "a||b" gives "a", "" and "b".
    out->emplace_back(t.substr(start, bar - start));
    start = bar + 1;
  }
  return out;
}

void http_connect_web_abstract::update() {
  // Answers are taken in first, so one that arrives in this frame ends the wait before
  // check_time_out looks at it.
  if (http_) http_->pump();
  // The waits and the time-out run on the one unscaled frame time.
  const float dt = game_mgr::instance().time_elapsed_origin();
  if (!pending_sends_.empty()) {
    int due = 0;
    for (float& s : pending_sends_) {
      s -= dt;
      if (s <= 0.0f) ++due;
    }
    // The due entries are counted and erased before any send, because send_internal can schedule a
    // new attempt and so change the vector. Of several due at once, the first normally moves the
    // state to SEND and the others return at once.
    std::erase_if(pending_sends_, [](float s) { return s <= 0.0f; });
    for (int i = 0; i < due; ++i) send_internal();
  }
  check_time_out(dt);
}

// --- main channel ----------------------------------------------------------------

std::string http_connect_web::get_ip() { return ip_info_mgr::instance().pop_full_ip(); }

void http_connect_web::check_time_out(float in_dt) {
  if (current_state_ != state::SEND) return;
  packet_wait_time_ += in_dt;
  if (packet_wait_time_ < network_enum::PACKET_WAIT_MAX_TIME) return;
  packet_wait_time_ = 0.0f;
  if (items_.empty()) {
    set_current_state(state::IDLE);
    return;
  }
  // The request that ran out of time is stopped: its answer can no longer
  // arrive and be taken for the repeated one.
  cancel_in_flight();
  auto head = items_.front();
  // With a MAX_TRY_COUNT of 3, a packet at count 0, 1 or 2 is tried again at the same address and
  // one at 3 gives up. A resend-enabled packet is repeated without this limit.
  if (head->is_resend_enable || head->try_count <= network_enum::MAX_TRY_COUNT - 1) {
    ++head->try_count;
    set_current_state(state::IDLE);
    schedule_send(network_enum::DELAY_AFTER_ERROR);
    return;
  }
  // ERROR is set before the disconnect is reported, so a listener that resets the channel is not
  // overruled afterwards.
  set_current_state(state::ERROR);
  http_connect_mgr::instance().dispatch_disconnect("time_out " + head->packet_name);
}

void http_connect_web::receive_error(const std::shared_ptr<packet_data_web>& in_packet) {
  if (in_packet->is_fixed_url) {
    // With a limit of 3 the fourth failure reports the disconnect. The packet stays queued with a
    // fresh count, but nothing is scheduled: resend or a new packet sets the queue going again.
    if (++in_packet->try_count > network_enum::MAX_TRY_COUNT) {
      in_packet->try_count = 0;
      http_connect_mgr::instance().dispatch_disconnect(in_packet->url);
      return;
    }
    schedule_send(network_enum::DELAY_AFTER_ERROR);
    return;
  }
  auto& ips = ip_info_mgr::instance();
  ips.set_disable_prev_item();
  const std::string tmpl = ips.pop_full_ip();
  // No address left gives an empty URL, which ends the tries below whatever the count.
  const std::string url = tmpl.empty() ? std::string() : fill_url(tmpl, in_packet->packet_name);
  in_packet->set_url(url);
  ++in_packet->try_count;
  if (in_packet->try_count > network_enum::MAX_TRY_COUNT || url.empty()) {
    in_packet->try_count = 0;
    http_connect_mgr::instance().dispatch_disconnect(in_packet->url.empty() ? in_packet->packet_name
                                                                            : in_packet->url);
    return;
  }
  schedule_send(network_enum::DELAY_AFTER_ERROR);
}

void http_connect_web::receive_error_response(const std::shared_ptr<packet_data_web>& /*in_packet*/,
                                              const std::string& in_url) {
  const bool online = ns_network::session::instance().is_online(false);
  const auto head = get_item(0);
  // Gives up only when the session is offline and either the queue is empty or its head is this
  // URL's packet without resend. Otherwise another attempt follows, and try_count is not raised
  // for it.
  if (!online && (!head || (!head->is_resend_enable && head->url == in_url))) {
    http_connect_mgr::instance().dispatch_disconnect("offline. " + in_url);
    return;
  }
  schedule_send(network_enum::DELAY_AFTER_ERROR);
}

// --- cache and direct channels ------------------------------------------------------

std::string http_connect_web_redis::get_ip() { return ip_info_mgr::instance().redis_ip(); }

}  // namespace lib_network
