// A list for a scroll view that keeps only as many item views alive as cover
// the visible window: views leaving one end of the window move to the other
// end and take the next row. All rows have the size of the template view.
// Views are made when the window needs more and never destroyed by the list;
// a view whose row lies outside the data is hidden.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/event/event.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/util_mgr.h"

namespace ns_list_view {

struct margin {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// One item view, bound to one row.
template <class T>
class list_view_recycle_item : public engine::component {
 public:
  void awake() override { init(); }
  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    rect_transform_ = engine::ui::rect_of(&owner());
    return true;
  }
  virtual bool refresh(const T* in_data) {
    if (!in_data) return false;
    data_ = *in_data;
    return true;
  }
  virtual const char* tag() const = 0;
  bool reset_data() {
    data_ = T{};
    return true;
  }
  bool refresh() { return refresh(&data_); }

  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  const T& data() const { return data_; }
  engine::ui::rect_transform* rect_transform() const { return rect_transform_.get(); }

  float x() const { return r() ? r()->anchored_position().x : 0.0f; }
  float y() const { return r() ? r()->anchored_position().y : 0.0f; }
  void set_x(float v) {
    if (r()) r()->set_anchored_position({v, r()->anchored_position().y});
  }
  void set_y(float v) {
    if (r()) r()->set_anchored_position({r()->anchored_position().x, v});
  }
  float width() const { return r() ? r()->size_delta().x : 0.0f; }
  float height() const { return r() ? r()->size_delta().y : 0.0f; }
  // A size it has already leaves the view where it is.
  void set_width(float v) {
    if (r() && r()->size_delta().x != v) r()->set_size_delta({v, r()->size_delta().y});
  }
  void set_height(float v) {
    if (r() && r()->size_delta().y != v) r()->set_size_delta({r()->size_delta().x, v});
  }
  // Corners: 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right.
  float top() const { return r() ? y() + corner(1).y : 0.0f; }
  void set_top(float v) {
    if (r()) set_y(v - corner(1).y);
  }
  float bottom() const { return r() ? y() + corner(3).y : 0.0f; }
  void set_bottom(float v) {
    if (r()) set_y(v - corner(3).y);
  }
  // set_x then set_top (or set_bottom), placing the view once.
  void set_x_top(float in_x, float in_top) {
    if (r()) r()->set_anchored_position({in_x, in_top - corner(1).y});
  }
  void set_x_bottom(float in_x, float in_bottom) {
    if (r()) r()->set_anchored_position({in_x, in_bottom - corner(3).y});
  }
  engine::vec2 left() const { return r() ? engine::vec2{x() + corner(0).x, y()} : engine::vec2{}; }
  void set_left(engine::vec2 v) {
    if (r()) r()->set_anchored_position({v.x - corner(0).x, v.y});
  }
  engine::vec2 right() const { return r() ? engine::vec2{x() + corner(2).x, y()} : engine::vec2{}; }
  void set_right(engine::vec2 v) {
    if (r()) r()->set_anchored_position({v.x - corner(2).x, v.y});
  }

 private:
  engine::ui::rect_transform* r() const { return rect_transform_.get(); }
  engine::vec2 corner(int i) const { return r()->local_corners()[static_cast<std::size_t>(i)]; }

  T data_{};
  engine::ref<engine::ui::rect_transform> rect_transform_;
  int index_ = -1;
  bool did_init_ = false;
};

template <class T>
class list_view_recycle_controller_abstract : public engine::component {
 public:
  using item = list_view_recycle_item<T>;
  using delegate_scroll_x_changed = std::function<void(float)>;
  using delegate_scroll_y_changed = std::function<void(float)>;
  static constexpr int MAX_MOVES = 5001;

  ns_event::event<float> event_scroll_x_changed;
  ns_event::event<float> event_scroll_y_changed;

  // Set in the scene: the template view and the registered template copies
  // are built from, the margins, the content.
  item* item_base_ = nullptr;
  std::string item_base_path_;
  margin padding_;
  float spacing_ = 0.0f;
  margin visibleRectPadding_;
  engine::ui::rect_transform* rect_transform_content_ = nullptr;

