// The saved-data framework: debounce and order of writes, the first start,
// refusals, atomic writes and the handling of damaged files.
#include "net_save_fixture.h"

#include "game/core/records/saved_record.h"
#include "game/net_save/save_data/save_data_utils.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_save_data::save_data_enum;
using ns_save_data::save_file;

class save_data : public net_save_fixture {};

TEST_F(save_data, three_requests_fold_into_one_write_after_the_last) {
  auto& user = ns_user::user_info_mgr::instance();
  const std::size_t before = writes();
  for (int i = 0; i < 3; ++i) {
    user.save(false, false);
    steps(1, 0.05);  // 0.05 s apart
    EXPECT_EQ(writes(), before) << "written early after request " << i;
  }
  // The last request was 0.05 s ago: 0.04 s more is still too early.
  steps(1, 0.04);
  EXPECT_EQ(writes(), before);
  // A bracketed write: the user record now; the info record 0.1 s later.
  steps(1, 0.02);
  EXPECT_EQ(writes(), before + 1);
  EXPECT_TRUE(std::filesystem::exists(file("save_data_user.dat")));
  steps(4);
  EXPECT_EQ(writes(), before + 2);
  EXPECT_TRUE(std::filesystem::exists(file("save_data_save_data_info.dat")));
}

TEST_F(save_data, two_managers_in_one_frame_write_in_request_order) {
  std::vector<std::string> order;
  ns_save_data::save_writer::instance().set_before_commit([&](const std::filesystem::path& p) {
    order.push_back(p.filename().string());
    return true;
  });
  ns_setting::setting_info_mgr::instance().save(false, false);
  ns_user::user_info_mgr::instance().save(false, false);
  steps(4);
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "save_data_setting.dat");
  EXPECT_EQ(order[1], "save_data_user.dat");
}

TEST_F(save_data, direct_save_writes_now_and_the_pending_one_still_follows) {
  auto& user = ns_user::user_info_mgr::instance();
  user.save(false, false);
  const std::size_t before = writes();
  EXPECT_TRUE(user.save(true, false));
  EXPECT_EQ(writes(), before + 1);
  steps(4);
  EXPECT_GE(writes(), before + 2);
}

TEST_F(save_data, every_written_record_goes_to_the_event_trace_with_its_save_type_and_json) {
  auto& user = ns_user::user_info_mgr::instance();
  trace_capture t;
  EXPECT_TRUE(user.save(true, false));
  const auto e = t.events("save");
  ASSERT_GE(e.size(), 1u);
  EXPECT_EQ(e[0]["type"], static_cast<int>(type::USER));
  EXPECT_EQ(e[0]["name"], save_data_enum::type_name(type::USER));
  // The record is the one the server copy would carry, nested as JSON.
  const auto want = engine::json::parse_ordered(user.save_to_str());
  ASSERT_TRUE(want) << want.error;
  EXPECT_TRUE(e[0]["record"].is_object());
  EXPECT_EQ(e[0]["record"], want.value);
  // A refused save writes nothing and reports nothing.
  t.clear();
  game_info_mgr::instance().set_is_error(true);
  EXPECT_FALSE(user.save(true, false));
  game_info_mgr::instance().set_is_error(false);
  EXPECT_TRUE(t.events("save").empty());
}

TEST_F(save_data, first_start_writes_the_defaults_of_every_record_but_game_and_setting) {
  const std::vector<save_data_enum::type> except = {type::GAME, type::SETTING};
  EXPECT_FALSE(mgr()->load_all(&except));
  EXPECT_TRUE(std::filesystem::exists(file("save_data_save_data_info.dat")));
  EXPECT_TRUE(std::filesystem::exists(file("save_data_user.dat")));
  EXPECT_FALSE(std::filesystem::exists(file("save_data_game.dat")));
  EXPECT_FALSE(std::filesystem::exists(file("save_data_setting.dat")));
  // Read back: every registered record loads from what was written.
  EXPECT_TRUE(mgr()->load_all(&except));
}

TEST_F(save_data, the_web_writer_and_reader_keep_a_record_in_the_preferences) {
  auto* saves = mgr();
  saves->init();
  auto& game = game_info_mgr::instance();
  game.set_nickname("Ash");
  ASSERT_TRUE(saves->get_util_save()->save_web(type::GAME));
  EXPECT_TRUE(std::filesystem::exists(file("preferences.json")));
  EXPECT_FALSE(std::filesystem::exists(file("save_data_game.dat")));
  game.set_nickname("Brakki");
  ASSERT_TRUE(saves->get_util_load()->load_web(type::GAME, &game));
  EXPECT_EQ(game.nickname(), "Ash");
  // A record never written there is not read.
  EXPECT_FALSE(saves->get_util_load()->load_web(type::USER, &ns_user::user_info_mgr::instance()));
}

