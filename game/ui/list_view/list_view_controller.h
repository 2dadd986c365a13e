// The list framework of the game's scrollable lists (chat, mail, ranking).
// The controller owns one float, the scroll offset, moves it itself (drag
// with momentum, mouse wheel, code) and every pass places the views of the
// records that fall in its window; a record leaving the window gives its
// view back to its template's pool. An offset of 0 shows the first record;
// scrolling toward later records makes it negative, down to the minimum.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/core/event/event.h"
#include "game/core/log_mgr.h"
#include "game/core/obj_list.h"
#include "game/core/util_mgr.h"
#include "game/ui/list_view/list_view_item.h"

namespace ListView {

// Holds the scroll state and the order of a pass, and leaves the layout to derived classes.
// ComputeConditions runs before UpdateItems because the latter picks records by the data_offset_,
// num_items_ and num_items_sub_ the former sets. ViewUpdate ignores both results, so a failed
// layout leaves the previous values in use.
class ListViewControllerBase : public engine::component {
 public:
  // Kept between min_scroll_offset_ and 0 except while a drag pulls it past an end. A direct write
  // is picked up by the next update but not clamped.
  float scrollOffset = 0.0f;
  // Speed lost per second while coasting, in units per second.
  float scrollDamping = 2000.0f;
  float maxMomemtum = 10000.0f;
  // Distance moved for a wheel value of 1; positive values go toward the first record.
  float wheelOffset = 30.0f;
  engine::vec3 start_pos{};
  // Extra room after the last record, added to the scroll range.
  float end_pos = 0.0f;
  // Added to the measured template size, so it acts as the gap between cells.
  engine::vec3 padding{};
  // The item templates (scene objects, hidden at init; their names are the
  // template names) and, by position, the registered template each view is
  // built from.
  std::vector<engine::game_object*> templates;
  // Matched to templates by index; a template without an entry here gets an empty path.
  std::vector<std::string> template_paths;

  void awake() override {
    Init();
    // Skipped when code has already run a pass on this list before it woke.
    if (!did_view_update_) ViewUpdate(true);
  }
  void update() override { ViewUpdate(false); }
  void on_destroy() override { dispose(); }

  virtual bool Init();
  virtual bool ViewUpdate(bool in_is_force);
  virtual bool refresh(const obj_list&) { return false; }
  virtual bool ComputeConditions() = 0;
  // In the controller's passes in_offset is the index of the record, not its slot in the window.
  virtual bool Positioning(ListViewItemBase* in_obj, int in_offset) = 0;
  virtual engine::vec3 GetObjectSize(engine::game_object* in_game_obj) = 0;
  virtual bool UpdateItems() = 0;
  virtual bool RecycleItemBase(const std::string& in_template, ListViewItemBase* in_item);
  // Moves by one cell, clamped at the ends. item_size_ is zero until the first layout, so earlier
  // calls do not move the list.
  virtual void ScrollNextX() { step_offset(-item_size_.x); }
  virtual void ScrollNextY() { step_offset(-item_size_.y); }
  virtual void ScrollPrevX() { step_offset(item_size_.x); }
  virtual void ScrollPrevY() { step_offset(item_size_.y); }
  virtual void ScrollToX(int in_index) { set_offset_bounded(-static_cast<float>(in_index) * item_size_.x); }
  // Index 3 with a height of 120 asks for -360. In a grid that scrolls vertically the index counts
  // rows, not records.
  virtual void ScrollToY(int in_index) { set_offset_bounded(-static_cast<float>(in_index) * item_size_.y); }
  virtual void StartScrolling() { is_scrolling_ = true; }
  virtual void StopScrolling();
  virtual void dispose() {}

  bool ResetScrolling();
  bool scroll_wheel(float in_value);

  engine::vec3 itemSize() const { return item_size_; }
  bool is_scroll_enable() const { return is_scroll_enable_; }
  bool is_scrolling() const { return is_scrolling_; }
  float min_scroll_offset() const { return min_scroll_offset_; }
  // The interface layouts compute the minimum again in their passes and overwrite a value set
  // here.
  void set_min_scroll_offset(float v) { min_scroll_offset_ = v; }
  float scroll_delta() const { return scroll_delta_; }
  void set_scroll_delta(float v) { scroll_delta_ = v; }
  // The offset the list jumps to when the running or next drag stops, in place of coasting.
  void set_scroll_return(float v) { scroll_return_ = v; }
  int num_items() const { return num_items_; }
  int num_items_sub() const { return num_items_sub_; }
  int data_offset() const { return data_offset_; }
  const std::string& templete_name() const { return templete_name_; }
  ListViewItemTemplate* get_template(const std::string& in_name);

