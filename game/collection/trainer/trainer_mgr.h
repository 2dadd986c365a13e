// The trainer manager: the trainer rows, the level utility every trainer
// record reads, the portrait's sprite name, the selection popup and its
// success event.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/collection/trainer/trainer_data.h"
#include "engine/render/sprite.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"

namespace ns_trainer {

class trainer_mgr {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_mgr";
  static constexpr const char* SELECT_SUCC_KEY = "dispatch_trainer_select_succ";
  static trainer_mgr& instance();

  // One frame later (a later request replaces a waiting one) the listeners
  // hear that a trainer was chosen; false when nobody listens.
  bool dispatch_select_succ();
  ns_event::event<> event_select_succ;

  const util_lv* get_util_lv() const { return util_lv_.get(); }
  // The row of a trainer index; null when none.
  std::shared_ptr<trainer_data> get_data(int in_index) const {
    return local_data::instance().get_data_using_skin_index(in_index);
  }
  int get_lv(std::int64_t in_exp) const { return util_lv_ ? util_lv_->get_lv(in_exp) : 0; }
  std::optional<level_data> make_level_data(std::int64_t in_exp) const {
    return util_lv_ ? util_lv_->make_level_data(in_exp) : std::nullopt;
  }
  int lv_max() const { return util_lv_ ? util_lv_->lv_max() : 0; }
  int get_exp_need(int in_lv) const { return util_lv_ ? util_lv_->get_exp_need(in_lv) : 0; }
  // The portrait's sprite name in the common atlas ("profile_trainer_1");
  // empty for a negative index.
  static std::string get_icon_name(int in_index);
  // The portrait's sprite of the loaded common atlas; null for a negative
  // index or a missing sprite.
  std::shared_ptr<const engine::sprite> get_icon(int in_index) const;
  // The trainer index of the figure standing for a battle side; -1 without
  // side or figure.
  int get_trainer_index_alive(ns_team::team_enum::team_type in_team) const;
  // Opens the trainer selection popup; the popup manager's answer.
  bool show_select() const;

 private:
  trainer_mgr() : util_lv_(std::make_unique<util_lv>()) {}
  std::unique_ptr<util_lv> util_lv_;
};

}  // namespace ns_trainer