  void awake() override { init(); }
  void on_destroy() override {
    event_scroll_x_changed.clear();
    event_scroll_y_changed.clear();
  }

  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    auto& u = util_mgr::instance();
    if (!item_base_) log_mgr::instance().log_error(tag(), "item_base is missing");
    if (!rect_transform_content_) log_mgr::instance().log_error(tag(), "rect_transform_content is missing");
    if (item_base_) {
      item_base_->init();  // it may wake after this controller
      u.set_visible_obj(&item_base_->owner(), false);
    }
    rect_transform_ = engine::ui::rect_of(&owner());
    scroll_rect_ = owner().template get_component<engine::ui::scroll_rect>();
    if (scroll_rect_) {
      engine::ref<list_view_recycle_controller_abstract> self(this);
      scroll_rect_->on_value_changed.add_listener([self](engine::vec2 p) {
        if (self) self->OnScrollPosChanged(p);
      });
    }
    return true;
  }
  virtual void OnScrollPosChanged(engine::vec2 in_pos) = 0;
  virtual bool make_items() = 0;
  virtual bool update_view_size() = 0;
  virtual bool update_item_pos(typename std::list<item*>::iterator in_node) = 0;
  virtual bool update_item_size(item* in_item, int in_index) = 0;
  virtual bool set_fill_visible_rect() = 0;
  virtual const char* tag() const = 0;

  bool reset() {
    data_list_.clear();
    refresh_view();
    return true;
  }
  bool refresh_view() {
    update_view_size();
    update_visible_rect();
    if (items_.empty()) return make_items();
    update_item_all();
    set_fill_visible_rect();
    return true;
  }
  bool refresh_items() {
    for (item* v : items_)
      if (v) v->refresh();
    return true;
  }
  bool set_pos_x(float in_pos_x_normalized) {
    if (!scroll_rect_) return false;
    did_set_pos_x_ = true;
    scroll_rect_->set_horizontal_normalized_position(in_pos_x_normalized);
    reset_did_set_pos_after_delay();
    return true;
  }
  bool set_pos_y(float in_pos_y_normalized) {
    if (!scroll_rect_) return false;
    did_set_pos_y_ = true;
    scroll_rect_->set_vertical_normalized_position(in_pos_y_normalized);
    reset_did_set_pos_after_delay();
    refresh_view();
    return true;
  }
  bool refresh_width() {
    if (!rect_transform_content_ || !item_first()) return false;
    return util_rect_transform::instance().set_size(rect_transform_content_, item_first()->width(), 0.0f);
  }
  bool refresh_height() {
    if (!rect_transform_content_ || !item_first()) return false;
    return util_rect_transform::instance().set_size(rect_transform_content_, 0.0f, item_first()->height());
  }

  engine::ui::rect_transform* rect_transform() const { return rect_transform_.get(); }
  engine::ui::scroll_rect* scroll_rect() const { return scroll_rect_.get(); }
  int item_count() const { return static_cast<int>(items_.size()); }
  int data_count() const { return static_cast<int>(data_list_.size()); }
  const std::list<item*>& items() const { return items_; }
  bool did_set_pos_x() const { return did_set_pos_x_; }
  bool did_set_pos_y() const { return did_set_pos_y_; }
  // Views made over the list's life (the benchmark checks it stays put).
  int created_count() const { return created_count_; }
  engine::rect rect_visible() const { return rect_visible_; }

