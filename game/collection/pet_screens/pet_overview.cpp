#include "game/collection/pet_screens/pet_overview.h"

#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/units/pet/pet_info.h"

namespace ns_pet::overview {

namespace {

std::string with_value(const char* in_key, const std::string& in_value) {
  std::string s = lang_mgr::instance().get_text(in_key);
  const auto at = s.find("{0}");
  return at == std::string::npos ? s + " " + in_value : s.replace(at, 3, in_value);
}

}  // namespace

bool pet_overview::init() {
  if (auto* b = brief.get()) b->init();
  return brief.get() != nullptr;
}

std::string pet_overview::str_exp(const ns_unit::pet::pet_info* in_record) {
  if (!in_record) return {};
  const auto lv = in_record->get_level_data();
  if (!lv) return {};
  const std::int64_t gained = lv->current_exp() - lv->start_exp();
  return util_mgr::instance().str_num(gained) + "/" + std::to_string(lv->next_exp_from_current_lv());
}

std::string pet_overview::str_stat(const ns_unit::pet::pet_info* in_record) {
  const auto* st = in_record ? in_record->stat() : nullptr;
  if (!st) return {};
  auto& u = util_mgr::instance();
  return with_value("PET_STAT_ATTACK", u.str_num(st->attack())) + "\n" +
         with_value("PET_STAT_DEFENSE", u.str_num(st->defense())) + "\n" +
         with_value("PET_STAT_AGILITY", u.str_num(st->agility()));
}

std::string pet_overview::str_appear(const ns_unit::pet::pet_info* in_record) {
  auto row = in_record ? in_record->get_pet_data() : nullptr;
  if (!row || row->appear_chapter_list().empty()) return {};
  std::string list;
  for (int c : row->appear_chapter_list()) list += (list.empty() ? "" : ", ") + std::to_string(c);
  return with_value("PET_APPEAR_CHAPTER", list);
}

bool pet_overview::set_info(const obj_list& in_args) {
  auto record = util_mgr::instance().convert_to_type<pet_info_ptr>(in_args, 0, nullptr);
  if (!record) return false;
  if (auto* b = brief.get()) b->owner().set_active(b->set_info(record));
  if (auto* t = txt_stat.get()) {
    const std::string s = str_stat(record.get());
    t->owner().set_active(!s.empty());
    t->set_text(s);
  }
  if (auto* t = txt_appear.get()) {
    t->owner().set_active(record->get_pet_data() != nullptr);
    t->set_text(str_appear(record.get()));
  }
  if (auto* t = txt_exp.get()) {
    const std::string s = str_exp(record.get());
    if (!s.empty()) t->set_text(s);
  }
  return true;
}

}  // namespace ns_pet::overview
