// The popup manager: one frame of delay, refresh of an open popup, requests
// cancelled while loading, scene changes, failed loads and the showing list.
#include "ui_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/event/game_event_mgr.h"
#include "game/core/util_mgr.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;

// A popup that records what it was given.
class probe_popup : public ns_popup::popup {
 public:
  // Static because the template builder makes the popup inside the runtime, so a test holds no
  // instance to ask. Statics outlive a test, so SetUp clears all three.
  static inline std::vector<std::string> infos;
  static inline int made = 0;
  // When true, set_info still records its argument but returns false, which the manager takes as a
  // refusal to open.
  static inline bool refuse = false;
  bool init() override {
    ++made;
    return true;
  }
  // Runs for a new popup and again for each refresh of an open one, so infos holds one entry per
  // accepted request, in order. "?" is the fallback handed to the conversion of argument 0.
  bool set_info(const obj_list& in_args) override {
    infos.push_back(util_mgr::instance().convert_to_type<std::string>(in_args, 0, "?"));
    return !refuse;
  }
};

// Has to be the path that the SKILL_OVERVIEW row resolves to. If the two part ways, requests no
// longer build a probe_popup and the counts below stay at zero.
constexpr const char* k_probe_path = "prefab/ui/popup/skill/skill_overview";

struct popup_mgr_fixture : ui_fixture {
  void SetUp() override {
    ui_fixture::SetUp();
    probe_popup::infos.clear();
    probe_popup::made = 0;
    probe_popup::refuse = false;
    // Added after the base set-up because it needs rt_. From here on a SKILL_OVERVIEW request
    // builds a bare root with a probe on it in place of the game's own popup.
    rt_->templates().add(k_probe_path, [](engine::game_object& root) {
      engine::ui::ensure_rect_transform(root);
      root.add_component<probe_popup>();
    });
  }
  // Counts probes that exist now, while made counts each init since SetUp. Comparing the two tells
  // a reused popup from one that was destroyed and built again.
  int live_probes() { return static_cast<int>(rt_->find_components<probe_popup>().size()); }
};

TEST_F(popup_mgr_fixture, requests_wait_a_frame_and_the_first_of_two_in_one_frame_wins) {
  EXPECT_TRUE(pm().show_using_params(I::SKILL_OVERVIEW, {"first"}));
  // Also returns true, although its arguments are dropped: the return value does not say whose
  // arguments the popup will get.
  EXPECT_TRUE(pm().show_using_params(I::SKILL_OVERVIEW, {"second"}));
  // Nothing has stepped yet, so even the accepted request must not be visible.
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  step(4);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_EQ(live_probes(), 1);
  EXPECT_EQ(probe_popup::infos, std::vector<std::string>{"first"});
  EXPECT_EQ(pm().last_showing_index(), I::SKILL_OVERVIEW);
  EXPECT_TRUE(pm().loading_index_list().empty());
}

