/*
 * Serves the game's HTTP requests on the loopback address from state kept in memory. A POST
 * handler gathers the form fields and calls answer() or answer_op(), which record the request and
 * return the override set for that packet, or else let the matching _locked function act on the
 * state and build the reply. Replies are one line of text: packet name, result, then fields,
 * parted by "|". The test's setters and getters share mutex_ with the handlers, and the _locked
 * functions, ordered_ranking() and rank_of() count on their caller holding it. Time is clock_, a
 * counter that steps as requests and entries come in, so elapsed times do not depend on how fast a
 * test runs.
 */
#include "game_test_server.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "loopback_server.h"

namespace cm_test {

namespace {

// A missing field and an empty one look the same to the caller: both give "".
std::string field(const game_test_server::form& in_form, const std::string& in_key) {
  const auto it = in_form.find(in_key);
  return it == in_form.end() ? std::string() : it->second;
}

// A form value read as a whole number; in_default when it is not one.
std::int64_t number(const game_test_server::form& in_form, const std::string& in_key, std::int64_t in_default) {
  const std::string s = field(in_form, in_key);
  // At most 18 characters, sign included, keep the value below 10^18, so the multiplication below
  // cannot overflow 64 bits.
  if (s.empty() || s.size() > 18) return in_default;
  // "-42" starts at index 1, builds 42 and is negated at the end. A lone "-" has no digits left
  // and gives the default, as do "+5" and "3.5".
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return in_default;
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return in_default;
    v = v * 10 + (s[i] - '0');
  }
  return s[0] == '-' ? -v : v;
}

// Empty parts between separators are kept, but a separator at the very end adds none: "a,,b,"
// gives "a", "", "b". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& in_text, char in_sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(in_text);
  while (std::getline(in, part, in_sep)) out.push_back(part);
  return out;
}

// The answer's separators cannot stand inside a field; a member text holds
// one comma of its own.
std::string clean(std::string in_text, bool in_drop_comma) {
  // The characters are dropped, not escaped: "a|b,c" becomes "ab,c", or "abc" when commas go too.
  std::erase_if(in_text, [&](char c) { return c == '|' || c == '\r' || c == '\n' || (in_drop_comma && c == ','); });
  return in_text;
}

// Each << adds "|" and the field, so an empty field still holds its place: packet "x_req" with
// result 1, then "a" and 5, reads "x_req|1|a|5". Returning *this lets a whole answer be chained on
// a temporary and its text taken in the same expression.
struct answer_builder {
  std::string text;
  answer_builder(const std::string& in_packet, int in_result) : text(in_packet + "|" + std::to_string(in_result)) {}
  answer_builder& operator<<(const std::string& in_field) {
    text += "|" + in_field;
    return *this;
  }
  // Ints take this overload by widening; string literals go to the one above.
  answer_builder& operator<<(std::int64_t in_value) { return *this << std::to_string(in_value); }
};

}  // namespace

