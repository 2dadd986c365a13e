/*
 * Keeps the player's place in the quest chain and moves it forward. Game events reach add_count,
 * which raises the count until the current quest is complete; take_reward then grants the reward
 * and next_quest steps to the next row. quest_info_mgr holds the index, count and guide step,
 * while quest_mgr looks up rows, picks the first guide step and raises the events that the screens
 * listen to. Only the index and count are saved; the step is worked out again from the quest's row
 * after a load.
 */
#include "game/economy/quest/quest_mgr.h"

#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/timer/timer_helper.h"
#include "game/economy/quest/quest_questions.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/trophy/trophy_info.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/ui/notice/notice.h"

CM_DECLARE_SEAM(ns_quest::quest_questions)

namespace ns_quest {

using S = quest_enum::step;
using G = quest_enum::guide_index;
using Q = quest_enum::type;

// --- the player's place in the chain --------------------------------------------------------

void quest_info_mgr::saved_data::write_record(record_writer& out) const {
  out.write_i32(current_index);
  out.write_i32(current_count);
}

// The fields are read in the order write_record writes them. Another version is refused before
// anything is touched, but a failed read shows only in the result, after both fields have been
// assigned, so the caller must check it before using them.
bool quest_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  current_index = in.read_i32();
  current_count = in.read_i32();
  return in.ok();
}

quest_info_mgr& quest_info_mgr::instance() {
  static quest_info_mgr inst;
  return inst;
}

// Assigns the members directly, as the setters would each start a save; reset adds its own save
// afterwards.
void quest_info_mgr::init() {
  current_index_ = 0;
  current_count_ = 0;
  reset_step();
}

bool quest_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

quest_info_mgr::saved_data quest_info_mgr::make_save_data() const {
  saved_data d;
  d.current_index = current_index_;
  d.current_count = current_count_;
  return d;
}

// Also bypasses the setters, so that loading does not save again. Without a record the current
// state is left as it was.
bool quest_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  current_index_ = in_saved->current_index;
  current_count_ = in_saved->current_count;
  set_after_load();
  return true;
}

// An unchanged value returns early and so causes no save.
void quest_info_mgr::set_current_index(int v) {
  if (v == current_index_) return;
  current_index_ = v;
  save(false, false);
}

void quest_info_mgr::set_current_count(int v) {
  if (v == current_count_) return;
  current_count_ = v;
  save(false, false);
}

// Has no early return for an equal value: setting the same step again still asks for a guide
// refresh. The step is not part of the record, so nothing is saved.
void quest_info_mgr::set_current_step(int v) {
  current_step_ = v;
  quest_mgr::instance().dispatch_guide_refresh();
}

data_ptr quest_info_mgr::current_data() const { return quest_mgr::instance().get_data(current_index_); }

quest_enum::guide_index quest_info_mgr::current_guide_index() const {
  const auto d = current_data();
  return d ? d->guide_index() : G::NONE;
}

quest_enum::type quest_info_mgr::current_type() const {
  const auto d = current_data();
  return d ? d->type() : Q::NONE;
}

int quest_info_mgr::current_sub_index() const {
  const auto d = current_data();
  return d ? d->sub_index() : -1;
}

// Only the quest at the current index has a state; earlier and later ones give NONE. With a goal
// of 10, a count of 9 is ING, and 10 or 12 is COMPLETE.
quest_enum::state quest_info_mgr::calc_state(const quest_data* in_data) const {
  if (!in_data || in_data->index() != current_index_) return quest_enum::state::NONE;
  return current_count_ >= in_data->count() ? quest_enum::state::COMPLETE : quest_enum::state::ING;
}

