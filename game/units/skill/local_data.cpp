/*
 * Builds the skill records and the look-ups that find them by skill index. load_complete walks the
 * rows once and notes the first row of each index, as a position for callers that share ownership
 * and as a plain pointer for find_data. Those pointers do not keep a row alive, so they have to be
 * rebuilt or cleared whenever the rows change.
 */
#include "game/units/skill/local_data.h"

namespace ns_skill {


local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<skill_data>();
  d->load(&in_data);
  return d;
}

bool local_data::load_complete() {
  ++skill_tables_version();
  first_position_.clear();
  first_row_.clear();
  first_row_dense_.clear();
  if (!data()) return true;
  for (int pos : data()->index_list()) {
    auto row = data()->get_item(pos);
    // emplace reports false for an index already seen, so a later duplicate enters none of the
    // three look-ups.
    if (row && row->index() >= 0 && first_position_.emplace(row->index(), pos).second) {
      first_row_.emplace(row->index(), row.get());
      if (row->index() < DENSE_INDEX_MAX) {
        const auto at = static_cast<std::size_t>(row->index());
        // Gaps are filled with null, which find_data returns as no match: index 5 in an empty
        // vector makes six slots, the first five null.
        if (at >= first_row_dense_.size()) first_row_dense_.resize(at + 1, nullptr);
        first_row_dense_[at] = row.get();
      }
    }
  }
  return true;
}

std::shared_ptr<skill_data> local_data::get_data_using_skill_index(int in_index) const {
  if (in_index < 0 || !data()) return nullptr;
  auto it = first_position_.find(in_index);
  return it == first_position_.end() ? nullptr : data()->get_item(it->second);
}

const skill_data* local_data::find_data_sparse(int in_index) const {
  // find_data comes here only for indexes of 65536 and above.
  auto it = first_row_.find(in_index);
  return it == first_row_.end() ? nullptr : it->second;
}

bool local_data::reset_str() {
  if (!data() || data()->count() == 0) return false;
  for (int pos : data()->index_list())
    if (auto row = data()->get_item(pos)) row->reset_str();
  return true;
}

std::optional<std::vector<int>> local_data::make_skill_normal_index_list(int in_property, skill_enum::grade in_grade,
                                                                          bool in_is_enable_type_buff,
                                                                          bool in_is_boss) const {
  if (in_property == -1 || in_grade == skill_enum::grade::NONE || !data() || data()->count() == 0)
    return std::nullopt;
  std::vector<int> out;
  for (int pos : data()->index_list()) {
    const auto row = data()->get_item(pos);
    if (!row) continue;
    if (!row->is_enable() || row->index() < 0 || row->mp() < 1 || row->power() < 1 || row->is_unique()) continue;
    if (row->property() != in_property || row->grade() != in_grade) continue;
    // While no buff type source is set, no row counts as a buff skill and this test drops nothing.
    if (!in_is_enable_type_buff && row->is_type_buff()) continue;
    if (in_is_boss && !row->is_proper_boss()) continue;
    out.push_back(row->index());
  }
  if (out.empty()) return std::nullopt;
  return out;
}


}  // namespace ns_skill

CM_REGISTER_LOCAL_DATA(ns_skill::local_data)
CM_REGISTER_LOCAL_DATA(ns_skill::local_data_lv)
