/*
 * Connects the collection to the core at start-up. One step sets a callback on the core's shared
 * hook object, so the core can ask for trainer experience. The others register templates with a
 * runtime and hand three saved-record managers to a registrar. The steps share no state of their
 * own and work on singletons that are built on first use.
 */
#include "game/collection/hooks.h"

#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/party/party_status.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/collection/sample/pet_widgets_sample.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_select.h"
#include "game/core/hooks.h"

namespace ns_collection {

void install_hooks() {
  // The lambda captures nothing and looks the manager up on each call, so it returns the current
  // value, not the one at install time.
  core_hooks::instance().trainer_exp = [] { return ns_trainer::trainer_info_mgr_my::instance().exp(); };
}

void install(engine::runtime& rt) {
  ns_trainer::select::register_template(rt);
  ns_pet::view::register_templates(rt);
  ns_party::register_status_templates(rt);
  ns_collection_sample::register_pet_widgets_sample(rt);
}

bool register_saved_stores(const saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  using ns_party::party_info_mgr_my;
  using ns_party_preset::party_preset_info_mgr_my;
  using ns_trainer::trainer_info_mgr_my;
  bool ok = in_init_item(party_info_mgr_my::SAVE_TYPE, &party_info_mgr_my::instance(), party_info_mgr_my::SERVER_NAME);
  ok = in_init_item(party_preset_info_mgr_my::SAVE_TYPE, &party_preset_info_mgr_my::instance(),
                    party_preset_info_mgr_my::SERVER_NAME) && ok;
  ok = in_init_item(trainer_info_mgr_my::SAVE_TYPE, &trainer_info_mgr_my::instance(),
                    trainer_info_mgr_my::SERVER_NAME) && ok;
  return ok;
}

}  // namespace ns_collection
