/*
 * Keeps one battle side: units registered by id, units playing out their death, queued make
 * requests, per-slot play data, cooldowns and the trainer. Reserved data goes through the make
 * helper, and a unit joins the side when the battle's unit-add event reaches onUnitAdd. Each
 * update steps the units, moves dead ones out of the registry, steps the dying ones and destroys
 * those that have finished. reset empties a side for reuse, while dispose ends it. team_mgr looks
 * the sides up through battle_mgr and works on their play data and on units tagged in the scene.
 */
#include "game/battle/team/team.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/battle/team/util_make.h"
#include "game/battle/team/util_team.h"
#include "game/battle/trainer/trainer.h"
#include "game/core/log_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/units/pet/pet.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_make_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_data_view.h"

namespace ns_team {

using ns_unit::unit;

team_abstract::team_abstract() = default;

team_abstract::~team_abstract() {
  // The event entries end with this side (a side destroyed undisposed is
  // never called again); leaving is left to dispose, since at exit the
  // event may already be gone.
  life_->alive = false;
}

// Creates the containers afresh. It has to run before add_unit_list, which needs unit_list_items_,
// and before add_event, which attaches a handler to the cooltime_ made here.
bool team_abstract::init() {
  unit_items_ = std::make_unique<data_struct<int, engine::ref<unit>>>();
  make_reserved_items_.clear();
  dead_ani_unit_items_.clear();
  unit_list_items_ = std::make_unique<data_struct<int, std::shared_ptr<ns_unit::unit_list_abstract>>>();
  cooltime_ = std::make_unique<ns_cooltime::cooltime>();
  unit_play_data_items_.clear();
  return true;
}

// The flag makes a second call return false, so the handlers are not registered twice. The lambdas
// capture this raw, which is why life_ is handed over with them.
bool team_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  ns_battle::battle_event_mgr::instance().event_unit_add.add(
      this, [this](ns_unit::unit* in_unit) { onUnitAdd(in_unit); }, life_);
  add_cooltime_event();
  return true;
}

bool team_abstract::add_cooltime_event() {
  if (!cooltime_) return false;
  cooltime_->event_cooltime_end.add(
      this, [this](ns_cooltime::cooltime_enum::type t, int id, const obj_list& l) { onCooltimeEnd(t, id, l); },
      life_);
  return true;
}

// Entries are found by the owner pointer given when adding, so this takes off the handlers of this
// side alone and leaves the other side's on the shared battle event.
bool team_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  ns_battle::battle_event_mgr::instance().event_unit_add.remove(this);
  if (cooltime_) cooltime_->event_cooltime_end.remove(this);
  return true;
}

// The event is shared by both sides, so units of the other team are dropped here. If another unit
// already holds the id, it is removed and destroyed first, because afterwards the registry could
// no longer reach it. Announcing the same unit again destroys nothing.
void team_abstract::onUnitAdd(unit* in_unit) {
  if (!unit_items_ || !in_unit || in_unit->team() != static_cast<int>(team_)) return;
  const int id = in_unit->id();
  if (unit* old = unit_items_->get_item(id).get(); old && old != in_unit) remove_unit(old);
  unit_items_->add(id, engine::ref<unit>(in_unit));
  if (auto* list = get_unit_list(static_cast<unit_type>(in_unit->unit_type()))) list->add_unit_id(id);
}

unit* team_abstract::get_unit(int in_id) const {
  if (in_id < 0 || !unit_items_) return nullptr;
  return unit_items_->get_item(in_id).get();
}

// The index is a position in the registry's own order, unlike the unit id above and the unit's own
// list index below.
unit* team_abstract::get_unit_using_list_index(int in_index) const {
  if (!unit_items_) return nullptr;
  return unit_items_->get_item_using_list_index(in_index).get();
}

// Searches by the list index the unit itself reports and returns the first match, so the cost
// grows with the number of registered units.
unit* team_abstract::get_unit_using_unit_list_index(int in_pet_list_index) const {
  if (in_pet_list_index < 0 || !unit_items_) return nullptr;
  for (int id : unit_items_->index_list()) {
    if (id < 0) continue;
    unit* u = unit_items_->get_item(id).get();
    if (u && u->unit_list_index() == in_pet_list_index) return u;
  }
  return nullptr;
}

