// The server address list, answer parsing, and the packet channels against a
// loopback server.
#include "net_save_fixture.h"

#include <atomic>
#include <mutex>

#include "game/core/network/game_connect_mgr.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/network/util_network.h"
#include "game/net_save/network/http_channel.h"
#include "loopback_server.h"

namespace {

using lib_network::data_list;
using lib_network::http_connect_mgr;
using lib_network::ip_info_mgr;
using fields_ptr = std::shared_ptr<const std::vector<std::string>>;

TEST(ip_list, one_server_wraps_then_fails_after_it_is_disabled) {
  auto& ips = ip_info_mgr::instance();
  ips.reset();
  EXPECT_TRUE(ips.add_main_ip("https://a/game_server/game"));
  EXPECT_FALSE(ips.add_main_ip("https://a/game_server/game"));
  EXPECT_EQ(ips.pop_full_ip(), "https://a/game_server/game/{0}.php");
  EXPECT_EQ(ips.pop_full_ip(), "https://a/game_server/game/{0}.php");
  EXPECT_TRUE(ips.set_disable_prev_item());
  EXPECT_EQ(ips.pop_full_ip(), "");
  EXPECT_EQ(ips.current_type(), ip_info_mgr::type::FAIL);
  EXPECT_EQ(ips.pop_full_ip(), "");
  EXPECT_FALSE(ips.set_disable_prev_item());
}

TEST(ip_list, three_servers_rotate_and_skip_the_disabled_one) {
  auto& ips = ip_info_mgr::instance();
  ips.reset();
  for (const char* b : {"A", "B", "C"}) ips.add_main_ip(b);
  EXPECT_EQ(ips.pop_full_ip(), "A/{0}.php");
  EXPECT_EQ(ips.pop_full_ip(), "B/{0}.php");
  ips.set_disable_prev_item();
  std::vector<std::string> next;
  for (int i = 0; i < 4; ++i) next.push_back(ips.pop_full_ip());
  EXPECT_EQ(next, (std::vector<std::string>{"C/{0}.php", "A/{0}.php", "C/{0}.php", "A/{0}.php"}));
  EXPECT_EQ(ips.lang_ip(), "A/data");
}

TEST(server_setting, the_address_must_be_a_verified_https_game_server_address) {
  using ns_network::server_setting;
  EXPECT_TRUE(server_setting::is_acceptable("https://game.example.org/game_server/"));
  EXPECT_TRUE(server_setting::is_acceptable("http://127.0.0.1:8080/game_server/"));
  EXPECT_FALSE(server_setting::is_acceptable("http://game.example.org/game_server/"));
  EXPECT_FALSE(server_setting::is_acceptable("https://game.example.org/other/"));
  EXPECT_FALSE(server_setting::is_acceptable("ftp://x/game_server/"));
  EXPECT_FALSE(server_setting::is_acceptable("https://a b/game_server/"));
  // The exception for this machine is checked on the host the client will
  // connect to, as the HTTP library reads the address; user info is refused.
  EXPECT_TRUE(server_setting::is_acceptable("http://localhost:8080/game_server/"));
  EXPECT_TRUE(server_setting::is_acceptable("http://[::1]:8080/game_server/"));
  for (const char* a : {"http://localhost:1@example.com/game_server/", "http://127.0.0.1@example.com/game_server/",
                        "https://user:secret@game.example.org/game_server/", "http://localhost.example.com/game_server/",
                        "http://127.0.0.1.example.com/game_server/", "http://example.com#@localhost/game_server/",
                        "http://example.com\\@localhost/game_server/", "https://game.example.org/game_server/?x=1"})
    EXPECT_FALSE(server_setting::is_acceptable(a)) << a;
}

TEST(form, a_packets_fields_become_the_sections_of_its_post_in_order) {
  data_list d;
  d.add_item("uid", "7");
  d.add_item("db_idx", "0");
  d.add_item("uid", "8");  // a key given again keeps its place
  const auto parts = http_connect_mgr::make_data_list_engine(&d);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "uid");
  EXPECT_EQ((*parts)[0].data, "8");
  EXPECT_EQ((*parts)[1].name, "db_idx");
  EXPECT_TRUE((*parts)[1].file_name.empty());
  // Nothing to post: none.
  const data_list empty;
  EXPECT_FALSE(http_connect_mgr::make_data_list_engine(&empty));
  EXPECT_FALSE(http_connect_mgr::make_data_list_engine(nullptr));
}

