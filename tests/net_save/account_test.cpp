// Account ids, the account and sign-in packets against a loopback game
// server, the sign-in platform types and the server logs.
#include "net_save_fixture.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "game/core/event/game_event_mgr.h"
#include "game/net_save/account/account_packets.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "tests/game_core/scene_stub.h"
#include "loopback_server.h"

namespace {

using ns_network::account_utils;
using ns_network::session;

// An empty range also counts as all digits, and a start past the end would be an invalid range, so
// callers check the length first.
bool all_digits(const std::string& s, std::size_t from) {
  return std::all_of(s.begin() + static_cast<long>(from), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(account_ids, online_and_offline_forms) {
  // Both forms are 16 characters: an online id is 16 digits, an offline one is 't' followed by 15
  // digits. The leading 't' alone decides is_offline_uid, so "t123" counts as offline despite its
  // length, and an empty id does not.
  const std::string online = session::make_uid(false);
  const std::string offline = session::make_uid(true);
  ASSERT_EQ(online.size(), 16u);
  EXPECT_TRUE(all_digits(online, 0));
  ASSERT_EQ(offline.size(), 16u);
  EXPECT_EQ(offline[0], 't');
  EXPECT_TRUE(all_digits(offline, 1));
  EXPECT_NE(session::make_uid(false), online);
  EXPECT_TRUE(session::is_offline_uid("t123"));
  EXPECT_FALSE(session::is_offline_uid(""));
  EXPECT_FALSE(session::is_offline_uid(online));
  // Every digit turns up in a few hundred draws (no stuck or biased source).
  std::string many;
  // Forty ids of 16 digits give 640 draws, about 64 of each digit if they are even, so a missing
  // digit points to the source and not to bad luck.
  for (int i = 0; i < 40; ++i) many += session::make_uid(false);
  for (char d = '0'; d <= '9'; ++d) EXPECT_NE(many.find(d), std::string::npos) << d;
  // The form meant for logs must not contain the last 12 digits of the id as one run.
  EXPECT_EQ(ns_network::uid_for_log(online).find(online.substr(4)), std::string::npos);
}

// A game server on the loopback interface; every request's packet name and
// form fields are recorded, each packet answers with its set text.
class account_packets : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    account_utils::instance().reset();
    server_.server().Post(R"(/game_server/(game|redis)/(\w+)\.php)",
                          [this](const httplib::Request& req, httplib::Response& res) {
                            // The handler runs on a server thread while the test body reads the
                            // same containers, so the lock covers both recording the request and
                            // looking up its answer.
                            std::lock_guard lock(mutex_);
                            // Group 1 of the pattern is the game or redis folder and group 2 the
                            // script name without ".php", so a packet is recorded by name
                            // whichever folder it went to.
                            const std::string name = req.matches[2];
                            std::map<std::string, std::string> f;
                            for (const auto& p : req.files) f[p.first] = p.second.content;
                            requests_.push_back({name, f});
                            auto it = answers_.find(name);
                            // A packet with no set text gets "x|1|": field 1 is the result code,
                            // and no payload follows it. Tests that need an id in the answer must
                            // set one.
                            res.set_content(it == answers_.end() ? "x|1|" : it->second, "text/plain");
                          });
    ASSERT_TRUE(server_.start());
    // The override has to be in place before setup_from_setting, which is what points the address
    // list at the loopback server.
    ns_network::server_setting::set_override(server_.url("/game_server/"));
    ASSERT_TRUE(lib_network::ip_info_mgr::instance().setup_from_setting());
    // The session is a singleton that outlives the fixture, so this callback holding the fixture
    // pointer must be cleared in TearDown.
    session::instance().set_debug_log([this](const std::string& l) { logs_.push_back(l); });
    // Starts with no database index chosen; the log test reads this -1 back from a sent form.
    session::instance().set_db_index(-1);
    // A relogin goes back to the login scene instead of quitting the process.
    scenes_.emplace();
  }
  // Undoes SetUp roughly in reverse. The callback goes first because it points into this object,
  // and the server is stopped here, before the members its handler uses are destroyed. It also
  // runs when SetUp fails early, and resetting an empty scenes_ does nothing.
  void TearDown() override {
    session::instance().set_debug_log(nullptr);
    scenes_.reset();
    rt_.reset();
    server_.stop();
    lib_network::ip_info_mgr::instance().reset();
    account_utils::instance().reset();
    net_save_fixture::TearDown();
  }
  // Sets the reply for one packet name. It stays in force for every later request of that name
  // until it is replaced, so a retry loop sees the same answer each time.
  void answer(const std::string& name, const std::string& text) {
    std::lock_guard lock(mutex_);
    answers_[name] = text;
  }
  struct request {
    std::string name;
    std::map<std::string, std::string> form;
  };
  // Returns copies in order of arrival, so the result can be read without the lock. It locks
  // mutex_ itself and must not be called with that mutex already held.
  std::vector<request> got(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::vector<request> out;
    for (const auto& r : requests_)
      if (r.name == name) out.push_back(r);
    return out;
  }
  // Matches the whole line and not a part of it: "account_reset ans" is not satisfied by a logged
  // "dis : account_reset ans uid".
  bool disconnected_with(const std::string& reason) const {
    return std::find(logs_.begin(), logs_.end(), "dis : " + reason) != logs_.end();
  }

  // Declared first and so destroyed last, after the mutex and the maps its handler uses. Only the
  // stop in TearDown keeps a late request from reaching destroyed members.
  cm_test::loopback_server server_;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<request> requests_;
  std::vector<std::string> logs_;
  std::optional<cm_test::scene_stub> scenes_;
};

TEST_F(account_packets, a_register_that_keeps_failing_tries_thirty_times_then_disconnects) {
  auto& info = game_info_mgr::instance();
  info.set_uid("1111222233334444");
  // Result 0 is a failure, and it is repeated for every attempt, so only the retry limit can end
  // the loop.
  answer("account_register_req", "x|0|");
  ASSERT_TRUE(account_utils::instance().account.register_account(true));
  // Thirty round trips have to fit in, hence an explicit limit in place of the default.
  ASSERT_TRUE(steps_until([&] { return disconnected_with("account register fail"); }, 30.0));
  const auto sent = got("account_register_req");
  ASSERT_EQ(sent.size(), 30u);
  EXPECT_EQ(sent[0].form.at("uid"), "1111222233334444");
  // The first attempt offers the id the player already has; every retry draws a fresh one. Each id
  // is compared only with the one before it.
  for (std::size_t i = 1; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].form.at("uid").size(), 16u);
    EXPECT_NE(sent[i].form.at("uid"), sent[i - 1].form.at("uid"));
  }
  EXPECT_TRUE(info.is_error());
}

