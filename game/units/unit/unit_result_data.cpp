/*
 * Answers level questions through the party seam and finds a pet's record by the current battle
 * scene type, side and list index.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_result_data.h"

#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_unit {

namespace {
int trainer_lv(int in_exp) { return ns_seam::ask<pet::party_questions>().trainer_lv(in_exp); }
}  // namespace

int trainer_data_result::lv_new() const { return trainer_lv(exp_new_); }
int trainer_data_result::lv_prev() const { return trainer_lv(exp_prev()); }

std::shared_ptr<pet::pet_info> unit_play_result_data::pet_info() const {
  return pet::pet_mgr::instance().get_pet_info(static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()), team_, list_index_);
}

int unit_play_result_data::exp_new() const {
  // Looked up on each call, so exp_prev() follows the record: 120 with a gain of 30 gives 90.
  auto r = pet_info();
  return r ? static_cast<int>(r->exp()) : 0;
}

}  // namespace ns_unit