TEST_F(popup_mgr_fixture, show_on_an_open_popup_refreshes_it_without_a_second_object) {
  pm().show_using_params(I::SKILL_OVERVIEW, {"a"});
  // Long enough for the delay, the template load and the fade in, so the next request meets a
  // settled, open popup.
  step(20);
  ns_popup::popup* p = pm().get_popup(I::SKILL_OVERVIEW);
  ASSERT_NE(p, nullptr);
  pm().show_using_params(I::SKILL_OVERVIEW, {"b"});
  step(2);
  EXPECT_EQ(pm().get_popup(I::SKILL_OVERVIEW), p);
  EXPECT_EQ(live_probes(), 1);
  // init ran once while set_info ran twice: a refresh passes new arguments to the existing object
  // and does not set it up again.
  EXPECT_EQ(probe_popup::made, 1);
  EXPECT_EQ(probe_popup::infos, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(p->did_click());  // shown again without a fade
}

TEST_F(popup_mgr_fixture, show_then_hide_before_the_template_arrives_shows_nothing) {
  // The busy indicator is the loading controller's.
  if (!loading_controller::instance()) rt_->instantiate(ns_loading::CONTROLLER_PATH);
  auto* loading = loading_controller::instance();
  ASSERT_NE(loading, nullptr);
  // The indicator has to start hidden, or seeing it later would not prove that the load turned it
  // on.
  ASSERT_FALSE(loading->is_indicator_visible());
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  step(1);  // the request is through; the template is loading
  ASSERT_EQ(pm().loading_index_list().size(), 1u);
  EXPECT_TRUE(loading->is_indicator_visible());
  // Returns false because no popup is open to be hidden, yet the call still cancels the load in
  // progress, as the checks after the next steps show.
  EXPECT_FALSE(pm().hide(I::SKILL_OVERVIEW, true, false));
  // More frames than the load needs, so a template that arrives after the cancel would have had
  // time to open.
  step(5);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_EQ(live_probes(), 0);
  EXPECT_FALSE(loading->is_indicator_visible());
}

TEST_F(popup_mgr_fixture, hide_in_the_frame_of_the_request_cancels_nothing_but_reset_drops_it) {
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  // At this point the request is neither showing nor in the loading list, so hide finds nothing to
  // act on and the popup opens as asked.
  pm().hide(I::SKILL_OVERVIEW, true, false);
  step(4);
  EXPECT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  // The popup has to be gone before the next request, which would otherwise refresh it and not
  // wait as a new opening.
  pm().hide(I::SKILL_OVERVIEW, false, false);
  step(1);
  pm().show_using_params(I::SKILL_OVERVIEW, {"y"});
  // Called in the same frame as the request, like the hide above, but reset also empties the
  // requests that are still waiting.
  pm().reset();
  step(4);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
}

TEST_F(popup_mgr_fixture, after_a_scene_change_nothing_is_shown_and_reset_forgets_the_dead_entries) {
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  step(20);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  // The popup object goes with the old scene while the manager lives on, so its entry for the
  // popup points at something dead until reset removes it.
  rt_->load_scene("ui_popup_sample");
  step(2);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_TRUE(pm().showing_index_list().empty());  // the sample screen resets the manager on entry
  EXPECT_FALSE(pm().is_show_anything());
  // A request after the change opens on the new scene's layer.
  pm().show_using_params(I::SKILL_OVERVIEW, {"again"});
  step(20);
  EXPECT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
}

TEST_F(popup_mgr_fixture, a_refused_argument_list_destroys_the_new_popup) {
  // The popup is built before its arguments are offered, so a refusal comes when an object already
  // exists. The manager must destroy it and leave no entry in the showing list.
  probe_popup::refuse = true;
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  step(5);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_EQ(live_probes(), 0);
  EXPECT_TRUE(pm().showing_index_list().empty());
}

TEST_F(popup_mgr_fixture, a_failed_template_load_clears_the_loading_mark_so_a_later_request_opens) {
  // A popup whose row names templates that are not registered: the first
  // row of the table, with its templates taken away.
  const auto& table = pm().popup_info_table();
  // Guards the front() call that follows, which is undefined on an empty list.
  ASSERT_FALSE(table.items().index_list().empty());
  const I missing = table.items().index_list().front();
  {
    const auto* row = table.get_item(missing);
    ASSERT_NE(row, nullptr);
    // Both layouts' templates go, so the load fails whichever of the two files the current layout
    // picks.
    rt_->templates().remove(row->path() + "/" + row->filename_pc());
    rt_->templates().remove(row->path() + "/" + row->filename_mobile());
  }
  pm().show_using_params(missing, {"x"});
  step(5);
  EXPECT_FALSE(pm().is_show(missing));
  // A mark left behind by the failed load would make the manager treat the index as still loading
  // and hold back later requests for it.
  EXPECT_TRUE(pm().loading_index_list().empty());
  const auto* row = table.get_item(missing);
  // The braces build a list of string copies, one per layout. Both paths get a template again, so
  // the second request can open in either layout.
  for (const std::string& file : {row->filename_pc(), row->filename_mobile()})
    rt_->templates().add(row->path() + "/" + file, [](engine::game_object& root) {
      engine::ui::ensure_rect_transform(root);
      root.add_component<probe_popup>();
    });
  pm().show_using_params(missing, {"y"});
  step(5);
  EXPECT_TRUE(pm().is_show(missing));
}

TEST_F(popup_mgr_fixture, indexes_without_a_row_open_nothing_and_the_session_dialogs_have_rows) {
  // This index exists in the enum but has no row, so there is no path to load and the request ends
  // without a popup.
  pm().show_using_params(I::ACCOUNT_DELETE, {"x"});
  step(5);
  EXPECT_FALSE(pm().is_show(I::ACCOUNT_DELETE));
  // An exact count of the rows the game declares: adding or removing a row means changing this
  // number too.
  EXPECT_EQ(pm().popup_info_table().items().count(), 47);
  EXPECT_EQ(pm().popup_info_table().get_filename(I::PET_REPLACE_STARTING), "pet_replace_starting_p");
  // A lost connection must put something on screen.
  pm().show_using_params(I::DISCONNECT, {"socket closed", false});
  step(3);
  ASSERT_TRUE(pm().is_show(I::DISCONNECT));
  // The disconnect dialog must not be closable with the back key, or the player could dismiss the
  // notice.
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::DISCONNECT));
  pm().show_using_params(I::SERVER_EXCEPTION, {1, ""});
  step(3);
  EXPECT_TRUE(pm().is_show(I::SERVER_EXCEPTION));
}