game_test_server::game_test_server() : http_(std::make_unique<loopback_server>()) {
  // One request a connection: a connection the game keeps open would
  // otherwise hold stop() until the server's keep-alive wait ran out.
  http_->server().set_keep_alive_max_count(1);
  // The handlers run long after the constructor has returned, so the channel is captured by value
  // and only this is kept as a pointer.
  auto serve = [this](channel in_channel) {
    return [this, in_channel](const httplib::Request& req, httplib::Response& res) {
      // Url-encoded fields arrive in req.params and multipart ones in req.files. Both go into one
      // form, where a later value of a name replaces an earlier one.
      form fields;
      for (const auto& [k, v] : req.params) fields[k] = v;
      for (const auto& [k, f] : req.files) fields[k] = f.content;
      // The answer is made before the status override is looked up, so a packet set to fail with a
      // status is still recorded and still changes the state: a chat message sent that way is
      // stored although the game sees an error. answer() has released mutex_ when it returns, so
      // the block below can take it again.
      const std::string text = answer(in_channel, req.matches[1], fields);
      {
        std::lock_guard lock(mutex_);
        if (const auto it = status_overrides_.find(req.matches[1]); it != status_overrides_.end()) {
          res.status = it->second;
          return;
        }
      }
      res.set_content(text, "text/plain");
    };
  };
  // The script's file name is the packet name; the folder before it picks the channel.
  http_->server().Post(R"(/game_server/game/(\w+)\.php)", serve(channel::main));
  http_->server().Post(R"(/game_server/redis/(\w+)\.php)", serve(channel::cache));
  // Here the first capture is the site and the second the packet. Any one-word site is served, and
  // one without accounts simply finds none.
  http_->server().Post(R"(/(\w+)/handler/(\w+)\.php)", [this](const httplib::Request& req, httplib::Response& res) {
    form fields;
    for (const auto& [k, v] : req.params) fields[k] = v;
    for (const auto& [k, f] : req.files) fields[k] = f.content;
    // Same order as in the game handlers: the packet takes effect first, then a status override
    // may replace the reply.
    const std::string text = answer_op(req.matches[1], req.matches[2], fields);
    {
      std::lock_guard lock(mutex_);
      if (const auto it = status_overrides_.find(req.matches[2]); it != status_overrides_.end()) {
        res.status = it->second;
        return;
      }
    }
    res.set_content(text, "text/plain");
  });
  http_->server().Get(R"(/banner/([\w.]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    const std::string name = req.matches[1];
    // Counted before the lookup, so requests for a banner that was never set count as well.
    ++banner_counts_[name];
    const auto it = banners_.find(name);
    if (it == banners_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "image/png");
  });
}

// The handlers hold this, so the server is stopped before the members they use are destroyed.
game_test_server::~game_test_server() { stop(); }

bool game_test_server::start() { return http_->start(); }

void game_test_server::stop() { http_->stop(); }

int game_test_server::port() const { return http_->port(); }

// Ends in a slash, so that "game/" and "redis/" paths can be appended directly; op_base_address()
// ends without one.
std::string game_test_server::base_address() const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/game_server/";
}

std::string game_test_server::op_base_address(const std::string& in_site) const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/" + in_site;
}

// The request is recorded before the override is looked up, so count() and requests() see
// overridden packets too. An override skips answer_locked(): the state stays as it was and clock_
// does not step. The last member of the record, the site, is filled only by answer_op().
std::string game_test_server::answer(channel in_channel, const std::string& in_packet, const form& in_fields) {
  std::lock_guard lock(mutex_);
  requests_.push_back({in_channel, in_packet, in_fields, {}});
  if (const auto it = overrides_.find(in_packet); it != overrides_.end()) return it->second;
  return answer_locked(in_channel, in_packet, in_fields);
}