TEST(answer, splitting_keeps_empty_fields_and_trims_once) {
  using C = lib_network::http_connect_web_abstract;
  EXPECT_EQ(C::retrieve_packet("\r\n"), nullptr);
  EXPECT_EQ(C::retrieve_packet(""), nullptr);
  EXPECT_EQ(*C::retrieve_packet("x|1|"), (std::vector<std::string>{"x", "1"}));
  EXPECT_EQ(*C::retrieve_packet("x|1||"), (std::vector<std::string>{"x", "1", ""}));
  EXPECT_EQ(*C::retrieve_packet("\r\n\nx|1\n"), (std::vector<std::string>{"x", "1"}));
}

TEST(answer, lists_end_at_end_and_a_row_cut_short_is_dropped) {
  const str_arr f = {"x", "1", "a", "b", "end", "c", "end"};
  int i = 1;
  auto rows = util_network::instance().retrieve_packet(&f, 2, i);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, (std::vector<str_arr>{{"a", "b"}}));
  EXPECT_EQ(i, 4);
  auto second = util_network::instance().retrieve_packet(&f, 1, i);
  EXPECT_EQ(*second, (std::vector<str_arr>{{"c"}}));
  // An answer cut inside a row: the partial row is dropped, nothing read past the end.
  const str_arr cut = {"x", "1", "a", "b", "c"};
  int j = 1;
  auto part = util_network::instance().retrieve_packet(&cut, 2, j);
  EXPECT_EQ(*part, (std::vector<str_arr>{{"a", "b"}}));
  EXPECT_EQ(j, 4);
}

// A game server on the loopback interface. Each packet name maps to a
// handler; requests are recorded.
class channels : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    server_.server().Post(R"(/game_server/game/(\w+)\.php)", [this](const httplib::Request& req, httplib::Response& res) {
      std::string name = req.matches[1];
      std::function<void(const httplib::Request&, httplib::Response&)> h;
      {
        std::lock_guard lock(mutex_);
        received_.push_back(name);
        for (const auto& f : req.files) form_[f.first] = f.second.content;
        h = handlers_[name];
      }
      if (h) {
        h(req, res);
      } else {
        res.set_content("x|1|", "text/plain");
      }
    });
    ASSERT_TRUE(server_.start());
    ns_network::server_setting::set_override(server_.url("/game_server/"));
    ASSERT_TRUE(ip_info_mgr::instance().setup_from_setting());
    ns_network::session::instance().set_debug_log([this](const std::string& l) { logs_.push_back(l); });
    disconnects_.clear();
    http_connect_mgr::instance().disconnect.add(this, [this](const std::string& r) { disconnects_.push_back(r); });
  }
  void TearDown() override {
    http_connect_mgr::instance().disconnect.remove(this);
    ns_network::session::instance().set_debug_log(nullptr);
    rt_.reset();
    server_.stop();
    ip_info_mgr::instance().reset();
    net_save_fixture::TearDown();
  }
  void handle(const std::string& name, std::function<void(const httplib::Request&, httplib::Response&)> h) {
    std::lock_guard lock(mutex_);
    handlers_[name] = std::move(h);
  }
  int received(const std::string& name) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(received_.begin(), received_.end(), name));
  }
  std::shared_ptr<data_list> form(std::initializer_list<std::pair<const char*, const char*>> kv) {
    auto d = std::make_shared<data_list>();
    for (auto [k, v] : kv) d->add_item(k, v);
    return d;
  }

  cm_test::loopback_server server_;
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::map<std::string, std::string> form_;
  std::map<std::string, std::function<void(const httplib::Request&, httplib::Response&)>> handlers_;
  std::vector<std::string> disconnects_;
  std::vector<std::string> logs_;
};