// Every row the game declares names templates that its module registered.
TEST_F(popup_mgr_fixture, every_declared_row_has_a_template_for_each_layout) {
  const auto& table = pm().popup_info_table();
  // Without this an empty table would skip the loop and pass without checking anything.
  ASSERT_FALSE(table.items().index_list().empty());
  for (I i : table.items().index_list()) {
    const auto* row = table.get_item(i);
    ASSERT_NE(row, nullptr);
    for (const std::string& file : {row->filename_pc(), row->filename_mobile()})
      EXPECT_TRUE(rt_->templates().has(row->path() + "/" + file)) << static_cast<int>(i) << " " << file;
  }
}

// Which builder made an object: the name it left on the root.
std::function<void(engine::game_object&)> builder_named(const char* in_name) {
  // Captures the pointer and not a copy of the text, so the name must outlive the builder. The
  // callers pass string literals, which do.
  return [in_name](engine::game_object& root) {
    engine::ui::ensure_rect_transform(root);
    root.set_tag(in_name);
  };
}

// Makes one object from the path, reads the builder's tag and disposes of the object again. "none"
// means that nothing could be instantiated from the path.
std::string built_by(engine::runtime& rt, const std::string& in_path) {
  engine::game_object* o = rt.instantiate(in_path, nullptr);
  if (!o) return "none";
  // Copied out before dispose, since the tag belongs to the object.
  std::string tag = o->tag();
  util_mgr::instance().dispose(o);
  return tag;
}

TEST_F(popup_mgr_fixture, a_declared_popup_gets_its_row_and_a_template_per_layout) {
  using L = popup_enum::layer;
  using ns_popup::register_popup;
  const I free = I::UID_CHANGE_CONFIRM;  // an index the game declares no row for
  ASSERT_EQ(pm().popup_info_table().get_item(free), nullptr);
  // Compared relatively below: a new index must add exactly one row, and declaring it again must
  // add none.
  const int rows = pm().popup_info_table().items().count();
  // With two builders the first serves the first file name and the second the other. The two
  // trailing flags are is_real_popup and is_showing_index_list_add_enable, set to different values
  // so that a swap would show.
  ASSERT_TRUE(register_popup(*rt_, {free, "test/pick", "pick_p", "pick_m", L::POPUP_TOP, true, false},
                             builder_named("pc"), builder_named("mobile")));
  const auto* row = pm().popup_info_table().get_item(free);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->path(), "test/pick");
  EXPECT_EQ(row->filename_pc(), "pick_p");
  EXPECT_EQ(row->filename_mobile(), "pick_m");
  EXPECT_EQ(row->layer(), L::POPUP_TOP);
  EXPECT_TRUE(row->is_real_popup());
  EXPECT_FALSE(row->is_showing_index_list_add_enable());
  EXPECT_EQ(pm().popup_info_table().items().count(), rows + 1);
  EXPECT_EQ(built_by(*rt_, "test/pick/pick_p"), "pc");
  EXPECT_EQ(built_by(*rt_, "test/pick/pick_m"), "mobile");

  // Declared again: the row and templates are replaced in the same place.
  ASSERT_TRUE(register_popup(*rt_, {free, "test/pick", "pick", "pick", L::NOTICE}, builder_named("both")));
  EXPECT_EQ(pm().popup_info_table().items().count(), rows + 1);
  EXPECT_EQ(pm().popup_info_table().get_layer(free), L::NOTICE);
  // The second declaration leaves out the trailing flags, so this checks the default, and also
  // that the earlier false was not carried over.
  EXPECT_TRUE(pm().popup_info_table().is_showing_index_list_add_enable(free));
  EXPECT_EQ(built_by(*rt_, "test/pick/pick"), "both");

  // Two files and one builder: it builds both.
  ASSERT_TRUE(register_popup(*rt_, {free, "test/one", "one_p", "one_m"}, builder_named("one")));
  EXPECT_EQ(built_by(*rt_, "test/one/one_p"), "one");
  EXPECT_EQ(built_by(*rt_, "test/one/one_m"), "one");
}