std::string game_test_server::answer_locked(channel in_channel, const std::string& in_packet, const form& f) {
  const std::string uid = field(f, "uid");
  // Each request that gets here takes a tick of its own, so two messages sent one after the other
  // never share a time.
  const std::int64_t now = clock_++;
  if (in_channel == channel::cache) {
    // --- maze ranking ---------------------------------------------------------------
    if (in_packet == "ranking_maze_set_redis_req") {
      const std::int64_t stage = number(f, "value", -1);
      // A missing or unreadable value reads as -1 and is refused with the rest; the upper bound
      // also keeps the cast to int exact.
      if (uid.empty() || stage <= 0 || stage > 1'000'000) return answer_builder(in_packet, 0).text;
      set_ranker_locked(uid, field(f, "name"), static_cast<int>(stage));
      return answer_builder(in_packet, 1).text;
    }
    if (in_packet == "ranking_maze_get_redis_req") {
      const std::int64_t start = number(f, "start_index", -1);
      const std::int64_t count = std::clamp<std::int64_t>(number(f, "count", 20), 0, 100);
      if (start < 0) return answer_builder(in_packet, 0).text;
      answer_builder a(in_packet, 1);
      // Sorted once for the whole page. A start past the last ranker is no error: the answer is
      // result 1 with "end" alone.
      const auto order = ordered_ranking();
      for (std::int64_t i = start; i < start + count && i < static_cast<std::int64_t>(order.size()); ++i) {
        const ranker& r = *order[static_cast<std::size_t>(i)];
        // Five fields a row: uid, position from 0, rank from 1, stage and "uid,name". Position and
        // rank part on ties: stages 30, 20, 20, 10 stand at 0, 1, 2, 3 with ranks 1, 2, 2, 4.
        // Commas are dropped from uid and name so that the last field holds exactly one.
        a << clean(r.uid, true) << i << rank_of(r.stage) << r.stage << clean(r.uid, true) + "," + clean(r.name, true);
      }
      return (a << "end").text;
    }
    if (in_packet == "ranking_maze_my_record_get_redis_req") {
      // set_ranker_locked() keeps one entry a uid, so there is at most one row. A player without a
      // record still gets result 1, with "end" alone.
      answer_builder a(in_packet, 1);
      for (const ranker& r : ranking_)
        if (r.uid == uid) a << rank_of(r.stage) << r.stage << clean(r.uid, true) + "," + clean(r.name, true);
      return (a << "end").text;
    }
    // --- chat -----------------------------------------------------------------------------
    if (in_packet == "chat_add_redis_req") {
      const std::string msg = field(f, "msg");
      if (uid.empty() || msg.empty()) return answer_builder(in_packet, 0).text;
      chat_message m;
      // The index grows with every stored message and settles the order of messages that carry the
      // same time.
      m.index = chat_next_index_++;
      m.channel = static_cast<int>(number(f, "index", 0));
      m.type = static_cast<int>(number(f, "type", 0));
      m.uid = uid;
      m.name = field(f, "name");
      m.text = msg;
      m.time = now;
      chat_.push_back(std::move(m));
      return answer_builder(in_packet, 1).text;
    }
    if (in_packet == "chat_get_redis_v2_req") {
      const int type = static_cast<int>(number(f, "type", 0));
      const int chan = static_cast<int>(number(f, "index", 0));
      const int add_type = static_cast<int>(number(f, "add_type", 1));
      const std::int64_t count = std::clamp<std::int64_t>(number(f, "count", 20), 0, 100);
      const std::int64_t anchor_time = number(f, "time", -1);
      const std::int64_t anchor_id = number(f, "id", -1);
      // Rows are gathered in the order they were added. With add_type 0 and a time given, only
      // those before the anchor stay: for time 50 and id 7, a message of time 49 stays, one of
      // time 50 stays with index 6 and goes with index 7. Without a time nothing is filtered.
      std::vector<const chat_message*> rows;
      for (const auto& m : chat_) {
        if (m.channel != chan || m.type != type) continue;
        // Older rows: those before the anchor message.
        if (add_type == 0 && anchor_time >= 0 && !(m.time < anchor_time || (m.time == anchor_time && m.index < anchor_id)))
          continue;
        rows.push_back(&m);
      }
      // Cuts from the front, so the latest rows remain, still oldest first: of 25 rows with count
      // 20 the first 5 go.
      if (static_cast<std::int64_t>(rows.size()) > count)
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(count));
      // After the echoed type and add_type each message is a single "|" field of eight comma
      // parts, hence the commas dropped from its text.
      answer_builder a(in_packet, 1);
      a << type << add_type;
      for (const auto* m : rows)
        a << clean(m->uid, true) + "," + clean(m->name, true) + "," + clean(m->text, true) + ",0,-1,-1," +
                 std::to_string(m->time) + "," + std::to_string(m->index);
      return (a << "end").text;
    }
    if (in_packet == "chat_ranking_get_redis_v2_req") {
      // One pair for each listed uid that has a rank, in the order of the list. Unranked uids are
      // left out, so the pairs must be matched by uid and not by place.
      answer_builder a(in_packet, 1);
      for (const auto& u : split(field(f, "uid_list"), ','))
        for (const ranker& r : ranking_)
          if (r.uid == u) a << clean(u, true) << rank_of(r.stage);
      return (a << "end").text;
    }
    if (in_packet == "chat_remove_redis_req") {
      // Takes the player's messages out of every channel and type.
      std::erase_if(chat_, [&](const chat_message& m) { return m.uid == uid; });
      return answer_builder(in_packet, 1).text;
    }
    // Ends the cache channel here, so a main channel packet sent to the cache path gets result 0
    // as well.
    return answer_builder(in_packet, 0).text;
  }

  // --- main channel -------------------------------------------------------------------------
  if (in_packet == "time_get_req") return in_packet + "|" + std::to_string(now);
  // The seconds are sent as set_chat_ban() stored them and do not run down with clock_; 0 means no
  // entry for this uid.
  if (in_packet == "chat_block_get_req") {
    const auto it = chat_ban_.find(uid);
    return (answer_builder(in_packet, 1) << (it == chat_ban_.end() ? 0 : it->second)).text;
  }
  if (in_packet == "chat_report_req") return (answer_builder(in_packet, 1) << clean(field(f, "name"), false)).text;
  // --- notice board -------------------------------------------------------------------------
  if (in_packet == "notice_get_req") {
    answer_builder a(in_packet, 1);
    for (const notice& n : notices_) a << n.type << clean(n.url_img, false);
    return (a << "end").text;
  }
  if (in_packet == "notice_detail_get_req") {
    const std::int64_t type = number(f, "type", -1);
    // The first notice of the type wins. A miss below echoes the type with two empty fields, which
    // gives it as many fields as a hit.
    for (const notice& n : notices_)
      if (n.type == type) return (answer_builder(in_packet, 1) << n.type << clean(n.text, false) << clean(n.url, false)).text;
    return (answer_builder(in_packet, 0) << type << "" << "").text;
  }
  // --- mail -------------------------------------------------------------------------------
  auto& box = mail_[uid];
  // box is the mailbox of this uid, created empty on first use. Mails count until they are taken,
  // whether read or not.
  if (in_packet == "message_box_count_get_req") {
    const auto n = std::count_if(box.begin(), box.end(), [](const mail& m) { return !m.is_taken; });
    return (answer_builder(in_packet, 1) << static_cast<std::int64_t>(n) << "end").text;
  }
  if (in_packet == "event_refresh_req") return answer_builder(in_packet, 1).text;
  if (in_packet == "message_box_get_req") {
    // Rows of eleven: number, type, reward kind, index, amount, state (0 read,
    // 1 new), expires, seconds left, the three texts.
    answer_builder a(in_packet, 1);
    for (const mail& m : box) {
      if (m.is_taken) continue;
      // expire_sec goes out as stored, since clock_ does not wear it down; the flag before it is 1
      // only when it is above 0.
      a << m.index << m.type << m.reward_type << m.reward_index << m.reward_value << (m.is_read ? 0 : 1)
        << (m.expire_sec > 0 ? 1 : 0) << m.expire_sec << clean(m.title, false) << "" << "";
    }
    return (a << "end").text;
  }
  if (in_packet == "message_box_text_get_req") {
    answer_builder a(in_packet, 1);
    // Texts come in the order asked for. Types are compared as text, so "07" does not find type 7,
    // and a type without a text is skipped.
    for (const auto& t : split(field(f, "msg_list"), ',')) {
      for (const auto& [type, texts] : mail_texts_)
        if (std::to_string(type) == t) a << type << clean(texts.first, false) << clean(texts.second, false);
    }
    return (a << "end").text;
  }
  if (in_packet == "message_box_record_get_req") return (answer_builder(in_packet, 1) << "end").text;
  if (in_packet == "message_box_add_req") {
    // Rewards as "kind|index|amount" entries joined by ","; one mail each.
    const std::int64_t type = number(f, "type", -1);
    // Mails are collected here first and reach the box only when every entry has passed, so one
    // bad entry refuses the whole list and uses up no mail number.
    std::vector<mail> added;
    for (const auto& entry : split(field(f, "reward_list"), ',')) {
      // "0|1|50,2|3|1" makes two mails: kind 0, index 1, amount 50 and kind 2, index 3, amount 1.
      // An entry without its amount, such as "0|1|", splits into two parts and is refused.
      const auto parts = split(entry, '|');
      if (parts.size() != 3) return answer_builder(in_packet, 0).text;
      // A small form of its own lets number() check the three parts: unreadable ones turn into -1
      // and fail the test below, as does an amount of 0.
      const form r{{"t", parts[0]}, {"i", parts[1]}, {"v", parts[2]}};
      mail m;
      m.type = static_cast<int>(type);
      m.reward_type = static_cast<int>(number(r, "t", -1));
      m.reward_index = static_cast<int>(number(r, "i", -1));
      m.reward_value = number(r, "v", -1);
      m.time = now;
      if (m.reward_type < 0 || m.reward_index < 0 || m.reward_value <= 0) return answer_builder(in_packet, 0).text;
      added.push_back(std::move(m));
    }
    if (uid.empty() || type < 0 || added.empty()) return answer_builder(in_packet, 0).text;
    for (auto& m : added) {
      m.index = mail_next_index_++;
      box.push_back(std::move(m));
    }
    return (answer_builder(in_packet, 1) << type).text;
  }
  if (in_packet == "message_box_take_req") {
    // The result is 1 when at least one mail was newly taken, so taking the same mail again gives
    // 0. Taken mails stay in the box, hidden from the game's list and count, and mails() still
    // returns them.
    bool any = false;
    for (const auto& no : split(field(f, "msg_list"), ','))
      for (auto& m : box)
        if (std::to_string(m.index) == no && !m.is_taken) m.is_taken = any = true;
    return answer_builder(in_packet, any ? 1 : 0).text;
  }
  if (in_packet == "message_box_read_req") {
    // Answers 1 even when no mail has that number.
    for (auto& m : box)
      if (m.index == number(f, "no", -1)) m.is_read = true;
    return answer_builder(in_packet, 1).text;
  }
  if (in_packet == "message_box_remove_req") {
    // Matches the reward's kind and index, not the mail's number, so it can remove several mails,
    // taken ones among them.
    std::erase_if(box, [&](const mail& m) {
      return m.reward_type == number(f, "type", -1) && m.reward_index == number(f, "idx", -1);
    });
    return answer_builder(in_packet, 1).text;
  }
  // --- offline time ---------------------------------------------------------------------
  if (in_packet == "offline_time_set_req") {
    offline_time_[uid] = now;
    return answer_builder(in_packet, 1).text;
  }
  if (in_packet == "offline_time_get_req") {
    const auto it = offline_time_.find(uid);
    // The difference is in ticks of clock_, and this request has taken one itself: set at tick 10
    // and asked at tick 13 gives 3, asked right after gives 1. A player never seen before gets 0.
    return (answer_builder(in_packet, 1) << (it == offline_time_.end() ? 0 : now - it->second)).text;
  }
  // --- purchases ----------------------------------------------------------------------------
  if (in_packet == "purchase_info_get_req") {
    answer_builder a(in_packet, 1);
    // The time to the start stops at 0 once the offer runs, while the time to its end goes below 0
    // after it is over.
    for (const auto& o : offers_) a << o.type << std::max<std::int64_t>(o.start - now, 0) << (o.end - now);
    // Two lists in one answer, each closed by its own "end": the offers, then the bought products
    // with their counts.
    a << "end";
    // The map folds repeated purchases into one row and sorts the rows by product.
    std::map<std::string, int> counts;
    for (const auto& p : purchases_[uid]) ++counts[p];
    for (const auto& [product, n] : counts) a << product << n;
    return (a << "end").text;
  }
  if (in_packet == "purchase_free_req") {
    const std::string product = clean(field(f, "product_id"), false);
    if (product.empty()) return answer_builder(in_packet, 0).text;
    // Every call adds an entry, which purchase_info_get_req then counts. The is_force flag is only
    // echoed, as "1" or "0".
    purchases_[uid].push_back(product);
    return (answer_builder(in_packet, 1) << product << (field(f, "is_force") == "1" ? "1" : "0")).text;
  }
  if (in_packet == "purchase_reward_get_req") {
    answer_builder a(in_packet, 1);
    // The same rewards go to every player; the uid plays no part here.
    for (const auto& r : purchase_rewards_) a << r.product_id << r.type << r.index << r.value;
    return (a << "end").text;
  }
  return answer_builder(in_packet, 0).text;
}

