/*
 * Decides which catalogue products can be shown and bought, and applies a finished purchase to the
 * local state. Product rows come from local_iap_data, while iap_info_mgr keeps the purchase counts
 * by product id; a product is on offer when its row allows it, its event timer runs if it needs
 * one, and its count is under the limit. buy_complete then shows the rewards, raises the count and
 * purchase tier, saves and notifies listeners, in an order that matters because the ruby amount
 * depends on the count. Most screen refreshes are put off by one frame through the timer helper.
 */
#include "game/economy/iap/iap_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/time/time_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/iap/iap_event_cooltime.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/economy/shop/shop_keys.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_iap {

namespace {

namespace keys = ns_shop::keys;
using category = iap_enum::category;
using state = iap_enum::package_show_state;
constexpr int RUBY_GOODS_INDEX = 1;
constexpr int LANG_GERMAN = 5;
constexpr const char* STR_COLOR_TITLE = "#FFF999";

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "a-a" into "aa-aa" and ends. in_from must not be empty,
// since an empty text is found at every position.
std::string replace_all(std::string in_str, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = in_str.find(in_from); at != std::string::npos; at = in_str.find(in_from, at + in_to.size()))
    in_str.replace(at, in_from.size(), in_to);
  return in_str;
}

// Every product of the catalogue, in row order.
template <class F>
void for_each_product(F&& in_fn) {
  // Without a loaded table nothing is visited, and indexes without a row are skipped, so in_fn
  // gets a non-null product. The walk cannot be stopped early; callers that want the first match
  // keep a flag.
  const auto* table = local_iap_data::instance().data();
  if (!table) return;
  for (const int k : table->index_list())
    if (auto d = table->get_item(k)) in_fn(d);
}

// Accepts null, so callers can pass the result of a lookup straight in.
bool is_ruby(const ns_reward::reward_data* in_reward) {
  return in_reward && in_reward->type() == ns_reward::reward_enum::type::GOODS && in_reward->index() == RUBY_GOODS_INDEX;
}

}  // namespace

// --- purchase counts -------------------------------------------------------------------

iap_info_mgr& iap_info_mgr::instance() {
  static iap_info_mgr inst;
  return inst;
}

void iap_info_mgr::init() { items_ = std::make_unique<data_struct<std::string, std::shared_ptr<iap_info>>>(); }

void iap_info_mgr::reset() {
  if (items_) items_->reset();
}

bool iap_info_mgr::add_item(const std::string& in_product_id, int in_count) {
  // Counts are kept for products of the local catalogue and from zero up. A negative count is
  // refused, which also drops the -1 that stands for an unreadable number in an answer.
  if (!items_ || in_count < 0 || !local_iap_data::instance().get_data(in_product_id)) return false;
  return items_->add(in_product_id, std::make_shared<iap_info>(in_product_id, in_count));
}

std::shared_ptr<iap_info> iap_info_mgr::get_item(const std::string& in_product_id) const {
  if (in_product_id.empty() || !items_) return nullptr;
  return items_->get_item(in_product_id);
}

bool iap_info_mgr::add_buy_count(const std::string& in_product_id) {
  if (auto record = get_item(in_product_id)) {
    // The record is shared with the store, so changing it here changes the stored count.
    record->set_buy_count(record->buy_count() + 1);
    return true;
  }
  // The first purchase of a product has no record yet and starts one at 1. An id outside the
  // catalogue gives false.
  return add_item(in_product_id, 1);
}

int iap_info_mgr::get_buy_count(const std::string& in_product_id) const {
  auto record = get_item(in_product_id);
  // No record means not bought so far, so callers need not tell a missing record from a zero
  // count.
  return record ? record->buy_count() : 0;
}

bool iap_info_mgr::is_purchased(int in_index) const {
  auto d = local_iap_data::instance().get_data_using_index(in_index);
  return is_purchased(d.get());
}

std::vector<std::string> iap_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<std::string>{};
}

// --- buying ------------------------------------------------------------------------------

bool util_buy::buy_complete(const std::string& in_product_id) const {
  return buy_complete(local_iap_data::instance().get_data(in_product_id));
}

