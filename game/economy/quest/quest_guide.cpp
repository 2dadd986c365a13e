/*
 * Puts a pointing marker on a control while the quest chain stands at that control's step, and
 * takes it away otherwise. A quest_obj subscribes to the quest manager's two refresh events and to
 * the tutorial's start and end; refresh then compares its parallel lists with the current quest
 * and step in quest_info_mgr. An object holds one marker at most. The close-button piece
 * subscribes to nothing here and looks at the quest when it is enabled.
 */
#include "game/economy/quest/quest_guide.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/core/log_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/quest/quest_mgr.h"
#include "game/ui/services/tutorial_questions.h"

namespace ns_quest {

using S = quest_enum::step;

// --- the guide object -------------------------------------------------------------------------

void quest_obj::awake() {
  init();
  refresh();
}

// Steps may have changed while the object was disabled, so the marker is brought up to date here.
void quest_obj::on_enable() {
  SceneObjectCustomCallback::on_enable();
  refresh();
}

bool quest_obj::add_event() {
  // If the base class declines, nothing is subscribed here; remove_event follows the same pattern,
  // which keeps the two in balance.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& q = quest_mgr::instance();
  q.refresh.add(this, &quest_obj::refresh);
  q.guide_refresh.add(this, &quest_obj::refresh);
  // The tutorial callbacks go through this ref and test it before use, so they do not rely on a
  // bare pointer to the object.
  engine::ref<quest_obj> self(this);
  ns_seam::ask<ns_ui::tutorial_questions>().join(
      this,
      [self] {
        if (auto* o = self.get()) o->on_tutorial_start();
      },
      [self] {
        if (auto* o = self.get()) o->refresh();
      });
  return true;
}

bool quest_obj::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& q = quest_mgr::instance();
  q.refresh.remove(this, &quest_obj::refresh);
  q.guide_refresh.remove(this, &quest_obj::refresh);
  ns_seam::ask<ns_ui::tutorial_questions>().leave(this);
  return true;
}

// Only the first call does the checks; later ones return false. Lists of unequal length are logged
// and left alone, since the getters below check their range and give NONE or -1 for a missing
// entry.
bool quest_obj::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (prefab_guide.empty() || !parent_transform)
    log_mgr::instance().log_warning(TAG, "the guide marker's template or parent is not set");
  if (guide_list.size() != step_list.size())
    log_mgr::instance().log_error(TAG, "COUNT must same! guide_list count : " + std::to_string(guide_list.size()) +
                                           ", step_list count : " + std::to_string(step_list.size()));
  return true;
}

// The result tells whether a marker was added by this call. It is also false when a fitting marker
// was already standing, so it can't be used to ask if one is shown.
bool quest_obj::refresh() {
  if (available() && is_proper_step()) return add_guide();
  remove_guide();
  return false;
}

bool quest_obj::available() const { return available_ && !ns_seam::ask<ns_ui::tutorial_questions>().is_playing(); }

void quest_obj::set_available(bool in_available) {
  available_ = in_available;
  if (in_available)
    refresh();
  else
    remove_guide();
}

// One matching entry is enough. With guides {PICK, PICK} and steps {PICK_PART, PICK_BTN}, a chain
// at PICK_BTN fails entry 0 and matches entry 1. A complete quest gets no marker, because only the
// ING state passes.
bool quest_obj::is_proper_step() const {
  if (guide_list.empty()) return false;
  const auto& info = quest_info_mgr::instance();
  const auto d = info.current_data();
  if (!d || info.calc_state(d.get()) != quest_enum::state::ING) return false;
  if (d->guide_index() == quest_enum::guide_index::NONE || info.current_step() == -1) return false;
  for (int k = 0; k < static_cast<int>(guide_list.size()); ++k) {
    if (get_guide_index(k) != d->guide_index() || static_cast<int>(get_quest_step(k)) != info.current_step()) continue;
    // A negative sub index on either side matches anything. For a quest with sub index 3, an entry
    // of -1 or 3 fits and an entry of 5 does not.
    if (d->sub_index() < 0 || get_sub_index(k) < 0 || get_sub_index(k) == d->sub_index()) return true;
  }
  return false;
}

// Changes the first entry with this guide; later entries with the same guide keep their step. An
// entry beyond the end of step_list is refused, whereas set_sub_index makes its list longer.
bool quest_obj::set_step(quest_enum::guide_index in_guide_index, quest_enum::step in_step) {
  const int k = get_guide_list_index(in_guide_index);
  if (k < 0 || k >= static_cast<int>(step_list.size())) return false;
  step_list[static_cast<std::size_t>(k)] = in_step;
  refresh();
  return true;
}