void game_test_server::set_offer(int in_type, std::int64_t in_sec_start, std::int64_t in_sec_end) {
  std::lock_guard lock(mutex_);
  // Start and end are kept as absolute ticks. Set with 5 and 60 at tick 100, the offer is stored
  // as 105 and 160; a request at tick 110 then reports 0 and 50.
  offers_.push_back({in_type, clock_ + in_sec_start, clock_ + in_sec_end});
}

void game_test_server::set_purchase_reward(const std::string& in_product_id, int in_type, int in_index,
                                           std::int64_t in_value) {
  std::lock_guard lock(mutex_);
  // The product is cleaned on the way in, since the answer writes it out as it is stored.
  purchase_rewards_.push_back({clean(in_product_id, false), in_type, in_index, in_value});
}

// Returns a copy, so the test can walk through it while further requests are being recorded.
std::vector<game_test_server::request> game_test_server::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int game_test_server::count(std::string_view in_packet) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(requests_.begin(), requests_.end(), [&](const request& r) { return r.packet == in_packet; }));
}

void game_test_server::clear_requests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void game_test_server::set_ranker(const std::string& in_uid, const std::string& in_name, int in_stage) {
  std::lock_guard lock(mutex_);
  set_ranker_locked(in_uid, in_name, in_stage);
}