// Adds progress for a game event if the current quest is of that type and still under way.
// Progress is not gathered ahead for later quests, and events in a STORY scene don't count.
bool quest_info_mgr::add_count(quest_enum::type in_type, int in_sub_index, int in_count) {
  if (in_count <= 0 || in_type == Q::NONE) return false;
  if (ns_seam::ask<ns_scene::scene_questions>().current_scene_type() == ns_scene::scene_enum::type::STORY) return false;
  const auto d = current_data();
  if (!d || d->type() != in_type || calc_state(d.get()) != quest_enum::state::ING) return false;
  // A quest without a sub index takes any event of its type. With sub index 5, BIGGER accepts
  // events of 5 or more, so 7 counts and 4 does not, while SAME accepts only 5. If the type has no
  // rule, nothing counts.
  if (d->sub_index() >= 0) {
    const auto rule = quest_mgr::instance().get_sub_index_complete_type(in_type);
    bool counts = false;
    if (rule == quest_enum::sub_index_complete_type::BIGGER) counts = in_sub_index >= d->sub_index();
    if (rule == quest_enum::sub_index_complete_type::SAME) counts = in_sub_index == d->sub_index();
    if (!counts) {
      // An event of the right type that fails the rule still asks for a refresh, though the count
      // stays the same.
      quest_mgr::instance().dispatch_refresh();
      return false;
    }
  }
  // The count may pass the goal: 9 plus 5 gives 14 of 10. The excess is not carried over, since
  // next_quest sets the count to 0.
  set_current_count(current_count_ + in_count);
  quest_mgr::instance().dispatch_refresh();
  return true;
}

// Moves the guide on within the current quest. A previous step other than -1 acts as a condition:
// the call is refused unless the chain stands at exactly that step, so a late or repeated click
// can't pull the guide to a step out of turn.
bool quest_info_mgr::set_step(quest_enum::guide_index in_guide_index, int in_step, int in_step_prev) {
  if (in_guide_index == G::NONE || in_step == -1) return false;
  if (in_step_prev != -1 && in_step_prev != current_step_) return false;
  const auto d = current_data();
  if (!d || d->guide_index() != in_guide_index || calc_state(d.get()) != quest_enum::state::ING) return false;
  set_current_step(in_step);
  return true;
}

bool quest_info_mgr::next_quest() {
  set_current_index(current_index_ + 1);
  // The count must be cleared before the check below, because the old quest's count could
  // otherwise make the new one look complete already.
  set_current_count(0);
  if (quest_mgr::instance().check_complete_already()) return true;
  refresh_quest();
  save(true, false);
  return true;
}

bool quest_info_mgr::refresh_quest() {
  reset_step();
  quest_mgr::instance().dispatch_refresh();
  return true;
}

bool quest_info_mgr::reset_step() {
  set_current_step(quest_mgr::instance().get_start_step(current_index_));
  return true;
}

// A negative index in the record starts the chain over from the first quest with a count of 0.
bool quest_info_mgr::set_after_load() {
  if (current_index_ >= 0)
    reset_step();
  else
    init();
  return true;
}

// --- already done ----------------------------------------------------------------------------

bool util_complete_already::check_complete() const {
  auto& info = quest_info_mgr::instance();
  const auto d = info.current_data();
  if (!d || info.calc_state(d.get()) != quest_enum::state::ING) return false;
  switch (d->type()) {
    case Q::TROPHY_PICK:
      if (ns_trophy::trophy_info_mgr_my::instance().count() <= 0) return false;
      // Passing the quest's own sub index satisfies both the BIGGER and the SAME rule, and passing
      // its whole goal completes it in one call: a goal of 3 goes from 0 to 3.
      return info.add_count(d->type(), d->sub_index(), d->count());
    default: return false;
  }
}

// --- the chain --------------------------------------------------------------------------------

quest_mgr& quest_mgr::instance() {
  static quest_mgr inst;
  return inst;
}

// Until this has run, check_complete_already finds no helper and answers false.
void quest_mgr::init() { util_complete_already_ = std::make_unique<util_complete_already>(); }

data_ptr quest_mgr::get_data(int in_index) const { return local_data::instance().get_data_using_index(in_index); }

