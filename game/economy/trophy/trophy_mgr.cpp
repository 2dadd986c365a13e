/*
 * Keeps the pick and level-up state that the trophy operations share, raises their events and
 * forwards requests to the helper objects built with the manager. The helpers reach back through
 * instance(): a pick sets both pick flags here, stores the drawn trophy, lowers the ad counter and
 * raises pick_complete. Clearing the animation flag afterwards raises pick_ani_complete. The raise
 * functions give false when nobody listens, and the pick relies on that answer.
 */
#include "game/economy/trophy/trophy_mgr.h"

#include "game/battle/ability/ability_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/text/text_form.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/trophy/trophy_keys.h"
#include "game/economy/unlock/contents_unlock_mgr.h"
#include "game/units/rules/formula/formula_mgr.h"

namespace ns_trophy {

// The first call builds the manager, whose constructor runs init(). A helper's constructor must
// not call instance(), because it would re-enter the initialization of this static, which the
// language leaves undefined.
trophy_mgr& trophy_mgr::instance() {
  static trophy_mgr inst;
  return inst;
}

void trophy_mgr::init() {
  util_global_buff_ = std::make_unique<util_global_buff>();
  util_levelup_ = std::make_unique<util_levelup>();
  util_sort_ = std::make_unique<util_sort>();
  util_pick_ = std::make_unique<util_pick>();
  util_refund_ = std::make_unique<util_refund>();
  util_transcedence_ = std::make_unique<util_transcedence>();
  // -1 stands for no pick yet. The ad counter stays at 0 until ad_watch_count_reset() or the
  // setter fills it.
  trophy_index_pick_last_ = -1;
  ad_watch_count_remain_ = 0;
}

// Raises the event just on the change from true to false, so clearing the flag twice tells the
// listeners once. The flag is stored before the raise: a listener that asks is_pick_ani_ing() gets
// false, and do_pick() no longer refuses on its account.
void trophy_mgr::set_is_pick_ani_ing(bool v) {
  const bool was = is_pick_ani_ing_;
  is_pick_ani_ing_ = v;
  if (was && !v) dispatch_pick_ani_complete();
}

// --- rows, names and pictures --------------------------------------------------------------

std::shared_ptr<trophy_data> trophy_mgr::get_data(int in_trophy_index) const {
  return local_data::instance().get_data_using_index(in_trophy_index);
}

std::string trophy_mgr::str_name(int in_trophy_index) const {
  const auto d = get_data(in_trophy_index);
  return d ? d->name() : std::string();
}

std::shared_ptr<engine::sprite> trophy_mgr::get_pic(int in_trophy_index) const {
  // Stops -1, used here for no trophy, from being looked up as the name "-1". Trophy 12 is looked
  // up as "12".
  if (in_trophy_index < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::TROPHY_PIC,
                                                    std::to_string(in_trophy_index));
}

std::shared_ptr<engine::sprite> trophy_mgr::get_pic(const trophy_data* in_data) const {
  return in_data ? get_pic(in_data->index()) : nullptr;
}

// The frames come from the common atlas, not from the one with the trophy pictures. A type outside
// the three cases gives null, so a new type needs its own case here.
std::shared_ptr<engine::sprite> trophy_mgr::get_pic_bg(trophy_enum::type in_type) const {
  using names = ns_atlas::sprite_name_common;
  const char* name = nullptr;
  switch (in_type) {
    case trophy_enum::type::ATK: name = names::TROPHY_BG_EQUIP_RED; break;
    case trophy_enum::type::SUB: name = names::TROPHY_BG_EQUIP_BLUE; break;
    case trophy_enum::type::GOODS: name = names::TROPHY_BG_EQUIP_GREEN; break;
    default: return nullptr;
  }
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}

// A missing row or a row without a default ability counts as no. The pick asks this to decide
// whether the equipment bonuses must be rebuilt for the new trophy.
bool trophy_mgr::is_atk_buff_equipment(int in_trophy_index) const {
  const auto d = get_data(in_trophy_index);
  return d && d->ability_stat_default_data() && d->ability_stat_default_data()->index() == 33;
}

// Null means that there is no row or that the row has no default ability. Otherwise the caller
// owns the result for in_lv.
std::unique_ptr<ns_ability::ability_stat_data> trophy_mgr::calc_ability(const trophy_data* in_data, int in_lv) const {
  if (!in_data || !in_data->ability_stat_default_data()) return nullptr;
  return ns_ability::ability_mgr::instance().calc_stat(in_data->ability_stat_default_data(), in_lv, true);
}

// --- events ---------------------------------------------------------------------------------

bool trophy_mgr::dispatch_refresh(int in_trophy_index, bool in_is_add, bool in_is_direct) {
  if (!refresh.has_listener()) return false;
  if (in_is_direct) return refresh.raise(in_trophy_index, in_is_add);
  using ns_timer::timer_enum;
  // The lambda copies the arguments because it runs after this call has returned; the manager is a
  // static object, so the captured pointer outlives the wait. True here means that the timer
  // started, while the direct path returns the result of the raise itself.
  return ns_timer::timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_REFRESH_TROPHY, 1,
             [this, in_trophy_index, in_is_add](const obj_list&) { refresh.raise(in_trophy_index, in_is_add); },
             nullptr, true) > 0;
}

