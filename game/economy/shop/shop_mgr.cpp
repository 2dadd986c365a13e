/*
 * Finds catalogue rows, decides when a product is bought out, derives shop levels from that and
 * delivers bought rewards. shop_mgr owns the helper objects, and they reach each other's work
 * through shop_mgr::instance(). Rows come from local_data and purchase counts from shop_info_mgr;
 * neither is cached here, so a level is worked out anew at each call. A delivery in take_reward()
 * runs in a fixed order: read the level, hand over the reward, count the purchase, compare the
 * level.
 */
#include "game/economy/shop/shop_mgr.h"

#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/mailbox_questions.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/economy/shop/shop_keys.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_shop {

namespace {

using category = shop_enum::category;
using index = shop_enum::index;
constexpr int INDEX_FIRST = 0;
// END is one past the last key, so this is 324 and loops over the products must include it.
constexpr int INDEX_LAST = static_cast<int>(index::END) - 1;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The search resumes behind the inserted text, so a replacement that itself contains in_from is
// not replaced again and the loop ends. in_from must not be empty, since an empty pattern is found
// at every position.
std::string replace_all(std::string in_str, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = in_str.find(in_from); at != std::string::npos; at = in_str.find(in_from, at + in_to.size()))
    in_str.replace(at, in_from.size(), in_to);
  return in_str;
}

bool is_potion_by_mail(index in_index) {
  // Relies on the four potion keys being consecutive, 140 to 143: keys 139 and 144 fail the test.
  // A potion key outside this range would need a test of its own.
  return in_index >= index::SKIP_POTION_PVP && in_index <= index::EXP_POTION_CN_HARD;
}

ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }

}  // namespace

// --- shop manager -----------------------------------------------------------------------

shop_mgr& shop_mgr::instance() {
  static shop_mgr inst;
  return inst;
}

// The helpers are built while the singleton is still under construction, so their constructors
// must not call shop_mgr::instance().
shop_mgr::shop_mgr()
    : util_buy_(std::make_unique<util_buy>()),
      util_shortage_(std::make_unique<util_shortage>()),
      util_info_(std::make_unique<util_info>()),
      util_sub_index_(std::make_unique<util_sub_index>()),
      util_shop_lv_(std::make_unique<util_shop_lv>()) {}

row_ptr shop_mgr::get_data(index in_index) const {
  // Covers NONE and any other negative key, which could not be a position in the table.
  if (static_cast<int>(in_index) < 0) return nullptr;
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

bool shop_mgr::is_buy_count_limit(index in_index) const {
  if (in_index == index::NONE) return false;
  return is_buy_count_limit(get_data(in_index).get());
}

bool shop_mgr::is_buy_count_limit(const shop_data* in_row) const {
  // A missing row also answers false, so false does not prove that the product exists.
  if (!in_row || in_row->buy_count_limit() <= 0) return false;
  // Reaching the limit is enough: with a limit of 3, a count of 2 can still buy and a count of 3
  // cannot.
  return shop_info_mgr::instance().get_buy_count(in_row) >= in_row->buy_count_limit();
}

std::string shop_mgr::str_catetory(category in_category) const {
  switch (in_category) {
    case category::CN_SHOP: return text(keys::CN_SHOP);
    case category::PVP_SHOP: return text(keys::PVP_SHOP);
    case category::TOKEN_SHOP: return text(keys::EVENT_SHOP);
    default: return text(keys::SHOP);
  }
}

bool shop_mgr::is_reward_msg_box(const shop_data* in_row) const {
  return in_row && is_reward_msg_box(in_row->category(), in_row->index());
}

bool shop_mgr::is_reward_msg_box(category in_category, index in_index) const {
  // The category decides first, and only the remaining categories look at the product key. A
  // PVP_SHOP row with key 140 goes by mail, while one with key 139 is granted directly.
  // take_reward() picks its delivery by this answer.
  switch (in_category) {
    case category::TOKEN_SHOP:
    case category::TOKEN_DAY100_SHOP:
    case category::FISHING_EVENT_SHOP:
    case category::TOKEN_COLLAB_SHOP:
    case category::RUBY_SHOP: return true;
    default: return is_potion_by_mail(in_index);
  }
}

int shop_mgr::make_sub_index(index in_index) const {
  if (in_index == index::NONE) return -1;
  // Looks the record up without adding one, so asking changes nothing and requests no save. A
  // missing record and a negative sub index both give -1.
  auto record = shop_info_mgr::instance().get_item(in_index);
  return record && record->sub_index() >= 0 ? record->sub_index() : -1;
}

bool shop_mgr::dispatch_refresh(int in_index) {
  if (!refresh.has_listener()) return false;
  // The event is not raised here but one frame later by onDispatchRefresh(), with the index
  // carried in the argument list. True means that the timer was started, not that listeners have
  // been told.
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_SHOP, 1, [this](const obj_list& in_args) { onDispatchRefresh(in_args); },
             util_mgr::instance().make_obj_list({obj(in_index)}), true) != 0;
}

