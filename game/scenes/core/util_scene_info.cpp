/*
 * Collects scene rows in one process-wide list and builds lookup tables from it. Registration
 * checks a row, stores it in the list and gives its builder to the runtime; init later copies the
 * list into a table, so a row registered after that stays absent until init runs again. Lookups go
 * by index, by type and platform or by scene name, and give null when nothing fits.
 */
#include "game/scenes/core/util_scene_info.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"

namespace ns_scene {

namespace {

// Every row registered in this process, in registration order.
std::vector<scene_info>& registered_rows() {
  // Made on the first call, so a registration that runs during static initialisation still finds a
  // constructed list.
  static std::vector<scene_info> rows;
  return rows;
}

}  // namespace

bool register_scene(engine::runtime& rt, const scene_info& in_row, std::function<void(engine::runtime&)> in_build) {
  // An empty builder is refused as well. The check comes before both stores, so a refused row
  // changes neither the list nor the runtime.
  if (in_row.index() == scene_enum::index::NONE || in_row.type() == scene_enum::type::NONE ||
      in_row.filename().empty() || !in_build)
    return false;
  auto& rows = registered_rows();
  auto same = std::find_if(rows.begin(), rows.end(), [&](const scene_info& r) { return r.index() == in_row.index(); });
  // Overwriting in place keeps one row per index, at the position where that index was first
  // registered.
  if (same != rows.end())
    *same = in_row;
  else
    rows.push_back(in_row);
  rt.register_scene(in_row.filename(), std::move(in_build));
  return true;
}

bool register_scene_layouts(engine::runtime& rt, scene_enum::type in_type, scene_layout in_portrait,
                            scene_layout in_landscape) {
  constexpr float t = scene_enum::TRANSITION_TIME_DEFAULT;
  // Both results are taken before they are combined, so a refused portrait row does not keep the
  // landscape row from being registered.
  const bool portrait = register_scene(rt, {in_portrait.index, scene_enum::platform_type::MOBILE, in_type,
                                            in_portrait.filename, t},
                                       std::move(in_portrait.build));
  const bool landscape = register_scene(rt, {in_landscape.index, scene_enum::platform_type::PC, in_type,
                                             in_landscape.filename, t},
                                        std::move(in_landscape.build));
  return portrait && landscape;
}

void util_scene_info::init() {
  items_ = std::make_unique<table>(scene_index_comparer(), scene_index_comparer());
  for (const scene_info& r : registered_rows())
    init_item(r.index(), r.platform_type(), r.type(), r.filename(), r.transition_time());
}

bool util_scene_info::init_item(scene_enum::index in_index, scene_enum::platform_type in_platform_type,
                                scene_enum::type in_type, std::string in_filename, float in_transition_time) {
  // The table is null after dispose; init has to run before rows can be added again.
  if (!items_ || in_index == scene_enum::index::NONE || in_type == scene_enum::type::NONE) return false;
  return items_->add(in_index, std::make_shared<scene_info>(in_index, in_platform_type, in_type, std::move(in_filename),
                                                            in_transition_time));
}

std::shared_ptr<scene_info> util_scene_info::get_item(scene_enum::index in_index) const {
  if (!items_ || in_index == scene_enum::index::NONE) return nullptr;
  return items_->get_item(in_index);
}

std::shared_ptr<scene_info> util_scene_info::get_item(scene_enum::type in_type,
                                                      scene_enum::platform_type in_platform_type) const {
  if (!items_ || in_type == scene_enum::type::NONE) return nullptr;
  // The exact platform gets a full pass of its own, so a PC row wins for PC even when a COMMON row
  // of the same type stands earlier in the table.
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (row->type() == in_type && row->platform_type() == in_platform_type) return row;
  }
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (row->type() == in_type && row->platform_type() == scene_enum::platform_type::COMMON) return row;
  }
  return nullptr;
}

std::shared_ptr<scene_info> util_scene_info::get_item_using_filename(const std::string& in_filename,
                                                                     scene_enum::platform_type in_platform_type) const {
  if (!items_ || in_filename.empty()) return nullptr;
  std::shared_ptr<scene_info> first;
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (!row || row->filename() != in_filename) continue;
    if (row->platform_type() == in_platform_type) return row;
    if (!first) first = row;
  }
  return first;
}

}  // namespace ns_scene