bool util_buy::buy_complete(const iap_ptr& in_data) const {
  if (!in_data) return false;
  auto& mgr = iap_mgr::instance();
  // The ruby value is read before the count grows: a first purchase shows
  // its doubled amount.
  ns_reward::reward_mgr::instance().show_take_result_popup(make_reward_data_list(in_data.get()), true, false);
  iap_info_mgr::instance().add_buy_count(in_data->product_id());
  // The result is ignored: a product of the same or a lower tier simply leaves the tier as it is.
  mgr.refresh_purchase_tier(in_data.get());
  // Has an effect for the starter and ad-free packages; for other products the call returns false
  // and changes nothing.
  mgr.set_package_show_state(in_data->index(), state::PURCHASED);
  // Follows the tier and package changes, so the save is requested with both in place. The save
  // manager may be absent, and the purchase then completes without it.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto();
  // Claims from the FREE category are not reported as purchases and do not mark the player as a
  // buyer. The test is the category, not is_free.
  if (in_data->category() != category::FREE) {
    ns_log::log_event_mgr::instance().send("fb_purchase");
    ns_record::record_info_mgr::instance().set_did_buy_iap(true);
  }
  // Raised last, so a listener that reads counts, tier or package state gets the values after the
  // purchase.
  mgr.dispatch_buy_succ(in_data->index());
  return true;
}

std::shared_ptr<ns_reward::reward_data_list> util_buy::make_reward_data_list(const iap_data* in_data) const {
  auto out = std::make_shared<ns_reward::reward_data_list>();
  // An unknown product or one without rewards gives an empty list, not null.
  if (!in_data || !in_data->reward_list()) return out;
  const bool is_ruby_product = in_data->category() == category::RUBY;
  for (const auto& r : in_data->reward_list()->items()) {
    if (!r || !r->is_valid()) continue;
    // Ruby products take the amount from get_value_ruby instead of the row, so a pack of 500 is
    // listed as 1000 while its count is still zero. Other rewards go in as they stand.
    if (is_ruby_product && is_ruby(r.get())) {
      out->add_item(ns_reward::reward_enum::type::GOODS, RUBY_GOODS_INDEX, iap_mgr::instance().get_value_ruby(in_data),
                    true);
    } else {
      out->add_item(r.get(), true);
    }
  }
  return out;
}

bool util_buy::is_purchase_enable(int in_index, bool /*in_is_after_click*/, bool in_need_notice) const {
  auto d = local_iap_data::instance().get_data_using_index(in_index);
  return is_purchase_enable(d.get(), false, in_need_notice);
}

bool util_buy::is_purchase_enable(const iap_data* in_data, bool /*in_is_after_click*/, bool in_need_notice) const {
  // Visibility is checked first. This also refuses a null product, so the lines below can read
  // in_data.
  if (!iap_mgr::instance().is_show_enable(in_data))
    return set_fail_enable(result::FAIL_UNKNOWN, in_need_notice, -1);
  if (is_buy_count_ok(in_data)) return true;
  return set_fail_enable(result::FAIL_BUY_ALREADY, in_need_notice, in_data->team_lv_limit());
}

bool util_buy::is_buy_count_ok(const iap_data* in_data) const {
  if (!in_data) return false;
  auto record = iap_info_mgr::instance().get_item(in_data->product_id());
  // A product without a record or with a limit of zero or less can be bought freely. With a limit
  // of 3, counts 0 to 2 pass and 3 is refused.
  return !record || record->buy_count() <= 0 || in_data->buy_count_limit() <= 0 ||
         record->buy_count() < in_data->buy_count_limit();
}

// Tells whether a category has a free product that can be claimed now. The checks run with notices
// off, so asking shows no message to the player. Once one is found the remaining products are
// passed over without being checked.
bool util_buy::is_purchase_enable_free(category in_category) const {
  if (in_category == category::NONE) return false;
  bool any = false;
  for_each_product([&](const iap_ptr& d) {
    if (!any && d->category() == in_category && d->is_free() && is_purchase_enable(d.get(), false, false)) any = true;
  });
  return any;
}

// The same question across the whole catalogue, also without notices.
bool util_buy::is_purchase_enable_free_all() const {
  bool any = false;
  for_each_product([&](const iap_ptr& d) {
    if (!any && d->is_free() && is_purchase_enable(d.get(), false, false)) any = true;
  });
  return any;
}

bool util_buy::show_fail_msg(result in_result, int /*in_team_lv_limit*/) const {
  switch (in_result) {
    case result::OK: return false;
    case result::FAIL_BUY_ALREADY: return ns_notice::notice_mgr::instance().show_error_notice(keys::BUY_ERROR_ALREADY);
    default: return ns_notice::notice_mgr::instance().show_error_notice("");
  }
}

// Returns false whatever the reason, so is_purchase_enable can report a failure and leave in one
// statement. The notice appears when the caller asked for it.
bool util_buy::set_fail_enable(result in_result, bool in_need_notice, int in_team_lv_limit) const {
  if (in_need_notice) show_fail_msg(in_result, in_team_lv_limit);
  return false;
}

bool util_buy::show_buy_succ_popup(const std::string& in_title) const {
  if (in_title.empty()) return false;
  return ns_popup::popup_mgr::instance().show_common_popup(
      text(keys::BUY), replace_all(text(keys::BUY_NOTICE), "{0}", util_mgr::instance().str_color(in_title, STR_COLOR_TITLE)));
}