// A negative index is not announced. do_pick_internal() takes false to mean that nobody will play
// the animation, and then clears the animation flag itself.
bool trophy_mgr::dispatch_pick_complete(int in_trophy_index) {
  return in_trophy_index >= 0 && pick_complete.has_listener() && pick_complete.raise(in_trophy_index);
}

bool trophy_mgr::dispatch_refund_complete(int in_trophy_index) {
  return in_trophy_index >= 0 && refund_complete.has_listener() && refund_complete.raise(in_trophy_index);
}

bool trophy_mgr::dispatch_pick_ani_complete() { return pick_ani_complete.has_listener() && pick_ani_complete.raise(); }

bool trophy_mgr::dispatch_levelup_succ(int in_trophy_index) {
  return in_trophy_index >= 0 && levelup_succ.has_listener() && levelup_succ.raise(in_trophy_index);
}

bool trophy_mgr::dispatch_transcedence_succ(int in_trophy_index) {
  return in_trophy_index >= 0 && transcedence_succ.has_listener() && transcedence_succ.raise(in_trophy_index);
}

// --- operations -------------------------------------------------------------------------------

bool trophy_mgr::do_pick() { return util_pick_ && util_pick_->do_pick(false); }
bool trophy_mgr::do_pick_again() { return util_pick_ && util_pick_->do_pick(true); }
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_pick_cost(int in_count) const {
  return util_pick_ ? util_pick_->calc_cost(in_count) : nullptr;
}
bool trophy_mgr::is_pick_enable() const { return util_pick_ && util_pick_->is_pick_enable(); }
bool trophy_mgr::did_pick_all() const { return util_pick_ && util_pick_->did_pick_all(); }

bool trophy_mgr::do_refund(const trophy_info* in_info) { return util_refund_ && util_refund_->do_refund(in_info); }
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_refund_cost(int in_count_have) const {
  return util_refund_ ? util_refund_->calc_cost(in_count_have) : nullptr;
}
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_refund_reward(const trophy_info* in_info) const {
  return util_refund_ ? util_refund_->calc_reward(in_info) : nullptr;
}

bool trophy_mgr::do_levelup(const trophy_info* in_info, int in_lv_add) {
  return util_levelup_ && util_levelup_->do_levelup(in_info, in_lv_add);
}
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_levelup_cost(int in_trophy_index, int in_lv,
                                                                      int in_lv_add) const {
  return util_levelup_ ? util_levelup_->calc_cost(in_trophy_index, in_lv, in_lv_add) : nullptr;
}
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_levelup_cost(const trophy_data* in_data, int in_lv,
                                                                      int in_lv_add) const {
  return util_levelup_ ? util_levelup_->calc_cost(in_data, in_lv, in_lv_add) : nullptr;
}
// -1 tells a missing helper apart from the helper's own answer of 0, which means that no level can
// be added.
int trophy_mgr::calc_levelup_add_max(const trophy_info* in_info) const {
  return util_levelup_ ? util_levelup_->calc_levelup_add_max(in_info) : -1;
}

