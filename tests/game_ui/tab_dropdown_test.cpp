// The tab and panel switcher, and the drop-downs that report values.
#include "toolkit_fixture.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/dropdown/selectors.h"
#include "game/ui/tab/tab.h"

namespace {

// C never gets a tab or a panel, so it stands for a type the switcher does not know.
enum class page : int { A = 0, B = 1, C = 2 };

// A panel that counts its builds and disposals. It builds only while did_refresh() is false, then
// sets the flag, so further refreshes do nothing until the switcher clears it.
struct counting_part : part_abstract {
  int builds = 0;
  int disposed = 0;
  void init() override {}
  bool refresh(const obj_list&) override {
    if (did_refresh()) return false;
    set_did_refresh(true);
    ++builds;
    if (is_first_refresh()) set_is_first_refresh(false);
    return true;
  }
  void dispose() override { ++disposed; }
  const char* tag() const override { return "counting_part"; }
};

// Tabs and panels hang under two separate parents, because the switcher finds each by parent and
// child name. make_tab() wires the button's parts by hand.
struct tab_fixture : toolkit_fixture {
  engine::game_object* tabs = nullptr;
  engine::game_object* parts = nullptr;
  tab_button2* make_tab(const std::string& name) {
    engine::game_object* t = tabs->create_child(name);
    auto* btn = t->add_component<engine::ui::button>();
    auto* tb = t->add_component<tab_button2>();
    tb->btn_ = btn;
    tb->game_obj_select_ = t->create_child("select");
    engine::ui::ensure_rect_transform(*t);
    tb->txt_ = t->create_child("txt")->add_component<engine::ui::text>();
    return tb;
  }
  counting_part* make_part(const std::string& name) { return parts->create_child(name)->add_component<counting_part>(); }
  void SetUp() override {
    toolkit_fixture::SetUp();
    tabs = rt->create_object("tabs");
    parts = rt->create_object("parts");
  }
};

TEST_F(tab_fixture, switching_highlights_one_tab_and_shows_one_panel) {
  part_base<page> sw;
  auto* ta = make_tab("tab_a");
  auto* tb = make_tab("tab_b");
  auto* pa = make_part("part_a");
  auto* pb = make_part("part_b");
  int clicks = 0;
  EXPECT_TRUE(sw.add_tab(page::A, tabs, "tab_a", [&] { ++clicks; }, "A"));
  EXPECT_TRUE(sw.add_tab(page::B, tabs, "tab_b", [&] { ++clicks; }, "B"));
  // Registration fails when the parent has no child of that name, and also when the callback is
  // null, even if the tab exists.
  EXPECT_FALSE(sw.add_tab(page::C, tabs, "missing", [&] {}, "C"));
  EXPECT_FALSE(sw.add_tab(page::C, tabs, "tab_a", nullptr, "C"));
  EXPECT_TRUE(sw.add_part(page::A, parts, "part_a"));
  EXPECT_TRUE(sw.add_part(page::B, parts, "part_b"));
  // "tabs" is a real object but not a child of parts, so the lookup does not find it.
  EXPECT_FALSE(sw.add_part(page::C, parts, "tabs"));
  EXPECT_FALSE(pa->owner().active_self());  // registering hides the panel at once
  EXPECT_EQ(sw.str_tab(page::B), "B");

  sw.set_type(page::A, false, true);
  sw.set_type(page::B, false, true);
  // Moving from A to B resets A completely. The selected tab cannot be clicked while it is
  // current, so B is highlighted and not interactable.
  EXPECT_TRUE(ta->interactable());
  EXPECT_EQ(ta->current_state(), tab_abstract::state::NORMAL);
  EXPECT_FALSE(ta->game_obj_select_->active_self());
  EXPECT_FALSE(tb->interactable());
  EXPECT_EQ(tb->current_state(), tab_abstract::state::HIGHLIGHT);
  EXPECT_TRUE(tb->game_obj_select_->active_self());
  EXPECT_FALSE(pa->owner().active_self());
  EXPECT_TRUE(pb->owner().active_self());

  // Built once per showing; the reset flag rebuilds.
  EXPECT_TRUE(sw.refresh_current_part());
  EXPECT_FALSE(sw.refresh_current_part());
  EXPECT_EQ(pb->builds, 1);
  // B is already current, but the reset flag clears its built mark, so the next refresh builds it
  // a second time.
  EXPECT_TRUE(sw.set_type(page::B, true, true));
  EXPECT_TRUE(sw.refresh_current_part());
  EXPECT_EQ(pb->builds, 2);
  EXPECT_TRUE(pb->owner().active_self());

  // A type without tab or panel is still current.
  EXPECT_FALSE(sw.set_type(page::C, true, true));
  // The false result says only that there was nothing to show. The type has changed all the same,
  // and B's panel is hidden.
  EXPECT_EQ(sw.current_type(), page::C);
  EXPECT_FALSE(sw.refresh_current_part());
  EXPECT_FALSE(pb->owner().active_self());

  sw.dispose();
  EXPECT_EQ(pa->disposed, 1);
  EXPECT_EQ(pb->disposed, 1);
  // dispose() calls each panel once and forgets the tabs and panels, so later lookups give null
  // and refreshes give false.
  EXPECT_EQ(sw.get_tab(page::A), nullptr);
  EXPECT_EQ(sw.current_part(), nullptr);
  EXPECT_FALSE(sw.refresh_part(page::A, nullptr));
}

TEST_F(tab_fixture, two_look_tab_shows_one_item_per_state) {
  engine::game_object* t = tabs->create_child("tab");
  auto* tb = t->add_component<tab_button>();
  engine::game_object* n = t->create_child("normal");
  engine::game_object* h = t->create_child("highlight");
  tb->item_normal_ = n->add_component<tab_button_item>();
  tb->item_highlight_ = h->add_component<tab_button_item>();
  tb->item_normal_->txt_ = n->add_component<engine::ui::text>();
  tb->item_highlight_->txt_ = h->add_component<engine::ui::text>();
  tb->set_text("Pets");  // both looks carry the name
  EXPECT_EQ(tb->item_normal_->text(), "Pets");
  EXPECT_EQ(tb->item_highlight_->text(), "Pets");
  tb->set_current_state(tab_abstract::state::HIGHLIGHT);
  EXPECT_TRUE(h->active_self());
  EXPECT_FALSE(n->active_self());
  tb->set_current_state(tab_abstract::state::DISABLED);
  // A disabled tab has no look of its own and uses the normal one.
  EXPECT_TRUE(n->active_self());
  EXPECT_FALSE(h->active_self());
  // A value outside the enum matches neither look, so both are hidden.
  tb->set_current_state(static_cast<tab_abstract::state>(9));
  EXPECT_FALSE(n->active_self());
  EXPECT_FALSE(h->active_self());
  EXPECT_FALSE(tb->add_click_listener([] {}));  // no button
}

// --- drop-downs ------------------------------------------------------------------------------------

struct report_filter : filter_abstract {
  std::vector<int> types = {3, 4, 5, 6};
  void init_filter_type_list() override {
    for (int t : types) init_filter_type_list_internal(static_cast<filter_type>(t));
    // A negative type is refused and adds no option, which is why the list ends up with four
    // entries.
    EXPECT_FALSE(init_filter_type_list_internal(static_cast<filter_type>(-1)));
  }
};

// The value 20 has an empty text and so gets no option. Positions then differ from indexes in
// values: position 1 is 30, not 20.
struct level_dd : dd_abstract<int> {
  std::vector<int> values = {10, 20, 30};
  bool init_type_list() override {
    for (int v : values) add_type(v);
    return refresh_option();
  }
  std::string str_type(int v) const override { return v == 20 ? std::string{} : "Lv " + std::to_string(v); }
  const char* tag() const override { return "level_dd"; }
};

struct dropdown_fixture : toolkit_fixture {
  template <class T>
  T* make(engine::game_object& cv, std::function<void(T&)> setup = {}) {
    auto* dd = engine::ui::factory::make_dropdown(cv, "dd", {}, {}, 20.0f);
    // The list is built when the object becomes active, so dropdown_ and any changes made by setup
    // must be in place first. One test relies on this to start with no values.
    dd->owner().set_active(false);
    auto* s = dd->owner().add_component<T>();
    s->dropdown_ = dd;
    if (setup) setup(*s);
    dd->owner().set_active(true);
    return s;
  }
};

TEST_F(dropdown_fixture, filter_reports_types_not_positions) {
  engine::game_object& cv = canvas();
  auto* f = make<report_filter>(cv);
  ASSERT_EQ(f->dropdown_->options.size(), 4u);
  EXPECT_EQ(f->dropdown_->options[0].text, ns_filter::filter_mgr::instance().str_type(ns_filter::filter_enum::type::REPORT_NONE));
  std::vector<int> got;
  f->event_refresh.add(this, [&](ns_filter::filter_enum::type t) { got.push_back(static_cast<int>(t)); });
  f->dropdown_->set_value(2);
  // Position 2 of {3, 4, 5, 6} is type 5, and that type is what listeners receive.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], 5);
  f->set_current_filter_type(static_cast<ns_filter::filter_enum::type>(5));  // already chosen
  EXPECT_EQ(got.size(), 1u);
  // A change made by code is reported here just like one made in the list. A repeated or unlisted
  // type is not.
  f->set_current_filter_type(static_cast<ns_filter::filter_enum::type>(3));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], 3);
  f->set_current_filter_type(static_cast<ns_filter::filter_enum::type>(0));  // not listed
  EXPECT_EQ(got.size(), 2u);

  // While the list is open, lists behind it do not drag.
  f->dropdown_->show();
  EXPECT_TRUE(game_info_mgr::instance().is_dropdown_show());
  f->dropdown_->hide();
  EXPECT_FALSE(game_info_mgr::instance().is_dropdown_show());
  f->onDropShow();
  EXPECT_TRUE(game_info_mgr::instance().is_dropdown_show());
  // The list is marked as open through its hook and then destroyed. Destruction has to clear the
  // shared flag, or lists elsewhere would stay blocked.
  rt->destroy_immediate(&f->owner());
  EXPECT_FALSE(game_info_mgr::instance().is_dropdown_show());
}

