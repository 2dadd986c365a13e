/*
 * Checks changes to the player's goods before they reach the user store, and builds the texts and
 * pictures that show them. Amounts are read from and written to user_info_mgr; the methods here
 * test the kind, index and amount first, then pass its answer back. The owned, cost and shortage
 * texts get their count from get_value, which covers skins as well as goods and answers -1 for a
 * kind it does not count. Sentences come from the language table with numbered marks that are
 * replaced one after another. A server answer ends in the same user store, through on_answer.
 */
#include "game/economy/goods/goods_mgr.h"

#include <algorithm>

#include "game/collection/skin/skin_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/economy/goods/goods_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/shop/shop_data.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_goods {

namespace {

using goods_type = goods_enum::goods_type;
// Marks an owned amount in the shortage text and in str_owned.
constexpr const char* STR_COLOR_RED = "#FF0000";
// Sets the filled-in values of the key help texts apart from the sentence around them.
constexpr const char* STR_COLOR_HELP = "#FFF999";

// Both ends are included, so GOODS_TYPE_MAX is itself an accepted index, while -1 is refused.
bool is_goods_index(int in_index) { return in_index >= 0 && in_index <= goods_mgr::GOODS_TYPE_MAX; }

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The search goes on behind each inserted text, so a replacement that contains in_from is not
// replaced again and the loop comes to an end. in_from must not be empty, because an empty string
// is found at every position.
std::string replace_all(std::string in_str, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = in_str.find(in_from); at != std::string::npos; at = in_str.find(in_from, at + in_to.size()))
    in_str.replace(at, in_from.size(), in_to);
  return in_str;
}

std::string str_amount(std::int64_t in_value) { return util_mgr::instance().str_num(in_value); }

using names = ns_atlas::sprite_name_common;

std::shared_ptr<engine::sprite> common_sprite(const char* in_name) {
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, in_name);
}

}  // namespace

// --- texts ----------------------------------------------------------------------------------

std::string util_str::str_goods(int in_goods_type) const {
  switch (static_cast<goods_type>(in_goods_type)) {
    case goods_type::GOLD: return text(keys::GOLD);
    case goods_type::RUBY: return text(keys::RUBY);
    case goods_type::PVP_COIN: return text(keys::PVP_COIN);
    default: return {};
  }
}

std::string util_str::str_desc(int in_goods_type) const {
  switch (static_cast<goods_type>(in_goods_type)) {
    case goods_type::GOLD: return text(keys::GOODS_HELP_GOLD);
    case goods_type::RUBY: return text(keys::GOODS_HELP_RUBY);
    case goods_type::PVP_COIN: return text(keys::GOODS_HELP_PVP_COIN);
    default: return {};
  }
}

namespace {
std::string scene_name(int in_scene_index) {
  return ns_seam::ask<ns_scene::scene_questions>().str_name(static_cast<ns_scene::scene_enum::index>(in_scene_index));
}
std::string help_value(const std::string& in_str) { return util_mgr::instance().str_color(in_str, STR_COLOR_HELP); }
}  // namespace

// The scene name fills {0} and the key count fills {1}, both in the help colour. Scene index -1
// gives an empty text before any name is asked for.
std::string util_str::str_desc_key_dungeon(int in_scene_index, int in_refresh_key_count) const {
  if (in_scene_index == -1) return {};
  std::string s = text(keys::GOODS_HELP_KEY_DUNGEON);
  s = replace_all(s, "{0}", help_value(scene_name(in_scene_index)));
  return replace_all(s, "{1}", help_value(str_amount(in_refresh_key_count)));
}

std::string util_str::str_desc_key_dungeon2(int in_scene_index, int in_refresh_hour, int in_key_max) const {
  if (in_scene_index == -1) return {};
  std::string s = text(keys::GOODS_HELP_KEY_DUNGEON2);
  s = replace_all(s, "{0}", help_value(scene_name(in_scene_index)));
  s = replace_all(s, "{1}", help_value(str_amount(in_refresh_hour)));
  return replace_all(s, "{2}", help_value(str_amount(in_key_max)));
}

// --- the front ---------------------------------------------------------------------------------

goods_mgr& goods_mgr::instance() {
  static goods_mgr m;
  return m;
}

// A zero amount is passed on, but a negative one is refused, so a deduction has to go through
// sub_goods. A kind other than GOODS or an index out of range also gives false, and the user store
// is not touched.
bool goods_mgr::add_goods(reward_type in_type, int in_index, std::int64_t in_value, bool in_need_after_process,
                          const std::string& in_reason) {
  if (in_type != reward_type::GOODS || !is_goods_index(in_index) || in_value < 0) return false;
  return ns_user::user_info_mgr::instance().add_goods(in_index, in_value, in_need_after_process, in_reason);
}