void game_test_server::set_ranker_locked(const std::string& in_uid, const std::string& in_name, int in_stage) {
  auto it = std::find_if(ranking_.begin(), ranking_.end(), [&](const ranker& r) { return r.uid == in_uid; });
  // ranking_ is kept in the order in which the stages were reached, so a new player goes to the
  // back.
  if (it == ranking_.end()) {
    ranking_.push_back({in_uid, in_name, in_stage});
    return;
  }
  // The name is always renewed, but a stage no higher than the old one changes neither the best
  // nor the place among equals.
  it->name = in_name;
  if (in_stage > it->stage) {
    // A new best counts from now: behind those who reached that stage before.
    ranker moved = *it;
    moved.stage = in_stage;
    // moved is a copy because the erase invalidates the iterator it was read from.
    ranking_.erase(it);
    ranking_.push_back(std::move(moved));
  }
}

std::vector<game_test_server::ranker> game_test_server::ranking() const {
  std::lock_guard lock(mutex_);
  std::vector<ranker> out;
  for (const ranker* r : ordered_ranking()) out.push_back(*r);
  return out;
}

// The pointers lead into ranking_ and hold only while mutex_ is held and the list is unchanged;
// ranking() therefore copies the entries out.
std::vector<const game_test_server::ranker*> game_test_server::ordered_ranking() const {
  std::vector<const ranker*> out;
  for (const auto& r : ranking_) out.push_back(&r);
  // The sort must be stable to keep equals in the order they reached their stage: A 20, B 30, C 20
  // comes out as B, A, C.
  std::stable_sort(out.begin(), out.end(), [](const ranker* a, const ranker* b) { return a->stage > b->stage; });
  return out;
}

