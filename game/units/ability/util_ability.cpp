/*
 * Queries, removes and triggers the abilities held in the container of a unit's brain. The classes
 * are process-wide singletons that callers reach through instance(). To trigger an ability, a stat
 * record is taken from the container, its table row gives the type, and util_ability_use forwards
 * it to its buff or skill helper. Those helpers are made by util_ability_use::init(), which has to
 * run first: until then the forwarding calls answer false. Missing units, brains, containers and
 * rows are ordinary input and end in a false, null or zero answer.
 */
#include "game/units/ability/util_ability.h"

#include "game/core/convert/converters.h"
#include "game/core/log_mgr.h"
#include "game/core/util_convert.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_unit {

namespace {
// Folds a null unit and a unit without a brain into one null result, so callers need to test only
// the container.
const ns_ability::ability_container* container_of(const unit* in_unit) {
  return in_unit && in_unit->brain() ? in_unit->brain()->ability_container() : nullptr;
}
// The same look-up for a non-const unit; overload resolution picks this one when the caller may
// change the container.
ns_ability::ability_container* container_of(unit* in_unit) {
  return in_unit && in_unit->brain() ? in_unit->brain()->ability_container() : nullptr;
}
}  // namespace

// Defines instance() with a function-local static, so each object is built on its first call and
// initialised once even when threads race for it. The macro is undefined after its last use to
// keep the name out of the rest of the file.
#define CM_SINGLETON(cls)      \
  cls& cls::instance() {       \
    static cls inst;           \
    return inst;               \
  }
CM_SINGLETON(util_ability)
CM_SINGLETON(util_ability_after_attack)
CM_SINGLETON(util_ability_after_hurt)
CM_SINGLETON(util_ability_after_skill_sub)
CM_SINGLETON(util_ability_before_attack)
CM_SINGLETON(util_ability_before_dead)
CM_SINGLETON(util_ability_refresh)
CM_SINGLETON(util_ability_src)
CM_SINGLETON(util_ability_stat_ratio)
CM_SINGLETON(util_ability_stat_value)
CM_SINGLETON(util_ability_use)
CM_SINGLETON(util_buff)
CM_SINGLETON(util_buff_restore)
#undef CM_SINGLETON

// --- util_ability -------------------------------------------------------------------------

bool util_ability::has_ability(const unit* in_unit, int in_index) const {
  if (in_index == -1 || !in_unit) return false;
  return has_ability(container_of(in_unit), in_index);
}

// Accepts an entry of whichever kind, including a flag entry recorded as absent. Use
// has_ability_bool when the flag itself has to be set.
bool util_ability::has_ability(const ns_ability::ability_container* in_container, int in_index) const {
  return in_container && in_container->get_item(in_index) != nullptr;
}

bool util_ability::has_ability_bool(const unit* in_unit, int in_index) const {
  return has_ability_bool(container_of(in_unit), in_index);
}

bool util_ability::has_ability_bool(const ns_ability::ability_container* in_container, int in_index) const {
  return in_container && in_container->has_ability_bool(in_index);
}

// A const unit selects the const container_of, so the cast is what lets the container be edited
// here. A null container travels on and is refused by the overload that takes a team and an id.
bool util_ability::remove_ability(const unit* in_unit, const unit* in_maker) const {
  return remove_ability(const_cast<ns_ability::ability_container*>(container_of(in_unit)), in_maker);
}

bool util_ability::remove_ability(ns_ability::ability_container* in_container, const unit* in_maker) const {
  // data() is tested before team() and id() are read. A maker that is null or has no data becomes
  // the pair -1, -1, which the next overload rejects, so nothing is removed.
  const int team = in_maker && in_maker->data() ? in_maker->team() : -1;
  const int id = in_maker && in_maker->data() ? in_maker->id() : -1;
  return remove_ability(in_container, team, id);
}

bool util_ability::remove_ability(ns_ability::ability_container* in_container, int in_maker_team,
                                  int in_maker_id) const {
  if (in_maker_team == -1 || in_maker_id < 0 || !in_container) return false;
  const auto* keys = in_container->index_list();
  if (!keys || keys->empty()) return false;
  // keys points at the container's own index list, which removal would change during the loop. The
  // matching indexes are therefore gathered first and removed in a second pass.
  std::vector<int> collected;
  for (int index : *keys) {
    const ns_ability::ability_data* row = ns_ability::ability_rows::find(index);
    // An entry whose table row cannot be found is still a candidate for removal; only a row that
    // says it is infinite shields its entry.
    if (row && row->is_infinity()) continue;
    // The match is virtual: flag and numbers entries compare team and unit id, while a stat entry
    // accepts a maker team that has an item in it, whatever the id.
    const auto* item = in_container->get_item(index);
    if (item && item->is_proper_maker(in_maker_team, in_maker_id)) collected.push_back(index);
  }
  for (int index : collected)
    if (index != -1) in_container->remove_item(index, in_maker_team, in_maker_id, false);
  // True means that a matching entry was found, not that one is gone: a stat entry is collected
  // here but stays in place when removed without force.
  return !collected.empty();
}

