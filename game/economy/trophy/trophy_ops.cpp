/*
 * Carries out trophy picks, prices refunds, reports failures, orders trophy lists and rebuilds a
 * side's bonuses. A pick runs from do_pick() through the server check, or straight on in
 * client-only play, to do_pick_internal(), which draws from make_trophy_list(), adds the trophy,
 * saves and announces it. Its state sits in trophy_mgr, where a set animation flag blocks the next
 * pick. Picks look at the player's own collection, while sorting and bonuses use the collection of
 * the side they are given.
 */
#include "game/economy/trophy/trophy_ops.h"

#include <algorithm>
#include <cmath>

#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/enums/reward_enum.h"
#include "game/core/util_mgr.h"
#include "game/economy/quest/quest_mgr.h"
#include "game/economy/trophy/trophy_info.h"
#include "game/economy/trophy/trophy_keys.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/ui/notice/notice.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_trophy {

namespace {

trophy_info_mgr& mine() { return trophy_info_mgr_my::instance(); }
bool generic_toast() { return ns_notice::notice_mgr::instance().show_error_notice(""); }
bool toast(const char* in_key) { return ns_notice::notice_mgr::instance().show_error_notice(in_key); }
constexpr int REWARD_TYPE_TROPHY = static_cast<int>(ns_reward::reward_enum::type::TROPHY);

}  // namespace

// --- the pick ----------------------------------------------------------------------------

bool util_pick::do_pick(bool in_is_again) {
  auto& mgr = trophy_mgr::instance();
  // Both guards come before the flags are touched, so a refusal here does not disturb a pick whose
  // animation still plays.
  if (mgr.is_pick_ani_ing()) return false;
  if (!mgr.check_contents_open(true)) return false;
  // Set before the check starts, because the pick clears the flags itself: if the callback ran
  // within the call, setting them afterwards would undo that.
  mgr.set_is_pick_ing(true);
  mgr.set_is_pick_ani_ing(true);
  // Without a server there are no server exceptions to wait for: the pick
  // goes on at once.
  if (game_mgr::instance().is_client_only()) return do_pick_internal(in_is_again);
  // The again flag travels to onPick() in this list. True from the check means that it was
  // accepted, not that a trophy was drawn; the draw can still fail later.
  auto args = util_mgr::instance().make_obj_list({in_is_again});
  if (ns_network::session::instance().check_exception(
          "pick_trophy", [this](const obj_list& in_args) { onPick(in_args); }, args, false, false))
    return true;
  // The check refused: nothing is under way any more.
  mgr.set_is_pick_ing(false);
  mgr.set_is_pick_ani_ing(false);
  return false;
}

void util_pick::onPick(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return;
  do_pick_internal(util_mgr::instance().convert_to_type<bool>(in_args, 0, false));
}