// --- purchase tier -------------------------------------------------------------------------

bool util_purchase_tier::refresh_purchase_tier(const iap_data* in_data) const {
  auto& shop = ns_shop::shop_info_mgr::instance();
  // A purchase can raise the tier but not lower it: at tier 3, a product of tier 2 changes nothing
  // and one of tier 5 sets 5. Products of tier 0 or less do not take part.
  if (!in_data || in_data->tier() <= 0 || shop.purchase_tier() >= in_data->tier()) return false;
  shop.set_purchase_tier(in_data->tier());
  return true;
}

bool util_purchase_tier::set_purchase_tier_down() const {
  auto& shop = ns_shop::shop_info_mgr::instance();
  const int tier = shop.purchase_tier();
  if (tier <= 0) return false;
  // Goes down to the next tier that some product has, not by one. With products of tiers 1, 3 and
  // 5 the tier falls from 5 to 3, then to 1, and stays there.
  const int below = find_tier_below(tier);
  if (below <= 0 || below >= tier) return false;
  shop.set_purchase_tier(below);
  return true;
}

int util_purchase_tier::find_tier_below(int in_tier_standard) const {
  if (in_tier_standard <= 1 || local_iap_data::instance().item_count() == 0) return -1;
  int found = -1;
  for_each_product([&](const iap_ptr& d) {
    const int t = d->tier();
    // Keeps the highest tier under the standard. The test found <= 0 lets a first candidate
    // replace the starting -1. For standard 5 and tiers 1, 3, 5 in that order, found becomes 1,
    // then 3, and 5 is not below the standard.
    if (t < in_tier_standard && (found <= 0 || found < t)) found = t;
  });
  return found;
}

// --- the catalogue ----------------------------------------------------------------------------

iap_mgr& iap_mgr::instance() {
  static iap_mgr inst;
  return inst;
}

void iap_mgr::init() {
  util_buy_ = std::make_unique<util_buy>();
  util_purchase_tier_ = std::make_unique<util_purchase_tier>();
}

int iap_mgr::get_category(int in_index) const {
  auto d = get_data(in_index);
  return d ? static_cast<int>(d->category()) : -1;
}

std::string iap_mgr::str_title(int in_index) const {
  if (in_index < 0) return {};
  auto d = get_data(in_index);
  return d ? d->title() : std::string();
}

std::string iap_mgr::str_title(const std::string& in_product_id) const {
  auto d = get_data(in_product_id);
  return d ? d->title() : std::string();
}

std::string iap_mgr::str_cost(const iap_data* in_data) const {
  if (!in_data) return {};
  return in_data->is_free() ? text(keys::FREE) : in_data->cost();
}

std::string iap_mgr::str_bonus(float in_bonus) const {
  // A factor of 1 or less is no bonus and gives an empty text. Above that the x stands before the
  // number, except in German, where it follows.
  if (in_bonus <= 1.0f) return {};
  const std::string value = util_lang::instance().str_decimal_point(in_bonus);
  const bool is_german = static_cast<int>(game_info_mgr::instance().lang_type()) == LANG_GERMAN;
  return is_german ? value + "x" : "x" + value;
}

float iap_mgr::get_reset_remain_sec(iap_enum::reset_type in_reset_type) const {
  switch (in_reset_type) {
    case iap_enum::reset_type::DAILY: return reset_daily_cooltime_mgr::instance().cooltime_remain_sec();
    case iap_enum::reset_type::WEEKLY: return reset_weekly_cooltime_mgr::instance().cooltime_remain_sec();
    case iap_enum::reset_type::MONTHLY: return reset_monthly_cooltime_mgr::instance().cooltime_remain_sec();
    // NONE and SPECIAL have no countdown here and give -1, which str_time_reset turns into an
    // empty text.
    default: return -1.0f;
  }
}

std::string iap_mgr::str_time_reset(iap_enum::reset_type in_reset_type) const {
  // The cast drops the fraction, so 0.9 seconds left counts as 0 and shows nothing, like a missing
  // countdown.
  const auto sec = static_cast<std::int64_t>(get_reset_remain_sec(in_reset_type));
  if (sec <= 0) return {};
  return ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::NUM, sec, text(keys::BUY_ENABLE_TIME_RESET));
}

std::shared_ptr<engine::sprite> iap_mgr::get_pic_ruby(int in_position) const {
  // The ruby packs by their place in the shop from 1; a store-review build
  // shows the first for any place.
  int place = -1;
  // Positions count from 0 and picture names from 1, so position 2 gets the picture ending in 3.
  // Positions outside 0 to 5 give null unless the branch below applies.
  if (in_position >= 0 && in_position <= 5)
    place = in_position + 1;
  else if (game_info_mgr::instance().is_ios_judge_version())
    place = 1;
  if (place < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SHOP_GOODS,
                                                    ns_atlas::sprite_name_common::ICON_RUBY + std::to_string(place));
}

