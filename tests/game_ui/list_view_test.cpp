// The list view controllers (offset, window, pools, drag, wheel) and the
// recycling list view (a fixed set of views re-bound as rows pass).
#include "toolkit_fixture.h"

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ui/list_view/list_view_controller.h"
#include "game/ui/list_view/list_view_recycle.h"

namespace {

// Exercises two kinds of list that show many records through few views. The first keeps a scroll
// offset that is 0 at the start and negative further on; a frame or ViewUpdate then binds views
// from a pool to the rows near the window. The second follows a scroll_rect and re-indexes a fixed
// row of views as they leave the window, in a vertical and a horizontal form. Fixtures assemble a
// list on an inactive object and activate it once its templates are set. Tests then move the
// position and compare the bound indexes, the places and the number of views created.
struct record : ListView::ListViewItemInspectorData {
  int n = 0;
};

struct record_view : ListView::ListViewItem<record> {
  int refreshed = 0;
  bool refresh() override {
    ++refreshed;
    return true;
  }
};

template <class Layout>
struct record_list : Layout {
  // Wraps a number in a new record. With last false the record goes to the front, and the result
  // is whether the list took it.
  bool add(int n, bool last = true) {
    auto r = std::make_shared<record>();
    r->n = n;
    // The base depends on the template parameter, so the inherited method is only found through
    // this->.
    return this->AddDataItem(r, last);
  }
  using Layout::AddDataItem;
};

using v_list = record_list<ListView::ListViewControllerUI_V<record, record_view>>;
using h_list = record_list<ListView::ListViewControllerUI_H<record, record_view>>;

constexpr const char* ROW = "test/list_row";

struct list_fixture : toolkit_fixture {
  void SetUp() override {
    toolkit_fixture::SetUp();
    rt->templates().add(ROW, [](engine::game_object& root) {
      // The row hangs from the top left corner, so its anchored y is 0 at the window's top edge
      // and falls by 100 per row.
      engine::ui::ensure_rect_transform(root)->set_size_delta({400.0f, 100.0f});
      engine::ui::rect_of(&root)->set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
      root.add_component<record_view>();
    });
  }
  // A list window of `size`, rows of 100 x 100 (or as the template says).
  template <class L>
  L* make_list(engine::vec2 size, int count) {
    engine::game_object& cv = canvas();
    auto* r = engine::ui::factory::make_rect(cv, "list", {engine::ui::anchor_preset::middle_center, {0, 0}, size, true});
    engine::game_object& obj = r->owner();
    // The list must find its templates when it wakes, so the object stays inactive until both are
    // assigned.
    obj.set_active(false);
    engine::game_object* tpl = rt->instantiate(ROW, &obj);
    tpl->set_name("row");
    auto* list = obj.add_component<L>();
    list->templates = {tpl};
    // Matches templates entry for entry: the path from which the object at the same index was
    // instantiated.
    list->template_paths = {ROW};
    obj.set_active(true);
    for (int i = 0; i < count; ++i) list->add(i);
    // Binds the rows right away, so callers can inspect the list without running a frame.
    list->ViewUpdate(true);
    return list;
  }
  template <class L>
  std::vector<int> bound(L* list) {
    std::vector<int> out;
    for (int i = 0; i < list->data_count(); ++i)
      if (list->GetItemType(i)) out.push_back(i);
    return out;
  }
  template <class L>
  ListView::ListViewScroller* scroller(L* list) {
    // The list's type is a template parameter, so the template keyword is needed for this call to
    // parse.
    auto* s = list->owner().template get_component<ListView::ListViewScroller>();
    s->set_enabled(false);  // the test feeds the pointer itself
    return s;
  }
};

// Both ends are included, and b below a gives an empty vector.
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

TEST_F(list_fixture, window_of_five_rows_binds_the_rows_it_covers) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 20);
  // 500 / 100 = 5 rows fit. Twenty rows take 2000, so the lowest offset is 500 - 2000 = -1500.
  EXPECT_EQ(list->num_items(), 5);
  EXPECT_FLOAT_EQ(list->min_scroll_offset(), -1500.0f);
  EXPECT_TRUE(list->is_scroll_enable());
  // One row more than fits is bound: row 5 starts exactly at the window's lower edge.
  EXPECT_EQ(bound(list), range(0, 5));
  const int made = list->made_item_count();

  list->scrollOffset = -250.0f;
  frames(1);
  // -250 / 100 = -2.5 becomes -3, and first_index is the same number without its sign. Row 2 is
  // still half visible, so the bound range starts before first_index.
  EXPECT_EQ(list->data_offset(), -3);
  EXPECT_EQ(list->first_index(), 3);
  // The window covers 250 to 750, which touches rows 2 to 7. Row 8 is bound ahead of need.
  EXPECT_EQ(bound(list), range(2, 8));
  // Record 2 sits 50 above the window's top edge, as the offset says.
  auto* r2 = engine::ui::rect_of(&list->GetItemType(2)->owner());
  EXPECT_FLOAT_EQ(r2->anchored_position().y, -(200.0f - 250.0f));
  EXPECT_LE(list->made_item_count(), made + 2);  // views come back from the pool

  list->ScrollToY(3);
  EXPECT_FLOAT_EQ(list->scrollOffset, -300.0f);
  list->ScrollToY(50);
  // Row 50 does not exist. The target is held at the lowest offset instead of running to -5000.
  EXPECT_FLOAT_EQ(list->scrollOffset, -1500.0f);
  list->ScrollPrevY();
  EXPECT_FLOAT_EQ(list->scrollOffset, -1400.0f);
}