bool util_pick::do_pick_internal(bool in_is_again) {
  auto& mgr = trophy_mgr::instance();
  // -1 leaves nothing out: make_trophy_list_using_tier() takes an index of 0 or more as a trophy
  // given back.
  int index_except = -1;
  if (in_is_again) {
    index_except = mgr.trophy_index_pick_last();
    // The old trophy goes before the list is made, so its tier counts as incomplete again and the
    // draw can return to it. Being no longer owned, it would also be a candidate, which is why
    // index_except has to keep it out.
    if (!mine().remove_item(index_except, false)) return set_fail(result::FAIL_UNKNOWN);
    ns_log::log_connect_mgr::instance().goods_log(REWARD_TYPE_TROPHY, index_except, -1, 0, "pick_again");
  }
  const auto list = make_trophy_list(index_except);
  if (!list || list->empty()) return set_fail(result::FAIL_UNKNOWN);
  const int pos = util_mgr::instance().random_value(0, static_cast<int>(list->size()), false);
  // pos is a place in the list, not a trophy index: with the list 4, 7, 9, place 1 draws trophy 7.
  const int index = (*list)[static_cast<std::size_t>(pos)];
  if (!mine().add_item(index, true, true)) {
    ns_network::session::instance().disconnect("pick_trophy", true, false, "");
    mgr.set_is_pick_ing(false);
    return false;
  }
  // Stored before pick_complete is raised, so a listener that reads the last pick gets the new
  // trophy. The next pick-again gives this one back.
  mgr.set_trophy_index_pick_last(index);
  // Saving follows the add so that the new trophy is part of it. Without a save manager the step
  // is skipped and the pick still succeeds.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) {
    const std::vector<ns_save_data::save_data_enum::type> types = {ns_save_data::save_data_enum::type::USER,
                                                                    ns_save_data::save_data_enum::type::TROPHY};
    saves->save_to_server(true, &types);
  }
  if (mgr.is_atk_buff_equipment(index)) ns_equipment::equipment_mgr::instance().refresh_global_buff(false, true, false);
  // A pick-again uses one up like a plain pick. The count has no lower bound: from 0 it goes to
  // -1.
  mgr.set_ad_watch_count_remain(mgr.ad_watch_count_remain() - 1);
  // The screen that shows the draw ends the animation; with none listening
  // there is nothing to wait for.
  if (!mgr.dispatch_pick_complete(index)) mgr.set_is_pick_ani_ing(false);
  // A pick-again counts for the quest too, and it leaves two log entries: -1 for the trophy given
  // back and 1 for the new one.
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::type::TROPHY_PICK, -1, 1);
  ns_log::log_connect_mgr::instance().goods_log(REWARD_TYPE_TROPHY, index, 1, 1, "pick");
  // Cleared after the announcement, so listeners of pick_complete still find the request under
  // way.
  mgr.set_is_pick_ing(false);
  return true;
}

std::unique_ptr<std::vector<int>> util_pick::make_trophy_list(int in_index_except) const {
  // The fixed trophies come before the tiers, and in_index_except does not apply to them: giving
  // back the first one makes it the whole list again.
  if (!mine().get_item(trophy_enum::INDEX_SKIP_MONSTER))
    return std::make_unique<std::vector<int>>(std::vector<int>{trophy_enum::INDEX_SKIP_MONSTER});
  if (!mine().get_item(trophy_enum::INDEX_SKIP_STAGE_AFTER_REBIRTH))
    return std::make_unique<std::vector<int>>(std::vector<int>{trophy_enum::INDEX_SKIP_STAGE_AFTER_REBIRTH});
  // The lowest tier with a gap supplies the list. With tier 1 complete and one trophy lacking in
  // tier 2, tier 3 is not considered.
  for (int tier = 1; tier <= trophy_enum::TIER_MAX; ++tier)
    if (!trophy_mgr::instance().is_exist_all(tier)) return make_trophy_list_using_tier(tier, in_index_except);
  return nullptr;
}

std::unique_ptr<std::vector<int>> util_pick::make_trophy_list_using_tier(int in_tier, int in_index_except) const {
  const auto& table = local_data::instance();
  if (!table.index_list() || table.index_list()->empty()) return nullptr;
  auto out = std::make_unique<std::vector<int>>();
  for (int pos : *table.index_list()) {
    const auto d = table.get_data_using_index(pos);
    if (!d || !d->is_valid() || d->tier() != in_tier) continue;
    // Leaving out owned trophies keeps a draw from giving a duplicate.
    if (d->index() == in_index_except || mine().get_item(d->index())) continue;
    out->push_back(d->index());
  }
  if (!out->empty()) return out;
  // The trophy given back is the only one left: it comes back.
  if (in_index_except >= 0) return std::make_unique<std::vector<int>>(std::vector<int>{in_index_except});
  return nullptr;
}

bool util_pick::is_pick_enable() const {
  if (!did_pick_all()) generic_toast();
  return false;
}

bool util_pick::did_pick_all() const { return mine().count() >= local_data::instance().count_total(); }

// Clearing the animation flag raises pick_ani_complete, so its listeners hear of a refused pick as
// well. The request flag goes down first, so they find both flags clear.
bool util_pick::set_fail(result in_result) {
  show_fail_msg(in_result);
  // A refused pick holds nothing back: the back key and the deferred popups
  // work again.
  auto& mgr = trophy_mgr::instance();
  mgr.set_is_pick_ing(false);
  mgr.set_is_pick_ani_ing(false);
  return false;
}

