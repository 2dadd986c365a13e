/*
 * Fills the popup from one stored pet record, the first argument; without a record set_info
 * answers false and touches nothing. The card, the stat table and the chapters are each hidden on
 * their own when they have no data, and the popup still opens.
 */
#include "game/collection/pet_screens/pet_overview.h"

#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/units/pet/pet_info.h"

namespace ns_pet::overview {

bool pet_overview::init() {
  if (auto* b = brief.get()) b->init();
  if (auto* l = stat_list_ref.get()) l->init();
  if (auto* a = appear_info_ref.get()) a->init();
  return brief.get() && stat_list_ref.get() && appear_info_ref.get();
}

std::string pet_overview::str_exp(const ns_unit::pet::pet_info* in_record) {
  if (!in_record) return {};
  const auto lv = in_record->get_level_data();
  if (!lv) return {};
  // With 1250 experience, 1000 at the level's start and a span of 500, the text is "250/500".
  const std::int64_t gained = lv->current_exp() - lv->start_exp();
  return util_mgr::instance().str_num(gained) + "/" + std::to_string(lv->next_exp_from_current_lv());
}

bool pet_overview::set_info(const obj_list& in_args) {
  auto record = util_mgr::instance().convert_to_type<pet_info_ptr>(in_args, 0, nullptr);
  if (!record) return false;
  if (auto* b = brief.get()) b->owner().set_active(b->set_info(record));
  if (auto* l = stat_list_ref.get()) {
    l->owner().set_active(true);
    if (!l->make_list(record.get())) l->owner().set_active(false);
  }
  if (auto* a = appear_info_ref.get()) {
    auto row = record->get_pet_data();
    a->owner().set_active(row != nullptr);
    if (row) a->set_text(row.get());
  }
  if (auto* t = txt_exp.get()) {
    const std::string s = str_exp(record.get());
    // Without level data the text already in the template stays.
    if (!s.empty()) t->set_text(s);
  }
  return true;
}

}  // namespace ns_pet::overview