int game_test_server::rank_of(int in_stage) const {
  // One more than the number of players on a higher stage, so equals share a rank and the next one
  // skips: after 1, 2, 2 comes 4.
  return 1 + static_cast<int>(std::count_if(ranking_.begin(), ranking_.end(),
                                            [&](const ranker& r) { return r.stage > in_stage; }));
}

void game_test_server::add_notice(notice in_notice) {
  std::lock_guard lock(mutex_);
  notices_.push_back(std::move(in_notice));
}

void game_test_server::set_banner(const std::string& in_name, std::string in_bytes) {
  std::lock_guard lock(mutex_);
  banners_[in_name] = std::move(in_bytes);
}

std::string game_test_server::banner_address(const std::string& in_name) const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/banner/" + in_name;
}

int game_test_server::banner_count(const std::string& in_name) const {
  std::lock_guard lock(mutex_);
  const auto it = banner_counts_.find(in_name);
  return it == banner_counts_.end() ? 0 : it->second;
}

void game_test_server::set_chat_ban(const std::string& in_uid, int in_seconds) {
  std::lock_guard lock(mutex_);
  chat_ban_[in_uid] = in_seconds;
}

void game_test_server::add_chat(chat_message in_message) {
  std::lock_guard lock(mutex_);
  // The index is always given here, whatever the caller filled in. A time of 0 asks for the
  // current tick; any other time is kept, which lets a test place messages in the past.
  in_message.index = chat_next_index_++;
  if (in_message.time == 0) in_message.time = clock_++;
  chat_.push_back(std::move(in_message));
}