// A view given back to its pool answers for no record: scrolled away and
// back, every row of the window is bound to a shown view, and only those are.
TEST_F(list_fixture, rows_scrolled_away_and_back_are_shown_again) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 20);
  struct row {
    float offset;
    int first, last;  // the records the window binds
  };
  // The jump from -250 to -1500 shares no row with the range before it, so the views must change
  // records. Returning to -250 and 0 then asks for rows whose views were given away.
  const row rows[] = {{-250.0f, 2, 8}, {-1500.0f, 15, 19}, {-700.0f, 7, 13}, {-250.0f, 2, 8}, {0.0f, 0, 5}};
  for (const row& r : rows) {
    list->scrollOffset = r.offset;
    frames(1);
    std::vector<int> shown;
    for (int i = 0; i < list->data_count(); ++i) {
      auto* v = list->GetItemType(i);
      // A bound view is not enough: it must be active and hold this very record. A stale binding
      // would pass bound() but fail here.
      if (v && v->owner().active_in_hierarchy() && v->data() == list->GetDataType(i)) shown.push_back(i);
    }
    EXPECT_EQ(bound(list), range(r.first, r.last)) << "offset " << r.offset;
    EXPECT_EQ(shown, range(r.first, r.last)) << "offset " << r.offset;
  }
}

TEST_F(list_fixture, a_short_list_does_not_scroll) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 3);
  // Three rows take 300 of 500, and the limit stays at 0 rather than becoming the positive 200
  // left over.
  EXPECT_FLOAT_EQ(list->min_scroll_offset(), 0.0f);
  EXPECT_FALSE(list->is_scroll_enable());
  EXPECT_EQ(bound(list), range(0, 2));
  EXPECT_FALSE(list->scroll_wheel(2.0f));
  auto* s = scroller(list);
  EXPECT_FALSE(s->is_enable());
}