void shop_mgr::onDispatchRefresh(const obj_list& in_args) {
  // Listeners are checked again because they may have left in the frame since the request.
  if (!in_args || in_args->empty() || !refresh.has_listener()) return;
  refresh.raise(util_mgr::instance().convert_to_type<int>(in_args, 0, 0));
  ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::DELAY_REFRESH_SHOP);
}

// --- shop levels ----------------------------------------------------------------------------

bool util_shop_lv::use_lv(category in_category) const {
  // Only these categories have their level compared in take_reward(); the other token shops,
  // TOKEN_ORDEAL_SHOP and TOKEN_DAY100_SHOP, are not levelled.
  return in_category == category::TOKEN_SHOP || in_category == category::FISHING_EVENT_SHOP ||
         in_category == category::TOKEN_COLLAB_SHOP || in_category == category::RUBY_SHOP;
}

// The level is the first one, counted from 1, that still has a product to buy. If level 1 is
// bought out and a level 2 product stands at 1 of 2, the result is 2. The product table is scanned
// once per level, up to 20 times 325 lookups, so avoid calling this every frame.
int util_shop_lv::calc_shop_lv(category in_category) const {
  if (in_category == category::NONE) return -1;
  auto& shop = shop_mgr::instance();
  for (int lv = 1; lv <= shop_enum::SHOP_LV_MAX; ++lv) {
    bool any_row = false;
    for (int k = INDEX_FIRST; k <= INDEX_LAST; ++k) {
      auto row = shop.get_data(static_cast<index>(k));
      if (!row || row->category() != in_category || row->lv() != lv) continue;
      any_row = true;
      // A product without a limit is never bought out.
      if (!shop.is_buy_count_limit(row.get())) return lv;
    }
    // A level without rows ends the catalogue's levels. With levels 1 to 3 bought out and no row
    // at level 4, the result is 3; a category without any level 1 row gives 0.
    if (!any_row) return lv - 1;
  }
  return shop_enum::SHOP_LV_MAX;
}

// Reads the catalogue alone, so purchases do not change the result. Rows with level 0 or below are
// passed over, and -1 means the category has no levelled row.
int util_shop_lv::calc_shop_lv_max(category in_category) const {
  if (in_category == category::NONE) return -1;
  int best = -1;
  for (int k = INDEX_FIRST; k <= INDEX_LAST; ++k) {
    auto row = shop_mgr::instance().get_data(static_cast<index>(k));
    if (row && row->category() == in_category && row->lv() > 0 && row->lv() > best) best = row->lv();
  }
  return best;
}

bool util_shop_lv::show_levelup_popup() const {
  return ns_popup::popup_mgr::instance().show_common_popup(
      text(keys::SHOP), text(keys::SHOP_LEVELUP_1) + "\n" + text(keys::SHOP_LEVELUP_2));
}