TEST_F(dropdown_fixture, sort_reports_orders_not_positions_and_shows_the_one_set_by_code) {
  using sort_type = ns_sort::sort_enum::type;
  // Positions 0, 1 and 2 stand for LV, GRADE and TYPE, so choosing 2 and then 1 reports TYPE and
  // then GRADE.
  struct order_sort : sort_abstract {
    void init_sort_type_list() override {
      for (sort_type t : {sort_type::LV, sort_type::GRADE, sort_type::TYPE}) init_sort_type_list_internal(t);
    }
  };
  engine::game_object& cv = canvas();
  auto* s = make<order_sort>(cv);
  const auto& names = ns_sort::sort_mgr::instance();
  ASSERT_EQ(s->dropdown_->options.size(), 3u);
  EXPECT_EQ(s->dropdown_->options[1].text, names.str_type(sort_type::GRADE));
  std::vector<sort_type> got;
  s->event_refresh.add(this, [&](sort_type t) { got.push_back(t); });
  s->dropdown_->set_value(2);
  s->dropdown_->set_value(1);
  EXPECT_EQ(got, (std::vector<sort_type>{sort_type::TYPE, sort_type::GRADE}));
  s->set_current_sort_type(sort_type::LV);
  EXPECT_EQ(s->current_sort_type(), sort_type::LV);
  ASSERT_NE(s->dropdown_->caption_text(), nullptr);
  // Setting the order by code also moves the visible caption, so the player sees the order in use.
  EXPECT_EQ(s->dropdown_->caption_text()->get_text(), names.str_type(sort_type::LV));
  // An order that is not in the list is ignored and the current one stays.
  s->set_current_sort_type(sort_type::DPS);  // not listed
  EXPECT_EQ(s->current_sort_type(), sort_type::LV);
}