bool util_ability::remove_ability(ns_ability::ability_container* in_container, int in_index, int in_maker_team,
                                  int in_maker_id) const {
  // No table row is consulted for a single index. The maker comparison is left to the container,
  // whose answer is returned as it is.
  if (in_maker_id < 0 || !in_container || in_index == -1 || in_maker_team == -1) return false;
  return in_container->remove_item(in_index, in_maker_team, in_maker_id, false);
}

// --- moments of a fight -------------------------------------------------------------------

bool util_ability_after_attack::use_ability(unit* in_unit, unit*, const lib_area::rect_center*, int) const {
  return container_of(in_unit) != nullptr;
}

bool util_ability_after_attack::use_buff(int in_index, const ns_ability::ability_container* in_container,
                                         unit* in_unit, unit* in_target, bool in_is_except_boss) const {
  if (in_index == -1 || !in_container || !in_unit || !in_target) return false;
  // The boss test is made only when the caller asks for it, and it precedes the buff call so that
  // an excluded target is left alone.
  if (in_is_except_boss && unit_mgr::instance().is_boss(in_target)) return false;
  const auto* buff = util_ability_use::instance().buff();
  return buff && buff->use_buff(in_unit, in_target, in_container->get_ability_stat_data(in_index));
}

bool util_ability_after_attack::use_skill(int in_index, const ns_ability::ability_container* in_container,
                                          unit* in_unit, unit* in_target) const {
  // Only the container is checked here, because it is read on the next line; a null target is
  // turned away further down by the skill helper.
  if (!in_container) return false;
  return util_ability_use::instance().use_skill_using_target(in_unit, in_container->get_ability_stat_data(in_index),
                                                              in_target, false, false);
}

bool util_ability_after_hurt::use_ability(unit* in_unit, unit*, int, int) const {
  return in_unit && !in_unit->is_dead() && container_of(in_unit) != nullptr;
}

bool util_ability_after_skill_sub::use_ability(unit* in_unit, unit* in_target) const {
  return in_unit && in_target && container_of(in_unit) != nullptr;
}

bool util_ability_before_dead::use_ability(unit* in_unit) const {
  if (!in_unit) return false;
  (void)in_unit->is_dead();
  return false;
}

// --- stat appliers --------------------------------------------------------------------------

bool util_ability_stat::walk(const ns_ability::ability_container* in_container) {
  if (!in_container) return false;
  const auto* keys = in_container->index_list();
  if (!keys || keys->empty()) return false;
  for (int index : *keys) (void)in_container->get_item(index);
  return true;
}

bool util_ability_stat_ratio::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_container, int,
                                        int) const {
  return in_stat && walk(in_container);
}

bool util_ability_stat_ratio::is_enable_buff(int in_index, int, int) const {
  const auto* row = ns_ability::ability_rows::find(in_index);
  return row && row->is_percent_ratio();
}

bool util_ability_stat_value::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_container, int,
                                        int, int, int) const {
  return in_stat && walk(in_container);
}

bool util_ability_stat_value::is_enable_buff(int in_index, int, int) const {
  const auto* row = ns_ability::ability_rows::find(in_index);
  // The exact opposite of the ratio applier's test, so each index belongs to one of the two and is
  // not counted twice. An index without a row lands here. For example, a row with i_p 1 goes to
  // the ratio applier, and one with i_p 0 goes to this one.
  return !(row && row->is_percent_ratio());
}

// --- using abilities ----------------------------------------------------------------------

bool util_ability_use::init() {
  util_ability_use_skill_ = std::make_unique<util_ability_use_skill>();
  util_ability_use_buff_ = std::make_unique<util_ability_use_buff>();
  util_ability_use_etc_ = std::make_unique<util_ability_use_etc>();
  return true;
}

// The cooldown type is mapped to an ability index, whose record is then looked up in the unit's
// container. True means the type has an ability mapped to it; the unit may hold no record for it,
// in which case use_ability gets null and does nothing.
bool util_ability_use::use_ability_when_cooltime_end(unit* in_unit, int in_cooltime_type) const {
  const ns_ability::ability_container* container = container_of(in_unit);
  if (!container) return false;
  const int index = converter_cooltime_ability_mgr::instance().get_ability_type(in_cooltime_type);
  if (index == -1) return false;
  use_ability(in_unit, container->get_ability_stat_data(index));
  return true;
}