// --- buying ---------------------------------------------------------------------------------

bool util_buy::buy(index in_index, bool in_need_show_confirm, bool in_need_popup) const {
  auto row = in_index == index::NONE ? nullptr : shop_mgr::instance().get_data(in_index);
  if (!row) {
    notices().show_error_notice("");
    return false;
  }
  if (in_need_show_confirm) return buy_confirm(row, in_need_popup);
  buy_internal(row, in_need_popup);
  return false;
}

bool util_buy::buy_confirm(const row_ptr& in_row, bool in_need_popup) const {
  auto& shop = shop_mgr::instance();
  if (!in_row || shop.is_buy_count_limit(in_row.get())) return false;
  shop.make_reward_list(in_row.get());
  const std::string item = shop.str_name(in_row->index()) + "x" + in_row->str_value();
  // The callback runs after this method has returned. Capturing this works because the helper
  // belongs to the shop_mgr singleton, and the shared row pointer in the arguments keeps the row
  // alive until the player answers.
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text(keys::SHOP), replace_all(text(keys::BUY_CONFIRM), "{0}", item),
      [this](const obj_list& in_args) { onBuy(in_args); },
      util_mgr::instance().make_obj_list({obj(in_row), obj(in_need_popup)}), nullptr, nullptr, text(keys::BUY), true);
}

void util_buy::onBuy(const obj_list& in_args) const {
  // The positions must match the list built in buy_confirm(): the row at 0, the popup flag at 1. A
  // shorter list or a missing row ends the purchase without a notice.
  if (!in_args || in_args->size() < 2) return;
  auto row = util_mgr::instance().convert_to_type<row_ptr>(in_args, 0, nullptr);
  if (!row) return;
  const bool need_popup = util_mgr::instance().convert_to_type<bool>(in_args, 1, false);
  buy_internal(row, need_popup);
}

bool util_buy::buy_internal(const row_ptr& in_row, bool /*in_need_popup*/) const {
  auto& shop = shop_mgr::instance();
  if (!in_row) {
    notices().show_error_notice("");
  } else if (shop.is_buy_count_limit(in_row.get())) {
    // The limit is tested here although buy_confirm() did so too, because the count may have grown
    // while the popup was open, and a purchase without confirmation comes straight here.
    notices().show_error_notice(keys::BUY_FAIL_COUNT);
  } else {
    // No product tells what it gives (see util_info), so no purchase gets
    // past this point: nothing is paid, granted or counted.
    shop.make_reward_list(in_row.get());
    notices().show_error_notice("");
  }
  return false;
}

int util_buy::calc_cost(const shop_data* in_row, int /*in_buy_count*/) const { return in_row ? in_row->cost() : -1; }

bool util_buy::show_buy_notice(const reward_list_ptr& in_list) const {
  return in_list && in_list->count() > 0 && in_list->get_item(0) != nullptr;
}

bool util_buy::show_buy_notice(const ns_reward::reward_data* /*in_reward*/) const { return true; }

bool util_buy::show_buy_first_error_notice(const std::string& in_name) const {
  if (in_name.empty()) return false;
  return notices().show_error_notice_using_str(replace_all(text(keys::BUY_FAIL_PREV_NOT), "{0}", in_name));
}

bool util_buy::check_have_prev_item(const reward_list_ptr& in_list) const {
  if (!in_list || in_list->count() == 0) return false;
  for (const auto& r : in_list->items())
    if (r && r->type() == ns_reward::reward_enum::type::FISHING_ROD) return false;
  return true;
}

