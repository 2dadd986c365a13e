/*
 * Connects the unit, skill, attack and interface code to the battle's managers. Each small class
 * here implements a question interface declared outside the battle folder and forwards the call to
 * a battle singleton, turning plain int team numbers into the battle's team enum on the way. The
 * classes hold no data of their own, so an answer reflects the managers' state at the moment of
 * the question. The install functions at the end register these objects with the seam or hand over
 * callbacks; a question reaches the battle only after the matching install function has run.
 */
#include "game/battle/seam_answers.h"

#include "game/battle/ability/ability_mgr.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/bullet/bullet_mgr.h"
#include "game/battle/buff/buff_icon.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/core/seam/seam.h"
#include "game/core/util_convert.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/fx_unit_adapter.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/ui/bg/trainer_anchor_questions.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/widget/ability_text_questions.h"
#include "game/units/ability/ability_container.h"
#include "game/units/attack/attack_questions.h"
#include "game/units/skill/buff_row_questions.h"
#include "game/units/skill/skill_data.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_model.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data_view.h"

namespace ns_battle {

namespace {
// Fetches buff_mgr on each call, so creating this object at install time does not touch the buff
// manager.
class skill_buff_row_answers final : public ns_skill::buff_row_questions {
 public:
  bool is_dps_attack(int in_buff_index) const override {
    return ns_buff::buff_mgr::instance().is_dps_attack(in_buff_index);
  }
};
// What the units, the creature manager and the capture screens ask of the
// sides: the battle manager's teams.
class battle_side_answers final : public ns_unit::battle_side_questions {
 public:
  using team_type = ns_team::team_enum::team_type;
  // A side exists when battle_mgr returns a team for it; a negative number is answered with false.
  bool has_battle_side(int in_team) const override { return team_of(in_team) != nullptr; }
  ns_unit::unit_play_view* find_play_data(int in_team, int in_list_index) const override {
    auto* t = team_of(in_team);
    // A missing side gives null rather than an error, so callers must test the pointer;
    // get_unit_using_id follows the same rule.
    return t ? t->get_unit_play_view(in_list_index) : nullptr;
  }
  ns_unit::unit* get_alive_unit(int in_team) const override {
    auto* util = util_of(in_team);
    ns_unit::unit* u = util ? util->get_alive_unit() : nullptr;
    // The unit is tested again for death, so callers get either a living unit or null, whatever
    // the side's helper returns.
    return u && !u->is_dead() ? u : nullptr;
  }
  ns_unit::unit* get_unit_using_id(int in_team, int in_id) const override {
    auto* t = team_of(in_team);
    return t ? t->get_unit(in_id) : nullptr;
  }
  void dispatch_unit_add(ns_unit::unit* in_unit) override { battle_event_mgr::instance().dispatch_unit_add(in_unit); }
  // A unit's death clears its side's buff marks.
  void reset_skill_obj_buff(int in_team) override {
    ns_skill_obj::skill_obj_mgr::instance().reset_skill_obj_buff(in_team);
  }
  bool add_play_data(int in_team, int in_list_index) override {
    auto* t = team_of(in_team);
    // Reduces the added entry to a yes or no: false means the side is missing or the team returned
    // no entry.
    return t && t->add_unit_play_data(in_list_index) != nullptr;
  }
  bool remove_play_data(int in_team, int in_list_index) override {
    auto* t = team_of(in_team);
    return t && t->remove_unit_play_data(in_list_index);
  }
  int fighter_list_index(int in_team) const override {
    // A negative side is answered with -1 before the cast, so battle_info_mgr is not asked about
    // it.
    if (in_team < 0) return -1;
    return battle_info_mgr::instance().get_pet_list_index(static_cast<team_type>(in_team));
  }
  void remove_fighter(int in_team) override {
    if (in_team < 0) return;
    const auto side = static_cast<team_type>(in_team);
    auto* util = battle_mgr::instance().get_util_team(side);
    auto* t = battle_mgr::instance().get_team(side);
    // The helper is asked directly here, without the extra death test of get_alive_unit above, so
    // whichever unit it returns is taken off the team.
    if (util && t)
      if (ns_unit::unit* u = util->get_alive_unit()) t->remove_unit(u);
    // The party slot is cleared to -1 even when no team, helper or unit was found; only a negative
    // side leaves it alone.
    battle_info_mgr::instance().set_current_party_slot(side, -1);
  }
  // A change of the creatures marks the team-wide buffs for their next refresh.
  void global_buff_need_refresh() override { ns_global_buff::global_buff_mgr::instance().set_need_refresh(true); }
  bool refresh_global_buff_unit(int in_source_team, int in_scene_index, int in_team, int in_unit_type,
                                int in_unit_index, ns_ability::ability_container* in_container,
                                const std::vector<ns_unit::unit*>* in_target_unit_list) override {
    // This goes to global_buff_ability_mgr, while the refresh mark above is set on
    // global_buff_mgr: the two calls reach different managers.
    return ns_global_buff::global_buff_ability_mgr::instance().refresh_unit(
        in_source_team, in_scene_index, in_team, in_unit_type, in_unit_index, in_container, in_target_unit_list);
  }

