// A headless field for the unit tests: a runtime on a manual clock, the test
// creature, skill and matchup tables, the pet templates, and battle answers
// installed through the unit hooks (play data per side and list index, the
// fighting unit of each side). Damage and skill choice run on the real rules.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/units/pet/pet.h"
#include "game/units/rules/property/local_data.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/stat/unit_stat.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_effect_questions.h"
#include "game/units/unit/unit_play_points.h"
#include "game/units/unit/unit_view.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"
#include "game/units/unit/unit_play_view.h"
#include "pet_tables_fixture.h"
#include "tests/game_core/scene_stub.h"

namespace unit_test {

// The battle state of one party member, as simple as the rules allow.
struct play_data : ns_unit::unit_play_points {
  int kills = 0;
  bool did_battle = false;
  ns_unit::unit_stat stat_;
  std::vector<std::unique_ptr<ns_skill::skill_info>> skills;

  bool do_kill() override {
    ++kills;
    return true;
  }
  int kill_count() const override { return kills; }
  int lv() const override { return 1; }
  ns_unit::unit_stat* stat() const override { return const_cast<ns_unit::unit_stat*>(&stat_); }
  void set_did_battle(bool v) override { did_battle = v; }
  bool has_buff(int) const override { return false; }
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool) const override {
    auto list = std::make_unique<std::vector<ns_skill::skill_info*>>();
    for (const auto& s : skills)
      if (s->is_valid() && s->mp() <= mp_) list->push_back(s.get());
    if (list->empty()) return nullptr;
    return list;
  }
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const override {
    return in_slot >= 0 && in_slot < static_cast<int>(skills.size()) ? skills[in_slot].get() : nullptr;
  }
};

// A render object that only counts what the unit asks of it, so the rules
// can be checked without the drawn model.
struct recording_model_obj : ns_unit::model_obj_abstract {
  int twinkles = 0, twinkle_resets = 0, appear_twinkles = 0, appear_resets = 0;
  std::vector<float> knock_backs;
  bool did_init_ = false;
  bool init(engine::game_object*) override { return did_init_ = true; }
  bool did_init() const override { return did_init_; }
  bool reset() override { return true; }
  bool set_twinkle(float) override { return ++twinkles > 0; }
  bool set_twinkle_appear(float) override { return ++appear_twinkles > 0; }
  bool reset_twinkle() override { return ++twinkle_resets > 0; }
  bool reset_twinkle_appear() override { return ++appear_resets > 0; }
  bool knock_back_real(ns_unit::unit*, float in_offset) override {
    knock_backs.push_back(in_offset);
    return true;
  }
  bool appear(float) override { return true; }
  bool disappear(float, bool) override { return true; }
};

// Twelve creature types; water beats fire and fire is weak against water,
// every other matchup draws.
inline const char* TYPE_ROWS = R"({"infos": [{"i": 0}, {"i": 1}, {"i": 2}, {"i": 3}, {"i": 4}, {"i": 5},
 {"i": 6}, {"i": 7}, {"i": 8}, {"i": 9}, {"i": 10}, {"i": 11}]})";
inline const char* MATCHUP_ROWS = R"({"infos": [
 {"p_a": 0, "p_d_0": 2, "p_d_1": 2, "p_d_2": 2, "p_d_3": 2, "p_d_4": 2, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2},
 {"p_a": 1, "p_d_0": 2, "p_d_1": 2, "p_d_2": 4, "p_d_3": 2, "p_d_4": 2, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2},
 {"p_a": 2, "p_d_0": 2, "p_d_1": 0, "p_d_2": 2, "p_d_3": 2, "p_d_4": 2, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2}
]})";

struct field : pet_test::tables {
  static constexpr double FRAME = 1.0 / 32.0;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::game_object* scene = nullptr;
  engine::game_object* scene_enemy = nullptr;  // the enemy side's field
  std::map<std::pair<int, int>, std::unique_ptr<play_data>> plays;
  std::map<int, engine::ref<ns_unit::unit>> alive;  // the fighting unit of each side
  std::vector<engine::ref<ns_unit::unit>> units;
  cm_test::scene_stub scenes{ns_scene::scene_enum::type::GAME_CONTROL};  // the stage battle
  void set_scene_type(int in_type) { scenes.set_type(static_cast<ns_scene::scene_enum::type>(in_type)); }
  std::vector<std::string> damage_texts;
  int explosions = 0;
  int buff_particles_shown = 0, buff_particles_hidden = 0;