type_ptr quest_mgr::get_type_data(quest_enum::type in_type) const {
  return local_type_data::instance().get_data_using_index(static_cast<int>(in_type));
}

quest_enum::guide_index quest_mgr::get_guide_index(int in_index) const {
  const auto d = get_data(in_index);
  return d ? d->guide_index() : G::NONE;
}

quest_enum::sub_index_complete_type quest_mgr::get_sub_index_complete_type(quest_enum::type in_type) const {
  const auto t = get_type_data(in_type);
  return t ? t->sub_index_complete_type() : quest_enum::sub_index_complete_type::NONE;
}

// Gives the step at which a quest's guide begins, usually the part of the screen to open first.
// Without a row it returns -1, which quest_obj::is_proper_step treats as having no guide.
int quest_mgr::get_start_step(int in_index) const {
  const auto d = in_index < 0 ? nullptr : get_data(in_index);
  if (!d) return -1;
  S s = S::NONE;
  switch (d->guide_index()) {
    case G::HIT_TOUCH: s = S::HIT_TOUCH_RECT; break;
    case G::HERO_LEVELUP: s = S::HERO_LEVELUP_PART; break;
    case G::SOLDIER_BUY: s = S::SOLDIER_BUY_PART; break;
    case G::SOLDIER_LEVELUP: s = S::SOLDIER_LEVELUP_PART; break;
    case G::PICK: s = S::PICK_PART; break;
    case G::EQUIPMENT_EQUIP: s = S::EQUIPMENT_EQUIP_PART; break;
    case G::SKILL_EQUIP: s = S::SKILL_EQUIP_MANAGE_BTN; break;
    case G::SKILL_USE: s = S::SKILL_USE_SLOT; break;
    case G::DUNGEON_AD_CLEAR: s = S::DUNGEON_AD_CLEAR_PART; break;
    case G::SOLDIER_REINFORCEMENT: s = S::SOLDIER_REINFORCEMENT_PART; break;
    case G::DUNGEON_DAY_PLAY: s = S::DUNGEON_DAY_PLAY_PART; break;
    case G::EQUIPMENT_REINFORCEMENT: s = S::EQUIPMENT_REINFORCEMENT_PART; break;
    case G::DUNGEON_CN_PLAY: s = S::DUNGEON_CN_PLAY_PART; break;
    case G::EQUIPMENT_COMPOSE: s = S::EQUIPMENT_COMPOSE_PART; break;
    case G::MONSTER_HUNT:
      // This start depends on the battle at the moment of asking, so
      // check_refresh_after_stage_clear has it worked out again when a stage is cleared.
      s = ns_seam::ask<quest_questions>().is_current_boss_battle() ? S::NONE : S::HIT_TOUCH_RECT;
      break;
    case G::REBIRTH: s = S::REBIRTH_PART; break;
    case G::HERO_STATUP: s = S::HERO_STATUP_PART; break;
    case G::TROPHY_PICK: s = S::TROPHY_PICK_PART; break;
    case G::TROPHY_LEVELUP: s = S::TROPHY_LEVELUP_PART; break;
    case G::DUNGEON_AWAKENING_PLAY: s = S::DUNGEON_AWAKENING_PLAY_PART; break;
    case G::PVP_PLAY: s = S::PVP_PLAY_PART; break;
    case G::DUNGEON_ORDEAL_PLAY: s = S::DUNGEON_ORDEAL_PLAY_PART; break;
    case G::CONSTELLATION_LEVELUP: s = S::CONSTELLATION_LEVELUP_PART; break;
    default: s = S::NONE; break;
  }
  return static_cast<int>(s);
}