 private:
  // Tests the sign before the cast, so a negative number means "no side" and yields null. The
  // methods above that use team_of or util_of rely on this and check only the pointer.
  static ns_team::team_abstract* team_of(int in_team) {
    return in_team >= 0 ? battle_mgr::instance().get_team(static_cast<team_type>(in_team)) : nullptr;
  }
  static ns_team::util_team_abstract* util_of(int in_team) {
    return in_team >= 0 ? battle_mgr::instance().get_util_team(static_cast<team_type>(in_team)) : nullptr;
  }
};

// Where the field places each side's units.
class battle_field_answers final : public ns_unit::battle_field_questions {
 public:
  using team_type = ns_team::team_enum::team_type;
  engine::game_object* get_transform_parent(int in_team) const override {
    return battle_mgr::instance().get_transform_parent(static_cast<team_type>(in_team));
  }
  std::optional<engine::vec3> get_pos_base(int in_team) const override {
    auto* util = battle_mgr::instance().get_util_team(static_cast<team_type>(in_team));
    // An empty optional says that the side has no helper, which a caller could not tell from a
    // real position if a zero vector were returned.
    if (!util) return std::nullopt;
    return util->pos_base();
  }
  // Effects, damage numbers and capsules are made under the battle contents.
  engine::game_object* transform_contents() const override { return battle_mgr::instance().transform_contents(); }
  // A hurt unit is knocked back away from the point its side faces.
  std::optional<engine::vec2> pos_other_side(int in_team) const override {
    if (in_team < 0) return std::nullopt;
    auto* util = battle_mgr::instance().get_util_team(static_cast<team_type>(in_team));
    if (!util) return std::nullopt;
    // Only x and y are passed on; the depth of the side's point is dropped.
    const engine::vec3 p = util->pos_other_side();
    return engine::vec2{p.x, p.y};
  }
};
// The ability description's text of one record, as the ability rules write it.
class ability_text_answers final : public ns_ability_ui::ability_text_questions {
 public:
  std::string str_ability(const obj& in_ability, const std::string& in_color,
                          bool in_is_ratio_percent) const override {
    // A value that holds no ability record gives an empty text instead of reaching ability_mgr
    // with null.
    const ns_ability::ability_stat_data* data = record_of(in_ability);
    return data ? ns_ability::ability_mgr::instance().str_ability_using_data(data, in_color, in_is_ratio_percent)
                : std::string();
  }

