/*
 * Registers the collection's templates with a runtime and its saved managers with the saved-data
 * registration. Popup templates need only the runtime, while the trainer figures are driven by the
 * rows of the trainer table. That table must therefore be loaded before the figures are
 * registered.
 */
#include "game/collection/install.h"

#include "engine/core/runtime.h"
#include "game/battle/trainer/trainer.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/party/party_status.h"
#include "game/collection/pet_screens/pet_screen_templates.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/collection/trainer/trainer_data.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_select.h"

namespace ns_collection {

int register_trainer_templates(engine::runtime& rt) {
  const auto& table = ns_trainer::local_data::instance();
  // A null position list ends the work with 0. Rows that are missing or have an empty filename are
  // skipped and left out of the count, so 10 positions with 2 such rows return 8.
  const std::vector<int>* positions = table.index_list();
  if (!positions) return 0;
  int n = 0;
  for (int i : *positions) {
    auto row = table.get_data_using_index(i);
    if (!row || row->filename().empty()) continue;
    ns_trainer::register_trainer_template(rt, row->filename(), row->index());
    ++n;
  }
  return n;
}

void install(engine::runtime& rt) {
  ns_trainer::select::register_template(rt);
  ns_pet::view::register_templates(rt);
  ns_party::register_status_templates(rt);
  ns_pet::register_pet_screen_templates(rt);
}

bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  using ns_party::party_info_mgr_my;
  using ns_party_preset::party_preset_info_mgr_my;
  using ns_trainer::trainer_info_mgr_my;
  bool ok = in_init_item(party_info_mgr_my::SAVE_TYPE, &party_info_mgr_my::instance(), party_info_mgr_my::SERVER_NAME);
  // The call stands left of the && so that it runs even when an earlier registration failed. With
  // the order swapped, one failure would short-circuit and leave the later managers unregistered.
  ok = in_init_item(party_preset_info_mgr_my::SAVE_TYPE, &party_preset_info_mgr_my::instance(),
                    party_preset_info_mgr_my::SERVER_NAME) && ok;
  ok = in_init_item(trainer_info_mgr_my::SAVE_TYPE, &trainer_info_mgr_my::instance(),
                    trainer_info_mgr_my::SERVER_NAME) && ok;
  return ok;
}

}  // namespace ns_collection
