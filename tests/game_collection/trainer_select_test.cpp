// The trainer selection popup in a headless game: each choice shows its
// portrait; a click stores and saves the choice, closes the popup and raises
// the success event a frame later; the back key does not close it.
#include "tests/game_ui/ui_fixture.h"

#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"

namespace {

using I = ns_popup::popup_enum::index;

struct trainer_select_fixture : ui_fixture {
  void TearDown() override {
    ns_trainer::trainer_mgr::instance().event_select_succ.remove(this);
    ns_trainer::trainer_info_mgr_my::instance().init();
    ui_fixture::TearDown();
  }
};

TEST_F(trainer_select_fixture, choosing_the_female_trainer) {
  int heard = 0;
  ns_trainer::trainer_mgr::instance().event_select_succ.add(this, [&heard] { ++heard; });
  ns_trainer::trainer_info_mgr_my::instance().item()->set_index(0);  // a choice before is replaced
  ASSERT_TRUE(ns_trainer::trainer_mgr::instance().show_select());
  step(20);
  ASSERT_TRUE(pm().is_show(I::TRAINER_SELECT));
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::TRAINER_SELECT));
  ns_popup::popup* p = pm().get_popup(I::TRAINER_SELECT);
  ASSERT_TRUE(p);
  // Each choice shows the trainer's portrait above its button.
  for (const char* img : {"panel/img_mail", "panel/img_femail"}) {
    engine::game_object* o = p->owner().find_child(img);
    ASSERT_TRUE(o) << img;
    EXPECT_TRUE(o->active_self()) << img;
  }
  click(p->owner().find_child("panel/btn_femail"));
  step(20);
  EXPECT_EQ(ns_trainer::trainer_info_mgr_my::instance().index(), 1);
  EXPECT_FALSE(pm().is_show(I::TRAINER_SELECT));
  EXPECT_EQ(heard, 1);
}

}  // namespace