int iap_mgr::get_value_ruby(const iap_data* in_data) const {
  if (!in_data || !in_data->reward_list()) return -1;
  // The first reward decides the product's ruby value. If it is missing or is not ruby, the answer
  // is -1.
  auto first = in_data->get_reward(0);
  if (!is_ruby(first.get())) return -1;
  const int value = first->value_int();
  // Doubled until the first purchase is counted: 500 reads as 1000 at count 0 and as 500 from
  // count 1 on. Callers that want the amount just bought must ask before add_buy_count.
  return iap_info_mgr::instance().get_buy_count(in_data->product_id()) <= 0 ? value * 2 : value;
}

int iap_mgr::get_skin_index(const ns_reward::reward_data_list* in_list) const {
  if (!in_list) return -1;
  for (const auto& r : in_list->items())
    if (r && r->type() == ns_reward::reward_enum::type::SKIN) return r->index();
  return -1;
}

bool iap_mgr::is_show_enable(const iap_data* in_data) const {
  if (!in_data || !in_data->buy_enable()) return false;
  // EVENT products also need their offer timer to run; for other categories the row's own switch
  // is enough.
  return in_data->category() != category::EVENT || is_event_playing(in_data->event_type());
}

bool iap_mgr::is_event_playing(int in_event_type) const {
  auto* timer = get_cooltime_mgr_instance(in_event_type);
  // An unknown offer type has no timer and counts as closed. is_playing is virtual, so the special
  // rule of type 3 applies here too.
  return timer && timer->is_playing();
}

ns_cooltime::cooltime_abstract* iap_mgr::get_cooltime_mgr_instance(int in_event_type) const {
  return get_event_cooltime(in_event_type);
}

float iap_mgr::get_event_remain_sec(int in_event_type) const {
  auto* timer = get_cooltime_mgr_instance(in_event_type);
  // A type without a timer gives -1, which keeps it apart from a countdown that has reached 0.
  return timer ? timer->cooltime_remain_sec() : -1.0f;
}

state iap_mgr::get_package_show_state(int in_index) const {
  auto& shop = ns_shop::shop_info_mgr::instance();
  switch (static_cast<iap_enum::index>(in_index)) {
    case iap_enum::index::STARTER: return shop.package_state_newbie();
    case iap_enum::index::AD_FREE: return shop.package_state_ad();
    // Products without a show state of their own answer CONDITION_FAIL, so callers can ask about
    // any index.
    default: return state::CONDITION_FAIL;
  }
}

// Returns whether the index has a show state to set, not whether the state changed.
bool iap_mgr::set_package_show_state(int in_index, state in_state) const {
  auto& shop = ns_shop::shop_info_mgr::instance();
  switch (static_cast<iap_enum::index>(in_index)) {
    case iap_enum::index::STARTER: shop.set_package_state_newbie(in_state); return true;
    case iap_enum::index::AD_FREE: shop.set_package_state_ad(in_state); return true;
    default: return false;
  }
}

// Ready needs both the platform's purchase service and the reward lists, which arrive separately
// and in no fixed order.
bool iap_mgr::did_init_all() const { return ns_platform::platform_mgr::instance().did_iap_init() && did_reward_set_; }

bool iap_mgr::dispatch_refresh(bool in_is_direct) {
  // Without a listener no timer is started and the answer is false.
  if (!refresh.has_listener()) return false;
  if (in_is_direct) return refresh.raise();
  // The delayed form raises on a later frame, so the caller can finish its changes before
  // listeners read them. Its result says whether the timer started, not whether the event was
  // raised.
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_IAP, 1,
             [this](const obj_list&) {
               refresh.raise();
               ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::DELAY_REFRESH_IAP);
             },
             nullptr, true) != 0;
}

bool iap_mgr::dispatch_buy_succ(int in_index) {
  // -1 is the index of no product, so nothing is announced for it.
  if (in_index == -1) return false;
  return buy_succ.raise(in_index);
}

bool iap_mgr::dispatch_package_show_state_refresh() {
  if (!package_show_state_refresh.has_listener()) return false;
  // There is no direct form of this event: listeners hear of a changed package state one frame
  // later. It has its own timer type, so removing its items leaves a pending catalogue refresh
  // alone.
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_IAP_PACKAGE_SHOW_STATE, 1,
             [this](const obj_list&) {
               package_show_state_refresh.raise();
               ns_timer::timer_helper::instance().remove_items(
                   ns_timer::timer_enum::type::DELAY_REFRESH_IAP_PACKAGE_SHOW_STATE);
             },
             nullptr, true) != 0;
}

}  // namespace ns_iap
