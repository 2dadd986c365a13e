// The samples play on the player's own records and leave them as they were:
// the account sample's wallet starts at its own amount and the player's is
// back after it; the pet screens' demo parties replace the player's pets only
// while that screen is open.
#include "tests/game_core/core_fixture.h"

#include "app/content/account_sample.h"
#include "app/content/pet_screens_sample.h"
#include "app/content/popup_sample.h"
#include "engine/ui/selectable.h"
#include "game/core/boot.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"

namespace {

class sample_records : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_ui::register_popup_sample_scene(*rt_);
  }
  // Leaves the sample for a plain screen.
  void leave() {
    ASSERT_TRUE(rt_->load_scene_now("ui_popup_sample"));
    steps(2);
  }
  void press(const char* in_path) {
    engine::game_object* o = rt_->find(in_path);
    auto* b = o ? o->get_component<engine::ui::button>() : nullptr;
    ASSERT_NE(b, nullptr) << in_path;
    b->press();
  }
};

TEST_F(sample_records, the_account_sample_spends_from_the_wallet_and_gives_it_back) {
  ns_ui::register_account_sample_scene(*rt_);
  auto& wallet = ns_user::user_info_mgr::instance();
  ASSERT_TRUE(wallet.set_goods(ns_user::goods_type::GOLD, 1234, "test"));
  ASSERT_TRUE(wallet.set_goods(ns_user::goods_type::RUBY, 5, "test"));

  ASSERT_TRUE(rt_->load_scene_now("ui_account_sample"));
  steps(2);
  EXPECT_EQ(wallet.gold(), 300);
  EXPECT_EQ(wallet.ruby(), 5);

  leave();
  EXPECT_EQ(wallet.gold(), 1234);
  EXPECT_EQ(wallet.ruby(), 5);
}

TEST_F(sample_records, the_pet_screens_sample_gives_the_players_pets_back) {
  ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  ns_pet::register_pet_screens_sample_scene(*rt_);
  auto& pets = ns_unit::pet::pet_info_mgr_my::instance();
  auto mine = pets.add_item(7, false, 12, 1);
  ASSERT_TRUE(mine);
  const int list_index = mine->list_index();
  const int count = pets.count();

  ASSERT_TRUE(rt_->load_scene_now("pet_screens_sample"));
  steps(2);
  press("pet_screens_sample/buttons/btn_change");
  steps(2);
  // The demo party of four stands in the player's pets.
  EXPECT_EQ(pets.count(), 4);

  leave();
  EXPECT_EQ(pets.count(), count);
  auto back = pets.get_item(list_index);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pet_index(), 7);
  EXPECT_EQ(back->lv(), 12);
}

}  // namespace