TEST_F(save_data, left_out_types_and_the_diagnostic_texts_that_say_nothing) {
  using ns_save_data::util_load;
  const std::vector<save_data_enum::type> except = {type::NONE, type::GAME};
  EXPECT_TRUE(util_load::is_load_except_type(type::GAME, &except));
  EXPECT_FALSE(util_load::is_load_except_type(type::USER, &except));
  EXPECT_FALSE(util_load::is_load_except_type(type::NONE, &except));
  EXPECT_FALSE(util_load::is_load_except_type(type::GAME, nullptr));
  // Every record's diagnostic text is empty: the gathering ends without a call.
  int called = 0;
  ASSERT_TRUE(mgr()->make_log_str([&](const obj_list&) { ++called; }, nullptr));
  EXPECT_FALSE(mgr()->make_log_str(nullptr, nullptr));
  steps(20);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(mgr()->reset_save_callback());
}

TEST_F(save_data, registry_holds_the_records_of_this_subsystem_in_order) {
  const auto types = mgr()->index_list();
  ASSERT_GE(types.size(), 5u);
  EXPECT_EQ(types[0], type::SAVE_DATA_INFO);
  EXPECT_EQ(types[1], type::GAME);
  EXPECT_EQ(types[2], type::USER);
  // The tutorials seen (kept by the scenes) come before the settings.
  EXPECT_EQ(types[3], type::TUTORIAL);
  EXPECT_EQ(types[4], type::SETTING);
  EXPECT_EQ(mgr()->get_type("user"), type::USER);
  EXPECT_EQ(mgr()->get_type("USER"), type::NONE);
  EXPECT_EQ(mgr()->get_type(""), type::NONE);
  EXPECT_EQ(mgr()->get_type("record"), type::NONE);
  EXPECT_FALSE(mgr()->is_server_save_enable_type(type::SAVE_DATA_INFO));
  EXPECT_TRUE(mgr()->is_server_save_enable_type(type::USER));
}

TEST_F(save_data, unregistered_and_none_requests_write_nothing_and_unregistered_reports_it) {
  const std::size_t before = writes();
  EXPECT_FALSE(mgr()->save_local("save_record", type::RECORD, true, false));
  EXPECT_FALSE(mgr()->save(type::RECORD, true));
  EXPECT_TRUE(mgr()->save_local("save_skin", type::NONE, false, false));
  steps(6);
  EXPECT_EQ(writes(), before);
  EXPECT_FALSE(std::filesystem::exists(file("save_data_record.dat")));
}

TEST_F(save_data, refusals_of_error_state_quit_reset_and_an_unfinished_bracket) {
  auto& info = game_info_mgr::instance();
  info.set_is_error(true);
  EXPECT_FALSE(mgr()->save_local("save_user", type::USER, true, true));
  EXPECT_FALSE(mgr()->save(type::USER, true));
  info.set_is_error(false);

  // While an account reset runs only forced requests pass.
  ns_network::session::instance().set_current_reset_type(1);
  EXPECT_FALSE(mgr()->save_local("save_user", type::USER, true, false));
  EXPECT_TRUE(mgr()->save_local("save_user", type::USER, true, true));
  ns_network::session::instance().set_current_reset_type(0);

  // An unfinished bracket refuses server-relevant records but not the info
  // record itself; a full pass still writes everything.
  auto& saved = ns_save_data::save_data_info_mgr::instance();
  saved.set_did_save_properly(false);
  EXPECT_FALSE(mgr()->save(type::USER, true));
  EXPECT_TRUE(mgr()->save(type::SAVE_DATA_INFO, true));
  EXPECT_TRUE(mgr()->save_local_all());
  EXPECT_TRUE(saved.did_save_properly());

  mgr()->set_is_save_to_server_manual_ing(true);
  EXPECT_FALSE(mgr()->save(type::SAVE_DATA_INFO, true));
  mgr()->set_is_save_to_server_manual_ing(false);
}