TEST_F(list_fixture, small_drags_never_scroll_and_drags_past_an_end_snap_back) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 20);
  auto* s = scroller(list);
  s->handle_pointer(true, {200.0f, 300.0f}, true);
  EXPECT_EQ(s->state(), 1);
  // Nine units are too few to count as a drag, so neither the offset nor the shared scrolling flag
  // changes.
  s->handle_pointer(true, {200.0f, 309.0f}, false);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0.0f);
  EXPECT_FALSE(game_info_mgr::instance().is_scrolling());
  s->handle_pointer(false, {200.0f, 309.0f}, false);
  EXPECT_EQ(s->state(), 0);
  EXPECT_TRUE(game_mgr::instance().btn_click(false));  // a short drag blocks no click

  // Pull the first row down past the start: the content follows, then snaps back.
  s->handle_pointer(true, {200.0f, 300.0f}, true);
  s->handle_pointer(true, {200.0f, 180.0f}, false);
  // The offset moves by the start y minus the current y: 300 - 180 = 120. The whole distance
  // counts, including the first units that did not yet make it a drag.
  EXPECT_FLOAT_EQ(list->scrollOffset, 120.0f);
  EXPECT_TRUE(game_info_mgr::instance().is_scrolling());
  // While the drag lasts the game refuses button clicks, so letting go over a row does not press
  // it.
  EXPECT_FALSE(game_mgr::instance().btn_click(false));
  s->handle_pointer(false, {200.0f, 180.0f}, false);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0.0f);
  // The release also clears the speed, so no momentum carries the list away from the end it
  // returned to.
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0.0f);
  EXPECT_FALSE(game_info_mgr::instance().is_scrolling());

  // Past the end likewise.
  list->scrollOffset = -1450.0f;
  s->handle_pointer(true, {200.0f, 300.0f}, true);
  s->handle_pointer(true, {200.0f, 500.0f}, false);
  // -1450 + (300 - 500) = -1650, which is 150 past the limit until the release brings it back to
  // -1500.
  EXPECT_FLOAT_EQ(list->scrollOffset, -1650.0f);
  s->handle_pointer(false, {200.0f, 500.0f}, false);
  EXPECT_FLOAT_EQ(list->scrollOffset, -1500.0f);

  // A press that began outside the list never drags it.
  s->handle_pointer(true, {900.0f, 300.0f}, false);
  // State 3 holds until the release, so moving onto the list with the button still down does not
  // start a drag.
  EXPECT_EQ(s->state(), 3);
  s->handle_pointer(true, {200.0f, 100.0f}, true);
  EXPECT_FLOAT_EQ(list->scrollOffset, -1500.0f);
  s->handle_pointer(false, {200.0f, 100.0f}, false);

  // No drags while a drop-down is open.
  game_info_mgr::instance().set_is_dropdown_show(true);
  s->handle_pointer(true, {200.0f, 300.0f}, true);
  EXPECT_EQ(s->state(), 0);
  // The flag is shared by the whole game and would block drags in later tests.
  game_info_mgr::instance().set_is_dropdown_show(false);
}

TEST_F(list_fixture, momentum_runs_down_and_stops_at_the_bounds) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 20);
  list->scrollOffset = -700.0f;
  // A negative speed runs towards the end of the list, as the offset falls on the way there.
  list->set_scroll_delta(-1000.0f);
  frames(8);  // 0.25 s
  EXPECT_LT(list->scrollOffset, -700.0f);
  EXPECT_GT(list->scroll_delta(), -1000.0f);
  // Two more seconds. The speed must reach exactly 0 and not merely become small.
  frames(64);
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0.0f);
  EXPECT_GE(list->scrollOffset, -1500.0f);
  // Far more than the 1500 available. Hitting the bound must hold the offset there and also clear
  // the speed.
  list->set_scroll_delta(-50000.0f);
  frames(8);
  EXPECT_FLOAT_EQ(list->scrollOffset, -1500.0f);
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0.0f);
  EXPECT_TRUE(list->scroll_wheel(2.0f));
  // Two wheel units move the list by 60, back towards the start: -1500 + 60 = -1440.
  EXPECT_FLOAT_EQ(list->scrollOffset, -1440.0f);
}

TEST_F(list_fixture, a_record_added_first_moves_the_others_down) {
  auto* list = make_list<v_list>({400.0f, 500.0f}, 3);
  auto first = list->GetDataType(0);
  EXPECT_TRUE(list->add(99, false));
  // The same shared record is refused, although it now has another index. Identity decides, not
  // position.
  EXPECT_FALSE(list->AddDataItem(first, true));  // already listed
  list->ViewUpdate(true);
  EXPECT_EQ(list->GetDataType(0)->n, 99);
  EXPECT_EQ(list->get_data_index(first), 1);
  auto* v = list->GetItemType(1);
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(&v->owner())->anchored_position().y, -100.0f);
  EXPECT_TRUE(list->RecycleAll());
  // RecycleAll drops the records as well as giving back the views.
  EXPECT_EQ(list->data_count(), 0);
}