TEST_F(channels, a_post_carries_its_fields_and_the_answer_comes_back_split) {
  fields_ptr answer;
  int calls = 0;
  handle("ping_req", [](const httplib::Request&, httplib::Response& res) { res.set_content("x|1|hello||", "text/plain"); });
  ASSERT_TRUE(http_connect_mgr::instance().send("ping_req", form({{"uid", "u-1"}, {"nick", "트레이너"}}),
                                                [&](const fields_ptr& f) {
                                                  answer = f;
                                                  ++calls;
                                                },
                                                true, false));
  EXPECT_FALSE(http_connect_mgr::instance().send("ping_req", nullptr, nullptr, true, false)) << "unique";
  ASSERT_TRUE(steps_until([&] { return calls > 0; }));
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, (std::vector<std::string>{"x", "1", "hello", ""}));
  std::lock_guard lock(mutex_);
  EXPECT_EQ(form_["uid"], "u-1");
  EXPECT_EQ(form_["nick"], "트레이너");
}

// Only the protocol's answer from its first byte is read. A page that holds
// the fields somewhere inside (a network's login page), another content type
// or junk in front reaches the packet's callback as no answer (null), and the
// log says so once until an answer is read again.
TEST_F(channels, a_body_that_is_not_the_protocols_answer_from_its_first_byte_is_no_answer) {
  struct row {
    const char* name;
    std::string body, type;
  };
  const std::vector<row> refused = {
      {"an HTML page", "<!DOCTYPE html><html><body>page_req|1|1|0|u,Ann,hi,0,-1,-1,5,1|end</body></html>", "text/html"},
      {"an HTML page sent as text", "<html><body>page_req|1|hello|end</body></html>", "text/plain"},
      {"junk in front", "Welcome! page_req|1|hello", "text/plain"},
      {"another content type", "page_req|1|hello", "application/json"},
  };
  auto ask = [&](const std::string& body, const std::string& type) {
    handle("page_req", [body, type](const httplib::Request&, httplib::Response& res) { res.set_content(body, type); });
    int calls = 0;
    fields_ptr got;
    EXPECT_TRUE(http_connect_mgr::instance().send("page_req", nullptr,
                                                  [&](const fields_ptr& f) {
                                                    got = f;
                                                    ++calls;
                                                  },
                                                  true, false));
    EXPECT_TRUE(steps_until([&] { return calls > 0; }));
    return got;
  };
  auto refusals = [](const error_lines& e) {
    int n = 0;
    for (const auto& l : e.lines) n += l.find("the answer to page_req was refused") != std::string::npos;
    return n;
  };
  error_lines errors;
  for (const auto& r : refused) EXPECT_EQ(ask(r.body, r.type), nullptr) << r.name;
  EXPECT_EQ(refusals(errors), 1);
  const fields_ptr good = ask("\r\npage_req|1|hello", "text/plain; charset=utf-8");
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, (std::vector<std::string>{"page_req", "1", "hello"}));
  EXPECT_EQ(ask(refused[0].body, refused[0].type), nullptr);
  EXPECT_EQ(refusals(errors), 2) << "said again after an answer was read";
  EXPECT_TRUE(disconnects_.empty());
}