// Compares addresses without touching in_unit, so it can be asked about a pointer whose unit may
// already be destroyed. remove_units relies on that.
bool team_abstract::is_exist_unit(const unit* in_unit) const {
  if (!in_unit || !unit_items_) return false;
  for (int id : unit_items_->index_list())
    if (unit_items_->get_item(id).get() == in_unit) return true;
  return false;
}

bool team_abstract::add_unit_list(unit_type in_unit_type, std::shared_ptr<ns_unit::unit_list_abstract> in_list) {
  if (!in_list || !unit_list_items_) return false;
  return unit_list_items_->add(static_cast<int>(in_unit_type), std::move(in_list));
}

ns_unit::unit_list_abstract* team_abstract::get_unit_list(unit_type in_unit_type) const {
  if (in_unit_type == unit_type::NONE || !unit_list_items_) return nullptr;
  return unit_list_items_->get_item(static_cast<int>(in_unit_type)).get();
}

// Takes the unit off its type's list, then out of the registry, and destroys it last because the
// earlier steps read from it. The registry entry goes only if it still holds this very unit, which
// is not so for one already moved to the dead-animation list.
bool team_abstract::remove_unit(unit* in_unit) {
  if (!in_unit) return false;
  const int id = in_unit->id();
  if (auto* list = get_unit_list(static_cast<unit_type>(in_unit->unit_type()))) list->remove_unit_id(id);
  if (unit_items_ && unit_items_->get_item(id).get() == in_unit) unit_items_->remove(id);
  return dispose_unit(in_unit);
}

// Destruction is immediate, so the pointer is invalid on return and callers must read what they
// need beforehand. The pool argument has no effect.
bool team_abstract::dispose_unit(unit* in_unit, bool /*in_use_pool*/) {
  if (!in_unit) return false;
  // Loaded pictures stay cached by the engine; only the object goes.
  in_unit->rt().destroy_immediate(&in_unit->owner());
  return true;
}

// Counts visible registered units. With three visible units of which one is dead, the result is 2,
// or 3 when dying units are included. Units already moved to the dead-animation list are not
// counted either way, as only the registry is walked.
int team_abstract::get_alive_unit_count(bool in_is_include_dead_ing_unit, bool /*in_is_include_game_obj*/) const {
  if (!unit_items_) return 0;
  int n = 0;
  for (int id : unit_items_->index_list()) {
    const unit* u = unit_items_->get_item(id).get();
    if (!u || !u->is_visible()) continue;
    if (!in_is_include_dead_ing_unit && (u->is_dead() || u->is_state_dead_ani())) continue;
    ++n;
  }
  return n;
}

bool team_abstract::is_exist_dead_ani_unit(const unit* in_unit) const {
  if (!in_unit) return false;
  return std::any_of(dead_ani_unit_items_.begin(), dead_ani_unit_items_.end(),
                     [in_unit](const engine::ref<unit>& r) { return r.get() == in_unit; });
}

bool team_abstract::add_make_reserved_item(std::unique_ptr<ns_unit::unit_make_data> in_data) {
  if (!in_data) return false;
  make_reserved_items_.push_back(std::move(in_data));
  return true;
}

// Requests are served first in, first out. The head leaves the queue before the unit is made, so
// it is used up even when making fails and returns null. The local pointer keeps the data alive
// during the call.
unit* team_abstract::make_reserved_item(bool in_need_reset_detail) {
  if (make_reserved_items_.empty()) return nullptr;
  std::unique_ptr<ns_unit::unit_make_data> head = std::move(make_reserved_items_.front());
  make_reserved_items_.erase(make_reserved_items_.begin());
  return make_unit(head.get(), in_need_reset_detail);
}

unit* team_abstract::make_unit(const ns_unit::unit_make_data* in_data, bool in_need_reset_detail) {
  if (!in_data) return nullptr;
  return make_unit(get_unit_list(in_data->unit_type()), in_data, in_need_reset_detail);
}

// A unit type without a registered list ends here with null, since the overload above passes on
// whatever get_unit_list returned.
unit* team_abstract::make_unit(ns_unit::unit_list_abstract* in_list, const ns_unit::unit_make_data* in_data,
                               bool in_need_reset_detail) {
  if (!in_list || !in_data || !util_make_) return nullptr;
  return util_make_->make_unit(this, in_list, in_data, in_need_reset_detail);
}

// The optional reset also empties the reserved queue and the play data, so it must come before the
// helper fills them, not after. A disposed side has no util_team_ and is refused.
bool team_abstract::base_make_reserved_items(bool in_need_reset) {
  if (!util_team_ || !util_make_reserved_) return false;
  if (in_need_reset) reset();
  return util_make_reserved_->make(this);
}

