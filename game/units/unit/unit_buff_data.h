// A buff standing on a unit in the turn battle: the skill that laid it, the
// turns it has left and, for a debuff, the chance that it holds.
#pragma once

#include <memory>

#include "game/units/skill/skill_info.h"

namespace ns_unit {

class unit_buff_data {
 public:
  static constexpr float DEBUFF_PROB_SUB_USING_TURN = 0.25f;
  static constexpr int BUFF_TYPE_DEBUFF = 1;

  unit_buff_data(int in_id, std::shared_ptr<ns_skill::skill_info> in_skill, int in_turn_remain, float in_prob)
      : id_(in_id), skill_info_(std::move(in_skill)), turn_remain_(in_turn_remain), prob_(in_prob) {}

  int id() const { return id_; }
  const std::shared_ptr<ns_skill::skill_info>& skill_info() const { return skill_info_; }
  int turn_remain() const { return turn_remain_; }
  void set_turn_remain(int v) { turn_remain_ = v; }
  float prob() const { return prob_; }
  void set_prob(float v) { prob_ = v; }
  int buff_type() const { return skill_info_ ? skill_info_->buff_type() : -1; }
  int skill_index() const { return skill_info_ ? skill_info_->index() : -1; }
  int buff_index() const { return skill_info_ ? skill_info_->buff_index() : -1; }

  // One turn of the owner passes: a turn less and, for a debuff, a quarter
  // less chance (no lower bound).
  bool update_turn() {
    --turn_remain_;
    if (buff_type() == BUFF_TYPE_DEBUFF) prob_ -= DEBUFF_PROB_SUB_USING_TURN;
    return true;
  }
  bool is_valid() const { return id_ >= 0 && skill_info_ && skill_info_->index() >= 0 && turn_remain_ >= 1 && prob_ > 0.0f; }

 private:
  int id_ = -1;
  std::shared_ptr<ns_skill::skill_info> skill_info_;
  int turn_remain_ = -1;
  float prob_ = 0.0f;
};

}  // namespace ns_unit
