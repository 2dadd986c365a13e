// The battle sides of a test that stands its own party members' battle state
// and fighting units: those two questions are the test's, every other one
// goes to the answers installed before the stub (the battle's, after a
// start-up). The installed answers are back when the stub goes.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit.h"

namespace cm_test {

class side_stub {
 public:
  // `in_fighting`: the test's fighting unit of each side (by team), read
  // when the battle asks.
  explicit side_stub(const std::map<int, engine::ref<ns_unit::unit>>& in_fighting)
      : answers_(new answers(&ns_seam::ask<ns_unit::battle_side_questions>(), in_fighting)), answer_(std::unique_ptr<ns_unit::battle_side_questions>(answers_)) {}

  // A side's party member in battle: its battle state at its list index.
  void stand(int in_team, int in_list_index, ns_unit::unit_play_view* in_view) {
    answers_->plays[in_team] = {in_list_index, in_view};
  }

 private:
  class answers final : public ns_unit::battle_side_questions {
   public:
    answers(ns_unit::battle_side_questions* in_before, const std::map<int, engine::ref<ns_unit::unit>>& in_fighting)
        : before_(in_before), fighting_(in_fighting) {}
    std::map<int, std::pair<int, ns_unit::unit_play_view*>> plays;  // team: list index, battle state

    ns_unit::unit_play_view* find_play_data(int t, int i) const override {
      auto it = plays.find(t);
      return it != plays.end() && it->second.first == i ? it->second.second : nullptr;
    }
    ns_unit::unit* get_alive_unit(int t) const override {
      auto it = fighting_.find(t);
      return it == fighting_.end() ? nullptr : it->second.get();
    }

    bool has_battle_side(int t) const override { return before_->has_battle_side(t); }
    ns_unit::unit* get_unit_using_id(int t, int id) const override { return before_->get_unit_using_id(t, id); }
    void dispatch_unit_add(ns_unit::unit* u) override { before_->dispatch_unit_add(u); }
    void reset_skill_obj_buff(int t) override { before_->reset_skill_obj_buff(t); }
    bool add_play_data(int t, int i) override { return before_->add_play_data(t, i); }
    bool remove_play_data(int t, int i) override { return before_->remove_play_data(t, i); }
    int fighter_list_index(int t) const override { return before_->fighter_list_index(t); }
    void remove_fighter(int t) override { before_->remove_fighter(t); }
    void global_buff_need_refresh() override { before_->global_buff_need_refresh(); }
    bool refresh_global_buff_unit(int s, int sc, int t, int ty, int ix, ns_ability::ability_container* c,
                                  const std::vector<ns_unit::unit*>* l) override {
      return before_->refresh_global_buff_unit(s, sc, t, ty, ix, c, l);
    }

   private:
    ns_unit::battle_side_questions* before_;
    const std::map<int, engine::ref<ns_unit::unit>>& fighting_;
  };
  answers* answers_;  // owned by `answer_`
  ns_seam::scoped_answer<ns_unit::battle_side_questions> answer_;
};

}  // namespace cm_test
