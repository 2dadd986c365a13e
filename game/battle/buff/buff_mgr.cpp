/*
 * Turns table rows into buff effects and ages those effects turn by turn. JSON rows become
 * buff_data through local_data, and buff_mgr looks a row up to decide how a skill acts on its
 * targets. A timed effect is stored on the target's play data under a fresh id, and a stat
 * modifier carries that same id. Ageing later drops expired entries from the play data first, then
 * passes their ids to the side's skill object controller so the marks go too.
 */
#include "game/battle/buff/buff_mgr.h"

#include "game/units/rules/property/property_mgr.h"
#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/core/enums/team_enum.h"
#include "game/core/json/json_helper.h"
#include "game/core/random/util_mgr_random.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_data_view.h"

namespace ns_buff {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "t", t);
  // The name is taken only when it is a JSON string; a missing key or another type leaves f as it
  // was.
  if (auto it = in_row.find("f"); it != in_row.end() && it->is_string()) f = it->get<std::string>();
  read_row_field(in_row, "d_a", d_a);
  read_row_field(in_row, "d_n", d_n);
  read_row_field(in_row, "s_p", s_p);
  read_row_field(in_row, "ac", ac);
  read_row_field(in_row, "db_t", db_t);
}

nlohmann::json json_data::to_json() const {
  return nlohmann::json{{"i", i}, {"t", t}, {"f", f}, {"d_a", d_a}, {"d_n", d_n}, {"s_p", s_p}, {"ac", ac}, {"db_t", db_t}};
}

// The flags are true for exactly 1, so both 0 and the unset -1 read as false. The enum casts check
// no range: a row with an effect outside the known ones still loads, and make_buff refuses it in
// its default case.
bool buff_data::load(const json_data* in_row) {
  if (!in_row) return false;
  index = static_cast<buff_enum::index>(in_row->i);
  buff_type = static_cast<buff_enum::type>(in_row->t);
  filename = in_row->f;
  is_dps_attack = in_row->d_a == 1;
  is_duration_need = in_row->d_n == 1;
  show_pos = in_row->s_p;
  anchor = in_row->ac;
  debuff_type = static_cast<buff_enum::debuff_type>(in_row->db_t);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<buff_data>();
  d->load(&in_data);
  return d;
}

std::optional<std::vector<int>> local_data::get_list_using_debuff(buff_enum::debuff_type in_type) const {
  if (in_type == buff_enum::debuff_type::NONE || !data()) return std::nullopt;
  std::vector<int> out;
  // The loop walks table positions, but the result holds each row's own index value.
  for (int pos : data()->index_list())
    if (auto row = data()->get_item(pos); row && row->debuff_type == in_type) out.push_back(static_cast<int>(row->index));
  if (out.empty()) return std::nullopt;
  return out;
}

buff_mgr& buff_mgr::instance() {
  static buff_mgr inst;
  return inst;
}

// The returned pointer owns nothing, so it stays good only while the table keeps the row.
const buff_data* buff_mgr::get_data(int in_buff_index) const {
  return local_data::instance().get_data_using_index(in_buff_index).get();
}

int buff_mgr::get_buff_type(int in_buff_index) const {
  const buff_data* d = get_data(in_buff_index);
  // A missing row gives -1, the same value as type::NONE.
  return d ? static_cast<int>(d->buff_type) : -1;
}

bool buff_mgr::is_dps_attack(int in_buff_index) const {
  const buff_data* d = get_data(in_buff_index);
  return d && d->is_dps_attack;
}

bool buff_mgr::make_buff(const std::shared_ptr<ns_skill::skill_info>& in_skill,
                         const std::vector<ns_unit::unit_play_data*>& in_targets) const {
  if (!in_skill || in_targets.empty()) return false;
  const buff_data* row = get_data(in_skill->buff_index());
  if (!row) return false;
  using idx = buff_enum::index;
  // The choice follows the row's own index value, not the position the skill used to find the row.
  switch (row->index) {
    case idx::DEF_ADD:
    case idx::ATK_ADD:
    case idx::ATK_SUB:
    case idx::DEF_SUB: {
      // Power is a percentage here: 20 gives a ratio of 0.2, which the ATK_SUB and DEF_SUB cases
      // apply as -0.2.
      const float ratio = static_cast<float>(in_skill->power()) * 0.01f;
      if (ratio <= 0.0f) return false;
      for (ns_unit::unit_play_data* p : in_targets) {
        if (!p) continue;
        const int id = p->buff_id_new();
        if (id < 0) continue;
        // The buff entry must be accepted before the stat is touched. The modifier is filed under
        // the entry's id, so a modifier without an entry would have nothing to expire with.
        if (!p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(id, in_skill, buff_enum::TURN_STAT, 1.0f)))
          continue;
        switch (row->index) {
          case idx::ATK_ADD: p->stat()->buff_attack(ratio, id); break;
          case idx::ATK_SUB: p->stat()->buff_attack(-ratio, id); break;
          case idx::DEF_ADD: p->stat()->buff_defense(ratio, id); break;
          default: p->stat()->buff_defense(-ratio, id); break;
        }
      }
      // True means the effect was handled; targets that were null or refused the entry are skipped
      // without changing the result.
      return true;
    }
    case idx::TIE_UP:
      for (ns_unit::unit_play_data* p : in_targets) {
        if (!p) continue;
        p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(p->buff_id_new(), in_skill, buff_enum::TURN_TIE_UP, 1.0f));
      }
      return true;
    // Healing is immediate: it adds no buff entry, so nothing is left to age, and targets already
    // at full health are passed over.
    case idx::HP_HEAL: {
      const float ratio = static_cast<float>(in_skill->power()) * 0.5f;
      if (ratio <= 0.0f) return false;
      for (ns_unit::unit_play_data* p : in_targets)
        if (p && !p->is_hp_max()) p->add_hp_ratio(ratio, false);
      return true;
    }
    default: return false;
  }
}

