// The rows of the social screens' plain lists (chat channels and blocks, the
// notice board, the mail records): each row a copy of a template, one under
// the other from the top, destroyed together when the list is made again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace ns_social {

// A copy of the row template at `in_path` under `in_parent`, standing at
// place `in_position` (0 on top): rows are the template's height plus
// `in_gap` apart, at `in_x`. Null when the copy or its component is missing.
template <class Row>
Row* make_row(engine::runtime& rt, const std::string& in_path, engine::game_object* in_parent, const Row* in_prefab,
              std::size_t in_position, float in_gap = 0.0f, float in_x = 0.0f) {
  engine::game_object* copy = rt.instantiate(in_path, in_parent);
  if (!copy) return nullptr;
  const auto* tpl_rect = in_prefab ? engine::ui::rect_of(&in_prefab->owner()) : nullptr;
  const engine::vec2 size = tpl_rect ? tpl_rect->size_delta() : engine::vec2{0.0f, 0.0f};
  if (auto* rect = engine::ui::rect_of(copy))
    rect->set_anchored_position({in_x, -(static_cast<float>(in_position) + 0.5f) * (size.y + in_gap)});
  copy->set_active(true);
  return copy->get_component<Row>();
}

// The width of the row template (0 without one).
template <class Row>
float row_width(const Row* in_prefab) {
  const auto* tpl_rect = in_prefab ? engine::ui::rect_of(&in_prefab->owner()) : nullptr;
  return tpl_rect ? tpl_rect->size_delta().x : 0.0f;
}

template <class Row>
void destroy_rows(engine::runtime& rt, std::vector<engine::ref<Row>>& in_rows) {
  for (auto& r : in_rows)
    if (auto* row = r.get()) rt.destroy_immediate(&row->owner());
  in_rows.clear();
}

// A plain list of rows: the row template (kept hidden), the path its copies
// are made from and where they go.
template <class Row>
class row_list : public engine::component {
 public:
  engine::ref<Row> prefab_item_;
  std::string prefab_path_;
  engine::ref<engine::game_object> transform_parent_;

  bool init() {
    if (did_init_) return false;
    did_init_ = true;
    if (auto* p = prefab_item_.get()) p->owner().set_active(false);
    items_.clear();
    return true;
  }
  const std::vector<engine::ref<Row>>& items() const { return items_; }

 protected:
  // The list is made again: the old rows go. False, leaving them, without
  // the template, its path or the parent.
  bool clear_rows() {
    init();
    if (!prefab_item_.get() || !transform_parent_.get() || prefab_path_.empty()) return false;
    destroy_rows(rt(), items_);
    return true;
  }
  // A new row under the last (see make_row), initialised; null when its
  // copy failed.
  Row* add_row(float in_gap = 0.0f, float in_x = 0.0f) {
    Row* row = make_row(rt(), prefab_path_, transform_parent_.get(), prefab_item_.get(), items_.size(), in_gap, in_x);
    if (!row) return nullptr;
    row->init();
    items_.emplace_back(row);
    return row;
  }

 private:
  std::vector<engine::ref<Row>> items_;
  bool did_init_ = false;
};

}  // namespace ns_social