bool util_pick::show_fail_msg(result /*in_result*/) const { return generic_toast(); }

// --- refund, level-up, transcendence -------------------------------------------------------

bool util_refund::do_refund(const trophy_info* /*in_info*/) { return set_fail(result::FAIL_UNKNOWN); }

reward_ptr util_refund::calc_cost(int in_count_have) const {
  const int n = in_count_have > 0 ? in_count_have : mine().count();
  if (n <= 0) return nullptr;
  const float nf = static_cast<float>(n);
  // The floor comes before the last factor, which makes the price a multiple of ten. One trophy
  // gives 1.1 * 0.8 + 10 = 10.88, so 100; ten give about 2.594 * 10 * 0.8 + 10 = 30.75, so 300.
  // The count is both factor and exponent, so the price soon climbs faster than the count.
  const float v = std::floor(std::pow(1.1f, nf) * nf * 0.8f + 10.0f) * 10.0f;
  const auto amount = static_cast<std::int64_t>(std::nearbyint(v));
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS, trophy_enum::REFUND_GOODS_TYPE,
                                                  amount);
}

// FAIL_EMPTY stays silent. set_fail() ignores the answer given here and returns false in either
// case.
bool util_refund::show_fail_msg(result in_result) const {
  switch (in_result) {
    case result::FAIL_COST: return toast(keys::CARD_SHORTAGE);
    case result::FAIL_LV_MAX: return toast(keys::MAX_LV_DESC);
    case result::FAIL_EMPTY: return false;
    default: return generic_toast();
  }
}

// An unknown index reaches the other overload as a null row.
reward_ptr util_levelup::calc_cost(int in_trophy_index, int in_lv, int in_lv_add) const {
  const auto d = trophy_mgr::instance().get_data(in_trophy_index);
  return calc_cost(d.get(), in_lv, in_lv_add);
}

// Unlike the refund, a level-up that lacks its cost shows no notice.
bool util_levelup::show_fail_msg(result in_result) const {
  switch (in_result) {
    case result::FAIL_COST:
    case result::FAIL_EMPTY: return false;
    case result::FAIL_LV_MAX: return toast(keys::MAX_LV_DESC);
    default: return generic_toast();
  }
}

bool util_transcedence::show_fail_msg(result in_result) const {
  switch (in_result) {
    case result::FAIL_LV_MAX: return toast(keys::TRANSCEDENCE_FAIL_LV_MAX);
    case result::FAIL_SKILL_COUNT: return toast(keys::TRANSCEDENCE_FAIL_SKILL);
    case result::FAIL_TRANSCEDENCE_MAX: return toast(keys::TRANSCEDENCE_FAIL_MAX);
    default: return generic_toast();
  }
}

// --- orders ---------------------------------------------------------------------------------

int util_sort::get_lv(int in_trophy_index, team_type in_team) const {
  // A side without a collection gives -1, so its trophies sort as not owned.
  auto* store = trophy_info_mgr::get_info_mgr(in_team);
  return store ? store->get_level(in_trophy_index) : -1;
}

int util_sort::sort_have(const trophy_data* in_left, const trophy_data* in_right, team_type in_team) const {
  // A lone missing entry gives 1 on the right and -1 on the left, and two missing ones are equal.
  // The comparison stays consistent for lists with null entries, which std::stable_sort needs.
  if (!in_left || !in_right) return in_left ? 1 : (in_right ? -1 : 0);
  // Owned means a level above 0, so 0 and -1 both count as not owned.
  const bool l = get_lv(in_left->index(), in_team) > 0;
  const bool r = get_lv(in_right->index(), in_team) > 0;
  return l == r ? 0 : (l ? -1 : 1);
}

int util_sort::sort_lv(const trophy_data* in_left, const trophy_data* in_right, team_type in_team) const {
  if (!in_left || !in_right) return in_left ? 1 : (in_right ? -1 : 0);
  const int l = get_lv(in_left->index(), in_team);
  const int r = get_lv(in_right->index(), in_team);
  // The higher level goes first: 5 against 3 gives -1.
  return l == r ? 0 : (l > r ? -1 : 1);
}