// The null test comes first because the later ones read the reward. Whether the balance covers the
// amount is not tested here; that is left to user_info_mgr, whose answer is returned.
bool goods_mgr::sub_goods(const ns_reward::reward_data* in_reward, bool in_need_after_process,
                          bool in_use_shortage_popup, const std::string& in_reason) {
  if (!in_reward || !in_reward->is_valid() || in_reward->type() != reward_type::GOODS ||
      !is_goods_index(in_reward->index()))
    return false;
  return ns_user::user_info_mgr::instance().sub_goods(in_reward->index(), in_reward->value(), in_need_after_process,
                                                      in_use_shortage_popup, in_reason, false);
}

bool goods_mgr::set_goods(reward_type in_type, int in_index, std::int64_t in_value, const std::string& in_reason) {
  if (in_type != reward_type::GOODS || !is_goods_index(in_index)) return false;
  return ns_user::user_info_mgr::instance().set_goods(in_index, in_value, in_reason);
}

// Shows nothing whatever the popup flag says; a caller that wants the shortage notice calls
// show_shortage_popup itself.
bool goods_mgr::has_goods(const ns_reward::reward_data* in_reward, bool /*in_use_shortage_popup*/) const {
  if (!in_reward || !in_reward->is_valid() || in_reward->type() != reward_type::GOODS) return false;
  return ns_user::user_info_mgr::instance().has_goods(in_reward->index(), in_reward->value());
}

// A skin counts as 1 when it is owned and 0 when it is not, and GOODS gives the stored balance.
// The remaining kinds give -1, so 0 means none owned while -1 means there is no count for that
// kind.
std::int64_t goods_mgr::get_value(reward_type in_type, int in_index) const {
  if (in_type == reward_type::NONE || in_index < 0) return -1;
  if (in_type == reward_type::SKIN)
    return ns_skin::skin_info_mgr_my::instance().is_exist(static_cast<ns_skin::skin_enum::index>(in_index)) ? 1 : 0;
  if (in_type == reward_type::GOODS) return ns_user::user_info_mgr::instance().get_goods(in_index);
  return -1;
}

// Calls the reset of the user store as a whole, so whatever else that reset covers goes with the
// goods.
bool goods_mgr::reset_goods() {
  ns_user::user_info_mgr::instance().reset();
  return true;
}

bool goods_mgr::show_overview() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::GOODS_OVERVIEW, nullptr);
}

// Gives the part of an addition that fits under the maximum, not the new total. With 3 held, 5 to
// add and a maximum of 6, the sum 8 is clamped to 6 and the result is 3. An addition of 0 or less
// gives -1, which a caller must not add to a count.
std::int64_t goods_mgr::calc_key_add(std::int64_t in_count_have, std::int64_t in_count_add,
                                     std::int64_t in_count_max) {
  if (in_count_add <= 0) return -1;
  const std::int64_t sum = in_count_have + in_count_add;
  // A negative maximum is raised to 0 first, because std::clamp is undefined when its upper bound
  // lies below its lower one.
  return std::clamp<std::int64_t>(sum, 0, std::max<std::int64_t>(in_count_max, 0)) - in_count_have;
}

bool goods_mgr::dispatch_goods_refresh(int in_goods_type, goods_enum::refresh_type in_refresh_type,
                                       bool /*in_is_direct*/) {
  return event_goods_refresh.raise(in_goods_type, in_refresh_type);
}

bool goods_mgr::show_shortage_popup(reward_type in_type, int in_index, std::int64_t in_value) const {
  if (in_type == reward_type::NONE) return false;
  // Selects the sentence: 0 for SKILL_HERO, 1 for PICK_KEY and the two SOLDIER_WEAPON kinds, 2 for
  // the rest.
  int variant = 2;
  if (in_type == reward_type::SKILL_HERO)
    variant = 0;
  else if (in_type == reward_type::PICK_KEY || in_type == reward_type::SOLDIER_WEAPON_MASTERY ||
           in_type == reward_type::SOLDIER_WEAPON_LEGENDARY)
    variant = 1;
  const std::string s = str_shortage(util_lang::instance().str_not_enough_goods(variant),
                                     ns_reward::reward_mgr::instance().str_reward(in_type, in_index),
                                     get_value(in_type, in_index), in_value);
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(s);
}