bool team_abstract::reset_make_reserved_items() {
  make_reserved_items_.clear();
  return true;
}

bool team_abstract::reset_unit_play_data_items() {
  unit_play_data_items_.clear();
  return true;
}

// There is one entry per list index; asking again returns the existing data with its values
// untouched. The view points into the data, so both sit in one entry. The data lives on the heap,
// so pointers to it survive growth of the vector and end when the entry is removed or the items
// are cleared.
ns_unit::unit_play_data* team_abstract::add_unit_play_data(int in_list_index) {
  if (in_list_index < 0) return nullptr;
  if (auto* existing = get_unit_play_data(in_list_index)) return existing;
  play_entry e;
  e.data = std::make_unique<ns_unit::unit_play_data>(team_, in_list_index);
  e.data->reset_stat(true);
  e.view = std::make_unique<ns_unit::unit_play_data_view>(e.data.get());
  unit_play_data_items_.push_back(std::move(e));
  return unit_play_data_items_.back().data.get();
}

ns_unit::unit_play_data* team_abstract::get_unit_play_data(int in_list_index) const {
  if (in_list_index < 0) return nullptr;
  for (const auto& e : unit_play_data_items_)
    if (e.data && e.data->list_index() == in_list_index) return e.data.get();
  return nullptr;
}

ns_unit::unit_play_data_view* team_abstract::get_unit_play_view(int in_list_index) const {
  if (in_list_index < 0) return nullptr;
  for (const auto& e : unit_play_data_items_)
    if (e.data && e.data->list_index() == in_list_index) return e.view.get();
  return nullptr;
}

// The position counts entries in the order they were added, not by list index. With entries added
// for list indices 0 and 2, position 1 gives the data of index 2; once index 0 is removed,
// position 0 does.
ns_unit::unit_play_data* team_abstract::get_unit_play_data_using_order(int in_position) const {
  if (in_position < 0 || in_position >= unit_play_data_count()) return nullptr;
  return unit_play_data_items_[static_cast<std::size_t>(in_position)].data.get();
}

// Erasing the entry destroys the data together with its view, so pointers to either must not be
// kept past this call.
bool team_abstract::remove_unit_play_data(int in_list_index) {
  if (in_list_index < 0) return false;
  auto it = std::find_if(unit_play_data_items_.begin(), unit_play_data_items_.end(),
                         [in_list_index](const play_entry& e) { return e.data && e.data->list_index() == in_list_index; });
  if (it == unit_play_data_items_.end()) return false;
  unit_play_data_items_.erase(it);
  return true;
}

// Returns -1 when there is no cooldown holder; otherwise the result is that of add_item.
int team_abstract::add_cooltime(ns_cooltime::cooltime_enum::type in_type, float in_duration, bool in_is_buff_type,
                                bool in_is_unique, bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed,
                                bool in_is_reset_force, obj_list in_additional_info_list) {
  if (!cooltime_) return -1;
  return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                             in_use_dispatch_passed, in_is_reset_force, std::move(in_additional_info_list));
}

bool team_abstract::is_exist_cooltime(ns_cooltime::cooltime_enum::type in_type) const {
  return cooltime_ && cooltime_->is_exist(in_type);
}

bool team_abstract::remove_cooltime(ns_cooltime::cooltime_enum::type in_type) {
  return cooltime_ && cooltime_->remove_item(in_type).has_value();
}

float team_abstract::get_remain_cooltime(ns_cooltime::cooltime_enum::type in_type) const {
  return cooltime_ ? cooltime_->remain_time(in_type) : 0.0f;
}

bool team_abstract::update_cooltime(float in_elapsed) {
  return cooltime_ && cooltime_->update(in_elapsed, ns_cooltime::cooltime_enum::type::NONE, false);
}

// The order matters: a unit that update_units moves to the dead-animation list was not stepped
// there, and update_dead_ani_units then steps it in the same frame. Swapped, its animation would
// lose a frame. After dispose util_team_ is null and the call does nothing.
bool team_abstract::update(float in_elapsed, bool in_need_update_cooltime) {
  if (!util_team_) return false;
  update_units(in_elapsed, in_need_update_cooltime);
  update_dead_ani_units(in_elapsed, in_need_update_cooltime);
  if (in_need_update_cooltime) update_cooltime(in_elapsed);
  return true;
}