 protected:
  // The views at the two ends of the list; none while there is none.
  item* item_first() const { return items_.empty() ? nullptr : items_.front(); }
  item* item_last() const { return items_.empty() ? nullptr : items_.back(); }
  bool add_data(T in_row) {
    data_list_.push_back(std::move(in_row));
    return true;
  }
  const T* get_data(int in_index) const {
    if (in_index < 0 || in_index >= data_count()) return nullptr;
    return &data_list_[static_cast<std::size_t>(in_index)];
  }
  item* create_item(int in_index) {
    if (!item_base_ || in_index < 0) return nullptr;
    engine::game_object* parent = item_base_->owner().parent();
    engine::game_object* obj = item_base_path_.empty() ? nullptr : rt().instantiate(item_base_path_, parent);
    item* copy = obj ? obj->get_component<item>() : nullptr;
    if (!copy) {
      if (obj) util_mgr::instance().dispose(obj);
      return nullptr;
    }
    copy->init();
    if (!copy->rect_transform()) {
      util_mgr::instance().dispose(obj);
      return nullptr;
    }
    ++created_count_;
    obj->set_active(true);
    // A copy carries the template's scale, size and offsets.
    auto* src = item_base_->rect_transform();
    auto* dst = copy->rect_transform();
    if (src && dst) {
      obj->transform().set_local_scale(item_base_->owner().transform().local_scale());
      dst->set_anchors(src->anchor_min(), src->anchor_max());
      dst->set_pivot(src->pivot());
      dst->set_size_delta(src->size_delta());
      dst->set_offset_min(src->offset_min());
      dst->set_offset_max(src->offset_max());
    }
    items_.push_back(copy);
    update_item(copy, in_index);
    return copy;
  }
  bool update_item(item* in_item, int in_index) {
    if (!in_item) return false;
    in_item->set_index(in_index);
    if (in_index < 0 || in_index >= data_count()) {
      util_mgr::instance().set_visible_obj(&in_item->owner(), false);
      return true;
    }
    if (const T* row = get_data(in_index)) in_item->refresh(row);
    if (!in_item->owner().active_self()) in_item->owner().set_active(true);
    update_item_size(in_item, in_index);
    return true;
  }
  bool update_visible_rect() {
    if (!scroll_rect_ || !rect_transform_content_ || !rect_transform_) return false;
    const engine::vec2 content = rect_transform_content_->anchored_position();
    const engine::vec2 own = rect_transform_->size();
    const margin& m = visibleRectPadding_;
    rect_visible_ = {content.x + static_cast<float>(m.left), static_cast<float>(m.top) - content.y,
                     own.x + static_cast<float>(m.left + m.right), own.y + static_cast<float>(m.top + m.bottom)};
    return true;
  }
  float get_item_width(int in_index) const {
    return (in_index < 0 || !item_base_) ? 0.0f : item_base_->width();
  }
  float get_item_height(int in_index) const {
    return (in_index < 0 || !item_base_) ? 0.0f : item_base_->height();
  }
  bool update_item_all() {
    if (items_.empty()) return false;
    auto it = items_.begin();
    update_item(*it, (*it)->index());
    for (auto prev = it++; it != items_.end(); prev = it++) {
      update_item(*it, (*prev)->index() + 1);
      update_item_pos(it);
    }
    return true;
  }
  // The length of all items along the list, `in_length` giving each one's,
  // with the spacing between them (no padding).
  float items_length(float (list_view_recycle_controller_abstract::*in_length)(int) const) const {
    const int n = data_count();
    float total = 0.0f;
    for (int i = 0; i < n; ++i) total += (this->*in_length)(i);
    if (n > 0) total += spacing_ * static_cast<float>(n - 1);
    return total;
  }
  // Whole rows of `stride` that fit in `distance` with a row to spare: the
  // rows a scroll passed that no view need show (none for a stride of 0).
  static int rows_within(float distance, float stride) {
    if (!(stride > 0.0f) || !(distance > stride)) return 0;
    const float rows = std::floor(distance / stride) - 1.0f;
    return rows >= static_cast<float>(MAX_MOVES) ? MAX_MOVES : static_cast<int>(rows);
  }
  static bool approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
  }
  // Clears both set-by-code flags 0.01 s of real time later (a running wait
  // starts again).
  void reset_did_set_pos_after_delay() {
    if (courotine_reset_did_set_pos_) stop_routine(courotine_reset_did_set_pos_);
    courotine_reset_did_set_pos_ = start_routine([](engine::ref<list_view_recycle_controller_abstract> self) -> engine::routine {
      co_await engine::wait_realtime(0.01);
      if (!self) co_return;
      self->did_set_pos_x_ = false;
      self->did_set_pos_y_ = false;
    }(engine::ref<list_view_recycle_controller_abstract>(this)));
  }

  std::list<item*> items_;
  std::vector<T> data_list_;
  engine::rect rect_visible_{};
  engine::vec2 scroll_pos_prev_{};
  engine::ref<engine::ui::rect_transform> rect_transform_;
  engine::ref<engine::ui::scroll_rect> scroll_rect_;
  bool did_set_pos_x_ = false;
  bool did_set_pos_y_ = false;
  bool did_init_ = false;
  engine::routine_id courotine_reset_did_set_pos_ = 0;
  int created_count_ = 0;
};

enum class list_direction { vertical, horizontal };

// The views in a line along `D`: rows top to bottom (along y, falling), or
// columns left to right (along x, rising). The work is written once; a step
// along the line, a gap and "further along" go through the helpers below, so
// each direction computes in its own coordinate exactly as it always has.
template <class T, list_direction D>
class list_view_recycle_controller_line : public list_view_recycle_controller_abstract<T> {
  using base = list_view_recycle_controller_abstract<T>;
  using item = typename base::item;
  using node = typename std::list<item*>::iterator;
  static constexpr bool rows = D == list_direction::vertical;