TEST_F(account_packets, a_register_answer_with_an_id_makes_it_the_players) {
  auto& info = game_info_mgr::instance();
  info.set_uid("t123456789012345");  // an offline id is never offered
  answer("account_register_req", "x|1|9999000011112222|");
  int made = 0;
  // The callback refers to a local counter, so it is removed under the same key before the test
  // returns.
  session::instance().account_make_succ.add(this, [&] { ++made; });
  ASSERT_TRUE(session::instance().account_register());
  ASSERT_TRUE(steps_until([&] { return made == 1; }));
  EXPECT_EQ(info.uid(), "9999000011112222");
  const auto sent = got("account_register_req");
  ASSERT_EQ(sent.size(), 1u);
  // The stored id starts with 't', so the id in the request must be a newly made one. The id the
  // server answered then replaces both.
  EXPECT_FALSE(session::is_offline_uid(sent[0].form.at("uid")));
  session::instance().account_make_succ.remove(this);
}

TEST_F(account_packets, a_second_reset_or_delete_while_one_is_under_way_is_refused) {
  game_info_mgr::instance().set_uid("1111222233334444");
  auto& acc = account_utils::instance().account;
  answer("account_reset_req", "x|1|5555666677778888|");
  // No steps run between this call and the refusals below, so the first reset is still pending
  // when the second reset and the delete are tried.
  ASSERT_TRUE(session::instance().account_reset());
  EXPECT_TRUE(session::instance().is_reset_ing());
  EXPECT_FALSE(session::instance().account_reset());
  EXPECT_FALSE(session::instance().account_delete());
  // The new id alone is not the end: a reset also sends chat_remove_redis_req, and the test waits
  // until the server has seen it and the count of outstanding removals is back to 0.
  ASSERT_TRUE(steps_until([&] { return !got("chat_remove_redis_req").empty() && acc.redis_remove_send_count() == 0; }));
  const auto sent = got("account_reset_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form.at("version"), "0.1.0");
  EXPECT_EQ(sent[0].form.at("server_type"), "0");
  EXPECT_EQ(got("chat_remove_redis_req")[0].form.at("redis_type"), "b");
  // The pending new id is emptied once it has been applied as the player's id.
  EXPECT_EQ(acc.uid_new_after_reset(), "");
  // Every local record reset under the new id, back to the login scene.
  EXPECT_EQ(game_info_mgr::instance().uid(), "5555666677778888");
  EXPECT_EQ(scenes_->changes, (std::vector<ns_scene::scene_enum::index>{ns_scene::scene_enum::index::LOGIN_M}));
  EXPECT_FALSE(session::instance().is_reset_ing());
}

TEST_F(account_packets, with_no_server_nothing_is_sent_and_no_reset_is_left_hanging) {
  // Undoes the server setup made in SetUp: the address list, the override and the HTTP state, so
  // that the reset below has nowhere to send.
  lib_network::ip_info_mgr::instance().reset();
  ns_network::server_setting::set_override("");
  lib_network::http_connect_mgr::instance().reset(false);
  auto& acc = account_utils::instance().account;
  game_info_mgr::instance().set_uid("1111222233334444");
  acc.reset();
  steps(10);
  // The flag must not stay set when the request could not go out, since a set flag makes later
  // resets and deletes be refused.
  EXPECT_FALSE(session::instance().is_reset_ing());
  EXPECT_FALSE(ns_log::log_connect_mgr::instance().ad_watch_log(1));
}

TEST_F(account_packets, a_guest_on_a_new_platform_id_links_it_after_the_login) {
  auto& info = game_info_mgr::instance();
  auto& u = account_utils::instance();
  info.set_uid("1111222233334444");
  info.set_platform_id_new("player-7");
  int platform_ok = 0, login_ok = 0;
  session::instance().platform_login_succ.add(this, [&] { ++platform_ok; });
  session::instance().login_succ.add(this, [&] { ++login_ok; });
  // Handlers take the already split fields, so no server is needed here. The answer "-1" means no
  // account is linked to the platform id: the guest keeps the current uid, is marked for linking,
  // and platform success is reported at once.
  u.platform.on_uid_get_ans({"x", "-1"});
  EXPECT_TRUE(session::instance().is_new_user_from_guest());
  EXPECT_EQ(platform_ok, 1);
  EXPECT_EQ(info.platform_id(), "player-7");

  // Field 2 is the database index (3), field 3 the nickname, where "-1" is stored as an empty
  // name, and field 5 the version, here equal to the client's 0.1.0 so that the login carries on.
  u.login.on_login_ans({"x", "1", "3", "-1", "5", "0.1.0"});
  EXPECT_EQ(session::instance().db_index(), 3);
  EXPECT_EQ(info.nickname(), "");
  EXPECT_FALSE(session::instance().is_new_user_from_guest());
  EXPECT_EQ(login_ok, 0);  // waits for the link's answer
  // The wait ends when the server has recorded the link request, which pairs the new platform id
  // with the guest's existing uid.
  ASSERT_TRUE(steps_until([&] { return !got("platform_add_req").empty(); }));
  const auto add = got("platform_add_req")[0].form;
  EXPECT_EQ(add.at("type"), "1");
  EXPECT_EQ(add.at("platform_id"), "player-7");
  EXPECT_EQ(add.at("uid"), "1111222233334444");
  session::instance().platform_login_succ.remove(this);
  session::instance().login_succ.remove(this);
}

TEST_F(account_packets, an_older_client_in_the_login_answer_stops_for_the_update) {
  // The client reports itself as 0.1.0, so 0.2.0 in field 5 raises the error state. The nickname
  // is stored all the same.
  account_utils::instance().login.on_login_ans({"x", "1", "3", "Ash", "5", "0.2.0"});
  EXPECT_TRUE(game_info_mgr::instance().is_error());
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Ash");
}

TEST_F(account_packets, short_or_malformed_answers_disconnect_with_the_handlers_reason) {
  auto& u = account_utils::instance();
  using F = std::vector<std::string>;
  struct row {
    std::function<void(const F&)> handler;
    F fields;
    const char* reason;
  };
  // Each row breaks one rule. For the login answer, three fields are too few, an index of -4 is
  // out of range, and a result code of 7 is an error, each with its own reason.
  const row rows[] = {
      {[&](const F& f) { u.user_account.on_nickname_get_ans(f); }, {"x", "Ash"}, "nickname_get_ans"},
      {[&](const F& f) { u.user_account.on_nickname_get_ans(f); }, {"x", "Ash", ""}, "nickname_get_ans. uid"},
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "1", "2"}, "onLoginAns obj_list"},
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "1", "-4", "a", "1", "0.1.0"}, "onLoginAns db idx"},
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "7", "1", "a", "1", "0.1.0"}, "onLoginAns. db error"},
      {[&](const F& f) { u.register_.on_register_ans(f); }, {"x", "1", "-1", "0"}, "onResisterAns. db idx"},
      {[&](const F& f) { u.register_.on_register_ans(f); }, {"x", "0", "1", "0"}, "onRegisterAns"},
      {[&](const F& f) { u.platform.on_platform_add_ans(f); }, {"x", "0"}, "onPlatformAddAns"},
      {[&](const F& f) { u.platform.on_platform_add_ans(f); }, {"x", "1"}, "onPlatformAddAns. id"},
      {[&](const F& f) { u.login.on_login_count_add_ans(f); }, {}, "onLoginCountAddAns error."},
      {[&](const F& f) { u.user_account.on_nickname_exist_ans(f); }, {"x"}, "onNicknameExistAns obj_list"},
      {[&](const F& f) { u.user_account.on_nickname_set_ans(f); }, {"x", "1"}, "nickname_set_ans"},
      {[&](const F& f) { u.user_account.on_nickname_set_ans(f); }, {"x", "1", ""}, "nickname_set_ans. nickname"},
      {[&](const F& f) { u.user_account.on_nickname_change_ans(f); }, {"x", "1"}, "nickname_change_ans. nickname"},
      {[&](const F& f) { u.user_account.on_nickname_change_ans(f); }, {"x", "1", "Ash"}, "nickname_change_ans. shortage"},
      {[&](const F& f) { u.account.on_reset_ans(f); }, {"x", "1"}, "account_reset ans uid"},
      {[&](const F& f) { u.account.on_reset_ans(f); }, {"x", "zz", "123"}, "account_reset ans"},
      {[&](const F& f) { u.account.on_delete_ans(f); }, {}, "account_delete ans"},
  };
  for (const auto& r : rows) {
    // The error flag and the log are cleared for every row, so a reason found afterwards can only
    // come from that row's handler.
    game_info_mgr::instance().set_is_error(false);
    logs_.clear();
    r.handler(r.fields);
    EXPECT_TRUE(disconnected_with(r.reason)) << r.reason;
  }
  // Answers that are read but may be short change nothing.
  game_info_mgr::instance().set_is_error(false);
  logs_.clear();
  u.register_.on_register_ans({"x", "1", "2"});
  u.service_terms.on_get_ans({"x"});
  u.account.on_ban_add_ans({});
  EXPECT_TRUE(logs_.empty());
  EXPECT_FALSE(game_info_mgr::instance().is_error());
}

