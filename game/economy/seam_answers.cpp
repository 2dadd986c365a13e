/*
 * Connects question interfaces declared by other modules to the economy's managers, so those
 * modules can ask without naming an economy class. The answer classes hold no state of their own:
 * a call looks up the manager's singleton at that moment and passes the arguments on, in a few
 * places converting them first. install_answers() hands one object per interface to the seam, and
 * has to run before the first of these questions is asked.
 */
#include "game/economy/seam_answers.h"

#include <memory>

#include "game/core/goods/goods_questions.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/seam/seam.h"
#include "game/ui/popup/reserve_holds.h"
#include "game/ui/services/contents_unlock_questions.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/economy/mission/achievement/achievement.h"
#include "game/net_save/account/account_packets.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/iap/iap_connect_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/mission/daily/mission_daily.h"
#include "game/economy/mission/manage/mission_manage.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_obj.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/economy/shop/shop_mgr.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/economy/unlock/contents_unlock_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/core/util_convert.h"

namespace ns_economy {

namespace {
// A changed nickname counts towards its achievement.
class account_progress_answers final : public ns_network::account_progress_questions {
 public:
  void nickname_changed() override {
    // Adds 1 per call and compares no names, so the asker has to call it once for each change that
    // really took place.
    ns_achievement::achievement_info_mgr::instance().add_value(ns_achievement::achievement_enum::index::NICKNAME_CHANGE, 1);
  }
};
}  // namespace

namespace {

// The goods front answers the wallet and the interface's buttons.
class goods_answers final : public ns_goods::goods_questions {
 public:
  bool dispatch_goods_refresh(int in_goods_type, ns_goods::goods_enum::refresh_type in_refresh_type,
                              bool in_is_direct) override {
    return ns_goods::goods_mgr::instance().dispatch_goods_refresh(in_goods_type, in_refresh_type, in_is_direct);
  }
  bool show_shortage_popup(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value) override {
    return ns_goods::goods_mgr::instance().show_shortage_popup(in_type, in_index, in_value);
  }
  bool goods_sub(int in_goods_type, int in_value, const std::string& in_reason) override {
    // Spending goes through goods_connect_mgr, while the other goods questions are answered by
    // goods_mgr or reward_mgr.
    return ns_goods::goods_connect_mgr::instance().goods_sub(in_goods_type, in_value, in_reason);
  }
  bool has_goods(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value) const override {
    // goods_mgr takes a cost as a reward_data, so the three loose values are packed into one here.
    // It lives on the stack and is gone when this method returns.
    const ns_reward::reward_data cost(in_type, in_index, in_value);
    return ns_goods::goods_mgr::instance().has_goods(&cost, false);
  }
  std::shared_ptr<const engine::sprite> get_goods_pic(int in_goods_type) const override {
    return ns_goods::goods_mgr::instance().get_goods_pic(in_goods_type);
  }
  std::shared_ptr<const engine::sprite> get_reward_pic(ns_reward::reward_enum::type in_type,
                                                       int in_index) const override {
    return ns_reward::reward_mgr::instance().get_pic(in_type, in_index);
  }
};

// What the periodic resets clear of the shop, the missions and the ads, and
// ask of the purchase info.
class reset_answers final : public ns_network::reset_questions {
 public:
  using daily_index = ns_mission::daily::index_t;
  // The category arrives as text, so the asker needs no shop enumeration. The match is exact and
  // case-sensitive, and just the three names below are resettable from outside: "TOKEN_SHOP", for
  // example, leaves c at NONE and the answer is false.
  bool reset_shop_items(const std::string& in_category) override {
    using category = ns_shop::shop_enum::category;
    category c = category::NONE;
    if (in_category == "CN_SHOP") c = category::CN_SHOP;
    else if (in_category == "PVP_SHOP") c = category::PVP_SHOP;
    else if (in_category == "FISHING_EVENT") c = category::FISHING_EVENT;
    // The NONE test comes first, so an unknown name never reaches the purchase records. False can
    // also mean that the name was known but no product has a record yet.
    return c != category::NONE && ns_shop::shop_info_mgr::instance().reset_items(c);
  }
  bool purchase_info_get_after_delay() override {
    return ns_iap::iap_connect_mgr::instance().purchase_info_get_after_delay();
  }
  bool purchase_info_get(bool in_is_force) override {
    return ns_iap::iap_connect_mgr::instance().purchase_info_get(in_is_force);
  }
  bool dispatch_refresh_shop(int in_index) override { return ns_shop::shop_mgr::instance().dispatch_refresh(in_index); }
  bool reset_ad_watch() override { return ns_ad::ad_info_mgr::instance().reset_items(); }
  bool dispatch_refresh_ad(int in_index) override { return ns_ad::ad_mgr::instance().dispatch_refresh(in_index); }
  // The daily missions start the day over, and logging in is the first one.
  bool reset_mission_daily() override { return ns_mission::daily::mission_daily_info_mgr::instance().reset_items(); }
  bool add_mission_daily_login() override {
    // Adds one login and resets nothing itself; the order of this call and reset_mission_daily()
    // is up to the asker.
    return ns_mission::daily::mission_daily_info_mgr::instance().add_value(daily_index::LOGIN, 1);
  }
  // A relogin leaves no trophy pick playing.
  void end_trophy_pick() override {
    auto& trophies = ns_trophy::trophy_mgr::instance();
    trophies.set_is_pick_ing(false);
    // This is the state reserve_hold_answers reports through is_trophy_pick_ani_ing(), so clearing
    // it also releases the popups that waited for the pick.
    trophies.set_is_pick_ani_ing(false);
  }
  bool dispatch_refresh_mission_daily(int in_index) override {
    // The index crosses the seam as a plain int and the cast checks no range, so in_index must
    // already be a value of daily_index.
    return ns_mission::daily::mission_daily_mgr::instance().dispatch_refresh(static_cast<daily_index>(in_index));
  }
};

// The deferred popups wait while an ad is being watched or a trophy pick
// plays.
class reserve_hold_answers final : public ns_popup::reserve_holds {
 public:
  // Both holds are read from their managers at each call and nothing is cached, so a hold ends as
  // soon as the manager's own state says so.
  bool is_ad_playing() const override { return ns_ad::ad_watch_mgr::instance().is_playing(); }
  bool is_trophy_pick_ani_ing() const override { return ns_trophy::trophy_mgr::instance().is_pick_ani_ing(); }
};

// The new-content badges hear of every unlock.
class contents_unlock_answers final : public ns_ui::contents_unlock_questions {
 public:
  void join(const void* in_key, std::function<void()> in_on_unlock) override {
    // The callback takes no arguments, so a listener must find out for itself what was unlocked.
    // in_key identifies the listener: pass the same pointer to leave() before anything the
    // callback captured is destroyed.
    ns_contents_unlock::contents_unlock_mgr::instance().unlock_succ.add(in_key, std::move(in_on_unlock));
  }
  void leave(const void* in_key) override { ns_contents_unlock::contents_unlock_mgr::instance().unlock_succ.remove(in_key); }
};

}  // namespace

void install_answers() {
  // The interface is spelled out in each call because the seam is asked by interface, while the
  // pointer handed over is of the derived answer class. Ownership moves to the seam. The order of
  // the five calls does not matter, as the answers do no work when constructed.
  ns_seam::answer<ns_network::account_progress_questions>(std::make_unique<account_progress_answers>());
  ns_seam::answer<ns_popup::reserve_holds>(std::make_unique<reserve_hold_answers>());
  ns_seam::answer<ns_ui::contents_unlock_questions>(std::make_unique<contents_unlock_answers>());
  ns_seam::answer<ns_goods::goods_questions>(std::make_unique<goods_answers>());
  ns_seam::answer<ns_network::reset_questions>(std::make_unique<reset_answers>());
}

}  // namespace ns_economy