// Sets gold, saves the user record at once, and gives back the file.
std::string save_gold(ns_save_data::save_data_mgr* m, std::int64_t gold) {
  auto& user = ns_user::user_info_mgr::instance();
  user.goods()->get_item(ns_user::goods_type::GOLD)->set_value(gold);
  EXPECT_TRUE(m->save(save_data_enum::type::USER, false));
  return {};
}

std::int64_t load_gold(ns_save_data::save_data_mgr* m) {
  auto& user = ns_user::user_info_mgr::instance();
  user.init();
  if (!m->load(save_data_enum::type::USER)) return -1;
  return user.gold();
}

// --- what is written, and together --------------------------------------------------

std::int64_t set_gold(std::int64_t gold) {
  ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD)->set_value(gold);
  return gold;
}

TEST_F(save_data, a_record_whose_bytes_did_not_change_is_not_written_again) {
  set_gold(10);
  ASSERT_TRUE(mgr()->save(type::USER, false));
  const auto first = engine::storage::id_of(file("save_data_user.dat"));
  const std::size_t before = writes();
  EXPECT_TRUE(mgr()->save(type::USER, false));
  EXPECT_TRUE(mgr()->save_local_all());
  EXPECT_EQ(engine::storage::id_of(file("save_data_user.dat")), first) << "the same bytes were written again";
  EXPECT_FALSE(std::filesystem::exists(file("save_data_user.dat.bak")));
  // What was read at start-up is not written back either.
  const std::size_t all = writes();
  EXPECT_GT(all, before) << "the other records had no files yet";
  ns_user::user_info_mgr::instance().init();
  ASSERT_TRUE(mgr()->load_all());
  EXPECT_TRUE(mgr()->save_local_all());
  EXPECT_EQ(writes(), all);
  // A changed record is written, and so is one whose file was replaced
  // behind the game's back.
  set_gold(11);
  EXPECT_TRUE(mgr()->save(type::USER, false));
  EXPECT_EQ(writes(), all + 1);
  write_file("save_data_setting.dat", "not the game's");
  EXPECT_TRUE(mgr()->save_local_all());
  EXPECT_EQ(writes(), all + 2);
  EXPECT_TRUE(mgr()->load(type::SETTING));
}

// The records a full write changes go as one group: each file names the
// group's number and its stores, the records that did not change are not
// among them, and a later group has a higher number.
TEST_F(save_data, the_records_changed_by_a_full_write_go_as_one_group) {
  ASSERT_TRUE(mgr()->save_local_all());
  auto group_of = [&](const char* name) {
    const auto c = save_file::open(engine::as_bytes(read_file(name)));
    EXPECT_TRUE(c) << name;
    return c ? c.value.group : save_file::group_stamp{};
  };
  const std::int64_t first = group_of("save_data_user.dat").number;
  EXPECT_EQ(group_of("save_data_game.dat").number, first);
  set_gold(25);
  game_info_mgr::instance().set_capsule_count(7);
  ASSERT_TRUE(mgr()->save_local_all());
  const auto g = group_of("save_data_user.dat");
  EXPECT_GT(g.number, first);
  EXPECT_EQ(g.stores, (std::vector<std::string>{"game", "user"}));
  EXPECT_EQ(group_of("save_data_game.dat").number, g.number);
  EXPECT_EQ(group_of("save_data_setting.dat").number, first) << "an unchanged record was written again";
  // The saved-data record is written as the group leaves it: finished.
  ns_save_data::save_data_info_mgr::instance().init();
  ASSERT_TRUE(mgr()->load(type::SAVE_DATA_INFO));
  EXPECT_TRUE(ns_save_data::save_data_info_mgr::instance().did_save_properly());
}

// A group cut short between two of its renames (the game died there) is
// taken back whole by the next start: every record reads as before the
// group, the gold and the capsules of one moment.
TEST_F(save_data, a_group_cut_short_between_its_renames_is_taken_back_at_the_next_start) {
  set_gold(10);
  game_info_mgr::instance().set_capsule_count(1);
  ASSERT_TRUE(mgr()->save_local_all());
  int renames = 0;
  ns_save_data::save_writer::instance().set_before_commit([&](const std::filesystem::path&) { return ++renames < 2; });
  set_gold(20);
  game_info_mgr::instance().set_capsule_count(2);
  EXPECT_FALSE(mgr()->save_local_all());
  ns_save_data::save_writer::instance().set_before_commit({});
  ASSERT_EQ(renames, 2);
  // On disk: the game record new, the user record old.
  EXPECT_EQ(save_file::open(engine::as_bytes(read_file("save_data_user.dat"))).value.group.number,
            save_file::open(engine::as_bytes(read_file("save_data_game.dat"))).value.group.number - 1);
  error_lines errors;
  set_gold(0);
  game_info_mgr::instance().set_capsule_count(0);
  ASSERT_TRUE(mgr()->load_all());
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 10);
  EXPECT_EQ(game_info_mgr::instance().capsule_count(), 1);
  EXPECT_TRUE(errors.has("save_data_game.dat was written in a group of writes that did not finish")) << "said";
  // Taken back once: the next start finds nothing to do.
  EXPECT_TRUE(mgr()->settle());
}