 private:
  // A record is handed over as a pointer or a shared pointer.
  static const ns_ability::ability_stat_data* record_of(const obj& in_ability) {
    using ns_ability::ability_stat_data;
    // Tries four forms in turn: raw pointer to const, raw pointer, shared pointer to const, shared
    // pointer. The first that converts to a non-null pointer wins, and null comes back when none
    // does.
    auto& conv = util_convert::instance();
    if (auto* p = conv.convert_to_type<const ability_stat_data*>(in_ability, nullptr)) return p;
    if (auto* p = conv.convert_to_type<ability_stat_data*>(in_ability, nullptr)) return p;
    // The result does not own the record, and the local shared pointer is gone on return. The
    // pointer is valid only while another owner, such as the value passed in, keeps the record;
    // str_ability uses it at once and does not store it.
    if (auto p = conv.convert_to_type<std::shared_ptr<const ability_stat_data>>(in_ability, nullptr)) return p.get();
    return conv.convert_to_type<std::shared_ptr<ability_stat_data>>(in_ability, nullptr).get();
  }
};
// The real-time attack hands its hit requests to the projectile manager.
class attack_answers final : public ns_unit::attack_questions {
 public:
  bool make_bullet(std::shared_ptr<ns_bullet::bullet_obj_data> in_request, int in_delay_frame) override {
    // The request is taken by value and moved on, so this object keeps no share of it after the
    // call.
    return ns_bullet::bullet_mgr::instance().make_bullet(std::move(in_request), in_delay_frame);
  }
  float calc_root_pos_y() const override { return battle_mgr::instance().calc_root_pos_y(); }
  std::optional<std::vector<int>> bullet_unit_list(int in_index) const override {
    // The pet table may load before the projectile tables: read them first.
    auto& table = ns_bullet::local_bullet_unit_data::instance();
    // The count test makes this load happen on demand: once the table has rows, later calls go
    // straight to the lookup.
    if (table.item_count() == 0) table.load_data(false);
    const ns_bullet::bullet_unit_data* row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_index);
    // An unknown index gives an empty optional, while a known row without projectiles gives an
    // empty list; callers can tell the two apart.
    if (!row) return std::nullopt;
    std::vector<int> out;
    // Indices keep the row's order, and repeated ones stay: entries 4, 4, 7 give a list of 4, 4,
    // 7.
    for (const auto& b : row->bullet_info_list) out.push_back(b.bullet_index());
    return out;
  }
};
// An animated background's trainer anchors are where the sides place their trainers.
class trainer_anchor_answers final : public ns_bg::trainer_anchor_questions {
 public:
  void set_trainer_anchors(engine::node_transform* in_my, engine::node_transform* in_enemy) override {
    auto& battle = battle_mgr::instance();
    // Each anchor is tested before its owner is taken, since owner() cannot be called through
    // null. A null anchor is passed on as null, so the two sides are set independently.
    battle.set_transform_obj_trainer_my(in_my ? &in_my->owner() : nullptr);
    battle.set_transform_obj_trainer_enemy(in_enemy ? &in_enemy->owner() : nullptr);
  }
};
}  // namespace

// The full set-up: it also runs the two narrower installers below, so a caller of this function
// needs neither of them.
void install_answers() {
  ns_seam::answer<ns_skill::buff_row_questions>(std::make_unique<skill_buff_row_answers>());
  ns_seam::answer<ns_ability_ui::ability_text_questions>(std::make_unique<ability_text_answers>());
  ns_seam::answer<ns_bg::trainer_anchor_questions>(std::make_unique<trainer_anchor_answers>());
  // A skill's buff type is its buff row's.
  ns_skill::skill_data::set_buff_type_source([](int in_buff_index) {
    return ns_buff::buff_mgr::instance().get_buff_type(in_buff_index);
  });
  install_team_answers();
  install_ability_rules();
  // Every unit display shows its buffs through a list of buff icons.
  ns_unit::ui_scene::buff_list_maker() = [] { return std::make_unique<ns_buff::buff_list>(); };
}

void install_ability_rules() {
  // The records below the battle read ability rows from the ability table.
  ns_ability::ability_rows::set_source(
      [](int in_index) { return ns_ability::ability_mgr::instance().get_data(in_index); });
  // Two rules are handed over together and their order counts: first the team's buff ratio for an
  // ability, then the resolving of a target into a creature type and index.
  ns_skill::skill_mgr::set_team_rules(
      [](int in_ability_index, int in_team) {
        return ns_global_buff::global_buff_mgr::instance().get_team_buff_ratio_infinity(in_ability_index, in_team,
                                                                                       false, false);
      },
      [](int in_target_type, int in_target_team) -> std::optional<std::pair<int, int>> {
        auto t = ns_global_buff::global_buff_mgr::instance().make_target_data(in_target_type, in_target_team, true);
        // No target data becomes an empty optional, so callers must check before reading the pair.
        if (!t) return std::nullopt;
        // The type comes first and the index second; both travel as int, so swapping them would
        // still compile.
        return std::make_pair(t->unit_type, t->unit_index);
      });
  // The attack answers are registered here and not with the team answers, so install_team_answers
  // alone does not provide them.
  ns_seam::answer<ns_unit::attack_questions>(std::make_unique<attack_answers>());
}

// Registers the side and field answers only; skill, ability and attack hooks come from the other
// two installers.
void install_team_answers() {
  // The units' and the creature manager's questions about the sides and the field.
  ns_seam::answer<ns_unit::battle_side_questions>(std::make_unique<battle_side_answers>());
  ns_seam::answer<ns_unit::battle_field_questions>(std::make_unique<battle_field_answers>());
}

}  // namespace ns_battle
