/*
 * Keeps the grid of type matchups filled and turns types and grades into texts, icons and the
 * matchup popup. refresh_from_table copies the grades out of the type records, and calc_result
 * reads only that copy, so a later change in a record stays unseen until the next refresh. Names
 * are different: they are taken from the type record at the time of the call.
 */
#include "game/units/rules/property/property_mgr.h"

#include "game/units/rules/property/local_data.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_property {

namespace {
std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace


std::shared_ptr<property_data> property_mgr::get_data(int in_type) const {
  return local_data::instance().get_data_using_index(in_type);
}

int property_mgr::find_property(result in_result, int in_attack_type) const {
  if (in_result == result::NONE || in_attack_type == -1) return -1;
  // An attacking type that is out of range or has no row grades as NONE everywhere. NONE was
  // refused above, so the search then ends with -1.
  for (int t = 0; t < property_enum::COUNT; ++t)
    if (calc_result(in_attack_type, t) == in_result) return t;
  return -1;
}

std::string property_mgr::str_name(int in_type) const {
  auto d = get_data(in_type);
  if (!d) return text("PROPERTY_NONE");
  return d->name();
}

std::string property_mgr::str_name_with_title(int in_type) const {
  std::string s = text("PROPERTY_NAME");
  // Only the first placeholder is replaced, 3 being its length; a title without one is returned
  // unchanged.
  const auto pos = s.find("{0}");
  if (pos != std::string::npos) s.replace(pos, 3, str_name(in_type));
  return s;
}

std::string property_mgr::str_advantage(result in_result, compare_type in_type) const {
  return in_type == compare_type::PET ? str_advantage_pet(in_result) : str_advantage_skill(in_result);
}

std::string property_mgr::str_advantage_skill(result in_result) const {
  switch (in_result) {
    case result::STRONG: return text("ADVANTAGE_STRONG");
    case result::STRONG_SOME: return text("ADVANTAGE_STRONG_SOME");
    case result::DRAW: return text("ADVANTAGE_DRAW");
    case result::WEAK_SOME: return text("ADVANTAGE_WEAK_SOME");
    case result::WEAK: return text("ADVANTAGE_WEAK");
    // NONE and END have no explanation and give an empty text.
    default: return {};
  }
}

std::string property_mgr::str_advantage_pet(result in_result) const {
  switch (in_result) {
    case result::STRONG: return text("ADVANTAGE_PET_STRONG");
    case result::STRONG_SOME: return text("ADVANTAGE_PET_STRONG_SOME");
    case result::DRAW: return text("ADVANTAGE_PET_DRAW");
    case result::WEAK_SOME: return text("ADVANTAGE_PET_WEAK_SOME");
    case result::WEAK: return text("ADVANTAGE_PET_WEAK");
    default: return {};
  }
}

std::string property_mgr::get_pic_name(int in_type) {
  if (!in_range(in_type)) return {};
  // Sprite names count from 1 and types from 0: type 0 gives element_icon-Sheet1, type 11 gives
  // element_icon-Sheet12.
  return "element_icon-Sheet" + std::to_string(in_type + 1);
}

std::shared_ptr<engine::sprite> property_mgr::get_pic(int in_type) const {
  const std::string name = get_pic_name(in_type);
  if (name.empty()) return nullptr;
  using ns_atlas::atlas_enum;
  auto& atlases = ns_atlas::atlas_mgr::instance();
  atlases.load(atlas_enum::type::COMMON);
  return atlases.get_sprite(atlas_enum::type::COMMON, name);
}

bool property_mgr::show_matchup(bool in_is_battle) const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PROPERTY_MATCHUP,
                                             std::make_shared<obj_arr>(obj_arr{obj(in_is_battle)}));
}

bool property_mgr::set_row(int in_attack_type, const std::array<result, property_enum::COUNT>& in_cells) {
  if (!in_range(in_attack_type)) return false;
  // Replaces the whole row and marks it present; without that mark calc_result answers NONE
  // whatever the cells hold.
  rows_[static_cast<std::size_t>(in_attack_type)] = row_data{true, in_cells};
  return true;
}

void property_mgr::refresh_from_table() {
  // The loop skips types without a record, so their old grades would survive if the grid were not
  // cleared first.
  reset();
  for (int a = 0; a < property_enum::COUNT; ++a) {
    auto d = get_data(a);
    if (!d) continue;
    std::array<result, property_enum::COUNT> cells;
    for (int t = 0; t < property_enum::COUNT; ++t) cells[static_cast<std::size_t>(t)] = d->get_result(t);
    set_row(a, cells);
  }
}

void property_mgr::reset() {
  for (auto& r : rows_) {
    r.present = false;
    // Zeroed cells would read as STRONG, whose value is 0, so NONE has to be written explicitly.
    r.cells.fill(result::NONE);
  }
}

}  // namespace ns_property