 protected:
  // Sets the offset without raising on_data_offset_changed.
  void set_data_offset(int v) { data_offset_ = v; }
  // Momentum step; the UI layouts call it from ComputeConditions.
  void ComputeScrolling();
  // Raised when the first fully visible record changed (see the controller).
  virtual void on_data_offset_changed(int, bool) {}
  bool calc_data_offset_internal(int in_new_data_offset, int in_sub_offset);
  void step_offset(float in_delta) { set_offset_bounded(scrollOffset + in_delta); }
  void set_offset_bounded(float in_offset);

  // Record i sits in slot i + data_offset_, so the value falls as the list scrolls toward later
  // records.
  int data_offset_ = 0;
  // Whole cells that fit along the scroll axis.
  int num_items_ = 0;
  // Cells per line across the scroll axis; 0 marks a plain list, which UpdateItems tests.
  int num_items_sub_ = 0;
  // Measured once from the first template and then kept, so a later change of the template's size
  // has no effect.
  engine::vec3 item_size_{};
  // Owns the pools by template name; the template objects themselves belong to the scene.
  std::map<std::string, std::unique_ptr<ListViewItemTemplate>> template_pool_;
  bool is_scroll_enable_ = false;
  bool is_scrolling_ = false;
  float scroll_return_ = std::numeric_limits<float>::max();
  // Units per second. While it is not 0 the updates keep running passes, even if the offset stands
  // still.
  float scroll_delta_ = 0.0f;
  float last_scroll_offset_ = 0.0f;
  float min_scroll_offset_ = 0.0f;
  // Starts at -1, a value an untouched offset of 0 differs from, so the first unforced pass is not
  // skipped.
  float prev_scroll_offset_ = -1.0f;
  std::string templete_name_;
  bool did_init_ = false;
  bool did_view_update_ = false;
};

// Records and views of one kind.
template <class DataType, class ItemType>
class ListViewController : public ListViewControllerBase {
 public:
  using data_ptr = std::shared_ptr<DataType>;
  using delegate_first_item_changed = std::function<void(int, int, bool)>;
  ns_event::event<int, int, bool> event_first_item_changed;

  bool Init() override {
    // False means a repeated call; going on would replace the vectors and lose the records.
    if (!ListViewControllerBase::Init()) return false;
    data_items_ = std::make_unique<std::vector<data_ptr>>();
    items_ = std::make_unique<std::vector<engine::ref<ItemType>>>();
    add_event();
    return true;
  }
  // The flag pairs this with remove_event; the result tells an override whether this call changed
  // anything.
  virtual bool add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  virtual bool remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    return true;
  }
  // Builds from the registered path, not from the scene object, which lends only its name. Gives
  // null when the build fails or the object carries no ItemType.
  virtual ItemType* MakeItem(ListViewItemTemplate& in_template) {
    std::string err;
    engine::game_object* obj = rt().instantiate(in_template.path(), &owner(), &err);
    if (!obj) {
      log_mgr::instance().log_warning("ListView", "Cannot make item from \"" + in_template.path() + "\": " + err);
      return nullptr;
    }
    obj->set_name(in_template.prefab() ? in_template.prefab()->name() : obj->name());
    obj->set_active(true);
    return obj->get_component<ItemType>();
  }
  virtual bool RecycleAll() {
    if (!data_items_ || data_items_->empty()) return false;
    // The views go back first, since recycle_item finds a view through the record it shows.
    for (auto& d : *data_items_) recycle_item(d);
    data_items_->clear();
    return true;
  }
  virtual void dispose_item(ItemType* in_item) {
    if (in_item) in_item->dispose();
  }

  // Reaches pooled views too, whose record has been reset, so an ItemType's refresh has to cope
  // with a null data().
  bool refresh(const obj_list&) override {
    if (!items_ || items_->empty()) return false;
    for (auto& v : *items_)
      if (v) v->refresh();
    return true;
  }
  bool refresh_using_params(obj_arr in_params = {}) {
    return refresh(util_mgr::instance().make_obj_list(std::move(in_params)));
  }