TEST_F(list_fixture, horizontal_list_steps_by_item_width) {
  auto* list = make_list<h_list>({500.0f, 100.0f}, 20);
  // 500 / 400 = 1.25, and only the whole item counts.
  EXPECT_EQ(list->num_items(), 1);  // rows are 400 wide
  list->ScrollToX(3);
  // 3 * 400 = 1200. This is well inside the limit of 500 - 8000 = -7500, so nothing is clamped and
  // item 3 lands at the window's left edge.
  EXPECT_FLOAT_EQ(list->scrollOffset, -1200.0f);
  list->ViewUpdate(true);
  auto* v = list->GetItemType(3);
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(&v->owner())->anchored_position().x, 0.0f);
}

// --- recycling list ---------------------------------------------------------------------------------

struct recycle_fixture : toolkit_fixture {
  ns_list_view::list_view_test_controller* list = nullptr;
  engine::ui::scroll_rect* sr = nullptr;
  static constexpr const char* RROW = "test/recycle_row";

  // A window exactly eight rows of 50 high.
  void SetUp() override {
    toolkit_fixture::SetUp();
    rt->templates().add(RROW, [](engine::game_object& root) {
      auto* r = engine::ui::ensure_rect_transform(root);
      // The row stretches over the content's width and hangs from its top edge. Its height of 50
      // makes eight rows fill the 400 of the window.
      r->set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
      r->set_pivot({0.5f, 1.0f});
      r->set_size_delta({0.0f, 50.0f});
      auto* row = root.add_component<ns_list_view::list_view_test>();
      row->nIndex = root.create_child("nIndex")->add_component<engine::ui::text>();
      row->txtName = root.create_child("txtName")->add_component<engine::ui::text>();
    });
    engine::game_object& cv = canvas();
    auto* view = engine::ui::factory::make_rect(cv, "list", {engine::ui::anchor_preset::middle_center, {0, 0}, {300.0f, 400.0f}, true});
    engine::game_object& obj = view->owner();
    // The list component is added and wired further down, and it must not wake before its base
    // item, path and content are set.
    obj.set_active(false);
    sr = obj.add_component<engine::ui::scroll_rect>();
    sr->horizontal = false;
    // Without inertia a position set by a test stays put, so frames can run without moving the
    // content further.
    sr->inertia = false;
    sr->movement = engine::ui::scroll_rect::movement_type::clamped;
    auto* content = engine::ui::factory::make_rect(obj, "content", {engine::ui::anchor_preset::top_stretch, {0, 0}, {0, 0}, true});
    content->set_pivot({0.5f, 1.0f});
    content->set_anchored_position({0.0f, 0.0f});
    sr->set_content(content);
    // The first row is made by hand under the content and handed over as the base item. Its path
    // is passed along with it.
    engine::game_object* row = rt->instantiate(RROW, &content->owner());
    list = obj.add_component<ns_list_view::list_view_test_controller>();
    list->item_base_ = row->get_component<ns_list_view::list_view_test>();
    list->item_base_path_ = RROW;
    list->rect_transform_content_ = content;
    obj.set_active(true);
    frames(1);
  }
  std::vector<int> indices() const {
    std::vector<int> out;
    for (auto* v : list->items()) out.push_back(v->index());
    return out;
  }
  // 1 is the top of the list and 0 the bottom. The frames let the list follow the new position.
  void scroll_to(float y_normalized) {
    sr->set_vertical_normalized_position(y_normalized);
    frames(2);
  }
};

TEST_F(recycle_fixture, nine_views_serve_the_hundred_and_one_rows) {
  EXPECT_EQ(list->data_count(), 101);
  EXPECT_EQ(list->item_count(), 9);  // the ninth row's top lies on the window's lower edge
  EXPECT_EQ(indices(), range(0, 8));
  const int made = list->created_count();
  // The content is 101 * 50 = 5050 high, which leaves 4650 to scroll. A step of 0.05 is 232.5,
  // less than five rows and so less than a window. Repeated float subtraction may miss 0, so the
  // end is set explicitly afterwards.
  for (float y = 0.95f; y >= 0.0f; y -= 0.05f) scroll_to(y);
  scroll_to(0.0f);
  // The whole sweep must be served by the views made at the start.
  EXPECT_EQ(list->created_count(), made);
  EXPECT_EQ(list->items().back()->index(), 100);
  EXPECT_EQ(list->items().back()->data().name, "100");
  for (float y = 0.05f; y <= 1.0f; y += 0.05f) scroll_to(y);
  scroll_to(1.0f);
  EXPECT_EQ(list->created_count(), made);
  EXPECT_EQ(list->items().front()->index(), 0);
  // Screen order is index order at all times.
  int prev = -2;
  for (int i : indices()) {
    // -2 means that no view has been seen yet. -1 would not do, because a view before the first
    // row can really have that index.
    if (prev > -2) {
      EXPECT_EQ(i, prev + 1);
    }
    prev = i;
  }
}