TEST_F(popup_mgr_fixture, a_row_outside_the_table_or_without_a_name_or_builder_is_refused) {
  using L = popup_enum::layer;
  // One refused declaration: why labels a failure in the output, and has_builder false passes an
  // empty function. Each entry spoils one thing and keeps the rest valid, so a refusal can be
  // traced to that one cause.
  struct bad {
    const char* why;
    ns_popup::popup_row row;
    bool has_builder;
  };
  const I free = I::UID_CHANGE_CONFIRM;
  const bad rows[] = {
      {"no index", {I::NONE, "test/bad", "a", "b", L::POPUP}, true},
      {"past the end", {I::END, "test/bad", "a", "b", L::POPUP}, true},
      {"no folder", {free, "", "a", "b", L::POPUP}, true},
      {"null folder", {free, nullptr, "a", "b", L::POPUP}, true},
      {"no landscape file", {free, "test/bad", "", "b", L::POPUP}, true},
      {"no portrait file", {free, "test/bad", "a", nullptr, L::POPUP}, true},
      {"no builder", {free, "test/bad", "a", "b", L::POPUP}, false},
  };
  const int count = pm().popup_info_table().items().count();
  // Kept as a pointer, null or not, so the checks below catch a row that was added and also one
  // that was replaced.
  const auto* before = pm().popup_info_table().get_item(free);
  for (const bad& b : rows) {
    EXPECT_FALSE(ns_popup::register_popup(*rt_, b.row, b.has_builder ? builder_named("x") : nullptr)) << b.why;
    EXPECT_EQ(pm().popup_info_table().items().count(), count) << b.why;
    EXPECT_EQ(pm().popup_info_table().get_item(free), before) << b.why;
    // Checks must come before any registration. In the "no portrait file" case "a" is a good name,
    // yet test/bad/a must still not be registered.
    EXPECT_FALSE(rt_->templates().has("test/bad/a")) << b.why;
    EXPECT_FALSE(rt_->templates().has("test/bad/b")) << b.why;
  }
}

// The popup indexes on the back key's stack, bottom first.
std::vector<int> back_stack() {
  // Stays empty when there is no checker, so callers assert that one exists to tell that apart
  // from an empty stack.
  std::vector<int> out;
  if (auto* c = ns_input_checker::esc_input_checker::instance())
    for (const auto& e : c->items()) out.push_back(e.sub_index());
  return out;
}

TEST_F(popup_mgr_fixture, the_showing_list_feeds_the_back_key_stack_and_hide_all_keeps_the_exception) {
  ASSERT_NE(ns_input_checker::esc_input_checker::instance(), nullptr);
  // Drops entries left on the stack, so that the exact comparisons below see just the popups
  // opened here.
  ns_input_checker::esc_input_checker::instance()->reset();
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  // Asked for in the same frame as the popup above. Different indexes do not displace each other,
  // and the order of the requests becomes the stacking order.
  pm().show_common_popup("t", "d");
  step(20);
  EXPECT_EQ(back_stack(), (std::vector<int>{static_cast<int>(I::SKILL_OVERVIEW), static_cast<int>(I::COMMON_POPUP)}));
  // Asks whether another popup lies in front of the given one: true for the lower popup, false for
  // the top one.
  EXPECT_TRUE(pm().is_front_popup_exist(I::SKILL_OVERVIEW));
  EXPECT_FALSE(pm().is_front_popup_exist(I::COMMON_POPUP));
  EXPECT_TRUE(pm().is_show_anything_except({I::SKILL_OVERVIEW}));
  EXPECT_FALSE(pm().is_show_anything_except({I::SKILL_OVERVIEW, I::COMMON_POPUP}));
  EXPECT_TRUE(pm().move_to_top(I::SKILL_OVERVIEW));
  EXPECT_EQ(pm().last_showing_index(), I::SKILL_OVERVIEW);
  // Moved to the front, it is the next the back key closes.
  EXPECT_EQ(back_stack(), (std::vector<int>{static_cast<int>(I::COMMON_POPUP), static_cast<int>(I::SKILL_OVERVIEW)}));
  // The index passed last is spared. It stays open and keeps its place on the back key's stack,
  // while the other popup leaves both.
  pm().hide_all(true, true, I::SKILL_OVERVIEW);
  step(20);
  EXPECT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
  EXPECT_EQ(back_stack(), std::vector<int>{static_cast<int>(I::SKILL_OVERVIEW)});
}