  // Gives each record in the window a view and takes the views from the rest. Records already
  // shown are only placed again, not refilled; a changed record needs refresh_item.
  bool UpdateItems() override {
    if (!data_items_ || data_items_->empty()) return false;
    const bool grid = num_items_sub_ > 0;
    // One spare line on either side covers partly visible cells. A list with 5 fitting cells and
    // data_offset_ -3 keeps slots -1 to 5, records 2 to 8. A grid of 4 columns and 3 rows keeps
    // slots -4 to 15.
    const int lower = grid ? -num_items_sub_ : -1;
    const int upper = grid ? num_items_sub_ * num_items_ + num_items_sub_ - 1 : num_items_;
    for (int i = 0; i < static_cast<int>(data_items_->size()); ++i) {
      const data_ptr& d = (*data_items_)[static_cast<std::size_t>(i)];
      if (!d) continue;
      const int p = i + data_offset_;
      if (p < lower || p > upper) {
        // Scrolling toward later records, views are freed here before the entering records ask for
        // one. In the other direction the entering record comes first and may need a new view.
        recycle_item(d);
        continue;
      }
      ItemType* view = get_item_using_data(d);
      if (!view) view = SetupItem(d);
      // The record goes without a view for now; the next pass tries again.
      if (!view) continue;
      Positioning(view, i);
      view->SetupAfterPositioning();
    }
    return true;
  }

  // Disposes the bound views while the records are still there to find them by, then drops the
  // records. Clearing did_init_ stops further passes until Init runs again.
  void dispose() override {
    event_first_item_changed.clear();
    remove_event();
    if (data_items_)
      for (auto& d : *data_items_) dispose_item(get_item_using_data(d));
    data_items_.reset();
    did_init_ = false;
  }

  // Lookups.
  int data_count() const { return data_items_ ? static_cast<int>(data_items_->size()) : 0; }
  data_ptr GetDataType(int in_index) const {
    if (!data_items_ || in_index < 0 || in_index >= data_count()) return nullptr;
    return (*data_items_)[static_cast<std::size_t>(in_index)];
  }
  // Compares pointers, so two records with equal contents count as different.
  int get_data_index(const data_ptr& in_data) const {
    if (!data_items_ || !in_data) return -1;
    auto it = std::find(data_items_->begin(), data_items_->end(), in_data);
    return it == data_items_->end() ? -1 : static_cast<int>(it - data_items_->begin());
  }
  ItemType* GetItemType(int in_data_index) const { return get_item_using_data(GetDataType(in_data_index)); }
  // Searches every view made, and UpdateItems calls it for each record, so a pass costs records
  // times views.
  ItemType* get_item_using_data(const data_ptr& in_data) const {
    if (!items_ || !in_data) return nullptr;
    for (const auto& v : *items_)
      if (v && v->data() == in_data) return v.get();
    return nullptr;
  }
  // The index follows the order in which views were made, which is neither record nor screen
  // order.
  ItemType* get_item_using_index(int in_list_index) const {
    if (!items_ || in_list_index < 0 || in_list_index >= static_cast<int>(items_->size())) return nullptr;
    return (*items_)[static_cast<std::size_t>(in_list_index)].get();
  }
  // Every view made so far, bound or pooled.
  int made_item_count() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 protected:
  // Refuses null, a record already listed and calls before Init. Adding at the front shifts the
  // index of the other records by one while the offset stays. No pass is run, so the caller needs
  // ViewUpdate(true) to show the record.
  bool AddDataItem(data_ptr in_item, bool in_is_last) {
    if (!in_item || !data_items_ || get_data_index(in_item) >= 0) return false;
    // Replaces any name the record carried with that of the first template.
    in_item->str_template = templete_name_;
    if (in_is_last)
      data_items_->push_back(std::move(in_item));
    else
      data_items_->insert(data_items_->begin(), std::move(in_item));
    return true;
  }
  bool refresh_item(const data_ptr& in_data) {
    ItemType* v = get_item_using_data(in_data);
    return v ? v->refresh() : false;
  }
  bool dispatch_first_item_changed(int in_first_index, bool in_is_move_to_first) {
    // A positive index means the list is pulled past its start, where no record is first.
    if (in_first_index > 0 || !event_first_item_changed.has_listener()) return false;
    // An index of -3 with 5 fitting cells raises 3 and 8, the positions of the first and last
    // record.
    return event_first_item_changed.raise(-in_first_index, num_items_ - in_first_index, in_is_move_to_first);
  }
  void on_data_offset_changed(int in_first_index, bool in_is_move_to_first) override {
    dispatch_first_item_changed(in_first_index, in_is_move_to_first);
  }