bool quest_obj::set_sub_index(quest_enum::guide_index in_guide_index, int in_sub_index) {
  if (in_sub_index < 0 || in_guide_index == quest_enum::guide_index::NONE) return false;
  const int k = get_guide_list_index(in_guide_index);
  if (k < 0) return false;
  // New places are filled with -1, which matches any sub index, so the entries in between are not
  // narrowed. Setting entry 2 of an empty list to 4 gives {-1, -1, 4}.
  if (k >= static_cast<int>(sub_index_list.size())) sub_index_list.resize(static_cast<std::size_t>(k) + 1, -1);
  sub_index_list[static_cast<std::size_t>(k)] = in_sub_index;
  refresh();
  return true;
}

quest_enum::guide_index quest_obj::get_guide_index(int k) const {
  return k >= 0 && k < static_cast<int>(guide_list.size()) ? guide_list[static_cast<std::size_t>(k)]
                                                           : quest_enum::guide_index::NONE;
}

quest_enum::step quest_obj::get_quest_step(int k) const {
  return k >= 0 && k < static_cast<int>(step_list.size()) ? step_list[static_cast<std::size_t>(k)] : S::NONE;
}

int quest_obj::get_sub_index(int k) const {
  return k >= 0 && k < static_cast<int>(sub_index_list.size()) ? sub_index_list[static_cast<std::size_t>(k)] : -1;
}

int quest_obj::get_guide_list_index(quest_enum::guide_index in_guide_index) const {
  if (in_guide_index == quest_enum::guide_index::NONE) return -1;
  for (int k = 0; k < static_cast<int>(guide_list.size()); ++k)
    if (guide_list[static_cast<std::size_t>(k)] == in_guide_index) return k;
  return -1;
}

// The listed button steps shift the marker 50 to 70 along x; other steps leave x at 0. The y shift
// is the same for every step.
engine::vec2 quest_obj::calc_pos_offset(int in_step) {
  float x = 0.0f;
  switch (static_cast<S>(in_step)) {
    case S::HERO_LEVELUP_BTN:
    case S::SOLDIER_BUY_BTN:
    case S::SOLDIER_LEVELUP_BTN:
    case S::SOLDIER_REINFORCEMENT_BTN:
    case S::EQUIPMENT_REINFORCEMENT_BTN:
    case S::HERO_STATUP_BTN:
    case S::CONSTELLATION_LEVELUP_BTN:
    case S::TROPHY_LEVELUP_BTN: x = 50.0f; break;
    case S::TROPHY_PICK_BTN: x = 60.0f; break;
    case S::PICK_BTN:
    case S::DUNGEON_AD_CLEAR_BTN:
    case S::DUNGEON_DAY_PLAY_BTN:
    case S::DUNGEON_CN_PLAY_BTN:
    case S::PVP_PLAY_BTN:
    case S::DUNGEON_ORDEAL_PLAY_BTN:
    case S::DUNGEON_AWAKENING_PLAY_BTN: x = 70.0f; break;
    default: break;
  }
  return {x, quest_enum::GUIDE_POS_Y_OFFSET};
}

bool quest_obj::add_guide() {
  // A marker that already stands is kept, so repeated refreshes don't pile up copies.
  if (game_obj_guide_ || prefab_guide.empty() || !parent_transform) return false;
  engine::game_object* marker = rt().instantiate(prefab_guide, parent_transform.get());
  if (!marker) return false;
  // Stored before the placing below, so remove_guide can still destroy the marker when it has no
  // rect and this method returns false.
  game_obj_guide_ = engine::ref<engine::game_object>(marker);
  const engine::vec2 offset = calc_pos_offset(quest_info_mgr::instance().current_step());
  if (std::fabs(offset.x) < 1e-5f && std::fabs(offset.y) < 1e-5f) return true;
  auto* rect = engine::ui::rect_of(marker);
  if (!rect) return false;
  // The offset is added to the position the template gave the marker and does not replace it.
  rect->set_anchored_position(rect->anchored_position() + offset);
  return true;
}

// Clearing the ref lets add_guide spawn again, since it refuses while a marker is held. Calling
// this without a marker does no harm.
void quest_obj::remove_guide() {
  if (auto* g = game_obj_guide_.get()) rt().destroy(g);
  game_obj_guide_ = {};
}

// Removes the marker directly instead of through refresh, so the result does not depend on what
// is_playing answers at the moment of the callback.
void quest_obj::on_tutorial_start() {
  if (is_active_and_enabled()) remove_guide();
}

// --- the close button's guide ------------------------------------------------------------------

bool quest_obj_btn_close::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool quest_obj_btn_close::refresh() {
  auto* o = game_obj_quest_obj.get();
  if (!o) return false;
  const auto& info = quest_info_mgr::instance();
  const auto d = info.current_data();
  // The guide object is hidden again as soon as the skill quest is complete, not only when its
  // reward is taken.
  const bool show = d && info.calc_state(d.get()) == quest_enum::state::ING &&
                    (d->type() == quest_enum::type::SKILL_EQUIP || d->type() == quest_enum::type::SKILL_USE);
  o->set_active(show);
  return true;
}

}  // namespace ns_quest