bool team_abstract::update_units(float in_elapsed, bool in_need_update_cooltime) {
  if (!unit_items_) return false;
  std::vector<unit*> remove_list;
  // The ids taken now: units added while stepping wait for the next frame.
  const std::vector<int> ids = unit_items_->index_list();
  // Death is checked before the step, so a unit that dies during its own step is collected on the
  // next update. A dead unit in neither dead state is still stepped, so that it can reach one.
  // Removal waits until the walk is over.
  for (int id : ids) {
    if (id < 0) continue;
    unit* u = unit_items_->get_item(id).get();
    if (!u || !u->data() || !u->data()->did_init()) continue;
    if (u->is_dead() && (u->is_state_dead() || u->is_state_dead_ani()))
      remove_list.push_back(u);
    else
      u->update_brain(in_elapsed, in_need_update_cooltime);
  }
  remove_units(remove_list);
  return true;
}

bool team_abstract::update_dead_ani_units(float in_elapsed, bool in_need_update_cooltime) {
  std::vector<unit*> finished;
  // Works on a copy, since stepping a brain may change the list. A unit counts as finished once it
  // has left the dead-animation state.
  const std::vector<engine::ref<unit>> dying = dead_ani_unit_items_;
  for (const auto& r : dying) {
    unit* u = r.get();
    if (!u || !u->data() || !u->data()->did_init()) continue;
    if (u->is_state_dead_ani())
      u->update_brain(in_elapsed, in_need_update_cooltime);
    else
      finished.push_back(u);
  }
  remove_dead_ani_units(finished);
  return true;
}

bool team_abstract::remove_units(const std::vector<unit*>& in_list) {
  if (!unit_items_ || in_list.empty()) return false;
  // The cap limits the removals of one call. Units beyond it stay registered and unstepped, and
  // update_units collects them again on the next frame.
  const std::size_t n = std::min<std::size_t>(in_list.size(), REMOVE_COUNT_MAX);
  for (std::size_t i = 0; i < n; ++i) {
    // A unit destroyed earlier in this walk is gone from the registry.
    unit* u = in_list[i];
    if (!u || !is_exist_unit(u)) continue;
    const int id = u->id();
    if (id < 0 || !u->data()) continue;
    const bool is_normal = u->data()->dead_reason() == ns_unit::unit_enum::dead_reason::NORMAL;
    ns_particle::particle_mgr::instance().dispatch_reset(id);
    // A normal death ends the unit's team-wide buffs (none outlives its
    // maker in this game, so nothing changes).
    if (is_normal) ns_global_buff::global_buff_mgr::instance().remove_after_unit_dead(u);
    // The values of the dead-unit notice are read before the unit goes.
    const int unit_type_value = u->unit_type();
    const int unit_index = u->unit_index();
    const bool is_boss = u->is_boss();
    const engine::vec2 pos = u->position().xy();
    const engine::vec2 center = u->pos_center().xy();
    // A unit still playing its death animation leaves the registry but is not destroyed; its id
    // stays on the type's list until remove_dead_ani_units calls remove_unit. A unit in the plain
    // dead state is destroyed at once, so from here on only the copied values may be used.
    if (u->is_state_dead_ani()) {
      if (!is_exist_dead_ani_unit(u)) dead_ani_unit_items_.emplace_back(u);
      unit_items_->remove(id);
    } else {
      remove_unit(u);
    }
    // The notice goes out last, when the unit has left the registry, so a listener that looks it
    // up by id on this side does not get the dead unit. Other death reasons send none.
    if (is_normal)
      ns_battle::battle_event_mgr::instance().dispatch_unit_dead(unit_type_value, unit_index, team_, pos, center, pos,
                                                                 center, id, is_boss);
  }
  return true;
}

bool team_abstract::remove_dead_ani_units(const std::vector<unit*>& in_list) {
  if (in_list.empty()) return false;
  // Finished units beyond the cap stay in the dead-animation list and are found finished again on
  // the next frame.
  const std::size_t n = std::min<std::size_t>(in_list.size(), REMOVE_COUNT_MAX);
  for (std::size_t i = 0; i < n; ++i) {
    unit* u = in_list[i];
    if (!u || u->id() < 0) continue;
    // Clears expired references along with this unit's entry, so units destroyed elsewhere do not
    // pile up in the list.
    dead_ani_unit_items_.erase(std::remove_if(dead_ani_unit_items_.begin(), dead_ani_unit_items_.end(),
                                              [u](const engine::ref<unit>& r) { return r.get() == u || !r; }),
                               dead_ani_unit_items_.end());
    remove_unit(u);
  }
  return true;
}