// A scroll past more than the window in one frame lands the views where
// small steps to the same place land them: the same rows, in order, at the
// same places, each showing its own row, and no view made.
TEST_F(recycle_fixture, a_leap_over_many_rows_lands_as_small_steps_do) {
  struct landing {
    std::vector<int> rows;
    std::vector<float> tops;
  };
  // Copies indexes and tops out of the live views, since the next scroll re-uses the same objects.
  // It also checks on the way that each view holds the data of its own index.
  auto landed = [&] {
    landing l;
    for (auto* v : list->items()) {
      l.rows.push_back(v->index());
      l.tops.push_back(v->top());
      EXPECT_EQ(v->data().index, v->index());
    }
    return l;
  };
  // A small first scroll: the list has seen no position before it.
  scroll_to(0.99f);
  scroll_to(1.0f);
  const int made = list->created_count();
  for (float to : {0.5f, 0.1f, 0.9f, 0.0f, 1.0f}) {
    // Taken before the leap, so that the same stretch can be repeated in small steps from the same
    // place.
    const float from = sr->vertical_normalized_position();
    // From 1.0 to 0.5 is 2325 units, or 46.5 rows, against the eight that the window holds.
    scroll_to(to);  // one frame, dozens of rows
    const landing leap = landed();
    scroll_to(from);
    // Even the longest stretch, from 0 to 1, is 4650 / 50 = 93 units a step, which is under two
    // rows.
    for (int k = 1; k <= 50; ++k) scroll_to(from + (to - from) * static_cast<float>(k) / 50.0f);
    // The last step may differ from the target by rounding, and the tops are compared for exact
    // equality, so the exact target is set once more.
    scroll_to(to);
    const landing steps = landed();
    EXPECT_EQ(leap.rows, steps.rows) << "to " << to;
    EXPECT_EQ(leap.tops, steps.tops) << "to " << to;
  }
  EXPECT_EQ(list->created_count(), made);
}

// Pulled past either end, the views that run off the data take the indexes
// past it, hidden; back inside, each shown view shows its own row again.
TEST_F(recycle_fixture, views_pulled_past_either_end_come_back_showing_their_own_rows) {
  // Clamped movement would stop the content at its ends, and the positions below 0 and above 1
  // could not be reached.
  sr->movement = engine::ui::scroll_rect::movement_type::unrestricted;
  struct row {
    float pulled, back;
    int first, last;  // the rows the window holds when back
  };
  // 1.3 pulls the content 0.3 * 4650 = 1395 past the start, more than the window's 400. At 0.5 the
  // window covers 2325 to 2725; row 47 starts at 2350 and row 54 at 2700.
  for (const row& r : {row{1.3f, 1.0f, 0, 7}, row{-0.3f, 0.0f, 93, 100}, row{1.6f, 0.5f, 47, 54}}) {
    scroll_to(r.pulled);
    bool any_past = false;
    for (auto* v : list->items()) {
      const bool past = v->index() < 0 || v->index() >= list->data_count();
      any_past = any_past || past;
      if (past) {
        EXPECT_FALSE(v->owner().active_self()) << "pulled to " << r.pulled << ", view " << v->index();
      }
    }
    // Without this the loop above would also pass if no view had ever left the data.
    EXPECT_TRUE(any_past) << "pulled to " << r.pulled;
    scroll_to(r.back);
    std::vector<int> shown;
    for (auto* v : list->items()) {
      ASSERT_NE(v, nullptr);
      // Hidden views may still stand off the data, so only the visible ones are held to the checks
      // below.
      if (!v->owner().active_self()) continue;
      shown.push_back(v->index());
      auto* view = static_cast<ns_list_view::list_view_test*>(v);
      EXPECT_EQ(v->data().index, v->index()) << "back at " << r.back;
      ASSERT_NE(view->nIndex, nullptr);
      // Checks the text on screen as well as the data: a view could have the right record and
      // still show the number of its former row.
      EXPECT_EQ(view->nIndex->get_text(), std::to_string(v->index())) << "back at " << r.back;
    }
    // Stops the test here, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(shown.empty()) << "back at " << r.back;
    // Only the rows the window needs are demanded. A spare view may be shown at either edge, and
    // the last check makes sure there is no gap or repeat.
    EXPECT_LE(shown.front(), r.first) << "back at " << r.back;
    EXPECT_GE(shown.back(), r.last) << "back at " << r.back;
    EXPECT_EQ(shown, range(shown.front(), shown.front() + static_cast<int>(shown.size()) - 1)) << "back at " << r.back;
  }
}