  // Binds a view to a record, taking one from the template's pool before making one. Null leaves
  // the record without a view.
  ItemType* SetupItem(const data_ptr& in_data) {
    auto& log = log_mgr::instance();
    if (!items_) {
      log.log_warning("ListView", "SetupItem. item_list_ null");
      return nullptr;
    }
    if (!in_data) {
      log.log_warning("ListView", "Tried to get item with null data");
      return nullptr;
    }
    if (in_data->str_template.empty()) return nullptr;
    ListViewItemTemplate* tpl = get_template(in_data->str_template);
    if (!tpl) {
      log.log_warning("ListView", "Cannot get item, template " + in_data->str_template + " doesn't exist");
      return nullptr;
    }
    if (auto* pooled = dynamic_cast<ItemType*>(tpl->pop())) {
      // RecycleItemBase hid the view when it went into the pool.
      pooled->owner().set_active(true);
      pooled->Setup(in_data);
      return pooled;
    }
    ItemType* made = MakeItem(*tpl);
    if (!made) return nullptr;
    made->Setup(in_data);
    // Keeps each view listed once, even if an overridden MakeItem returns one it gave before.
    if (std::none_of(items_->begin(), items_->end(), [&](const engine::ref<ItemType>& v) { return v.get() == made; }))
      items_->emplace_back(made);
    return made;
  }

  // False when the record has no view, which is the usual case for records outside the window.
  bool recycle_item(const data_ptr& in_data) {
    ItemType* v = get_item_using_data(in_data);
    if (!v || !in_data) return false;
    if (!RecycleItemBase(in_data->str_template, v)) return false;
    // Only after the pool took the view; otherwise it keeps its record and can still be found.
    v->reset_data();
    return true;
  }

  // Null before Init and after dispose, which the methods here test for.
  std::unique_ptr<std::vector<data_ptr>> data_items_;
  // Grows with new views and keeps the pooled ones. The references test false once a view is
  // destroyed, hence the checks in the loops.
  std::unique_ptr<std::vector<engine::ref<ItemType>>> items_;

 private:
  bool did_add_event_ = false;
};

// Lists of interface rectangles.
template <class DataType, class ItemType>
class ListViewControllerUI : public ListViewController<DataType, ItemType> {
 public:
  bool Init() override {
    if (!ListViewController<DataType, ItemType>::Init()) return false;
    // Read once; a later resize of the rectangle reaches the layout only through set_range.
    if (auto* r = engine::ui::rect_of(&this->owner())) range_ = r->size();
    return true;
  }
  engine::vec3 GetObjectSize(engine::game_object* in_game_obj) override {
    auto* r = in_game_obj ? engine::ui::rect_of(in_game_obj) : nullptr;
    if (!r) return {1.0f, 1.0f, 1.0f};
    const engine::vec2 size = r->size();
    const engine::vec3 scale = in_game_obj->transform().local_scale();
    // A template of 200 by 80 at scale 0.5 with padding 10 gives cells of 110 by 50.
    return {size.x * scale.x + this->padding.x, size.y * scale.y + this->padding.y, this->padding.z};
  }
  int first_index() const { return -this->data_offset_; }
  // May lie past the last record, as it comes from the window alone.
  int last_index() const { return this->num_items_ - this->data_offset_; }
  engine::vec2 range() const { return range_; }
  // The window size (tests and screens that resize the list).
  void set_range(engine::vec2 in_range) { range_ = in_range; }

 protected:
  void place(ListViewItemBase* in_obj, engine::vec2 in_pos) {
    if (auto* r = in_obj ? engine::ui::rect_of(&in_obj->owner()) : nullptr) r->set_anchored_position(in_pos);
  }
  engine::vec2 range_{};
};