TEST_F(channels, a_500_with_a_single_server_disconnects_at_once_with_the_url) {
  handle("fail_req", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  int calls = 0;
  ASSERT_TRUE(http_connect_mgr::instance().send("fail_req", nullptr, [&](const fields_ptr&) { ++calls; }, true, false));
  ASSERT_TRUE(steps_until([&] { return !disconnects_.empty(); }));
  EXPECT_EQ(disconnects_[0], server_.url("/game_server/game/fail_req.php"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(game_info_mgr::instance().is_error()) << "the session put the game into its error state";
  // No server left: the main channel refuses until the list is set again.
  EXPECT_FALSE(http_connect_mgr::instance().send("other_req", nullptr, nullptr, true, false));
}

TEST_F(channels, a_time_out_cancels_the_request_and_a_late_answer_is_never_taken) {
  std::atomic<int> n{0};
  handle("slow_req", [&](const httplib::Request&, httplib::Response& res) {
    const int k = ++n;
    if (k == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_content("x|1|answer" + std::to_string(k), "text/plain");
  });
  std::vector<std::string> answers;
  ASSERT_TRUE(http_connect_mgr::instance().send(
      "slow_req", nullptr, [&](const fields_ptr& f) { answers.push_back(f && f->size() > 2 ? (*f)[2] : "?"); },
      true, false));
  // 20 s of game time pass at once while the server sits on the request.
  ASSERT_TRUE(steps_until([&] { return n.load() == 1; }));
  steps(82, 0.25);
  EXPECT_TRUE(disconnects_.empty());
  // After 3 s the packet goes again and its answer arrives.
  ASSERT_TRUE(steps_until([&] { return !answers.empty(); }, 5.0, 0.05));
  // Give the first (cancelled) request time to finish on the server.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1700);
  while (std::chrono::steady_clock::now() < until) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(answers, std::vector<std::string>{"answer2"});
  EXPECT_EQ(n.load(), 2);
}

TEST_F(channels, a_packet_without_answer_goes_four_times_then_times_out_for_good) {
  std::atomic<int> n{0};
  handle("mute_req", [&](const httplib::Request&, httplib::Response& res) {
    ++n;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content("x|1|", "text/plain");
  });
  ASSERT_TRUE(http_connect_mgr::instance().send("mute_req", nullptr, nullptr, true, false));
  for (int round = 1; round <= 4; ++round) {
    ASSERT_TRUE(steps_until([&] { return n.load() == round; }, 5.0, 0.1)) << "send " << round;
    steps(81, 0.25);  // 20 s without an answer (the real answer comes too late)
  }
  ASSERT_EQ(disconnects_.size(), 1u);
  EXPECT_EQ(disconnects_[0], "time_out mute_req");
  EXPECT_TRUE(logs_.size() == 1 && logs_[0] == "dis : time_out mute_req");
}

TEST_F(channels, without_a_configured_address_nothing_is_sent_and_no_error_follows) {
  ns_network::server_setting::set_override("");
  EXPECT_FALSE(ip_info_mgr::instance().setup_from_setting());
  int calls = 0;
  EXPECT_FALSE(http_connect_mgr::instance().send("ranking_req", nullptr, [&](const fields_ptr&) { ++calls; }, true, true));
  EXPECT_FALSE(http_connect_mgr::instance().send_redis("chat_req", nullptr, nullptr, true, true));
  steps(10);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(game_info_mgr::instance().is_error());
  EXPECT_EQ(received("ranking_req"), 0);
  // The core's game-channel service fails at once too.
  bool failed = false;
  EXPECT_FALSE(ns_seam::ask<ns_network::game_channel_questions>().send(
      "time_get_req", {}, nullptr, [&](const std::string&) { failed = true; }, true, true));
  EXPECT_TRUE(failed);
}

TEST_F(channels, direct_channel_takes_only_full_urls_and_reset_leaves_every_channel_idle) {
  EXPECT_FALSE(lib_network::http_connect_web_direct::instance()->send("log_req", nullptr, nullptr, true, false));
  int calls = 0;
  EXPECT_TRUE(http_connect_mgr::instance().send_with_url_direct(
      "log_req", server_.url("/game_server/game/log_req.php"), nullptr, [&](const fields_ptr&) { ++calls; }, true));
  ASSERT_TRUE(steps_until([&] { return calls > 0; }));
  http_connect_mgr::instance().reset(true);
  EXPECT_FALSE(http_connect_mgr::instance().is_error());
  EXPECT_TRUE(http_connect_mgr::instance().send("ping_req", nullptr, nullptr, true, false));
}

TEST_F(channels, a_second_disconnect_in_the_error_state_does_nothing) {
  auto& s = ns_network::session::instance();
  EXPECT_TRUE(s.disconnect("first", true, false, "") || game_info_mgr::instance().is_error());
  EXPECT_FALSE(s.disconnect("second", true, false, ""));
  EXPECT_EQ(logs_, std::vector<std::string>{"dis : first"});
  s.server_exception(ns_network::session::exception_type::MAINTENANCE, "");
  s.server_exception(ns_network::session::exception_type::DUPLICATE, "");
  EXPECT_EQ(logs_.back(), "exception : DUPLICATE");
  EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(channels, the_exception_gate_never_calls_back_in_client_only_mode) {
  auto& s = ns_network::session::instance();
  int calls = 0;
  EXPECT_FALSE(s.check_exception("save_auto", [&](const obj_list&) { ++calls; }, nullptr, true, false));
  steps(100);
  EXPECT_EQ(calls, 0);
  int succ = 0;
  int key = 0;
  s.basic_info_get_succ.add(&key, [&] { ++succ; });
  s.send_basic_info();
  s.send_basic_info();
  s.receive_basic_info();
  EXPECT_EQ(succ, 0);
  s.receive_basic_info();
  EXPECT_EQ(succ, 1);
  s.basic_info_get_succ.remove(&key);
}

}  // namespace