TEST_F(dropdown_fixture, generic_dropdown_separates_code_from_player_choice) {
  engine::game_object& cv = canvas();
  auto* dd = make<level_dd>(cv);
  // The value without text gets no option, and later choices still map right.
  ASSERT_EQ(dd->dropdown_->options.size(), 2u);
  EXPECT_EQ(dd->dropdown_->options[1].text, "Lv 30");
  std::vector<int> got;
  dd->event_select.add(this, [&](int v) { got.push_back(v); });
  dd->set_current_type(30);
  // Unlike the filter, this drop-down tells listeners nothing when code sets the value. Only a
  // choice made in the list raises event_select.
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(dd->current_type(), 30);
  dd->dropdown_->set_value(0);  // the player
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], 10);
  dd->dropdown_->set_value(1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], 30);
  // The click gate refuses: the choice is dropped.
  game_info_mgr::instance().set_is_btn_click_enable(false);
  dd->dropdown_->set_value(0);
  EXPECT_EQ(got.size(), 2u);
  // The click gate is shared game state, so it is opened again before the test goes on.
  game_info_mgr::instance().set_is_btn_click_enable(true);
  // 99 is not in the list, so the reset falls back to the first value, 10, without raising the
  // event.
  dd->reset_type(99);
  EXPECT_EQ(dd->current_type(), 10);
  EXPECT_EQ(got.size(), 2u);

  // The values are cleared before activation, so the list is built empty and the current type is
  // 0.
  auto* empty = make<level_dd>(cv, [](level_dd& d) { d.values.clear(); });
  EXPECT_TRUE(empty->dropdown_->options.empty());
  EXPECT_EQ(empty->current_type(), 0);
}

}  // namespace
