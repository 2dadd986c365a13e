// The unit's view of a party member's battle state (unit_play_data). The
// battle side keeps one next to each play data it holds and answers the
// units' play-data look-up with it.
#pragma once

#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_view.h"

namespace ns_unit {

// Adapts a play data to the interface by forwarding each call to it. The pointer is fixed at
// construction and not owned, so the play data has to outlive the view. A view built on null still
// works: setters do nothing, the other calls answer zero, false or null, and lv() answers -1.
class unit_play_data_view final : public unit_play_view {
 public:
  explicit unit_play_data_view(unit_play_data* in_data) : data_(in_data) {}
  unit_play_data* data() const { return data_; }
  // The play data behind a unit's view (unit::unit_play_data); null for
  // none or a view of something else.
  static unit_play_data* data_of(const unit_play_view* in_view) {
    // The cast gives null both for a null view and for another implementation such as
    // unit_play_points, so callers have to check the result.
    const auto* v = dynamic_cast<const unit_play_data_view*>(in_view);
    return v ? v->data() : nullptr;
  }

  int hp() const override { return data_ ? data_->hp() : 0; }
  int hp_prev() const override { return data_ ? data_->hp_prev() : 0; }
  int hp_max() const override { return data_ ? data_->hp_max() : 0; }
  void set_hp(int in_value) override {
    if (data_) data_->set_hp(in_value);
  }
  int mp() const override { return data_ ? data_->mp() : 0; }
  int mp_max() const override { return data_ ? data_->mp_max() : 0; }
  bool is_alive() const override { return data_ && data_->is_alive(); }
  // Overridden because the inherited test would compare 0 >= 0 for a view without data and report
  // full HP; here the answer is false. The MP test below differs in the same way.
  bool is_hp_max() const override { return data_ && data_->is_hp_max(); }
  bool is_mp_max() const override { return data_ && data_->is_mp_max(); }
  float hp_ratio() const override { return data_ ? data_->hp_ratio() : 0.0f; }
  bool add_hp(int in_value, bool in_is_force) override { return data_ && data_->add_hp(in_value, in_is_force); }
  bool add_hp_ratio(float in_ratio, bool in_is_force) override {
    return data_ && data_->add_hp_ratio(in_ratio, in_is_force);
  }
  bool sub_hp(int in_value) override { return data_ && data_->sub_hp(in_value); }
  bool add_mp(int in_value) override { return data_ && data_->add_mp(in_value); }
  bool sub_mp(int in_value) override { return data_ && data_->sub_mp(in_value); }
  bool do_kill() override { return data_ && data_->do_kill(); }
  int kill_count() const override { return data_ ? data_->kill_count() : 0; }
  // -1 keeps a view without data apart from a level of 0.
  int lv() const override { return data_ ? data_->lv() : -1; }
  unit_stat* stat() const override { return data_ ? data_->stat() : nullptr; }
  void set_did_battle(bool in_value) override {
    if (data_) data_->set_did_battle(in_value);
  }
  bool has_buff(int in_buff_index) const override { return data_ && data_->has_buff(in_buff_index); }
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const override {
    // The interface takes no MP argument, so the member's current MP is passed as the limit; a
    // list made earlier does not follow later MP changes.
    return data_ ? data_->make_skill_enable_list(in_is_attack_only, data_->mp()) : nullptr;
  }
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const override {
    return data_ ? data_->get_skill_info_using_order(in_slot) : nullptr;
  }

 private:
  unit_play_data* data_;
};

}  // namespace ns_unit