// The matchup is read from the skill's side: a strong skill type makes its debuff last longer, a
// weak one shortens it. Any other result leaves the chance unchanged.
float buff_mgr::debuff_prob_offset(int in_skill_type, int in_unit_type) {
  using res = ns_property::property_enum::result;
  switch (ns_property::property_mgr::instance().calc_result(in_skill_type, in_unit_type)) {
    case res::STRONG: return buff_enum::DEBUFF_PROB_OFFSET_STRONG;
    case res::STRONG_SOME: return buff_enum::DEBUFF_PROB_OFFSET_STRONG_SOME;
    case res::WEAK_SOME: return buff_enum::DEBUFF_PROB_OFFSET_WEAK_SOME;
    case res::WEAK: return buff_enum::DEBUFF_PROB_OFFSET_WEAK;
    default: return 0.0f;
  }
}

bool util_buff_unit::is_buff_remain(const ns_unit::unit_buff_data* in_buff, int in_unit_property) const {
  if (!in_buff || !in_buff->is_valid()) return false;
  if (in_buff->buff_type() != static_cast<int>(buff_enum::type::DEBUFF)) return true;
  // The roll is repeated at every ageing. A debuff at 0.75 stays with 0.9 on a STRONG matchup and
  // with 0.25 on a WEAK one. The sum is not clamped here, so 0.25 on WEAK passes -0.25 on.
  const float p = in_buff->prob() + buff_mgr::debuff_prob_offset(in_buff->skill_info()->property(), in_unit_property);
  return util_mgr_random::instance().is_random_prob_ok(p);
}

bool util_buff_unit::update_buff_turn(ns_unit::unit_play_data* in_play_data, int in_unit_property,
                                      std::vector<int>* out_removed) const {
  if (!in_play_data || in_play_data->buff_list().empty()) return false;
  // Expired buffs are gathered first and removed after the loop, because removing them while
  // walking buff_list() would change the list being iterated.
  std::vector<ns_unit::unit_play_data::buff_ptr> gone;
  for (const auto& b : in_play_data->buff_list()) {
    if (!b) continue;
    // Ageing comes before the check, so the roll uses this turn's lowered chance.
    b->update_turn();
    if (!is_buff_remain(b.get(), in_unit_property)) gone.push_back(b);
  }
  if (!gone.empty()) {
    // Ids are appended to out_removed, which is not cleared first. True is returned even when no
    // buff went, since it reports that ageing ran.
    for (const auto& b : gone)
      if (out_removed) out_removed->push_back(b->id());
    in_play_data->remove_buff_data(gone);
  }
  return true;
}

bool util_buff_unit::remove_buff_skill(int in_team, const std::vector<int>& in_buff_ids) const {
  auto* c = ns_skill_obj::skill_obj_mgr::instance().get_skill_obj_controller(in_team);
  if (!c || in_buff_ids.empty()) return false;
  for (int id : in_buff_ids) c->remove_item_buff(id);
  return true;
}

bool util_buff_unit::update_buff_turn(int in_team) const {
  const ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(in_team);
  if (!u) return false;
  // Null play data is not tested here; the overload called below returns false for it.
  ns_unit::unit_play_data* data = ns_unit::unit_play_data_view::data_of(u->unit_play_data());
  std::vector<int> removed;
  if (!update_buff_turn(data, u->property(), &removed)) return false;
  remove_buff_skill(in_team, removed);
  return true;
}

bool util_buff_unit::update_buff_turn() const {
  // Both sides are aged into locals before the results are joined. Calling them inside the ||
  // would skip the enemy's turn whenever the player's side returned true.
  const bool my = update_buff_turn(static_cast<int>(ns_team::team_enum::team_type::MY_TEAM));
  const bool enemy = update_buff_turn(static_cast<int>(ns_team::team_enum::team_type::ENEMY_TEAM));
  return my || enemy;
}

}  // namespace ns_buff

CM_REGISTER_LOCAL_DATA(ns_buff::local_data)