TEST_F(account_packets, service_terms_without_an_account_and_the_cache_refresh_send_nothing) {
  // The return value does not tell whether a packet was sent: the get and the refresh report true,
  // the set reports false, and none of them reaches the server.
  EXPECT_TRUE(session::instance().service_terms_version_get());
  EXPECT_FALSE(session::instance().service_terms_version_set());
  EXPECT_TRUE(session::instance().account_redis_refresh_all());
  steps(5);
  EXPECT_TRUE(got("service_terms_get_req").empty());
  EXPECT_TRUE(got("service_terms_set_req").empty());
  // Taken only after the got calls, which lock the same non-recursive mutex. The empty list then
  // rules out packets of any name.
  std::lock_guard lock(mutex_);
  EXPECT_TRUE(requests_.empty());
}

// --- sign-in platform types ------------------------------------------------------------------

TEST_F(account_packets, a_failed_platform_sign_in_makes_a_new_guest_id_and_reports_success) {
  auto& mgr = ns_platform::platform_mgr::instance();
  mgr.init();
  // Removing before adding leaves a single subscription whatever init did; a doubled one would
  // push ok to 2 on one dispatch.
  mgr.remove_event();
  mgr.add_event();
  ASSERT_NE(mgr.type(), nullptr);
  EXPECT_EQ(mgr.str_current_platform_name(), "play_store");
  int ok = 0;
  session::instance().platform_login_succ.add(this, [&] { ++ok; });
  ASSERT_TRUE(game_info_mgr::instance().is_new_user());
  // Success is reported inside the dispatch itself, as ok is already 1 with no steps run. The new
  // guest id has the online form, without a 't'.
  game_event_mgr::instance().dispatch_platform_login();
  EXPECT_EQ(ok, 1);
  const std::string uid = game_info_mgr::instance().uid();
  EXPECT_EQ(uid.size(), 16u);
  EXPECT_TRUE(all_digits(uid, 0));

  // The empty id clears both platform fields before reporting success.
  game_info_mgr::instance().set_platform_id("old");
  game_info_mgr::instance().set_platform_id_new("newer");
  EXPECT_TRUE(mgr.login_complete(""));
  EXPECT_EQ(game_info_mgr::instance().platform_id(), "");
  EXPECT_EQ(game_info_mgr::instance().platform_id_new(), "");
  EXPECT_EQ(ok, 2);
  session::instance().platform_login_succ.remove(this);

  EXPECT_FALSE(ns_platform::type_app_store::is_id_usable("UnknownID"));
  // The marker is rejected even behind a prefix, so the check is not a comparison with the whole
  // id.
  EXPECT_FALSE(ns_platform::type_app_store::is_id_usable("player:UNAVAILABLE"));
  EXPECT_TRUE(ns_platform::type_app_store::is_id_usable("G:12345"));
  EXPECT_EQ(ns_platform::type_one_store().connect_name(), ns_platform::type_play_store().connect_name());
  EXPECT_EQ(ns_platform::type_none().connect_name(), "PC");
}