 public:
  void OnScrollPosChanged(engine::vec2 p) override {
    const bool x_changed = !base::approximately(p.x, this->scroll_pos_prev_.x);
    const bool y_changed = !base::approximately(p.y, this->scroll_pos_prev_.y);
    // x first, then y: a move along the line recycles, one across it is told.
    if (x_changed) {
      if (rows) {
        if (!this->did_set_pos_x_) this->event_scroll_x_changed.raise(p.x);
      } else {
        this->update_visible_rect();
        update_rect(p.x > this->scroll_pos_prev_.x ? 1 : -1);
      }
    }
    if (y_changed) {
      if (rows) {
        this->update_visible_rect();
        update_rect(p.y < this->scroll_pos_prev_.y ? 1 : -1);
      } else if (!this->did_set_pos_y_) {
        this->event_scroll_y_changed.raise(p.y);
      }
    }
    if (x_changed || y_changed) this->scroll_pos_prev_ = p;
  }

  bool make_items() override {
    const float lo = window_start(), hi = window_end();
    float start = rows ? -static_cast<float>(this->padding_.top) : static_cast<float>(this->padding_.left);
    for (int i = 0; i < this->data_count(); ++i) {
      const float end = forward(start, item_length(i));
      if (in_window(start, lo, hi) || in_window(end, lo, hi)) {
        item* v = this->create_item(i);
        if (!v) return false;
        place_start(v, rows ? static_cast<float>(this->padding_.left) : 0.0f, start);
        break;
      }
      start = forward(end, this->spacing_);
    }
    set_fill_visible_rect();
    return true;
  }

  bool update_view_size() override {
    if (!this->scroll_rect_ || !this->rect_transform_content_) return false;
    const engine::vec2 sd = this->rect_transform_content_->size_delta();
    if (rows) {
      const float total = this->items_length(&list_view_recycle_controller_line::get_item_height);
      this->rect_transform_content_->set_size_delta(
          {sd.x, total + static_cast<float>(this->padding_.top + this->padding_.bottom)});
    } else {
      const float total = this->items_length(&list_view_recycle_controller_line::get_item_width);
      this->rect_transform_content_->set_size_delta(
          {total + static_cast<float>(this->padding_.left + this->padding_.right), sd.y});
    }
    return true;
  }

  bool update_item_pos(node in_node) override {
    if (in_node == this->items_.begin()) return false;
    item* prev = *std::prev(in_node);
    place_start(*in_node, across(prev), forward(end_of(prev), this->spacing_));
    return true;
  }

  bool update_item_size(item* in_item, int in_index) override {
    if (!in_item || in_index < 0) return false;
    if (rows)
      in_item->set_height(this->get_item_height(in_index));
    else
      in_item->set_width(this->get_item_width(in_index));
    return true;
  }

  bool set_fill_visible_rect() override {
    if (this->items_.empty() || !this->items_.back()) return false;
    const float hi = window_end();
    item* last = this->items_.back();
    float next_start = forward(end_of(last), this->spacing_);
    const float at = across(last);
    int next = last->index() + 1;
    while (next < this->data_count() && ahead_or_at(hi, next_start)) {
      item* v = this->create_item(next);
      if (!v) return false;
      place_start(v, at, next_start);
      next_start = forward(end_of(v), this->spacing_);
      ++next;
    }
    return true;
  }

  bool update_rect(int in_dir) {
    if (in_dir == 0 || this->items_.empty()) return false;
    const float lo = window_start(), hi = window_end();
    int moves = 0;
    const float stride = item_length(0) + this->spacing_;
    if (in_dir > 0) {
      // Every view before the window: each takes its new row once, instead
      // of passing through all the rows the scroll went by.
      const float before = gap(end_of(this->items_.back()), lo);
      if (before > 0.0f) leap(1, end_of(this->items_.back()), base::rows_within(before, stride), stride);
      while (ahead(lo, end_of(this->items_.front()))) {
        if (++moves > base::MAX_MOVES - 1) {
          log_mgr::instance().log_error(this->tag(), rows ? "update_rect error. down" : "update_rect error. right");
          break;
        }
        item* first = this->items_.front();
        item* last = this->items_.back();
        this->update_item(first, last->index() + 1);
        place_start(first, across(last), forward(end_of(last), this->spacing_));
        this->items_.splice(this->items_.end(), this->items_, this->items_.begin());
      }
      set_fill_visible_rect();
    } else {
      const float after = gap(hi, start_of(this->items_.front()));
      if (after > 0.0f) leap(-1, start_of(this->items_.front()), base::rows_within(after, stride), stride);
      while (ahead(start_of(this->items_.back()), hi)) {
        if (++moves > base::MAX_MOVES - 1) {
          log_mgr::instance().log_error(this->tag(), rows ? "update_rect error. up" : "update_rect error. left");
          break;
        }
        item* first = this->items_.front();
        item* last = this->items_.back();
        this->update_item(last, first->index() - 1);
        place_end(last, across(first), backward(start_of(first), this->spacing_));
        this->items_.splice(this->items_.begin(), this->items_, std::prev(this->items_.end()));
      }
    }
    if (!rows) log_mgr::instance().log(this->tag(), "update_rect. loop_count : " + std::to_string(moves));
    return true;
  }