bool trophy_mgr::do_transcedence(const trophy_info* in_info, bool in_is_direct) {
  return util_transcedence_ && util_transcedence_->do_transcedence(in_info, in_is_direct);
}
std::shared_ptr<ns_reward::reward_data> trophy_mgr::calc_transcedence_cost(const trophy_info* in_info) const {
  return util_transcedence_ ? util_transcedence_->calc_cost(in_info) : nullptr;
}
bool trophy_mgr::is_transcedence_enable(const trophy_info* in_info) const {
  return util_transcedence_ && util_transcedence_->is_transcedence_enable(in_info);
}

bool trophy_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene_index, team_type in_team,
                                     bool in_need_force) {
  return util_global_buff_ && util_global_buff_->refresh(in_scene_index, in_team, in_need_force);
}

std::unique_ptr<std::vector<int>> trophy_mgr::make_sort_list(ns_sort::sort_enum::type in_sort_type) const {
  return util_sort_ ? util_sort_->make_list(in_sort_type) : nullptr;
}

// Searches for one valid trophy of the tier that the player lacks. If tier 2 holds 5, 6 and 9 and
// the player has 5 and 9, the loop ends at 6 with false. make_trophy_list() goes on to the next
// tier on true, so a tier without valid rows does not block the later ones.
bool trophy_mgr::is_exist_all(int in_tier) const {
  const auto& table = local_data::instance();
  if (in_tier <= 0 || !table.index_list() || table.index_list()->empty()) return false;
  const auto& mine = trophy_info_mgr_my::instance();
  for (int pos : *table.index_list()) {
    const auto d = table.get_data_using_index(pos);
    if (d && d->is_valid() && d->tier() == in_tier && !mine.get_item(d->index())) return false;
  }
  return true;
}

// The two marks follow the order in which make_trophy_list() hands out the fixed trophies; a
// change of order there needs the same change here. The second replacement runs over the text the
// first one made, the inserted name included.
std::string trophy_mgr::str_help_pick_force() const {
  auto& u = util_mgr::instance();
  std::string s = lang_mgr::instance().get_text(keys::TROPHY_GUIDE_SUMMON_6);
  s = core_text::replace_all(s, "{0}", u.str_color(str_name(trophy_enum::INDEX_SKIP_MONSTER), "#FFF999"));
  return core_text::replace_all(s, "{1}", u.str_color(str_name(trophy_enum::INDEX_SKIP_STAGE_AFTER_REBIRTH), "#FFF999"));
}

bool trophy_mgr::check_contents_open(bool in_need_notice) const {
  return ns_contents_unlock::contents_unlock_mgr::instance().check_use_enable(
      ns_contents_unlock::contents_unlock_enum::type::TROPHY, -1, in_need_notice);
}

// A formula value of 0 or less counts as not given: 5 is used as it stands, 0 leads to the
// default.
int trophy_mgr::ad_watch_count_max() const {
  const int v = ns_formula::formula_mgr::instance().trophy_pick_again_ad_count();
  return v > 0 ? v : trophy_enum::PICK_AGAIN_AD_COUNT_DEFAULT;
}

// Refills the counter that a completed pick lowers by one. A maximum of 0 or less leaves the old
// count in place and gives false.
bool trophy_mgr::ad_watch_count_reset() {
  const int m = ad_watch_count_max();
  if (m <= 0) return false;
  ad_watch_count_remain_ = m;
  return true;
}

// Drops the multi level-up state whatever it holds, whereas check_reset_levelup_multi() first
// looks whether it is still in use.
bool trophy_mgr::reset_levelup_multi() {
  did_levelup_prev_ = false;
  levelup_multi_trophy_index_ = -1;
  levelup_multi_hide_time_ = 0.0f;
  return true;
}

// Forgets the trophy once the level-up flag is down and no hide time is left. With 0.5 left
// nothing changes and the result is false; at 0 with the flag down the index returns to -1.
bool trophy_mgr::check_reset_levelup_multi() {
  if (did_levelup_prev_ || levelup_multi_hide_time_ > 0.0f) return false;
  levelup_multi_trophy_index_ = -1;
  return true;
}

}  // namespace ns_trophy