// False means the reward was not given; take_reward then leaves the quest where it is. Trophies
// and equipment go to their own stores, and other types go through the reward manager.
bool quest_mgr::grant(const ns_reward::reward_data& in_reward) const {
  using R = ns_reward::reward_enum::type;
  switch (in_reward.type()) {
    case R::TROPHY:
      // A trophy owned already cannot be given again.
      if (!ns_trophy::local_data::instance().get_data_using_index(in_reward.index())) return false;
      return ns_trophy::trophy_info_mgr_my::instance().add_item(in_reward.index(), true, true);
    case R::EQUIPMENT: return grant_equipment(in_reward);
    default: return ns_reward::reward_mgr::instance().take(&in_reward, false, true, "quest") != nullptr;
  }
}

bool quest_mgr::grant_equipment(const ns_reward::reward_data& in_reward) const {
  // Each piece is a new item of the row the reward names, at level 1 with its
  // stats rolled. Every piece is checked before any is stored, so a reward
  // is given whole or not at all.
  const int index = in_reward.index();
  const std::int64_t count = in_reward.value();
  // The limit is tested before the loop, so an oversized value in the table can't build a huge
  // list of items.
  if (index < 0 || count <= 0 || count > MAX_EQUIPMENT_REWARD_COUNT) return false;
  if (!ns_equipment::equipment_mgr::instance().get_data(index)) return false;
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> pieces;
  for (std::int64_t k = 0; k < count; ++k) {
    auto item = std::make_shared<ns_equipment::equipment_info>(index, ns_team::team_enum::team_type::MY_TEAM);
    if (!item->make_all_stat() || !item->is_valid()) return false;
    item->set_is_new(true);
    pieces.push_back(std::move(item));
  }
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  for (const auto& item : pieces)
    if (!store.add_item(item.get(), true, true)) return false;
  return true;
}

// The grant comes before next_quest, so a failed grant shows a notice and leaves the quest
// complete, and the player can try again.
bool quest_mgr::take_reward() {
  auto& info = quest_info_mgr::instance();
  const auto d = info.current_data();
  if (!d || info.calc_state(d.get()) != quest_enum::state::COMPLETE) return false;
  if (!d->reward_data() || game_info_mgr::instance().is_error() || !grant(*d->reward_data())) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  const int index = d->index();
  info.next_quest();
  // The shared pointer d still refers to the finished quest although the chain has moved on, so
  // the popup shows the reward just taken and the logs get the old index.
  ns_reward::reward_mgr::instance().show_take_result_popup(d->reward_data().get(), false,
                                                          index == quest_enum::INDEX_STAGE_CLEAR_50);
  ns_log::log_connect_mgr::instance().quest_clear_log(index);
  ns_log::log_event_mgr::instance().send_quest_clear(index);
  return true;
}

bool quest_mgr::check_complete_already() {
  return util_complete_already_ && util_complete_already_->check_complete();
}

// A stage quest only needs its display renewed. Hunt quests also get their start step worked out
// again, and only they make this return true.
bool quest_mgr::check_refresh_after_stage_clear() {
  auto& info = quest_info_mgr::instance();
  const auto d = info.current_data();
  if (!d) return false;
  if (d->type() == Q::STAGE_CLEAR) {
    dispatch_refresh();
    return false;
  }
  if (d->guide_index() == G::MONSTER_HUNT || d->guide_index() == G::BOSS_HUNT) return info.refresh_quest();
  return false;
}

// The event is raised one frame later, so a caller such as next_quest can finish changing the
// index, count and step before listeners read them. With no listener, no timer is started and the
// result is false.
bool quest_mgr::dispatch_refresh() {
  if (!refresh.has_listener()) return false;
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_QUEST, 1, [this](const obj_list&) { refresh.raise(); },
             nullptr, true) > 0;
}

bool quest_mgr::dispatch_guide_refresh() {
  const int frames = game_info_mgr::instance().is_pause() ? 0 : 1;
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_QUEST_GUIDE, frames,
             [this](const obj_list&) {
               // Listeners are looked for when the timer fires, not when it is started, so a guide
               // object that subscribes in between is still reached.
               if (guide_refresh.has_listener()) guide_refresh.raise();
             },
             nullptr, true) > 0;
}

}  // namespace ns_quest
