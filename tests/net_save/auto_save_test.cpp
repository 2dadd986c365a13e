// Auto-save: cooldown, request count, refusals and the periodic full write.
#include "net_save_fixture.h"

#include "game/scenes/core/scene_mgr.h"

namespace {

using ns_save_data::save_data_auto_mgr;

class auto_save : public net_save_fixture {
 protected:
  save_data_auto_mgr& am() { return save_data_auto_mgr::instance(); }
  // A request that would write everything: not forced, not direct.
  bool request() { return am().save_auto(false, true, false, false, false); }
  // A change for the next full write to put on disk (a record whose bytes
  // did not change is not written again).
  void change() {
    auto* gold = ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD);
    gold->set_value(gold->value() + 1);
  }
};

TEST_F(auto_save, cooldown_turns_away_requests_for_ten_seconds) {
  steps(10, 1.0);  // the game clock is past the first cooldown
  EXPECT_TRUE(request());
  steps(5, 1.0);
  EXPECT_FALSE(request());
  EXPECT_EQ(am().save_auto_request_count(), 1);
  steps(5, 1.0);
  const std::size_t before = writes();
  change();
  EXPECT_TRUE(request());
  EXPECT_GT(writes(), before) << "an accepted request writes every record at once";
}

TEST_F(auto_save, eleven_turned_away_requests_let_the_twelfth_pass) {
  steps(10, 1.0);
  EXPECT_TRUE(request());
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(request());
  EXPECT_TRUE(request());
  EXPECT_EQ(am().save_auto_request_count(), 0);
}

TEST_F(auto_save, client_only_requests_end_after_the_local_write_and_never_stick) {
  // Without a server step, no request may stay pending: later requests keep
  // writing once the cooldown allows them.
  steps(10, 1.0);
  EXPECT_TRUE(request());
  EXPECT_FALSE(am().is_save_auto_pending());
  steps(10, 1.0);
  const std::size_t before = writes();
  change();
  EXPECT_TRUE(request());
  EXPECT_GT(writes(), before);
}

TEST_F(auto_save, periodic_timer_keeps_writing_every_record) {
  EXPECT_TRUE(am().save_auto_timer_start());
  for (int round = 0; round < 3; ++round) {
    const std::size_t before = writes() + ns_save_data::save_writer::instance().unchanged_count();
    change();
    int secs = 0;
    while (writes() + ns_save_data::save_writer::instance().unchanged_count() == before && secs < 200) {
      steps(1, 1.0);
      ++secs;
    }
    EXPECT_NEAR(secs, 120, 1) << "round " << round;
    // Every record handed over: the changed one written, the rest already on disk.
    EXPECT_GE(writes() + ns_save_data::save_writer::instance().unchanged_count(), before + mgr()->index_list().size())
        << "round " << round;
    steps(4);  // the info record's delayed write after the full pass
  }
  EXPECT_TRUE(am().save_auto_timer_stop());
}

TEST_F(auto_save, refusals) {
  steps(10, 1.0);
  // Not online with resending asked: refused, also when forced.
  ns_network::session::instance().set_network_reachable(false);
  EXPECT_FALSE(am().save_auto(true, true, true, false, true));
  ns_network::session::instance().set_network_reachable(true);
  // In the login scene.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::index::LOGIN_M);
  EXPECT_FALSE(request());
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::index::NONE);
  // While a manual server save runs.
  mgr()->set_is_save_to_server_manual_ing(true);
  EXPECT_FALSE(request());
  mgr()->set_is_save_to_server_manual_ing(false);
  // save_auto(false) writes no file: only the play record, which has none.
  const std::size_t before = writes();
  EXPECT_TRUE(am().save_auto(false));
  EXPECT_EQ(writes(), before);
}

}  // namespace