// --- server logs ------------------------------------------------------------------------------

TEST_F(account_packets, debug_log_before_login_and_after_the_main_server_failed) {
  auto& logs = ns_log::log_connect_mgr::instance();
  EXPECT_FALSE(logs.debug_log(""));
  ASSERT_TRUE(logs.debug_log("dis : test"));
  ASSERT_TRUE(steps_until([&] { return !got("log_debug_req").empty(); }));
  auto f = got("log_debug_req")[0].form;
  // With no uid set the debug log sends the word "empty", and it sends index 0 although the
  // session holds -1. The ad-watch log below sends the -1 as it is.
  EXPECT_EQ(f.at("uid"), "empty");
  EXPECT_EQ(f.at("str"), "dis : test");
  EXPECT_EQ(f.at("db_idx"), "0");

  game_info_mgr::instance().set_uid("1111222233334444");
  EXPECT_FALSE(logs.ad_watch_log(-1));
  ASSERT_TRUE(logs.ad_watch_log(4));
  ASSERT_TRUE(steps_until([&] { return !got("log_ad_watch_req").empty(); }));
  f = got("log_ad_watch_req")[0].form;
  EXPECT_EQ(f.at("idx"), "4");
  EXPECT_EQ(f.at("test"), "0");
  EXPECT_EQ(f.at("db_idx"), "-1");

  // The main server disabled: game-server logs refused, the debug log still goes out.
  auto& ips = lib_network::ip_info_mgr::instance();
  // Disabling acts on the item handed out before it, so one has to be popped first.
  ips.pop_full_ip();
  ips.set_disable_prev_item();
  EXPECT_FALSE(logs.ad_watch_log(4));
  EXPECT_EQ(ips.current_type(), lib_network::ip_info_mgr::type::FAIL);
  EXPECT_FALSE(logs.quest_clear_log(2));
  ASSERT_TRUE(logs.debug_log("again"));
  // The count includes the "dis : test" entry from above, so the new entry is at index 1, now with
  // the real uid.
  ASSERT_TRUE(steps_until([&] { return got("log_debug_req").size() == 2; }));
  EXPECT_EQ(got("log_debug_req")[1].form.at("uid"), "1111222233334444");
}

}  // namespace