// Puts the name in {0}, the owned amount in {2} and the needed one in {3}. {1} is emptied so that
// a sentence holding it does not show the raw mark. The owned amount is red here without a
// comparison, unlike in str_owned.
std::string goods_mgr::str_shortage(std::string in_text, const std::string& in_name, std::int64_t in_have,
                                    std::int64_t in_need) const {
  in_text = replace_all(std::move(in_text), "{0}", in_name);
  in_text = replace_all(std::move(in_text), "{1}", "");
  in_text = replace_all(std::move(in_text), "{2}", util_mgr::instance().str_color(str_amount(in_have), STR_COLOR_RED));
  return replace_all(std::move(in_text), "{3}", str_amount(in_need));
}

// Red applies only strictly below the need: 9 of 10 is coloured, 10 of 10 stays plain.
std::string goods_mgr::str_owned(reward_type in_type, int in_index, std::int64_t in_need_value) const {
  const std::int64_t owned = get_value(in_type, in_index);
  const std::string s = str_amount(owned);
  return owned < in_need_value ? util_mgr::instance().str_color(s, STR_COLOR_RED) : s;
}

// Owning 5 with 10 needed puts " (5/10)" behind the name, with the 5 in red. A kind that get_value
// answers with -1 gives an empty text.
std::string goods_mgr::str_goods(reward_type in_type, int in_index, std::int64_t in_need_value) const {
  if (!util_str_ || get_value(in_type, in_index) < 0) return {};
  return ns_reward::reward_mgr::instance().str_reward(in_type, in_index, in_need_value) + " (" +
         str_owned(in_type, in_index, in_need_value) + "/" + str_amount(in_need_value) + ")";
}

std::string goods_mgr::str_cost(reward_type in_type, int in_index, std::int64_t in_value, bool in_is_new_line) const {
  if (!util_str_ || in_type == reward_type::NONE || in_value < 0) return {};
  const std::string name = ns_reward::reward_mgr::instance().str_reward(in_type, in_index, in_value);
  // Without a name the text stays empty, so that no bracket stands alone.
  if (name.empty()) return {};
  return name + (in_is_new_line ? "\n(" : " (") + str_owned(in_type, in_index, in_value) + "/" +
         str_amount(in_value) + ")";
}

// The row's cost is taken as GOODS, and in_is_add_str becomes the other overload's in_is_new_line.
std::string goods_mgr::str_cost(const ns_shop::shop_data* in_row, bool in_is_add_str) const {
  if (!in_row) return {};
  return str_cost(reward_type::GOODS, in_row->goods_type(), in_row->cost(), in_is_add_str);
}

std::string goods_mgr::str_value(int in_goods_type) const {
  if (!util_str_ || in_goods_type == static_cast<int>(goods_type::NONE)) return {};
  return str_amount(ns_user::user_info_mgr::instance().get_goods(in_goods_type));
}

std::string goods_mgr::str_value(reward_type in_type, int in_index) const {
  if (!util_str_ || in_type == reward_type::NONE || in_index < 0) return {};
  return str_amount(get_value(in_type, in_index));
}

// A type without a case here gives null, so callers have to allow for a missing picture.
std::shared_ptr<engine::sprite> goods_mgr::get_goods_pic(int in_goods_type) const {
  if (!util_str_) return nullptr;
  switch (static_cast<goods_type>(in_goods_type)) {
    case goods_type::GOLD: return common_sprite(names::GOLD);
    case goods_type::RUBY: return common_sprite(names::RUBY);
    case goods_type::KEY_DUNGEON_DAY: return common_sprite(names::KEY_DUNGEON_DAY);
    case goods_type::PVP_COIN: return common_sprite(names::PVP_COIN);
    default: return nullptr;
  }
}

// Only gold has a picture of its own for this use; other types share get_goods_pic's picture, or
// its null.
std::shared_ptr<engine::sprite> goods_mgr::get_goods_reward_ingame_pic(int in_goods_type) const {
  if (!util_str_) return nullptr;
  if (in_goods_type == static_cast<int>(goods_type::GOLD)) return common_sprite(names::GOLD_INGAME);
  return get_goods_pic(in_goods_type);
}

// --- server requests ----------------------------------------------------------------------------

goods_connect_mgr& goods_connect_mgr::instance() {
  static goods_connect_mgr m;
  return m;
}

// Field 1 must be 1 or the answer is dropped; field 2 is the goods type and field 3 the value.
void goods_connect_mgr::on_answer(const std::vector<std::string>& in_fields) {
  auto& u = util_mgr::instance();
  if (u.convert_to_int(in_fields, 1, -1) != 1) return;
  const int type = u.convert_to_int(in_fields, 2, -1);
  const int value = u.convert_to_int(in_fields, 3, -1);
  // The value goes to set_goods as the balance and is not added, so the same answer arriving twice
  // does not build up. Answers for types other than RUBY change nothing.
  if (type == static_cast<int>(goods_type::RUBY)) ns_user::user_info_mgr::instance().set_goods(type, value, "");
}

}  // namespace ns_goods