namespace detail {
// Layout arithmetic shared by the four layouts: `main` is the scroll axis.
struct layout_calc {
  // Keeps an unmeasured cell size from being used as a divisor.
  static bool is_zero(float v) { return std::fabs(v) < 1e-6f; }
};
}  // namespace detail

// Named after the scroll axis: a vertical grid fills its rows left to right, a horizontal one its
// columns top to bottom.
enum class layout_kind { vertical, horizontal, grid_vertical, grid_horizontal };

template <class DataType, class ItemType, layout_kind Kind>
class ListViewControllerUI_Layout : public ListViewControllerUI<DataType, ItemType> {
  using base = ListViewControllerUI<DataType, ItemType>;

 public:
  bool Init() override;
  // calc_condition measures the cell by which calc_data_offset divides. ComputeScrolling comes
  // last, so a momentum step moves the views in this pass, while the choice of records follows in
  // the next.
  bool ComputeConditions() override {
    if (this->templates.empty()) return false;
    calc_condition();
    calc_data_offset();
    this->ComputeScrolling();
    return true;
  }
  bool Positioning(ListViewItemBase* in_obj, int i) override {
    const engine::vec3 s = this->item_size_;
    const engine::vec3 st = this->start_pos;
    const float off = this->scrollOffset;
    // At least 1, so that the grid divisions below hold before the columns are known.
    const int sub = this->num_items_sub_ > 0 ? this->num_items_sub_ : 1;
    engine::vec2 p{};
    switch (Kind) {
      // With height 100, start 0 and offset -250, record 3 lands at y = -(300 - 250) = -50, as y
      // falls down the screen.
      case layout_kind::vertical: p = {st.x, st.y - (s.y * static_cast<float>(i) + off)}; break;
      case layout_kind::horizontal: p = {st.x + s.x * static_cast<float>(i) + off, st.y}; break;
      case layout_kind::grid_vertical:
        // With 4 columns record 7 takes column 3 of row 1.
        p = {st.x + s.x * static_cast<float>(i % sub), st.y - (static_cast<float>(i / sub) * s.y + off)};
        break;
      case layout_kind::grid_horizontal:
        p = {st.x + (static_cast<float>(i / sub) * s.x + off), st.y - s.y * static_cast<float>(i % sub)};
        break;
    }
    this->place(in_obj, p);
    return true;
  }

 private:
  static constexpr bool vertical_axis = Kind == layout_kind::vertical || Kind == layout_kind::grid_vertical;
  static constexpr bool grid = Kind == layout_kind::grid_vertical || Kind == layout_kind::grid_horizontal;

  // The drag input of the scroll axis on this object, unless one is there.
  void add_scroll();

  // Finds how many cells fit and how far the list can scroll. On failure it returns before the
  // minimum is set, leaving the earlier one.
  bool calc_condition() {
    auto& log = log_mgr::instance();
    if (this->templates.empty()) {
      log.log_error("ListView", "calc_condition error. templete length < 1");
      return false;
    }
    const float main_size = vertical_axis ? this->item_size_.y : this->item_size_.x;
    // Measures only while the size is zero; layout needs a nonzero length along the scroll axis.
    if (detail::layout_calc::is_zero(main_size)) {
      this->item_size_ = this->GetObjectSize(this->templates[0]);
      if (detail::layout_calc::is_zero(vertical_axis ? this->item_size_.y : this->item_size_.x)) return false;
    }
    const float item_main = vertical_axis ? this->item_size_.y : this->item_size_.x;
    const float item_cross = vertical_axis ? this->item_size_.x : this->item_size_.y;
    const float range_main = vertical_axis ? this->range_.y : this->range_.x;
    const float range_cross = vertical_axis ? this->range_.x : this->range_.y;
    this->num_items_ = static_cast<int>(std::floor(range_main / item_main));
    if constexpr (grid) {
      this->num_items_sub_ = static_cast<int>(std::floor(range_cross / item_cross));
      if (this->num_items_ <= 0 || this->num_items_sub_ <= 0) {
        log.log_error("ListView", "calc_condition error. num_items : " + std::to_string(this->num_items_) +
                                      ", num_items_sub : " + std::to_string(this->num_items_sub_));
        return false;
      }
    } else if (this->num_items_ <= 0) {
      log.log_error("ListView", "calc_condition error. num_items : " + std::to_string(this->num_items_));
      return false;
    }
    const int count = this->data_count();
    // Rounds up so that a partly filled last line counts: 10 records in 4 columns give 13 / 4 = 3
    // lines.
    const int lines = grid ? (count + this->num_items_sub_ - 1) / this->num_items_sub_ : count;
    // Comes to all lines plus end_pos less the window. With 20 lines of 100 in a window of 450, 4
    // fit: (400 - 450) + 1600 = 1550, so the minimum is -1550.
    const float total = this->end_pos + (item_main * static_cast<float>(this->num_items_) - range_main) +
                        item_main * static_cast<float>(lines - this->num_items_);
    this->min_scroll_offset_ = -total;
    // Everything fits, so drag and wheel are turned off and the offset is held at 0.
    if (total <= 0.0f) {
      this->min_scroll_offset_ = 0.0f;
      this->is_scroll_enable_ = false;
    } else {
      this->is_scroll_enable_ = true;
    }
    return true;
  }