void game_test_server::add_mail(const std::string& in_uid, mail in_mail) {
  std::lock_guard lock(mutex_);
  // As in add_chat(): the number is always assigned, and the time only when it is 0.
  in_mail.index = mail_next_index_++;
  if (in_mail.time == 0) in_mail.time = clock_++;
  mail_[in_uid].push_back(std::move(in_mail));
}

std::vector<game_test_server::mail> game_test_server::mails(const std::string& in_uid) const {
  std::lock_guard lock(mutex_);
  const auto it = mail_.find(in_uid);
  return it == mail_.end() ? std::vector<mail>{} : it->second;
}

void game_test_server::set_mail_text(int in_type, const std::string& in_title, const std::string& in_desc) {
  std::lock_guard lock(mutex_);
  mail_texts_[in_type] = {in_title, in_desc};
}

void game_test_server::set_answer_override(const std::string& in_packet, std::optional<std::string> in_text) {
  std::lock_guard lock(mutex_);
  // An override is keyed by packet alone, so it holds for every channel and operator site. Its
  // text is sent untouched, without the packet name or result being added; an empty optional
  // brings the normal answer back.
  if (in_text)
    overrides_[in_packet] = std::move(*in_text);
  else
    overrides_.erase(in_packet);
}

// --- operator sites ------------------------------------------------------------------

std::string game_test_server::answer_op(const std::string& in_site, const std::string& in_packet, const form& in_fields) {
  std::lock_guard lock(mutex_);
  requests_.push_back({channel::op, in_packet, in_fields, in_site});
  if (const auto it = overrides_.find(in_packet); it != overrides_.end()) return it->second;
  return answer_op_locked(in_site, in_packet, in_fields);
}