int util_sort::sort_index(const trophy_data* in_left, const trophy_data* in_right) const {
  if (!in_left || !in_right) return in_left ? 1 : (in_right ? -1 : 0);
  return in_left->index() == in_right->index() ? 0 : (in_left->index() < in_right->index() ? -1 : 1);
}

// A later key is consulted when the earlier ones tie. With trophy 4 at level 1, trophy 2 at level
// 3 and trophy 1 at -1, the order becomes 2, 4, 1. The list must not be null; sort() checks that
// before calling.
util_sort::row_list* util_sort::sort_using_have(row_list* io_list, team_type in_team) const {
  std::stable_sort(io_list->begin(), io_list->end(), [&](const row_ptr& a, const row_ptr& b) {
    if (int c = sort_have(a.get(), b.get(), in_team)) return c < 0;
    if (int c = sort_lv(a.get(), b.get(), in_team)) return c < 0;
    return sort_index(a.get(), b.get()) < 0;
  });
  return io_list;
}

// Since owned means a level above 0, rows of equal level are also equally owned, so a tie in level
// is settled by the index.
util_sort::row_list* util_sort::sort_using_lv(row_list* io_list, team_type in_team) const {
  std::stable_sort(io_list->begin(), io_list->end(), [&](const row_ptr& a, const row_ptr& b) {
    if (int c = sort_lv(a.get(), b.get(), in_team)) return c < 0;
    if (int c = sort_have(a.get(), b.get(), in_team)) return c < 0;
    return sort_index(a.get(), b.get()) < 0;
  });
  return io_list;
}

// Works in place and hands back the caller's own pointer, so no second list comes into being.
util_sort::row_list* util_sort::sort(row_list* io_list, ns_sort::sort_enum::type in_sort_type,
                                     team_type in_team) const {
  if (!io_list || io_list->empty()) return nullptr;
  switch (in_sort_type) {
    case ns_sort::sort_enum::type::LV: return sort_using_lv(io_list, in_team);
    case ns_sort::sort_enum::type::HAVE: return sort_using_have(io_list, in_team);
    default: return io_list;
  }
}

// --- team-wide bonuses ----------------------------------------------------------------------

std::unique_ptr<ns_ability::ability_stat_data> util_global_buff::calc_ability(const trophy_info* in_info,
                                                                             team_type /*in_team*/) const {
  return in_info ? in_info->ability() : nullptr;
}

bool util_global_buff::refresh(ns_scene::scene_enum::index in_scene_index, team_type in_team, bool in_is_force) {
  // Scene -1 is turned away first, so check_refresh() is not asked about it.
  if (static_cast<int>(in_scene_index) == -1 || !check_refresh(in_scene_index, in_is_force)) return false;
  auto& buffs = ns_global_buff::global_buff_mgr::instance();
  const int scene = static_cast<int>(in_scene_index);
  const int team = static_cast<int>(in_team);
  // The old part must go before the loop adds to it, or a repeated refresh would stack the same
  // bonuses again.
  buffs.reset_part(team, scene, ns_global_buff::global_buff_enum::part::TROPHY);
  auto* store = trophy_info_mgr::get_info_mgr(in_team);
  // A side without trophies ends here with its part already cleared, so false does not prove that
  // nothing changed.
  if (!store || store->count() <= 0) return false;
  for (int index : store->index_list()) {
    const auto t = store->get_item(index);
    if (!t || !t->is_valid()) continue;
    // The ability is freed at the end of each pass, so add() must not keep the raw pointer it
    // gets.
    const auto ability = calc_ability(t.get(), in_team);
    buffs.add(scene, ns_global_buff::global_buff_enum::part::TROPHY, ability.get(), team, -1);
  }
  // Both calls follow a finished rebuild; the early returns above skip them.
  buffs.set_need_refresh(true);
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  return true;
}

}  // namespace ns_trophy
