/*
 * Joins the core layer to the economy managers, so that core code can reach goods, rewards,
 * trophies, the shop and purchases without including them. install_hooks fills the trophy
 * callback, hands a goods_answers object to the seam and sets the service callbacks used by the
 * periodic resets. These keep no state and look up the manager singletons at the moment they are
 * called. install is separate and registers the reward templates with the engine runtime.
 */
#include "game/economy/hooks.h"

#include <memory>

#include "game/core/goods/goods_questions.h"
#include "game/core/hooks.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/iap/iap_connect_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_obj.h"
#include "game/economy/reward/reward_templates.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/economy/shop/shop_mgr.h"
#include "game/economy/trophy/trophy_mgr.h"

namespace ns_economy {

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
    return ns_goods::goods_connect_mgr::instance().goods_sub(in_goods_type, in_value, in_reason);
  }
  bool has_goods(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value) const override {
    // The three loose values are packed into a temporary reward_data because the goods manager
    // takes its cost by pointer. The object lives until this call returns.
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

// What the periodic resets clear of the shop and ask of the purchase info.
void install_reset_services() {
  auto& s = game_connect_mgr::instance().services();
  s.reset_shop_items = [](const std::string& in_category) {
    using category = ns_shop::shop_enum::category;
    // The category arrives as text and is matched exactly, including case. A name outside the
    // three below leaves NONE, and the callback then returns false without calling reset_items, so
    // a wrong name clears nothing.
    category c = category::NONE;
    if (in_category == "CN_SHOP") c = category::CN_SHOP;
    else if (in_category == "PVP_SHOP") c = category::PVP_SHOP;
    else if (in_category == "FISHING_EVENT") c = category::FISHING_EVENT;
    return c != category::NONE && ns_shop::shop_info_mgr::instance().reset_items(c);
  };
  // Captures nothing: the purchase singleton is fetched when the callback runs, so installing it
  // does not construct that manager. A new callback here should keep to this.
  s.purchase_info_get_after_delay = [] { return ns_iap::iap_connect_mgr::instance().purchase_info_get_after_delay(); };
  s.purchase_info_get = [](bool in_is_force) { return ns_iap::iap_connect_mgr::instance().purchase_info_get(in_is_force); };
  s.dispatch_refresh_shop = [](int in_index) { return ns_shop::shop_mgr::instance().dispatch_refresh(in_index); };
}

}  // namespace

void install_hooks() {
  core_hooks::instance().reset_trophy_pick = [] {
    auto& trophies = ns_trophy::trophy_mgr::instance();
    // Both flags are dropped together, so a reset leaves neither the pick nor its animation marked
    // as running.
    trophies.is_pick_ing = false;
    trophies.is_pick_ani_ing = false;
  };
  // Ownership of the answers object passes to the seam, which is asked through the goods_questions
  // interface.
  ns_seam::answer<ns_goods::goods_questions>(std::make_unique<goods_answers>());
  install_reset_services();
}

void install(engine::runtime& rt) {
  ns_reward::register_reward_obj_templates(rt);
  ns_reward::register_reward_templates(rt);
}

}  // namespace ns_economy
