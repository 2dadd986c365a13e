// The deferred popup queue: one request of a kind, handed out one at a time
// when the screen is free.
#include "ui_fixture.h"

#include <memory>
#include <optional>
#include <vector>

#include "game/core/seam/seam.h"
#include "game/ui/popup/reserve_openers.h"

namespace {

using ns_popup::popup_enum;
using T = popup_enum::reserve_type;

// Opens nothing; says which kinds the queue handed out.
class recording_openers final : public ns_popup::reserve_openers {
 public:
  explicit recording_openers(std::vector<int>& in_handed) : handed_(in_handed) {}
  bool open_review() override { return record(T::REVIEW); }
  bool open_contents_unlock(int) override { return record(T::CONTENTS_UNLOCK); }

 private:
  bool record(T in_type) {
    handed_.push_back(static_cast<int>(in_type));
    return true;
  }
  std::vector<int>& handed_;
};

struct reserve_fixture : ui_fixture {
  std::vector<int> handed;
  std::optional<ns_seam::scoped_answer<ns_popup::reserve_openers>> openers;
  void SetUp() override {
    ui_fixture::SetUp();
    openers.emplace(std::make_unique<recording_openers>(handed));
  }
  void TearDown() override {
    openers.reset();
    ui_fixture::TearDown();
  }
  ns_popup::popup_reserve_mgr& q() { return ns_popup::popup_reserve_mgr::instance(); }
};

TEST_F(reserve_fixture, one_request_of_a_kind_but_unlocks_are_told_apart_by_index) {
  EXPECT_FALSE(q().add_data(nullptr));
  EXPECT_TRUE(q().add_data(std::make_shared<ns_popup::reserve_data_review>()));
  EXPECT_FALSE(q().add_data(std::make_shared<ns_popup::reserve_data_review>()));
  EXPECT_TRUE(q().add_data(std::make_shared<ns_popup::reserve_data_contents_unlock>(3)));
  EXPECT_TRUE(q().add_data(std::make_shared<ns_popup::reserve_data_contents_unlock>(4)));
  EXPECT_FALSE(q().add_data(std::make_shared<ns_popup::reserve_data_contents_unlock>(4)));
  EXPECT_EQ(q().items().size(), 3u);
}

TEST_F(reserve_fixture, the_head_waits_for_a_real_dialog_and_goes_a_tenth_of_a_second_after_it_closes) {
  pm().show_common_popup("t", "d");
  step(20);
  q().add_data(std::make_shared<ns_popup::reserve_data_review>());
  step(64);  // 0.5 s and more: the dialog holds the head back
  EXPECT_TRUE(handed.empty());
  pm().hide(popup_enum::index::COMMON_POPUP, true, false);
  step(10);  // the fade (0.15 s) ends, the close arms 0.1 s
  EXPECT_TRUE(handed.empty());
  step(10);
  EXPECT_EQ(handed, std::vector<int>{static_cast<int>(T::REVIEW)});
  EXPECT_FALSE(q().is_exist());
}

TEST_F(reserve_fixture, requests_go_out_one_per_wait_and_kinds_that_open_nothing_are_consumed) {
  q().add_data(std::make_shared<ns_popup::reserve_data_attendance>(T::ATTENDANCE_DAILY));
  q().add_data(std::make_shared<ns_popup::reserve_data_review>());
  step(40);  // 0.5 s: the first is taken (without any action)
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(q().items().size(), 1u);
  step(5 * 64 + 8);  // re-armed for 5 s
  EXPECT_EQ(handed, std::vector<int>{static_cast<int>(T::REVIEW)});
}

}  // namespace