int util_ability_use::use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_data) const {
  if (!in_unit || !in_data) return 0;
  const ns_ability::ability_data* row = ns_ability::ability_rows::find(in_data->index());
  if (!row) return 0;
  using t = ns_ability::ability_enum::type;
  // The row keeps its type as a plain int, so it is cast for comparison with the enumerators. BUFF
  // and DEBUFF share the buff path, SKILL takes the skill path, and other values do nothing.
  const auto type = static_cast<t>(row->type());
  if (type == t::BUFF || type == t::DEBUFF)
    use_buff(in_unit, in_data);
  else if (type == t::SKILL)
    use_skill(in_unit, in_data, false, false);
  return 0;
}

bool util_ability_use::use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_data, bool in_is_once,
                                 bool in_is_force) const {
  // The pointer test short-circuits, so a call made before init() gives false instead of reaching
  // through null.
  return util_ability_use_skill_ && util_ability_use_skill_->use_skill(in_unit, in_data, in_is_once, in_is_force);
}

bool util_ability_use::use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_data,
                                              unit* in_target, bool in_is_once, bool in_is_force) const {
  return util_ability_use_skill_ &&
         util_ability_use_skill_->use_skill_using_target(in_unit, in_data, in_target, in_is_once, in_is_force);
}

bool util_ability_use::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_data) const {
  return util_ability_use_buff_ && util_ability_use_buff_->use_buff(in_unit, in_data);
}

bool util_ability_use::use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_data) const {
  return util_ability_use_buff_ && util_ability_use_buff_->use_buff(in_src, in_target, in_data);
}

bool util_ability_use_skill::use_skill(unit*, const ns_ability::ability_stat_data*, bool, bool) const {
  log_mgr::instance().log_error(TAG, "use_skill. to do!");
  return false;
}

bool util_ability_use_skill::use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_data,
                                                    unit* in_target, bool in_is_once, bool in_is_force) const {
  // Null is refused before the target is wrapped in a one-element list, so this path does not hand
  // a null target to the list overload.
  if (!in_target) return false;
  return use_skill_using_target(in_unit, in_data, std::vector<unit*>{in_target}, in_is_once, in_is_force);
}

bool util_ability_use_skill::use_skill_using_target(unit*, const ns_ability::ability_stat_data*,
                                                    const std::vector<unit*>&, bool, bool) const {
  log_mgr::instance().log_error(TAG, "use_skill_using_target. to do!");
  return false;
}

void util_ability_use_buff::onUseBuff(const obj_list& in_list) const {
  // The arguments arrive by position: 0 is the source unit, 1 the target and 2 the buff effect
  // data. A null list or one with fewer than three elements is ignored, and extra elements are not
  // read.
  if (!in_list || in_list->size() < 3) return;
  const auto& conv = util_convert::instance();
  use_buff_internal(conv.convert_to_type<unit*>(in_list, 0, nullptr), conv.convert_to_type<unit*>(in_list, 1, nullptr),
                    conv.convert_to_type<const buff_effect_data*>(in_list, 2, nullptr));
}

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_data) const {
  if (!in_unit || !in_data) return false;
  // Spreads the unit into the separate values the longer overload takes. The container among them
  // is null when the unit has no brain.
  return use_buff(in_unit, in_data, in_unit->team(), in_unit->stat(), container_of(in_unit), in_unit->unit_type(),
                  in_unit->unit_index());
}

bool util_ability_use_buff::use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data*) const {
  if (!in_src || !in_target) return false;
  (void)in_src->is_dead();
  (void)in_target->is_dead();
  return false;
}

bool util_ability_use_buff::use_buff(unit*, const ns_ability::ability_stat_data* in_data, int, unit_stat*,
                                     const ns_ability::ability_container*, int, int) const {
  (void)ns_ability::ability_rows::find(in_data ? in_data->index() : -1);
  return false;
}

float util_ability_use_buff::get_duration(int /*in_index*/, float in_default, int in_team) const {
  // Durations under 1 are returned unchanged, so 0 stays 0 and 0.5 stays 0.5; from 1 upwards the
  // skill manager works out the result for the team. The ability index has no influence.
  if (in_default < 1.0f) return in_default;
  return ns_skill::skill_mgr::instance().calc_duration(in_default, in_team);
}

bool util_buff_restore::status_restore(unit* in_target, int in_buff_index, int, int) const {
  if (in_target && in_buff_index != -1) (void)in_target->stat();
  return false;
}

}  // namespace ns_unit