TEST_F(recycle_fixture, reset_hides_every_view_and_keeps_them) {
  const int before = list->item_count();
  // The data goes but the views remain, inactive and ready for new data.
  EXPECT_TRUE(list->reset());
  EXPECT_EQ(list->data_count(), 0);
  EXPECT_EQ(list->item_count(), before);
  for (auto* v : list->items()) EXPECT_FALSE(v->owner().active_self());
}

TEST_F(recycle_fixture, a_position_set_by_code_raises_no_axis_event_for_a_moment) {
  int x_events = 0;
  list->event_scroll_x_changed.add(this, [&](float) { ++x_events; });
  EXPECT_TRUE(list->set_pos_x(0.5f));
  EXPECT_TRUE(list->did_set_pos_x());
  // Calls the scroll handler directly with a new x. The event stays silent because set_pos_x has
  // just raised its flag.
  list->OnScrollPosChanged({0.7f, 1.0f});
  EXPECT_EQ(x_events, 0);
  frames(2);  // 1/16 s of real time: the flag is clear
  EXPECT_FALSE(list->did_set_pos_x());
  list->OnScrollPosChanged({0.2f, 1.0f});
  EXPECT_EQ(x_events, 1);
  // The same x again: the handler compares with the last value and raises the event only on a
  // change.
  list->OnScrollPosChanged({0.2f, 1.0f});  // nothing changed
  EXPECT_EQ(x_events, 1);
}

// --- recycling list, columns left to right ----------------------------------------------------------

struct column_list : ns_list_view::list_view_recycle_controller_h<ns_list_view::list_view_test_data> {
  // The base has to be ready before data is added, so a failed base init ends it here. The rows
  // run from 0 to 100 inclusive, 101 in all, and the view is refreshed once after the last one.
  bool init() override {
    if (!list_view_recycle_controller_h::init()) return false;
    for (int i = 0; i <= 100; ++i) add_data({i, std::to_string(i)});
    refresh_view();
    return true;
  }
  const char* tag() const override { return "test.column_list"; }
};

struct column_fixture : toolkit_fixture {
  column_list* list = nullptr;
  engine::ui::scroll_rect* sr = nullptr;
  static constexpr const char* COLUMN = "test/recycle_column";

  // A window exactly eight columns of 50 wide.
  void SetUp() override {
    toolkit_fixture::SetUp();
    rt->templates().add(COLUMN, [](engine::game_object& root) {
      auto* r = engine::ui::ensure_rect_transform(root);
      // The sideways counterpart of the recycling row: it stretches over the height, hangs from
      // the left edge and is 50 wide, so eight columns fill the 400 of the window.
      r->set_anchors({0.0f, 0.0f}, {0.0f, 1.0f});
      r->set_pivot({0.0f, 0.5f});
      r->set_size_delta({50.0f, 0.0f});
      auto* column = root.add_component<ns_list_view::list_view_test>();
      column->nIndex = root.create_child("nIndex")->add_component<engine::ui::text>();
      column->txtName = root.create_child("txtName")->add_component<engine::ui::text>();
    });
    engine::game_object& cv = canvas();
    auto* view = engine::ui::factory::make_rect(cv, "list", {engine::ui::anchor_preset::middle_center, {0, 0}, {400.0f, 300.0f}, true});
    engine::game_object& obj = view->owner();
    // Kept inactive for the same reason as the vertical list: the column list must not wake before
    // its base item, path and content are in place.
    obj.set_active(false);
    sr = obj.add_component<engine::ui::scroll_rect>();
    sr->vertical = false;
    sr->inertia = false;
    sr->movement = engine::ui::scroll_rect::movement_type::clamped;
    auto* content = engine::ui::factory::make_rect(obj, "content", {engine::ui::anchor_preset::stretch_left, {0, 0}, {0, 0}, true});
    content->set_pivot({0.0f, 0.5f});
    content->set_anchored_position({0.0f, 0.0f});
    sr->set_content(content);
    engine::game_object* column = rt->instantiate(COLUMN, &content->owner());
    list = obj.add_component<column_list>();
    list->item_base_ = column->get_component<ns_list_view::list_view_test>();
    list->item_base_path_ = COLUMN;
    list->rect_transform_content_ = content;
    obj.set_active(true);
    frames(1);
  }
  std::vector<int> indices() const {
    std::vector<int> out;
    for (auto* v : list->items()) out.push_back(v->index());
    return out;
  }
  // Gives the positions in the same order as indices(), so the two together describe a landing.
  std::vector<float> lefts() const {
    std::vector<float> out;
    for (auto* v : list->items()) out.push_back(v->left().x);
    return out;
  }
  // 0 is the first column and 1 the last, the reverse of the vertical list, where 1 is the start.
  void scroll_to(float x_normalized) {
    sr->set_horizontal_normalized_position(x_normalized);
    frames(2);
  }
};