  // The battle sides: the fixture's play data, fighting units and units made.
  struct side_answers final : ns_unit::battle_side_questions {
    explicit side_answers(field& in_f) : f(in_f) {}
    bool has_battle_side(int t) const override { return t == 0 || t == 1; }
    ns_unit::unit_play_view* find_play_data(int t, int i) const override {
      auto it = f.plays.find({t, i});
      return it == f.plays.end() ? nullptr : it->second.get();
    }
    ns_unit::unit* get_alive_unit(int t) const override {
      auto it = f.alive.find(t);
      return it == f.alive.end() ? nullptr : it->second.get();
    }
    ns_unit::unit* get_unit_using_id(int t, int id) const override {
      for (auto& r : f.units)
        if (auto* u = r.get(); u && u->team() == t && u->id() == id) return u;
      return nullptr;
    }
    field& f;
  };
  // The field: the enemy's units under their own object, the sides two
  // units either side of the centre.
  struct field_answers final : ns_unit::battle_field_questions {
    explicit field_answers(field& in_f) : f(in_f) {}
    engine::game_object* get_transform_parent(int t) const override { return t == 1 ? f.scene_enemy : f.scene; }
    std::optional<engine::vec3> get_pos_base(int t) const override {
      if (t < 0) return std::nullopt;
      return engine::vec3{t == 0 ? -2.0f : 2.0f, 0.0f, 0.0f};
    }
    field& f;
  };
  // No camera or charge effect; the damage numbers are written down.
  struct effect_answers final : ns_unit::unit_effect_questions {
    explicit effect_answers(field& in_f) : f(in_f) {}
    void show_damage_string(int, ns_unit::unit*, bool, const std::string& in_text) override {
      f.damage_texts.push_back(in_text);
    }
    void show_explosion(ns_unit::unit*) override { ++f.explosions; }
    void show_particle_buff(ns_unit::unit*, int) override { ++f.buff_particles_shown; }
    void hide_particle_buff(ns_unit::unit*, int) override { ++f.buff_particles_hidden; }
    field& f;
  };
  std::optional<ns_seam::scoped_answer<ns_unit::battle_side_questions>> sides;
  std::optional<ns_seam::scoped_answer<ns_unit::battle_field_questions>> field_places;
  std::optional<ns_seam::scoped_answer<ns_unit::unit_effect_questions>> no_effects;

  void SetUp() override {
    pet_test::tables::SetUp();
    pet_test::load(ns_property::local_data::instance(), TYPE_ROWS);
    pet_test::load(ns_property::local_data_result::instance(), MATCHUP_ROWS);
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_maximum_delta_time(1.0f);
    scene = rt->create_object("field");
    scene_enemy = rt->create_object("field_enemy");
    ns_unit::pet::register_pet_templates(rt->templates());
    // Every creature carries a recording render object.
    for (const std::string& path : rt->templates().paths()) {
      if (path.rfind("prefab/unit/pet/", 0) != 0) continue;
      auto base = rt->templates().find(path);
      rt->templates().add(path, [base](engine::game_object& root) {
        base->build(root);
        root.add_component<recording_model_obj>();
      });
    }
    answer_again();
  }
  void TearDown() override {
    no_effects.reset();
    field_places.reset();
    sides.reset();
    units.clear();
    alive.clear();
    rt.reset();
    plays.clear();
    ns_property::local_data_result::instance().dispose();
    ns_property::local_data::instance().dispose();
    ns_property::property_mgr::instance().reset();
    pet_test::tables::TearDown();
  }

  // The field's sides, places and effects answer (again, over the answers a
  // start-up installed since); no camera or charge effect unless a test
  // gives one.
  void answer_again() {
    no_effects.reset();
    field_places.reset();
    sides.reset();
    sides.emplace(std::make_unique<side_answers>(*this));
    field_places.emplace(std::make_unique<field_answers>(*this));
    no_effects.emplace(std::make_unique<effect_answers>(*this));
  }

  play_data& play(int team, int list_index) {
    auto& p = plays[{team, list_index}];
    if (!p) p = std::make_unique<play_data>();
    return *p;
  }

  // A pet of kind 0 on a side, made, reset and entered into battle.
  ns_unit::unit* make(ns_unit::pet::pet_list_abstract& list, int list_index, int pet_index = 0) {
    play(list.team(), list_index);
    auto md = list.make_data(pet_index, list_index, 1, ns_unit::unit_enum::make_type::NORMAL, -1, 1.0f, -1, nullptr);
    if (!md) return nullptr;
    ns_unit::unit* u = list.make_item(md.get(), false, true);
    if (!u) return nullptr;
    units.emplace_back(u);
    alive[list.team()] = engine::ref<ns_unit::unit>(u);
    u->reset_state();
    return u;
  }

  static recording_model_obj* render(ns_unit::unit* u) { return dynamic_cast<recording_model_obj*>(u->model_obj()); }

  static ns_unit::unit_model_clip* model(ns_unit::unit* u) {
    return dynamic_cast<ns_unit::unit_model_clip*>(u->model_controller());
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
};

// The field with one pet of the player's made and started in battle.
struct fielded_pet : field {
  ns_unit::pet::pet_list_my my;
  ns_unit::unit* u = nullptr;
  void SetUp() override {
    field::SetUp();
    u = make(my, 0);
    ASSERT_TRUE(u);
    ns_unit::unit_mgr::instance().battle_start(u);
  }
};

}  // namespace unit_test