TEST_F(popup_mgr_fixture, the_back_key_closes_the_front_popup_first_passes_over_one_that_refuses_then_goes_to_the_scene) {
  auto* keys = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(keys, nullptr);
  keys->reset();
  int scene_backs = 0;
  auto count_back = [&scene_backs] { ++scene_backs; };
  // The address of the counter serves as the key for removal. The handler refers to a local
  // variable, so it has to be removed before the test returns.
  game_event_mgr::instance().event_touch_back_btn.add(&scene_backs, count_back);
  // A below, B (a dialog that refuses the back key) in the middle, C on top.
  pm().show_using_params(I::SKILL_OVERVIEW, {"a"});
  step(20);
  // With these trailing flags the dialog refuses the back key. The short form with two texts, used
  // in the next test, allows it.
  pm().show_common_popup("b", "refuses", nullptr, nullptr, nullptr, nullptr, false, true);
  step(20);
  // The last argument decides whether the back key may close this dialog: true here, false in the
  // next test.
  pm().show_common_confirm_popup("c", "allows", nullptr, nullptr, nullptr, nullptr, "OK", true);
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  keys->check_cancel();
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  EXPECT_TRUE(pm().is_show(I::COMMON_POPUP));
  EXPECT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  // The refusing dialog stays; the key goes on to the one under it.
  keys->check_cancel();
  step(20);
  EXPECT_TRUE(pm().is_show(I::COMMON_POPUP));
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_EQ(scene_backs, 0);
  // Nothing left the key may close: the scene hears it.
  keys->check_cancel();
  // Checked without a step in between: the event is raised inside check_cancel itself.
  EXPECT_EQ(scene_backs, 1);
  game_event_mgr::instance().event_touch_back_btn.remove(&scene_backs);
}

// The back key closes the front-most popup that allows it, passing over a
// refusing one on top, and leaves the ones below open; the next press closes
// the next; once none that allows it is left, it closes nothing and the
// scene hears the key.
TEST_F(popup_mgr_fixture, the_back_key_closes_the_front_most_popup_that_allows_it) {
  auto* keys = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(keys, nullptr);
  keys->reset();
  int scene_backs = 0;
  game_event_mgr::instance().event_touch_back_btn.add(&scene_backs, [&scene_backs] { ++scene_backs; });
  pm().show_using_params(I::SKILL_OVERVIEW, {"bottom"});
  step(20);
  pm().show_common_popup("middle", "d");
  step(20);
  pm().show_common_confirm_popup("top", "d", nullptr, nullptr, nullptr, nullptr, "OK", false);
  step(20);
  ASSERT_EQ(pm().showing_index_list(), (std::vector<I>{I::SKILL_OVERVIEW, I::COMMON_POPUP, I::COMMON_CONFIRM_POPUP}));
  // Lists the open popups in a fixed order and not by stacking, so the result can be compared with
  // the literals below.
  auto open = [&] {
    std::vector<I> out;
    for (I i : {I::SKILL_OVERVIEW, I::COMMON_POPUP, I::COMMON_CONFIRM_POPUP})
      if (pm().is_show(i)) out.push_back(i);
    return out;
  };
  // What must hold after one press. scene_backs is the running total, not the count for that
  // press.
  struct row {
    std::vector<I> open_after;
    int scene_backs;
  };
  // Press 1 passes over the refusing confirm dialog and closes COMMON_POPUP, press 2 passes over
  // it again and closes SKILL_OVERVIEW, and press 3 finds nothing it may close and reaches the
  // scene.
  const row presses[] = {{{I::SKILL_OVERVIEW, I::COMMON_CONFIRM_POPUP}, 0},
                         {{I::COMMON_CONFIRM_POPUP}, 0},
                         {{I::COMMON_CONFIRM_POPUP}, 1}};
  int n = 0;
  for (const row& r : presses) {
    ++n;
    keys->check_cancel();
    step(20);
    EXPECT_EQ(open(), r.open_after) << "press " << n;
    EXPECT_EQ(scene_backs, r.scene_backs) << "press " << n;
  }
  game_event_mgr::instance().event_touch_back_btn.remove(&scene_backs);
}