bool util_buy::take_reward(const row_ptr& in_row, const ns_reward::reward_data* in_reward, int in_buy_count,
                           const std::string& in_reason, bool& out_is_msg_box) const {
  // A count of 0 or below is refused here, while the list version accepts it and delivers without
  // counting a purchase. When either version returns false, out_is_msg_box keeps the caller's
  // value.
  if (!in_row || !in_reward || in_buy_count <= 0) return false;
  // The single reward is wrapped in a list so that both versions share one delivery path.
  auto list = std::make_shared<ns_reward::reward_data_list>();
  list->add_item(in_reward, true, ns_reward::reward_enum::receive_type::NONE);
  return take_reward(in_row, list, in_buy_count, in_reason, out_is_msg_box);
}

bool util_buy::take_reward(const row_ptr& in_row, const reward_list_ptr& in_list, int in_buy_count,
                           const std::string& in_reason, bool& out_is_msg_box) const {
  // A delivery names the product it pays for: without its row there is
  // nothing to count it against and no way to tell mail from grant.
  if (!in_list || !in_row) return false;
  auto& shop = shop_mgr::instance();
  const category cat = in_row->category();
  const bool is_levelled = shop.use_lv(cat);
  // Has to be read before the reward is handed over and counted, since either can buy out a level:
  // an owned skin counts as bought even before its purchase is recorded.
  const int lv_before = is_levelled ? shop.calc_shop_lv(cat) : -1;
  if (shop.is_reward_msg_box(in_row.get())) {
    out_is_msg_box = true;
    ns_seam::ask<ns_economy::mailbox_questions>().message_add(
        ns_economy::mailbox_questions::mail_type::SHOP_BUY_PRODUCT, in_list, -1);
  } else {
    out_is_msg_box = false;
    ns_reward::reward_mgr::instance().take(in_list.get(), in_reason);
  }
  // in_buy_count is only recorded. It does not multiply the rewards, so in_list must already hold
  // the full amounts.
  if (in_buy_count > 0) shop_info_mgr::instance().add_buy_count(in_row->index(), in_buy_count);
  if (is_levelled) {
    const int lv_after = shop.calc_shop_lv(cat);
    // Buying the last open product of level 1 when level 2 has one left moves 1 to 2 and shows the
    // popup. Buying out the top level 3 gives 3 before and after, so nothing is shown.
    if (lv_after > 0 && lv_after > lv_before) shop.show_levelup_popup();
  }
  return true;
}

// --- product information ----------------------------------------------------------------------

reward_list_ptr util_info::make_reward_list(const shop_data* in_row) const {
  if (in_row) auto dropped = std::make_shared<ns_reward::reward_data_list>();
  return nullptr;
}

bool util_info::has_goods(const shop_data* in_row) const {
  make_reward_list(in_row);
  return false;
}

std::shared_ptr<ns_reward::reward_data> util_info::convert_to_reward_data(const shop_data*, bool) const { return nullptr; }

std::shared_ptr<engine::sprite> util_info::get_sprite(index) const { return nullptr; }

int util_info::get_have_count(index) const { return 0; }

std::string util_info::str_name(index) const { return {}; }

// --- shortage -----------------------------------------------------------------------------------

bool util_shortage::show_goods_shortage_popup(int in_goods_type, std::int64_t in_need_value) const {
  using goods_type = ns_goods::goods_enum::goods_type;
  const char* key = nullptr;
  // Goods types outside these cases return false before any text is built, so the caller can tell
  // that no notice was shown.
  switch (static_cast<goods_type>(in_goods_type)) {
    case goods_type::GOLD:
    case goods_type::RUBY: key = keys::NOT_ENOUGH_GOODS2; break;
    case goods_type::PVP_COIN: key = keys::NOT_ENOUGH_GOODS; break;
    default: return false;
  }
  auto& goods = ns_goods::goods_mgr::instance();
  // The message gets both the amount the player holds, read from the user info now, and the amount
  // needed; nothing here checks that the first is really the smaller.
  const std::string s = goods.str_shortage(text(key), goods.str_goods(in_goods_type),
                                           ns_user::user_info_mgr::instance().get_goods(in_goods_type), in_need_value);
  return notices().show_error_notice_using_str(s);
}

}  // namespace ns_shop