namespace {

// Names and ids a server answers pass the rules of the game's own, or the
// answer is refused with the reason in the log: nothing is stored and
// nothing shows as tags.
TEST_F(account_packets, hostile_names_and_ids_from_a_server_are_refused_with_a_reason) {
  auto& info = game_info_mgr::instance();
  auto& u = account_utils::instance();
  using F = ns_network::answer_fields;
  struct row {
    std::function<void(const F&)> handle;
    F fields;
  };
  // The rows cover markup tags, bytes that never occur in UTF-8, a line break, letters or spaces
  // in an id, and an id of 20 digits, which is all digits but longer than the usual 16.
  const std::vector<row> rows = {
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "1", "3", "<color=red>Ash</color>", "5", "0.1.0"}},
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "1", "3", "A\xff\xfe", "5", "0.1.0"}},
      {[&](const F& f) { u.login.on_login_ans(f); }, {"x", "1", "3", "Ash\nline", "5", "0.1.0"}},
      {[&](const F& f) { u.user_account.on_nickname_set_ans(f); }, {"x", "1", "<size=999%>Ash"}},
      {[&](const F& f) { u.user_account.on_nickname_get_ans(f); }, {"x", "<b>Ash</b>", "1111222233334444"}},
      {[&](const F& f) { u.user_account.on_nickname_get_ans(f); }, {"x", "Ash", "1111<b>"}},
      {[&](const F& f) { u.account.on_register_ans(f); }, {"x", "1", "12ab"}},
      {[&](const F& f) { u.account.on_reset_ans(f); }, {"x", "1", "99999999999999999999"}},
      {[&](const F& f) { u.platform.on_uid_get_ans(f); }, {"x", "uid with spaces"}},
  };
  for (const auto& r : rows) {
    // Known values are put back before each row, so an accepted name or id would show up as a
    // change from "Before" or from this uid.
    info.set_uid("1111222233334444");
    info.set_nickname("Before");
    session::instance().reset();
    info.set_is_error(false);
    // Created inside the loop, before the handler runs, so it holds only this row's error lines.
    error_lines errors;
    r.handle(r.fields);
    // The failure message shows field 2 where there is one and field 1 otherwise, because the
    // platform row has only two fields.
    EXPECT_EQ(info.nickname(), "Before") << r.fields[2 < r.fields.size() ? 2 : 1];
    EXPECT_EQ(info.uid(), "1111222233334444");
    EXPECT_TRUE(errors.has("refused")) << r.fields.back();
    EXPECT_TRUE(info.is_error()) << "a refused answer is a bad answer";
    // Matters for the row with the 0xff byte: its refusal has to be logged without copying the raw
    // name into the line.
    for (const auto& l : errors.lines) EXPECT_EQ(l.find('\xff'), std::string::npos) << "raw bytes in the log";
  }
  // Names that pass the typed rules are taken as they are.
  session::instance().reset();
  info.set_is_error(false);
  // Five Hangul syllables take 15 bytes in UTF-8, so the name rules must accept multi-byte text
  // while still refusing broken sequences.
  u.user_account.on_nickname_set_ans({"x", "1", "캡슐조련사"});
  EXPECT_EQ(info.nickname(), "캡슐조련사");
}

}  // namespace