// A popup takes no close press while it fades in, and a second press while it
// fades out does not start the fade again; a home press closes every popup.
TEST_F(popup_mgr_fixture, close_presses_during_a_fade_and_the_home_press) {
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  // One frame for the request's delay and one for the template load, which leaves the popup at the
  // start of its fade in.
  step(2);
  ns_popup::popup* p = pm().get_popup(I::SKILL_OVERVIEW);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->did_click());  // fading in
  p->onCloseClick();
  step(20);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  // Whole frames that cover the fade, plus one spare. A fade of 7.5 frames would give 8 + 1 = 9,
  // split below into 4 and 5.
  const int fade = static_cast<int>(std::ceil(ns_popup::popup::TWEEN_DURATION / FRAME)) + 1;
  p->onCloseClick();
  step(fade / 2);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  p->onCloseClick();
  // The rest of the same fade, counted from the first press. Had the second press started it
  // again, the popup would still be open here.
  step(fade - fade / 2);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));

  pm().show_using_params(I::SKILL_OVERVIEW, {"y"});
  step(20);
  pm().show_common_popup("t", "d");
  step(20);
  ns_popup::popup* top = pm().get_popup(I::COMMON_POPUP);
  ASSERT_NE(top, nullptr);
  // Pressed on the top popup, yet it also closes the one beneath, unlike onCloseClick, which
  // closes its own popup.
  top->onHomeClick();
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
}

// Asked for again while it fades out, a popup stays open with the new
// arguments.
TEST_F(popup_mgr_fixture, a_popup_asked_for_while_it_fades_out_stays_open) {
  pm().show_using_params(I::SKILL_OVERVIEW, {"a"});
  step(20);
  ns_popup::popup* p = pm().get_popup(I::SKILL_OVERVIEW);
  ASSERT_NE(p, nullptr);
  pm().hide(I::SKILL_OVERVIEW, true, false);
  // Far enough for the fade out to be running, but not to end, so the next request meets a popup
  // that is closing.
  step(2);
  pm().show_using_params(I::SKILL_OVERVIEW, {"b"});
  // Longer than the remaining fade out, so a fade that had not been called off would have
  // destroyed the popup by now.
  step(30);
  ASSERT_EQ(pm().get_popup(I::SKILL_OVERVIEW), p);
  // The new request must also undo the partial fade. Keeping the object but leaving it half
  // transparent would not be enough.
  EXPECT_FLOAT_EQ(p->tween()->alpha(), 1.0f);
  EXPECT_EQ(probe_popup::infos.back(), "b");
  EXPECT_EQ(live_probes(), 1);
}

TEST_F(popup_mgr_fixture, a_paused_game_opens_and_closes_at_once_without_fades) {
  game_info_mgr::instance().set_is_pause(true);
  pm().show_using_params(I::SKILL_OVERVIEW, {"x"});
  step(2);  // the template load still takes its frame
  ns_popup::popup* p = pm().get_popup(I::SKILL_OVERVIEW);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->did_click());
  EXPECT_FLOAT_EQ(p->tween()->alpha(), 1.0f);
  pm().hide(I::SKILL_OVERVIEW, true, false);
  // No step after hide: while paused the popup closes within the call, whereas the same arguments
  // start a fade in a running game.
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
  // The flag is kept by a singleton and not by the fixture, so it is put back here.
  game_info_mgr::instance().set_is_pause(false);
}

TEST_F(popup_mgr_fixture, a_press_on_a_child_released_on_the_background_does_not_close) {
  pm().show_common_popup("t", "d");
  step(20);
  ns_popup::popup* p = pm().get_popup(I::COMMON_POPUP);
  ASSERT_NE(p, nullptr);
  engine::game_object* panel = p->owner().find_child("panel");
  // A point on the background, outside the panel. The second half of the test confirms the choice,
  // since a full press there does close the popup.
  const engine::vec2 bg{40.0f, 40.0f};
  // The press starts on the panel and ends on the background, as when a finger slides off. Where
  // the press began counts, so the popup must stay.
  events_->pointer_down(center(panel));
  events_->pointer_up(bg);
  step(20);
  EXPECT_TRUE(pm().is_show(I::COMMON_POPUP));
  events_->pointer_down(bg);
  events_->pointer_up(bg);
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
}

}  // namespace