void team_abstract::set_trainer(ns_trainer::trainer* in_trainer) { trainer_ = engine::ref<ns_trainer::trainer>(in_trainer); }

// The trainer may already have been destroyed elsewhere, in which case the reference yields null
// and is merely cleared.
void team_abstract::destroy_trainer() {
  if (auto* t = trainer_.get()) t->rt().destroy_immediate(&t->owner());
  trainer_.reset();
}

// Empties the side but keeps its containers, cooldowns and event handlers, so it can be filled
// again without init. Units are destroyed directly, and the registry and the type lists are then
// cleared in one go. Units in the dead-animation list are not touched and end through update.
bool team_abstract::reset() {
  if (!util_team_) return false;
  if (unit_items_) {
    const std::vector<int> ids = unit_items_->index_list();
    for (int id : ids)
      if (unit* u = unit_items_->get_item(id).get()) dispose_unit(u);
    unit_items_->reset();
  }
  if (unit_list_items_)
    for (int key : unit_list_items_->index_list())
      if (auto list = unit_list_items_->get_item(key)) list->reset_init();
  destroy_trainer();
  reset_make_reserved_items();
  reset_unit_play_data_items();
  return true;
}

void team_abstract::dispose() {
  // The handlers come off first, so that nothing raised while the units are being destroyed comes
  // back into a half-emptied side.
  remove_event();
  for (const auto& r : dead_ani_unit_items_)
    if (unit* u = r.get()) dispose_unit(u);
  dead_ani_unit_items_.clear();
  if (unit_items_) {
    const std::vector<int> ids = unit_items_->index_list();
    for (int id : ids)
      if (unit* u = unit_items_->get_item(id).get()) dispose_unit(u);
    // With the registry gone, the unit lookups return null and the counts 0, so late callers are
    // turned away by their own checks. A second dispose finds nothing left to destroy.
    unit_items_.reset();
  }
  if (unit_list_items_) {
    for (int key : unit_list_items_->index_list())
      if (auto list = unit_list_items_->get_item(key)) list->dispose();
    unit_list_items_.reset();
  }
  destroy_trainer();
  // The helper is a shared instance that this side does not own, so the pointer is just dropped.
  // Being null, it makes update and reset refuse.
  util_team_ = nullptr;
}

std::vector<int> team_abstract::unit_id_list() const {
  return unit_items_ ? unit_items_->index_list() : std::vector<int>{};
}

// Null when no list is registered for PET or when that list is not a pet list.
ns_unit::pet::pet_list_abstract* team_abstract::pet_list() const {
  return dynamic_cast<ns_unit::pet::pet_list_abstract*>(get_unit_list(unit_type::PET));
}

// --- the two sides ---

team_my::team_my() {
  // The team is set before add_event because onUnitAdd compares arriving units with it. init is
  // called here rather than in the base constructor, where the virtual call would reach only
  // team_abstract::init and leave the helpers unset.
  team_ = team_type::MY_TEAM;
  init();
  add_event();
}

team_my::~team_my() = default;

bool team_my::init() {
  // The base init comes first, as it creates the container that add_unit_list fills below.
  team_abstract::init();
  util_team_ = &util_team_my::instance();
  util_make_ = std::make_unique<util_make_my>();
  util_make_reserved_ = std::make_unique<util_make_reserved_my>();
  return add_unit_list(unit_type::PET, std::make_shared<ns_unit::pet::pet_list_my>());
}

team_enemy::team_enemy() {
  // Same order as for team_my: the team value, then the containers and helpers, then the events.
  team_ = team_type::ENEMY_TEAM;
  init();
  add_event();
}

team_enemy::~team_enemy() = default;

bool team_enemy::init() {
  team_abstract::init();
  util_team_ = &util_team_enemy::instance();
  util_make_ = std::make_unique<util_make_enemy>();
  util_make_reserved_ = std::make_unique<util_make_reserved_enemy>();
  return add_unit_list(unit_type::PET, std::make_shared<ns_unit::pet::pet_list_enemy>());
}

// --- the side-wide manager ---

team_mgr& team_mgr::instance() {
  static team_mgr inst;
  return inst;
}

