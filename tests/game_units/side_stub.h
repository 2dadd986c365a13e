// The battle sides of a test that stands its own party members' battle state
// and fighting units: those two questions are the test's, every other one
// goes to the answers installed before the stub (the battle's, after a
// start-up). The installed answers are back when the stub goes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"

namespace cm_test {

class side_stub {
 public:
  using play_finder = std::function<ns_unit::unit_play_view*(int in_team, int in_list_index)>;
  using fighter_finder = std::function<ns_unit::unit*(int in_team)>;

  side_stub(play_finder in_play, fighter_finder in_fighter)
      : answer_(std::make_unique<answers>(&ns_seam::ask<ns_unit::battle_side_questions>(), std::move(in_play),
                                          std::move(in_fighter))) {}

 private:
  class answers final : public ns_unit::battle_side_questions {
   public:
    answers(ns_unit::battle_side_questions* in_before, play_finder in_play, fighter_finder in_fighter)
        : before_(in_before), play_(std::move(in_play)), fighter_(std::move(in_fighter)) {}
    ns_unit::unit_play_view* find_play_data(int t, int i) const override { return play_(t, i); }
    ns_unit::unit* get_alive_unit(int t) const override { return fighter_(t); }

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
    play_finder play_;
    fighter_finder fighter_;
  };
  ns_seam::scoped_answer<ns_unit::battle_side_questions> answer_;
};

}  // namespace cm_test