// Swept end to end, in small steps and in leaps, the same views serve all
// the columns: screen order is index order, a leap lands where small steps
// land, each shown view shows its own column, and pulled past an end the
// views off the data hide.
TEST_F(column_fixture, a_fixed_set_of_views_serves_the_hundred_and_one_columns) {
  EXPECT_EQ(list->data_count(), 101);
  EXPECT_EQ(indices(), range(0, 8));  // the ninth column's left side lies on the window's right edge
  const int made = list->created_count();
  // Adding 0.05 repeatedly may stop just short of 1, so the end is set explicitly after the loop.
  for (float x = 0.05f; x <= 1.0f; x += 0.05f) scroll_to(x);
  scroll_to(1.0f);
  EXPECT_EQ(list->items().back()->index(), 100);
  EXPECT_EQ(list->items().back()->data().name, "100");
  for (float x = 0.95f; x >= 0.0f; x -= 0.05f) scroll_to(x);
  scroll_to(0.0f);
  EXPECT_EQ(list->items().front()->index(), 0);
  // After a sweep there and back, the first column must be exactly at the left edge, with no drift
  // from the many moves.
  EXPECT_FLOAT_EQ(list->items().front()->left().x, 0.0f);
  for (float to : {0.5f, 0.9f, 0.1f, 1.0f, 0.0f}) {
    const float from = sr->horizontal_normalized_position();
    scroll_to(to);  // one frame, dozens of columns
    // Both lists are copied before scrolling back, because indices() and lefts() read the live
    // views.
    const std::vector<int> leap_rows = indices();
    const std::vector<float> leap_lefts = lefts();
    scroll_to(from);
    for (int k = 1; k <= 50; ++k) scroll_to(from + (to - from) * static_cast<float>(k) / 50.0f);
    scroll_to(to);
    EXPECT_EQ(leap_rows, indices()) << "to " << to;
    EXPECT_EQ(leap_lefts, lefts()) << "to " << to;
    // Equal landings could still share the same gap, so the indexes are also checked to be
    // consecutive.
    EXPECT_EQ(leap_rows, range(leap_rows.front(), leap_rows.back())) << "to " << to;
    for (auto* v : list->items())
      if (v->owner().active_self()) {
        EXPECT_EQ(v->data().index, v->index()) << "to " << to;
      }
  }
  sr->movement = engine::ui::scroll_rect::movement_type::unrestricted;
  // -0.3 pulls past the first column and 1.3 past the last, so both ends are covered.
  for (float pulled : {-0.3f, 1.3f}) {
    scroll_to(pulled);
    bool any_past = false;
    for (auto* v : list->items()) {
      const bool past = v->index() < 0 || v->index() >= list->data_count();
      any_past = any_past || past;
      if (past) {
        EXPECT_FALSE(v->owner().active_self()) << "pulled to " << pulled << ", view " << v->index();
      }
    }
    EXPECT_TRUE(any_past) << "pulled to " << pulled;
  }
  // Compared only at the very end, so it covers the sweeps, the leaps and the pulls together.
  EXPECT_EQ(list->created_count(), made);
}

}  // namespace