// Adds to each play data entry of the side, not just that of the unit on the field, and goes on
// after an entry refuses. If one of three accepts, the result is true and the alive unit's gauge
// is redrawn; if none does, it is left alone.
bool team_mgr::mp_add(team_type in_team, int in_mp) const {
  if (in_team == team_type::NONE || in_mp <= 0) return false;
  team_abstract* t = ns_battle::battle_mgr::instance().get_team(in_team);
  if (!t || t->unit_play_data_count() == 0) return false;
  bool any = false;
  for (int i = 0; i < t->unit_play_data_count(); ++i)
    if (auto* d = t->get_unit_play_data_using_order(i); d && d->add_mp(in_mp)) any = true;
  if (!any) return false;
  if (unit* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team))) u->refresh_mp_gauge();
  return true;
}

ns_unit::unit_play_data* team_mgr::get_unit_play_data(team_type in_team, int in_list_index) const {
  if (in_team == team_type::NONE || in_list_index < 0) return nullptr;
  team_abstract* t = ns_battle::battle_mgr::instance().get_team(in_team);
  return t ? t->get_unit_play_data(in_list_index) : nullptr;
}

// The result tells whether the side has play data at all, not whether a value changed.
bool team_mgr::reset_unit_battle_info(team_abstract* in_team) const {
  if (!in_team) return false;
  for (int i = 0; i < in_team->unit_play_data_count(); ++i)
    if (auto* d = in_team->get_unit_play_data_using_order(i)) d->reset_battle_info();
  return in_team->unit_play_data_count() > 0;
}

bool team_mgr::reset_unit_battle_info(team_type in_team) const {
  return reset_unit_battle_info(ns_battle::battle_mgr::instance().get_team(in_team));
}

std::string team_mgr::str_team_for_name(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM: return "m";
    case team_type::ENEMY_TEAM: return "e";
    default: return "n";
  }
}

bool team_mgr::dispatch_buff_refresh(team_type in_team) {
  if (in_team == team_type::NONE) return false;
  return event_buff_refresh.raise(in_team);
}

namespace {
// The units of the objects tagged "monster" that are not dying on the
// enemy side.
std::vector<unit*> collect_tag_units(team_abstract* in_enemy) {
  std::vector<unit*> out;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt || !in_enemy) return out;
  // The tag search covers scene objects whether or not the side has registered them, so it can
  // turn up strays. Dying units have already left the registry and are skipped to keep the two
  // counts comparable.
  for (engine::game_object* o : rt->find_all_with_tag("monster"))
    if (unit* u = o ? o->get_component<unit>() : nullptr; u && !in_enemy->is_exist_dead_ani_unit(u)) out.push_back(u);
  return out;
}
}  // namespace

int team_mgr::get_tag_unit_count() const {
  return static_cast<int>(collect_tag_units(ns_battle::battle_mgr::instance().team_enemy()).size());
}

// Acts once the tagged units reach the threshold: with a threshold of 10, nine units return false,
// while ten units of which eight are registered lose the two strays. The result is true even when
// no stray was found. A null enemy gives an empty collection, so the loop is not reached without a
// side.
bool team_mgr::check_count_exception_enemy(int in_check_count) const {
  team_abstract* enemy = ns_battle::battle_mgr::instance().team_enemy();
  const std::vector<unit*> units = collect_tag_units(enemy);
  if (units.empty()) return false;
  if (static_cast<int>(units.size()) < in_check_count) return false;
  for (unit* u : units)
    if (!enemy->is_exist_unit(u)) u->rt().destroy_immediate(&u->owner());
  return true;
}

// Compares and logs but repairs nothing. True means the counts differ, for example 3 registered
// against 4 tagged; false means they match or there is no enemy side.
bool team_mgr::check_count_exception_enemy_empty() const {
  team_abstract* enemy = ns_battle::battle_mgr::instance().team_enemy();
  if (!enemy) {
    log_mgr::instance().log_error(TAG, "check_count_exception_empty error. team enemy null");
    return false;
  }
  const int team_count = enemy->unit_count();
  const int tag_count = get_tag_unit_count();
  if (team_count == tag_count) return false;
  log_mgr::instance().log_error(TAG, "check_count_exception_empty error. team_unit_count : " +
                                         std::to_string(team_count) + ", tag_unit count : " + std::to_string(tag_count));
  return true;
}

}  // namespace ns_team