// The writer's report: a write that fails makes the next flush say so; once
// said, a flush of good writes is good again. Both with the writes in the
// frame and on the writer thread.
class writer_report : public save_data, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    save_data::SetUp();
    ns_save_data::save_writer::instance().set_threaded(GetParam());
  }
  // A write into a data folder that is a file: it fails.
  void failing_write() {
    write_file("blocked", "a file, not a folder");
    engine::storage::set_data_dir(data_dir_ / "blocked");
    set_gold(2);
    mgr()->save(type::USER, false);
  }
  void good_write(std::int64_t gold) {
    engine::storage::set_data_dir(data_dir_);
    set_gold(gold);
    mgr()->save(type::USER, false);
  }
};

TEST_P(writer_report, a_write_that_fails_makes_the_next_flush_fail) {
  good_write(1);
  EXPECT_TRUE(mgr()->flush());
  failing_write();
  EXPECT_FALSE(mgr()->flush()) << "the failed write was reported as success";
  engine::storage::set_data_dir(data_dir_);
}

TEST_P(writer_report, after_a_failed_flush_good_writes_flush_good_again) {
  failing_write();
  ASSERT_FALSE(mgr()->flush());
  EXPECT_TRUE(mgr()->flush()) << "the failure was reported twice";
  good_write(3);
  EXPECT_TRUE(mgr()->flush()) << "good writes after a failed flush still fail";
  EXPECT_EQ(load_gold(mgr()), 3);
}

INSTANTIATE_TEST_SUITE_P(modes, writer_report, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("writer_thread") : std::string("in_frame"); });

TEST_F(save_data, a_crash_before_the_rename_leaves_the_old_record_loadable) {
  save_gold(mgr(), 10);
  ns_save_data::save_writer::instance().set_before_commit([](const std::filesystem::path&) { return false; });
  ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD)->set_value(20);
  mgr()->save(type::USER, false);
  ns_save_data::save_writer::instance().set_before_commit({});
  EXPECT_EQ(load_gold(mgr()), 10);
}

struct damage_case {
  const char* name;
  std::function<std::string(std::string)> damage;
};

class damaged_file : public save_data, public ::testing::WithParamInterface<damage_case> {};

// A record of the user type written by a newer build.
std::string future_user_file() {
  struct newer : ns_user::user_saved_data {
    std::uint16_t record_version() const override { return 2; }
  } r;
  const auto bytes = saved_record::encode(r);
  return engine::to_string(save_file::wrap(bytes, "user", {}));
}

TEST_P(damaged_file, falls_back_to_the_backup_and_never_rotates_over_it) {
  save_gold(mgr(), 10);
  save_gold(mgr(), 20);  // main 20, backup 10
  write_file("save_data_user.dat", GetParam().damage(read_file("save_data_user.dat")));
  error_lines errors;
  EXPECT_EQ(load_gold(mgr()), 10);
  EXPECT_TRUE(errors.has("read from its backup"));
  // The damaged main went aside; the next write keeps the good backup.
  save_gold(mgr(), 30);
  EXPECT_TRUE(std::filesystem::exists(file("save_data_user.dat.damaged.1")));
  std::filesystem::remove(file("save_data_user.dat"));
  EXPECT_EQ(load_gold(mgr()), 10) << "the backup was replaced by the damaged file";
}

TEST_P(damaged_file, with_both_copies_bad_the_file_is_kept_aside_before_defaults) {
  save_gold(mgr(), 10);
  const std::string good = read_file("save_data_user.dat");
  write_file("save_data_user.dat", GetParam().damage(good));
  write_file("save_data_user.dat.bak", GetParam().damage(good));
  error_lines errors;
  ns_user::user_info_mgr::instance().init();  // a new start: defaults in memory
  const std::vector<save_data_enum::type> except = {type::GAME, type::SETTING};
  mgr()->load_all(&except);
  EXPECT_TRUE(errors.has("was damaged with no good backup")) << GetParam().name;
  EXPECT_EQ(read_file("save_data_user.dat.damaged.1"), GetParam().damage(good));
  EXPECT_EQ(load_gold(mgr()), 0);  // the defaults, written fresh
}

