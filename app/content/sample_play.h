// A party member's battle state in a staged sample battle: full points from
// its record's stats, its skills from its record, nothing else of a fight.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game/units/pet/pet_info.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_play_points.h"

namespace app {

class sample_play : public ns_unit::unit_play_points {
 public:
  using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

  explicit sample_play(record_ptr in_record) : record_(std::move(in_record)) { refresh_full(); }
  // Back to full points from the record's stats.
  void refresh_full() {
    const ns_unit::unit_stat* s = record_ ? record_->stat() : nullptr;
    set_full(s ? std::max(1, s->hp()) : 1, s ? std::max(1, s->mp()) : 1);
  }
  bool do_kill() override { return true; }
  int kill_count() const override { return 0; }
  int lv() const override { return record_ ? record_->lv() : 1; }
  ns_unit::unit_stat* stat() const override { return record_ ? record_->stat() : nullptr; }
  void set_did_battle(bool) override {}
  bool has_buff(int) const override { return false; }
  // The skills the member can use now: held, unlocked at its level, within
  // its points; attacks only when asked. Null when there is none.
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const override {
    if (!record_) return nullptr;
    auto out = std::make_unique<std::vector<ns_skill::skill_info*>>();
    for (int slot = 0; slot < ns_unit::pet::pet_info::SKILL_MAX; ++slot) {
      ns_skill::skill_info* s = get_skill_info_using_order(slot);
      if (!s || (in_is_attack_only && s->is_type_buff()) || s->mp() > mp()) continue;
      if (ns_skill::skill_mgr::instance().is_skill_lock(ns_team::team_enum::team_type(record_->team()), s, slot, lv()))
        continue;
      out->push_back(s);
    }
    if (out->empty()) return nullptr;
    return out;
  }
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const override {
    return record_ ? record_->get_skill(in_slot) : nullptr;
  }

 private:
  record_ptr record_;
};

}  // namespace app