std::string game_test_server::answer_op_locked(const std::string& in_site, const std::string& in_packet,
                                               const form& f) {
  // Each site has accounts of its own, so the same uid may stand on several sites. Pointers from
  // find lead into this list and are used only within this call.
  auto& accounts = op_accounts_[in_site];
  auto find = [&](auto pred) -> op_account* {
    for (auto& a : accounts)
      if (pred(a)) return &a;
    return nullptr;
  };
  const std::string uid = field(f, "uid");
  // An empty uid is never looked up, so a request without one counts as an unknown account.
  op_account* by_uid = uid.empty() ? nullptr : find([&](const op_account& a) { return a.uid == uid; });
  if (in_packet == "enable_req") return answer_builder(in_packet, op_enable_result_).text;
  if (in_packet == "uid_get_using_nickname_req") {
    const std::string name = field(f, "nickname");
    // An empty nickname finds nobody, even if an account has none.
    op_account* a = name.empty() ? nullptr : find([&](const op_account& x) { return x.nickname == name; });
    if (!a) return answer_builder(in_packet, 0).text;
    answer_builder out(in_packet, 1);
    out << a->uid;
    // The index is sent only when it is set, so a hit carries one or two fields after the result.
    if (a->db_index >= 0) out << a->db_index;
    return out.text;
  }
  if (in_packet == "load_req") {
    // db_idx has to be there and not negative, else the load is refused even for a known account.
    if (!by_uid || number(f, "db_idx", -1) < 0) return answer_builder(in_packet, 0).text;
    answer_builder out(in_packet, 1);
    out << clean(by_uid->nickname, false) << clean(by_uid->version, false) << (by_uid->is_newbie ? 1 : 0)
        << (by_uid->is_ranking_visible ? 1 : 0) << (by_uid->is_ban ? 1 : 0) << by_uid->state
        << clean(by_uid->join_date, false);
    // After the seven account fields come name and text pairs, one for each save, up to "end".
    for (const auto& [name, text] : by_uid->saves) out << name << text;
    return (out << "end").text;
  }
  if (in_packet == "nickname_get_req") {
    if (!by_uid) return answer_builder(in_packet, 0).text;
    return (answer_builder(in_packet, 1) << clean(by_uid->nickname, false)).text;
  }
  if (in_packet == "save_req") {
    if (!by_uid) return answer_builder(in_packet, 0).text;
    // A save replaces the whole set: a name missing from this request is gone afterwards. The
    // three control fields are kept out, or load_req would send them back as saves.
    by_uid->saves.clear();
    for (const auto& [k, v] : f)
      if (k != "uid" && k != "update_offline" && k != "db_idx") by_uid->saves.emplace_back(k, v);
    return answer_builder(in_packet, 1).text;
  }
  if (in_packet == "user_maintenance_end_req") {
    if (!by_uid) return answer_builder(in_packet, 0).text;
    // A test can read the flag back through find_op_account().
    by_uid->is_locked = false;
    return answer_builder(in_packet, 1).text;
  }
  if (in_packet == "user_save_data_state_set_req") return answer_builder(in_packet, by_uid ? 1 : 0).text;
  return answer_builder(in_packet, 0).text;
}

void game_test_server::set_status_override(const std::string& in_packet, std::optional<int> in_status) {
  // Applies to this packet on the game channels and on every operator site; banner downloads do
  // not look at it.
  std::lock_guard lock(mutex_);
  if (in_status)
    status_overrides_[in_packet] = *in_status;
  else
    status_overrides_.erase(in_packet);
}

void game_test_server::add_op_account(const std::string& in_site, op_account in_account) {
  std::lock_guard lock(mutex_);
  op_accounts_[in_site].push_back(std::move(in_account));
}

std::optional<game_test_server::op_account> game_test_server::find_op_account(const std::string& in_site,
                                                                              const std::string& in_uid) const {
  std::lock_guard lock(mutex_);
  // Looked up with find, so asking for an unknown site does not create it. The account is returned
  // as a copy, which stays valid once the lock is released.
  const auto it = op_accounts_.find(in_site);
  if (it == op_accounts_.end()) return std::nullopt;
  for (const auto& a : it->second)
    if (a.uid == in_uid) return a;
  return std::nullopt;
}

void game_test_server::set_op_enable_result(int in_result) {
  std::lock_guard lock(mutex_);
  op_enable_result_ = in_result;
}

}  // namespace cm_test
