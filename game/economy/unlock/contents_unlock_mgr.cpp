/*
 * Finds the contents that a rise in stage or team level opens, and answers whether a content may
 * be used and how it is named, described and pictured. contents_unlock_mgr is the entry point and
 * forwards to three helpers it owns; these call back into its instance for row lookups and for the
 * unlock event. A rise goes through a scan of the table, one queued announcement per row found,
 * and then a single event. Rows are passed around as file positions, and show_unlock_popup takes
 * such a position too.
 */
#include "game/economy/unlock/contents_unlock_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/economy/unlock/unlock_keys.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"

namespace ns_contents_unlock {

namespace {

using T = unlock_type;
using C = contents_unlock_enum::condition;

// A null key gives an empty string and never reaches the language manager.
std::string text(const char* in_key) { return in_key ? lang_mgr::instance().get_text(in_key) : std::string(); }

bool in_game_scene() { return ns_seam::ask<ns_scene::scene_questions>().is_current_scene_normal(); }

// The rows of a condition whose threshold lies in (in_from, in_to], in file
// order; a row of in_left_out is passed over.
std::vector<int> find_rows(C in_condition, int in_from, int in_to, T in_left_out) {
  std::vector<int> out;
  const auto& table = local_data::instance();
  // Without an index list the result is empty, which the callers treat as nothing unlocked.
  if (!table.index_list()) return out;
  for (int pos : *table.index_list()) {
    const auto d = table.get_data_using_index(pos);
    if (!d || d->condition() != in_condition || d->type() == in_left_out) continue;
    // The lower bound is excluded and the upper included, so consecutive rises neither repeat nor
    // skip a threshold: (3, 5] yields 4 and 5, and the next rise (5, 6] yields 6.
    if (d->condition_value() > in_from && d->condition_value() <= in_to) out.push_back(pos);
  }
  return out;
}

}  // namespace

// --- unlock detection ------------------------------------------------------------------

std::vector<int> util_unlock::find_unlock_index_using_stage(int in_stage, int in_stage_prev) const {
  // A stage reached means one stage fewer cleared.
  return find_rows(C::STAGE_CLEAR, in_stage_prev - 1, in_stage - 1, T::NONE);
}

// Levels are compared as they are, without the shift by one that stages need: a rise from 4 to 7
// finds the rows with thresholds 5, 6 and 7.
std::vector<int> util_unlock::find_unlock_index_using_team_lv(int in_team_lv, int in_team_lv_prev) const {
  return find_rows(C::TEAM_LV, in_team_lv_prev, in_team_lv, T::DUNGEON_ORDEAL);
}

// Going from stage 9 to 12 searches (8, 11], that is thresholds 9, 10 and 11. Stage 1 is turned
// away because no stage has been cleared yet. Outside the normal game scene nothing is queued, and
// a later call finds those rows only if its previous stage still lies low enough.
bool util_unlock::check_unlock_using_stage(int in_stage, int in_stage_prev) const {
  if (in_stage < 1 || !in_game_scene() || in_stage == 1) return false;
  const auto found = find_unlock_index_using_stage(in_stage, in_stage_prev);
  return do_process_unlock(&found);
}

bool util_unlock::check_unlock_using_team_lv(int in_team_lv, int in_team_lv_prev) const {
  if (in_team_lv < 1 || !in_game_scene()) return false;
  const auto found = find_unlock_index_using_team_lv(in_team_lv, in_team_lv_prev);
  return do_process_unlock(&found);
}

// Announcements are queued before the event is raised, so listeners run with the queue already
// filled. Negative positions are skipped. The result is true for a non-empty list even if the
// event had no listener.
bool util_unlock::do_process_unlock(const std::vector<int>* in_index_list) const {
  if (!in_index_list || in_index_list->empty()) return false;
  auto& queue = ns_popup::popup_reserve_mgr::instance();
  for (int pos : *in_index_list)
    if (pos >= 0) queue.add_data(std::make_shared<ns_popup::reserve_data_contents_unlock>(pos));
  contents_unlock_mgr::instance().dispatch_unlock_succ();
  return true;
}

// --- use check ---------------------------------------------------------------------------

bool util_enable::check_use_enable(unlock_type in_type, int in_type_sub, bool in_need_notice) const {
  // NONE is refused here without a notice, even when one was asked for.
  if (in_type == T::NONE) return false;
  const auto d = contents_unlock_mgr::instance().get_data(in_type, in_type_sub);
  // The local shared pointer keeps the row alive during the call. If no row matches, a null
  // pointer is passed on and ends in the notice branch of the other overload.
  return check_use_enable(d.get(), in_need_notice);
}

bool util_enable::check_use_enable(const contents_unlock_data* in_data, bool in_need_notice) const {
  // Comes first so that the error state refuses every content, whatever its row, and without a
  // notice.
  if (game_info_mgr::instance().is_error()) return false;
  if (in_data && in_data->condition() == C::STAGE_CLEAR) return check_use_enable_stage_clear(in_data, in_need_notice);
  if (in_data && in_data->condition() == C::TEAM_LV) return check_use_enable_team_lv(in_data, in_need_notice);
  // Reached with a null row or with a condition other than the two handled above.
  if (in_need_notice) ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

bool util_enable::show_error(unlock_type in_type, const std::string& in_str_name,
                             const std::string& in_str_desc) const {
  // The toast carries the description alone; in_str_name is used just by the common popup.
  if (in_type == T::SKILL_SLOT) return ns_notice::notice_mgr::instance().show_error_notice_using_str(in_str_desc);
  return ns_popup::popup_mgr::instance().show_common_popup(in_str_name, in_str_desc);
}

// --- texts -------------------------------------------------------------------------------

std::string util_str::str_contents_name(unlock_type in_type) const {
  switch (in_type) {
    case T::REBIRTH: return text(keys::REBIRTH);
    case T::TROPHY: return text(keys::TROPHY);
    case T::SKILL_SLOT: return text(keys::SKILL_SLOT_ADD);
    case T::CONSTELLATION: return text(keys::CONSTELLATION);
    case T::FISHING: return text(keys::FISHING);
    case T::SOLDIER_SKIN: return text(keys::SOLDIER_SKIN);
    // Types without a case here, such as PVP, give an empty name although they may have a
    // description.
    default: return {};
  }
}

std::string util_str::str_contents_desc(unlock_type in_type) const {
  switch (in_type) {
    // The four equipment draws share one description; the skill draw has its own.
    case T::PICK_WEAPON:
    case T::PICK_NECKLACE:
    case T::PICK_RING:
    case T::PICK_HELMET: return text(keys::CONTENTS_DESC_PICK_EQUIPMENT);
    case T::PICK_SKILL: return text(keys::CONTENTS_DESC_PICK_SKILL);
    case T::REBIRTH: return text(keys::CONTENTS_DESC_REBIRTH);
    case T::TROPHY: return text(keys::TROPHY_GUIDE_DEFAULT_1);
    case T::SKILL_SLOT: return text(keys::CONTENTS_DESC_SKILL_SLOT);
    case T::DUNGEON_AD: return text(keys::SOLDIER_EMPTY_HELP);
    case T::DUNGEON_DAY: return text(keys::CONTENTS_DESC_DUNGEON_DAY);
    case T::DUNGEON_CN: return text(keys::CONTENTS_DESC_DUNGEON_CN);
    case T::PVP: return text(keys::CONTENTS_DESC_PVP);
    case T::DUNGEON_AWAKENING: return text(keys::CONTENTS_DESC_DUNGEON_AWAKENING);
    case T::DUNGEON_ORDEAL: return text(keys::CONTENTS_DESC_DUNGEON_ORDEAL);
    case T::CONSTELLATION: return text(keys::CONTENTS_DESC_CONSTELLATION);
    case T::FISHING: return text(keys::CONTENTS_DESC_FISHING);
    case T::RELIC: return text(keys::CONTENTS_DESC_RELIC);
    // A type can have a name and still end here: SOLDIER_SKIN gives an empty description.
    default: return {};
  }
}

std::string util_str::str_fail_team_lv_1(int in_team_lv, int in_condition_value) const {
  auto& u = util_mgr::instance();
  std::string s = text(keys::ENTER_FAIL_TEAM_LV);
  // The needed level is highlighted in colour, while the player's own level is put in plain.
  s = core_text::replace_all(s, "{0}", u.str_color(u.str_num(in_condition_value), "#FFF999"));
  return core_text::replace_all(s, "{1}", u.str_num(in_team_lv));
}

// Level 1 would work out at 0 stages, so anything below 2 gives no text.
std::string util_str::str_fail_team_lv_2(int in_team_lv_need) const {
  if (in_team_lv_need < 2) return {};
  auto& u = util_mgr::instance();
  std::string s = text(keys::ENTER_FAIL_TEAM_LV_2);
  s = core_text::replace_all(s, "{0}", u.str_num(in_team_lv_need));
  // Each level above the first counts for 100 stages: level 2 gives 2 * 100 - 100 = 100, level 5
  // gives 400.
  return core_text::replace_all(s, "{1}", u.str_num(in_team_lv_need * 100 - 100));
}

std::string util_str::str_fail_team_lv(int in_team_lv, int in_team_lv_need) const {
  return str_fail_team_lv_1(in_team_lv, in_team_lv_need) + "\n\n" + str_fail_team_lv_2(in_team_lv_need);
}

// --- the manager -------------------------------------------------------------------------

contents_unlock_mgr& contents_unlock_mgr::instance() {
  static contents_unlock_mgr inst;
  return inst;
}

// Runs inside the constructor, while the static in instance() is still being initialised. The
// helpers' constructors must therefore not call instance(), as re-entering that initialisation is
// undefined behaviour.
void contents_unlock_mgr::init() {
  util_enable_ = std::make_unique<util_enable>();
  util_str_ = std::make_unique<util_str>();
  util_unlock_ = std::make_unique<util_unlock>();
}

data_ptr contents_unlock_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

// Scans the table from the start on each call and returns the first match, so file order decides
// between several rows of one type.
data_ptr contents_unlock_mgr::get_data(unlock_type in_type, int in_type_sub) const {
  if (in_type == T::NONE) return nullptr;
  const auto& table = local_data::instance();
  if (!table.index_list()) return nullptr;
  for (int pos : *table.index_list()) {
    auto d = table.get_data_using_index(pos);
    if (!d || d->type() != in_type) continue;
    // A negative sub type matches any row of the type: SKILL_SLOT with -1 gives its first row,
    // with 2 the first one whose sub type is 2.
    if (in_type_sub >= 0 && d->type_sub() != in_type_sub) continue;
    return d;
  }
  return nullptr;
}

// This and the forwarding methods below answer false, or an empty string, when their helper is
// absent.
bool contents_unlock_mgr::check_unlock_using_stage(int in_stage, int in_stage_prev) const {
  return util_unlock_ && util_unlock_->check_unlock_using_stage(in_stage, in_stage_prev);
}

bool contents_unlock_mgr::check_unlock_using_team_lv(int in_team_lv, int in_team_lv_prev) const {
  return util_unlock_ && util_unlock_->check_unlock_using_team_lv(in_team_lv, in_team_lv_prev);
}

bool contents_unlock_mgr::check_use_enable(unlock_type in_type, int in_type_sub, bool in_need_notice) const {
  return util_enable_ && util_enable_->check_use_enable(in_type, in_type_sub, in_need_notice);
}

bool contents_unlock_mgr::check_use_enable(const contents_unlock_data* in_data, bool in_need_notice) const {
  return util_enable_ && util_enable_->check_use_enable(in_data, in_need_notice);
}

std::shared_ptr<engine::sprite> contents_unlock_mgr::get_pic(unlock_type in_type) const {
  using names = ns_atlas::sprite_name_common;
  const char* name = nullptr;
  switch (in_type) {
    case T::PICK_WEAPON: name = names::UNLOCK_PICK_WEAPON; break;
    case T::PICK_SKILL: name = names::UNLOCK_PICK_SKILL; break;
    case T::PICK_NECKLACE: name = names::UNLOCK_PICK_NECKLACE; break;
    case T::PICK_RING: name = names::UNLOCK_PICK_RING; break;
    case T::PICK_HELMET: name = names::UNLOCK_PICK_HELMET; break;
    case T::REBIRTH: name = names::UNLOCK_REBIRTH; break;
    case T::TROPHY: name = names::UNLOCK_TROPHY; break;
    case T::SKILL_SLOT: name = names::UNLOCK_SKILL_SLOT; break;
    case T::DUNGEON_AD: name = names::UNLOCK_DUNGEON_AD; break;
    case T::DUNGEON_DAY: name = names::UNLOCK_DUNGEON_WEEKLY; break;
    case T::DUNGEON_CN: name = names::UNLOCK_DUNGEON_CN; break;
    case T::PVP: name = names::UNLOCK_DUNGEON_PVP; break;
    // The awakening dungeon shares the constellation's picture.
    case T::DUNGEON_AWAKENING: name = names::UNLOCK_DUNGEON_CONSTELLATION; break;
    case T::DUNGEON_ORDEAL: name = names::UNLOCK_DUNGEON_TRIAL; break;
    case T::CONSTELLATION: name = names::UNLOCK_CONSTELLATION; break;
    case T::FISHING: name = names::UNLOCK_FISHING; break;
    case T::RELIC: name = names::UNLOCK_PICK_RELIC; break;
    case T::SOLDIER_SKIN: name = names::UNLOCK_ALLY_SKIN; break;
    // NONE, END and numbers without an enumerator, such as 6, leave here, so the atlas is never
    // asked for a null name.
    default: return nullptr;
  }
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}

std::string contents_unlock_mgr::str_contents_name(unlock_type in_type) const {
  return util_str_ ? util_str_->str_contents_name(in_type) : std::string();
}

std::string contents_unlock_mgr::str_contents_desc(unlock_type in_type) const {
  return util_str_ ? util_str_->str_contents_desc(in_type) : std::string();
}

std::string contents_unlock_mgr::str_fail_team_lv(int in_team_lv, int in_team_lv_need) const {
  return util_str_ ? util_str_->str_fail_team_lv(in_team_lv, in_team_lv_need) : std::string();
}

// False when nobody listens; otherwise the result of raising the event.
bool contents_unlock_mgr::dispatch_unlock_succ() {
  if (!unlock_succ.has_listener()) return false;
  return unlock_succ.raise();
}

// The position is checked against the table before the popup opens, and is handed over as its
// single parameter.
bool contents_unlock_mgr::show_unlock_popup(int in_index) const {
  if (in_index < 0 || !get_data(in_index)) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::CONTENTS_UNLOCK,
                                                           {obj(in_index)});
}

}  // namespace ns_contents_unlock