INSTANTIATE_TEST_SUITE_P(
    cases, damaged_file,
    ::testing::Values(damage_case{"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
                      damage_case{"corrupted",
                                  [](std::string s) {
                                    s[s.size() - 3] = static_cast<char>(s[s.size() - 3] ^ 0x5a);
                                    return s;
                                  }},
                      damage_case{"not_a_save_file", [](std::string) { return std::string("{\"goods\":{}}"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(save_data, a_newer_record_is_refused_with_a_clear_reason) {
  ns_user::user_info_mgr::instance();
  auto inner = save_file::unwrap(engine::as_bytes(future_user_file()));
  ASSERT_TRUE(inner);
  std::string why;
  EXPECT_FALSE(ns_user::user_info_mgr::instance().check_data(inner.value, why));
  EXPECT_NE(why.find("newer than this build reads"), std::string::npos) << why;
}

TEST_F(save_data, threaded_writes_keep_order_and_loads_wait_for_them) {
  auto& w = ns_save_data::save_writer::instance();
  w.set_threaded(true);
  std::vector<std::string> order;
  w.set_before_commit([&](const std::filesystem::path& p) {
    order.push_back(p.filename().string());
    return true;
  });
  for (int i = 1; i <= 20; ++i) save_gold(mgr(), i);
  mgr()->save(type::SETTING, false);
  EXPECT_EQ(load_gold(mgr()), 20);  // the load waited for every queued write
  ASSERT_EQ(order.size(), 21u);
  EXPECT_EQ(order.back(), "save_data_setting.dat");
  // A direct save is handed over at once, and the frame does not wait for
  // the disk: on a slow one it is still under way when the call returns, and
  // on disk at the next flush.
  w.set_before_commit([](const std::filesystem::path&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return true;
  });
  ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD)->set_value(99);
  EXPECT_TRUE(ns_user::user_info_mgr::instance().save(true, false));
  EXPECT_EQ(w.queued(), 1u);
  EXPECT_TRUE(mgr()->flush());
  EXPECT_EQ(w.queued(), 0u);
  w.set_before_commit({});
  EXPECT_EQ(load_gold(mgr()), 99);
}

TEST_F(save_data, quit_writes_pending_saves_through_the_writer_thread) {
  EXPECT_EXIT(
      {
        ns_save_data::save_writer::instance().set_threaded(true);
        ns_user::user_info_mgr::instance().add_goods(ns_user::goods_type::GOLD, 7, true, "test");
        game_mgr::instance().quit();
        const bool on_disk = ns_save_data::save_writer::instance().queued() == 0 &&
                             std::filesystem::exists(file("save_data_user.dat"));
        std::exit(on_disk ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(save_data, a_save_still_waiting_when_the_game_ends_is_written) {
  auto& user = ns_user::user_info_mgr::instance();
  user.add_goods(ns_user::goods_type::GOLD, 9, false, "test");
  user.save(false, false);
  step(0.02);  // the write waits 0.1 s
  EXPECT_FALSE(std::filesystem::exists(file("save_data_user.dat")));
  rt_.reset();  // the run ends without a quit (a frame limit, the end of a script)
  EXPECT_TRUE(std::filesystem::exists(file("save_data_user.dat")));
}

TEST_F(save_data, server_texts_apply_all_or_none) {
  auto& user = ns_user::user_info_mgr::instance();
  ns_save_data::save_table texts;
  texts.add(type::USER, "{\"goods\":{\"0\":50}}");
  texts.add(type::SETTING, "not json");
  EXPECT_FALSE(mgr()->load_using_server_str(0, &texts));
  EXPECT_EQ(user.gold(), 0) << "a record was applied although another did not parse";
  ns_save_data::save_table good;
  good.add(type::USER, "{\"goods\":{\"0\":50}}");
  EXPECT_TRUE(mgr()->load_using_server_str(0, &good));
  EXPECT_EQ(user.gold(), 50);
  EXPECT_FALSE(mgr()->load_using_server_str(-1, &good));
  EXPECT_FALSE(mgr()->load_using_server_str(0, nullptr));
}

}  // namespace