 private:
  // Along the line: a step towards the last row and back, how far `to` lies
  // past `from`, and whether `a` lies (strictly) further along than `b`.
  static float forward(float a, float d) { return rows ? a - d : a + d; }
  static float backward(float a, float d) { return rows ? a + d : a - d; }
  static float gap(float from, float to) { return rows ? from - to : to - from; }
  static bool ahead(float a, float b) { return rows ? a < b : a > b; }
  static bool ahead_or_at(float a, float b) { return rows ? a <= b : a >= b; }
  // Where the window and a view begin and end.
  float window_start() const { return rows ? this->rect_visible_.y : -this->rect_visible_.x; }
  float window_end() const { return forward(window_start(), rows ? this->rect_visible_.h : this->rect_visible_.w); }
  static bool in_window(float at, float lo, float hi) { return ahead_or_at(at, lo) && ahead_or_at(hi, at); }
  float item_length(int in_index) const {
    return rows ? this->get_item_height(in_index) : this->get_item_width(in_index);
  }
  static float start_of(const item* v) { return rows ? v->top() : v->left().x; }
  static float end_of(const item* v) { return rows ? v->bottom() : v->right().x; }
  static float across(const item* v) { return rows ? v->x() : v->y(); }
  static void place_start(item* v, float in_across, float in_start) {
    if (rows)
      v->set_x_top(in_across, in_start);
    else
      v->set_left({in_start, in_across});
  }
  static void place_end(item* v, float in_across, float in_end) {
    if (rows)
      v->set_x_bottom(in_across, in_end);
    else
      v->set_right({in_end, in_across});
  }

  // Binds the views, in screen order, to the rows that begin `skip` rows
  // past the last view (in_dir > 0, `edge` its end) or end `skip` rows
  // before the first (in_dir < 0, `edge` its start), laid out one after the
  // other from there as the one-row steps would lay them.
  void leap(int in_dir, float edge, int skip, float stride) {
    if (skip <= 0) return;
    auto& views = this->items_;
    if (in_dir > 0) {
      int index = views.back()->index() + 1 + skip;
      float start = forward(forward(edge, this->spacing_), static_cast<float>(skip) * stride);
      const float at = across(views.back());
      for (item* v : views) {
        this->update_item(v, index++);
        place_start(v, at, start);
        start = forward(end_of(v), this->spacing_);
      }
      return;
    }
    int index = views.front()->index() - 1 - skip;
    float end = backward(backward(edge, this->spacing_), static_cast<float>(skip) * stride);
    const float at = across(views.front());
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
      this->update_item(*it, index--);
      place_end(*it, at, end);
      end = backward(start_of(*it), this->spacing_);
    }
  }
};

// Rows top to bottom.
template <class T>
class list_view_recycle_controller_v : public list_view_recycle_controller_line<T, list_direction::vertical> {};

// Columns left to right.
template <class T>
class list_view_recycle_controller_h : public list_view_recycle_controller_line<T, list_direction::horizontal> {};

// --- the sample list -----------------------------------------------------------------------------------

struct list_view_test_data {
  int index = 0;
  std::string name;
};

class list_view_test : public list_view_recycle_item<list_view_test_data> {
 public:
  engine::ui::text* nIndex = nullptr;  // set in the template
  engine::ui::text* txtName = nullptr;
  bool refresh(const list_view_test_data* in_data) override;
  void onClick();
  const char* tag() const override { return "list_view.list_view_test"; }
};

class list_view_test_controller : public list_view_recycle_controller_v<list_view_test_data> {
 public:
  bool init() override;
  const char* tag() const override { return "list_view.list_view_test_controller"; }
};

}  // namespace ns_list_view