  void calc_data_offset() {
    const float item_main = vertical_axis ? this->item_size_.y : this->item_size_.x;
    if (detail::layout_calc::is_zero(item_main)) return;
    const float start = vertical_axis ? this->start_pos.y : this->start_pos.x;
    // Lines scrolled past. In a grid of 4 columns, cells of 100 and an offset of -250 give -2,
    // then 4 * -2 - 4 = -12, so slot 0 holds record 12.
    const int k = static_cast<int>((this->scrollOffset - start) / item_main);  // toward zero
    if constexpr (grid)
      this->calc_data_offset_internal(this->num_items_sub_ * k, -this->num_items_sub_);
    else
      this->calc_data_offset_internal(k, -1);
  }
};

template <class DataType, class ItemType>
using ListViewControllerUI_V = ListViewControllerUI_Layout<DataType, ItemType, layout_kind::vertical>;
template <class DataType, class ItemType>
using ListViewControllerUI_H = ListViewControllerUI_Layout<DataType, ItemType, layout_kind::horizontal>;
template <class DataType, class ItemType>
using ListViewControllerUI_HV = ListViewControllerUI_Layout<DataType, ItemType, layout_kind::grid_vertical>;
template <class DataType, class ItemType>
using ListViewControllerUI_VH = ListViewControllerUI_Layout<DataType, ItemType, layout_kind::grid_horizontal>;

// Data bookkeeping only (no rectangles).
template <class DataType, class ItemType>
class ListViewController3D : public ListViewController<DataType, ItemType> {
 public:
  float range = 1.0f;
  // A fixed unit size, whatever the object or its scale.
  engine::vec3 GetObjectSize(engine::game_object*) override { return {1.0f, 1.0f, 1.0f}; }
};
template <class DataType, class ItemType>
class ListViewController3D_H : public ListViewController3D<DataType, ItemType> {
 public:
  // Sets no window, so with the counts left at 0 UpdateItems gives a view to record 0 alone; a
  // derived class has to supply the layout.
  bool ComputeConditions() override { return false; }
  bool Positioning(ListViewItemBase*, int) override { return false; }
};
template <class DataType, class ItemType>
class ListViewController3D_V : public ListViewController3D<DataType, ItemType> {
 public:
  bool ComputeConditions() override { return false; }
  bool Positioning(ListViewItemBase*, int) override { return false; }
};

}  // namespace ListView

#include "game/ui/list_view/list_view_scroller.h"

namespace ListView {

// Defined below the scroller's include because add_scroll needs the complete scroller types.
template <class DataType, class ItemType, layout_kind Kind>
bool ListViewControllerUI_Layout<DataType, ItemType, Kind>::Init() {
  if (!base::Init()) return false;
  // Runs on the first Init only, after the base has set up the vectors and the range.
  add_scroll();
  return true;
}

template <class DataType, class ItemType, layout_kind Kind>
void ListViewControllerUI_Layout<DataType, ItemType, Kind>::add_scroll() {
  using scroller = std::conditional_t<vertical_axis, ListViewScrollerUI_V, ListViewScrollerUI_H>;
  // Looks for the scroller of this list's own axis, so one for the other axis does not count.
  if (!this->owner().template get_component<scroller>()) this->owner().template add_component<scroller>();
}

}  // namespace ListView
