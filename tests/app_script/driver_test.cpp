// The script driver: paths, the error report, and a short run of the sample
// screen driven the way a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/content/content.h"
#include "app/script/commands.h"
#include "app/script/script_driver.h"
#include "app/script/script_random.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/factory.h"
#include "engine/ui/input_field.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/random/random_source.h"
#include "game/core/random/util_mgr_random.h"
#include "tests/support/trace_capture.h"

namespace {

struct driver_fixture : ::testing::Test {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  std::ostringstream out, err;
  std::unique_ptr<app::script::driver> d;

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    engine::renderer::install(*rt, cfg);
    engine::input::install(*rt).poll_sdl = false;
    engine::ui::event_system::install(*rt);
    app::register_content(*rt);
    ns_startup::start(*rt);
    ASSERT_TRUE(rt->load_scene_now("ui_popup_sample"));
    d = std::make_unique<app::script::driver>(*rt, *clock, out, err);
    d->step();
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_pause(false);
    d.reset();
    rt.reset();
    ns_popup::popup_mgr::instance().reset();
  }
  int run(const std::string& script) {
    std::istringstream in(script);
    return d->run(in);
  }
};

// What a pointer did on one object: the frames of its press and release and
// the screen points where it was pressed, last dragged and released.
class pointer_probe : public engine::component,
                      public engine::ui::pointer_down_handler,
                      public engine::ui::pointer_up_handler,
                      public engine::ui::begin_drag_handler,
                      public engine::ui::drag_handler {
 public:
  std::uint64_t down_frame = 0, up_frame = 0;
  engine::vec2 down_at{}, up_at{}, dragged_to{};
  void on_pointer_down(engine::ui::pointer_event_data& e) override {
    down_frame = rt().time().frame_count;
    down_at = e.position;
  }
  void on_pointer_up(engine::ui::pointer_event_data& e) override {
    up_frame = rt().time().frame_count;
    up_at = e.position;
  }
  void on_begin_drag(engine::ui::pointer_event_data& e) override { dragged_to = e.position; }
  void on_drag(engine::ui::pointer_event_data& e) override { dragged_to = e.position; }
};

TEST_F(driver_fixture, a_missing_path_reports_what_it_looked_for_and_the_screen) {
  EXPECT_EQ(run("wait 1\n# a comment\npress ui_popup_sample/buttons/btn_nothing\nwait 1\n"), 1);
  const std::string e = err.str();
  EXPECT_NE(e.find("line 3"), std::string::npos) << e;
  EXPECT_NE(e.find("no object at \"ui_popup_sample/buttons/btn_nothing\""), std::string::npos) << e;
  EXPECT_NE(e.find("\"scene\":\"ui_popup_sample\""), std::string::npos) << e;
  EXPECT_NE(e.find("ui_popup_sample/buttons/btn_message"), std::string::npos) << e;
}

TEST_F(driver_fixture, timeouts_failed_expectations_and_unknown_commands_fail) {
  EXPECT_EQ(run("wait_for ui_popup_sample/popup_common/common_popup 5\n"), 1);
  EXPECT_NE(err.str().find("within 5 frames"), std::string::npos);
  EXPECT_EQ(run("expect ui_popup_sample/result Something else\n"), 1);
  EXPECT_NE(err.str().find("reads \"Pick a popup to open.\""), std::string::npos);
  // A '#' inside a word is text (a colour), not a comment.
  EXPECT_EQ(run("wait 1 # a trailing comment\nexpect ui_popup_sample/result <color=#FF0000>x</color>\n"), 1);
  EXPECT_NE(err.str().find("not \"<color=#FF0000>x</color>\""), std::string::npos) << err.str();
  EXPECT_EQ(run("wait -1\n"), 1);
  EXPECT_EQ(run("jump ui_popup_sample\n"), 1);
  EXPECT_EQ(run("key nosuchkey\n"), 1);
}

// `help` prints the command table, one command a line with what it takes;
// `help NAME` one of them; an unknown command names them all and steps nothing.
TEST_F(driver_fixture, help_prints_the_command_table_and_an_unknown_command_names_it) {
  EXPECT_EQ(run("help\n"), 0) << err.str();
  const std::string all = out.str();
  for (const app::script::command& c : app::script::commands()) {
    const std::string head = std::string(c.name) + (*c.args ? " " : "") + c.args + "\n    " + c.help + "\n";
    EXPECT_NE(all.find(head), std::string::npos) << c.name << "\n" << all;
    // Every name the table lists is a command the driver runs.
    err.str("");
    run(std::string(c.name) + "\n");
    EXPECT_EQ(err.str().find("unknown command"), std::string::npos) << c.name << ": " << err.str();
  }
  out.str("");
  EXPECT_EQ(run("help wait_event\n"), 0);
  EXPECT_EQ(out.str().rfind("wait_event TEXT [N]\n    until a line of the event trace", 0), 0u) << out.str();
  err.str("");
  EXPECT_EQ(run("help jump\n"), 1);
  EXPECT_NE(err.str().find("no command \"jump\""), std::string::npos) << err.str();
  err.str("");
  const auto frame = rt->time().frame_count;
  EXPECT_EQ(run("jump ui_popup_sample\n"), 1);
  EXPECT_EQ(rt->time().frame_count, frame);
  EXPECT_NE(err.str().find("unknown command \"jump\" (commands: wait, wait_for, "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(", help; `help` tells what each does)"), std::string::npos) << err.str();
}

// `expect` passes on the whole text only: a prefix, a longer text or a last
// character off fails, naming the line and what the screen reads.
TEST_F(driver_fixture, expect_passes_only_on_the_exact_text) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  engine::ui::factory::make_text(*root, "two_lines", {engine::ui::anchor_preset::middle_center, {0, 0}, {400, 120}, true},
                                 "first\nsecond", 24.0f);
  d->step();
  struct row {
    const char* path;
    const char* written;
    int status;
    const char* reads;
  };
  const row rows[] = {
      {"ui_popup_sample/result", "Pick a popup to open.", 0, ""},
      {"ui_popup_sample/result", "Pick a popup", 1, "Pick a popup to open."},
      {"ui_popup_sample/result", "Pick a popup to open. Now", 1, "Pick a popup to open."},
      {"ui_popup_sample/result", "Pick a popup to open!", 1, "Pick a popup to open."},
      {"ui_popup_sample/two_lines", "first\\nsecond", 0, ""},
      {"ui_popup_sample/two_lines", "first second", 1, "first\nsecond"},
      {"ui_popup_sample/two_lines", "first", 1, "first\nsecond"},
  };
  for (const row& r : rows) {
    err.str("");
    const std::string script = std::string("wait 1\nexpect ") + r.path + " " + r.written + "\n";
    EXPECT_EQ(run(script), r.status) << r.written << "\n" << err.str();
    if (r.status == 0) continue;
    EXPECT_NE(err.str().find("line 2"), std::string::npos) << r.written << "\n" << err.str();
    EXPECT_NE(err.str().find("reads \"" + std::string(r.reads) + "\""), std::string::npos) << r.written << "\n" << err.str();
  }
}

TEST_F(driver_fixture, a_press_goes_through_the_event_system_and_the_click_gate) {
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_message\nwait_for ui_popup_sample/popup_common/common_popup 10\n"),
            0)
      << err.str();
  // With clicks refused, a press opens nothing.
  EXPECT_EQ(run("wait 15\npress ui_popup_sample/popup_common/common_popup/panel/btn_yes\nwait 15\n"), 0);
  game_info_mgr::instance().set_is_btn_click_enable(false);
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_choice\nwait 10\n"), 0);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_POPUP));
  game_info_mgr::instance().set_is_btn_click_enable(true);
}

// `hold` keeps the pointer down for its frames; `drag` releases it moved by
// (DX, DY) screen points from where it was pressed.
TEST_F(driver_fixture, hold_keeps_the_press_for_its_frames_and_drag_moves_it_by_its_offset) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* pad = engine::ui::factory::make_image(*root, "pad", {engine::ui::anchor_preset::middle_center, {0, 0}, {400, 300}, true});
  auto* probe = pad->owner().add_component<pointer_probe>();
  d->step();
  auto held_frames = [&](int n) {
    EXPECT_EQ(run("hold ui_popup_sample/pad " + std::to_string(n) + "\n"), 0) << err.str();
    return static_cast<long long>(probe->up_frame) - static_cast<long long>(probe->down_frame);
  };
  const long long none = held_frames(0);
  EXPECT_EQ(held_frames(30) - none, 30);
  EXPECT_EQ(held_frames(7) - none, 7);

  struct row {
    float dx, dy;
  };
  for (const row& r : {row{120.0f, -40.0f}, row{-90.0f, 60.0f}, row{0.0f, 100.0f}}) {
    std::ostringstream script;
    script << "drag ui_popup_sample/pad " << r.dx << " " << r.dy << "\n";
    EXPECT_EQ(run(script.str()), 0) << err.str();
    // What follows the finger has followed it all the way.
    EXPECT_NEAR(probe->dragged_to.x - probe->down_at.x, r.dx, 1.0f) << script.str();
    EXPECT_NEAR(probe->dragged_to.y - probe->down_at.y, r.dy, 1.0f) << script.str();
    EXPECT_NEAR(probe->up_at.x - probe->down_at.x, r.dx, 1.0f) << script.str();
    EXPECT_NEAR(probe->up_at.y - probe->down_at.y, r.dy, 1.0f) << script.str();
  }
}

// What is hidden cannot be waited for, pressed or read; the report names it.
TEST_F(driver_fixture, a_hidden_object_is_not_waited_for_pressed_or_read) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* hidden = engine::ui::factory::make_button(*root, "hidden_button",
                                                  {engine::ui::anchor_preset::middle_center, {0, 0}, {200, 80}, true}, "Hidden");
  hidden->owner().set_active(false);
  d->step();
  for (const char* script : {"wait_for ui_popup_sample/hidden_button 5\n", "press ui_popup_sample/hidden_button\n",
                             "expect ui_popup_sample/hidden_button/label Hidden\n"}) {
    err.str("");
    EXPECT_EQ(run(script), 1) << script;
    EXPECT_NE(err.str().find("ui_popup_sample/hidden_button"), std::string::npos) << script << err.str();
  }
  EXPECT_EQ(run("dump\n"), 0);
  EXPECT_EQ(out.str().find("hidden_button"), std::string::npos) << out.str();
  // Shown, it is all three; a button's path reads its label.
  hidden->owner().set_active(true);
  err.str("");
  EXPECT_EQ(run("wait_for ui_popup_sample/hidden_button 5\nexpect ui_popup_sample/hidden_button Hidden\n"
                "press ui_popup_sample/hidden_button\n"),
            0)
      << err.str();
}

TEST_F(driver_fixture, paths_name_same_named_siblings_by_position_and_dump_is_one_json_line) {
  engine::game_object* a = rt->create_object("twin");
  engine::game_object* b = rt->create_object("twin");
  EXPECT_EQ(d->find("twin"), a);
  EXPECT_EQ(d->find("twin[1]"), b);
  EXPECT_EQ(d->find("twin[2]"), nullptr);
  EXPECT_EQ(app::script::driver::path_of(*b), "twin[1]");
  EXPECT_EQ(run("dump\n"), 0);
  const std::string o = out.str();
  EXPECT_EQ(o.front(), '{');
  EXPECT_EQ(o.find('\n'), o.size() - 1);
  EXPECT_NE(o.find("\"popups\":[]"), std::string::npos);
}

TEST_F(driver_fixture, typed_text_longer_than_one_text_event_arrives_whole) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* field = engine::ui::factory::make_input_field(
      *root, "long_field", {engine::ui::anchor_preset::middle_center, {0, 0}, {600, 80}, true}, "", 24.0f, "ko");
  d->step();
  // 14 Korean letters of three bytes each, then Latin letters: more than a
  // text event holds, with a piece boundary inside a letter's bytes.
  const std::string typed = "가나다라마바사아자차카타파하 abcdefghij";
  EXPECT_EQ(run("type ui_popup_sample/long_field " + typed + "\nwait 1\n"), 0) << err.str();
  EXPECT_EQ(field->get_text(), typed);
}

TEST_F(driver_fixture, typing_after_the_focus_moved_away_goes_at_the_end_of_the_text) {
  // A press on a field that holds text puts the caret under the pointer;
  // typed text must still go at the end, whatever lies under the centre.
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* field = engine::ui::factory::make_input_field(
      *root, "name_field", {engine::ui::anchor_preset::middle_center, {0, 0}, {600, 80}, true}, "", 24.0f, "en");
  engine::ui::factory::make_button(*root, "other_button",
                                   {engine::ui::anchor_preset::middle_center, {0, 200}, {200, 60}, true}, "Other");
  d->step();
  const std::string first = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghij";
  EXPECT_EQ(run("type ui_popup_sample/name_field " + first +
                "\nwait 1\npress ui_popup_sample/other_button\nwait 2\n"
                "type ui_popup_sample/name_field XY\nwait 1\n"
                "type ui_popup_sample/name_field Z\nwait 1\n"),
            0)
      << err.str();
  EXPECT_EQ(field->get_text(), first + "XYZ");
}

TEST_F(driver_fixture, typing_into_something_that_takes_no_text_fails) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  engine::ui::factory::make_button(*root, "plain_button",
                                   {engine::ui::anchor_preset::middle_center, {0, 200}, {200, 60}, true}, "Plain");
  d->step();
  EXPECT_EQ(run("type ui_popup_sample/plain_button hello\n"), 1);
  EXPECT_NE(err.str().find("not an input field"), std::string::npos) << err.str();
}

TEST_F(driver_fixture, wait_event_steps_until_a_trace_line_holds_the_text_and_reads_the_trace_in_order) {
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_message\nwait_event \"event\":\"popup_show\",\"index\":0 10\n"), 0)
      << err.str();
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_POPUP));
  // The line is passed: a second wait for it finds nothing new.
  EXPECT_EQ(run("wait_event popup_show 5\n"), 1);
  EXPECT_NE(err.str().find("no event containing \"popup_show\" within 5 frames"), std::string::npos) << err.str();
  // An event of an earlier command is still found afterwards, without stepping.
  err.str("");
  EXPECT_EQ(run("wait 15\npress ui_popup_sample/popup_common/common_popup/panel/btn_yes\nwait 30\nwait_event popup_hide 0\n"), 0)
      << err.str();
  EXPECT_EQ(run("wait_event\n"), 1);
  EXPECT_NE(err.str().find("wait_event needs a text"), std::string::npos) << err.str();
}

// A wait that looks back: `mark` starts the part of the trace that
// wait_since_mark reads, so an event an earlier wait_event already read is
// still found, at once; a new mark forgets it.
TEST_F(driver_fixture, wait_since_mark_finds_an_event_an_earlier_wait_read_until_the_next_mark) {
  EXPECT_EQ(run("mark\npress ui_popup_sample/buttons/btn_message\nwait_event \"event\":\"popup_show\" 10\n"), 0) << err.str();
  const auto frame = rt->time().frame_count;
  EXPECT_EQ(run("wait_since_mark \"event\":\"popup_show\",\"index\":0 0\n"), 0) << err.str();
  EXPECT_EQ(rt->time().frame_count, frame);
  // wait_event itself reads on after the line.
  EXPECT_EQ(run("wait_event \"event\":\"popup_show\" 3\n"), 1);
  err.str("");
  EXPECT_EQ(run("mark\nwait_since_mark \"event\":\"popup_show\" 4\n"), 1);
  EXPECT_NE(err.str().find("no event containing \"\"event\":\"popup_show\"\" since the mark, within 4 frames"),
            std::string::npos)
      << err.str();
  // A line that comes after the mark is waited for.
  err.str("");
  EXPECT_EQ(run("wait 15\npress ui_popup_sample/popup_common/common_popup/panel/btn_yes\n"
                "wait_since_mark \"event\":\"popup_hide\" 60\n"),
            0)
      << err.str();
  for (const char* bad : {"mark now\n", "wait_since_mark\n", "wait_since_mark popup 99999999999\n"}) {
    err.str("");
    EXPECT_EQ(run(bad), 1) << bad;
  }
}

// wait_visible and the conditions `visible` and `pressable` read what the
// screen shows: an object faded out to nothing, off the screen or switched
// off does not show; a button under a popup's dark layer takes no press.
TEST_F(driver_fixture, visible_and_pressable_read_what_the_screen_shows) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* badge = engine::ui::factory::make_image(*root, "badge", {engine::ui::anchor_preset::middle_center, {0, 0}, {80, 80}, true});
  auto* group = badge->owner().add_component<engine::ui::canvas_group>();
  group->alpha = 0.0f;
  d->step();
  struct row {
    const char* cond;
    bool holds;
  };
  auto check = [&](const row& r, const char* state) {
    const auto before = rt->time().frame_count;
    err.str("");
    EXPECT_EQ(run(std::string("if ") + r.cond + "\n  wait 1\nelse\n  wait 2\nend\n"), 0) << r.cond << ": " << err.str();
    EXPECT_EQ(rt->time().frame_count - before, r.holds ? 1u : 2u) << state << ": " << r.cond;
  };
  for (const row& r : {row{"visible ui_popup_sample/badge", false}, row{"not visible ui_popup_sample/badge", true}})
    check(r, "faded out");
  EXPECT_EQ(run("wait_visible ui_popup_sample/badge 5\n"), 1);
  EXPECT_NE(err.str().find("\"ui_popup_sample/badge\" did not show within 5 frames"), std::string::npos) << err.str();
  group->alpha = 1.0f;
  check({"visible ui_popup_sample/badge", true}, "shown");
  EXPECT_EQ(run("wait_visible ui_popup_sample/badge 0\n"), 0) << err.str();
  engine::ui::rect_of(&badge->owner())->set_anchored_position({5000.0f, 0.0f});
  check({"visible ui_popup_sample/badge", false}, "off the screen");
  badge->owner().set_active(false);
  check({"visible ui_popup_sample/badge", false}, "inactive");
  check({"visible ui_popup_sample/nothing_here", false}, "missing");

  check({"pressable ui_popup_sample/buttons/btn_message", true}, "the sample screen");
  check({"pressable ui_popup_sample/result", false}, "a text");
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_message\nwait 20\n"), 0) << err.str();
  check({"pressable ui_popup_sample/buttons/btn_message", false}, "under the message");
  check({"visible ui_popup_sample/buttons/btn_message", true}, "under the message");
  check({"pressable ui_popup_sample/popup_common/common_popup/panel/btn_yes", true}, "the message");
}

// if, else and until: a branch runs on a condition; a loop runs until its
// condition holds, a round that steps nothing steps one frame, and a loop
// that never ends fails after its frames.
TEST_F(driver_fixture, if_and_until_play_what_the_screen_asks_for) {
  // Whatever shows, the loop answers it: the message is opened, then
  // closed by its OK, and the loop ends on the trace's popup_hide.
  EXPECT_EQ(run("mark\n"
                "until event \"event\":\"popup_hide\" 600\n"
                "  if pressable ui_popup_sample/popup_common/common_popup/panel/btn_yes\n"
                "    press ui_popup_sample/popup_common/common_popup/panel/btn_yes\n"
                "  else\n"
                "    if pressable ui_popup_sample/buttons/btn_message\n"
                "      press ui_popup_sample/buttons/btn_message\n"
                "    end\n"
                "  end\n"
                "end\n"
                "wait 20\n"
                "expect ui_popup_sample/result Closed with OK.\n"),
            0)
      << err.str();
  // An empty loop waits frame by frame; one already holding steps nothing.
  auto before = rt->time().frame_count;
  EXPECT_EQ(run("until visible ui_popup_sample/result 10\nend\n"), 0) << err.str();
  EXPECT_EQ(rt->time().frame_count, before);
  EXPECT_EQ(run("until visible ui_popup_sample/nothing_here 12\nend\n"), 1);
  EXPECT_EQ(rt->time().frame_count - before, 12u);
  EXPECT_NE(err.str().find("line 1: until visible ui_popup_sample/nothing_here 12: the condition did not hold within 12 frames"),
            std::string::npos)
      << err.str();
  // A failure inside a block is named by its own line.
  err.str("");
  EXPECT_EQ(run("if visible ui_popup_sample/result\n  wait 1\n  expect ui_popup_sample/result Nothing like it\nend\n"), 1);
  EXPECT_NE(err.str().find("line 3"), std::string::npos) << err.str();
  // The whole script is read before it plays: a malformed block or an
  // unknown command anywhere fails at once, naming its line, and steps nothing.
  struct row {
    const char* script;
    const char* says;
  };
  const row bad[] = {
      {"wait 1\nif visible\nend\n", "line 2: if visible: visible takes one path"},
      {"if visible a b\nend\n", "visible takes one path"},
      {"if event\nend\n", "event needs a text"},
      {"if sideways a\nend\n", "a condition is visible PATH, pressable PATH or event TEXT"},
      {"until visible a 99999999999\nend\n", "until needs at most 216000 frames"},
      {"else\n", "else without an if"},
      {"repeat 2\nelse\nend\n", "else without an if"},
      {"if visible a\nelse\nelse\nend\n", "else without an if"},
      {"wait 1\nif visible a\nwait 1\n", "line 2: if visible a: if without its end"},
      {"until visible a\n", "until without its end"},
      {"end 2\n", "end without a repeat"},
      {"wait 1\nrepeat 2\n  jump\nend\n", "line 3: jump: unknown command \"jump\""},
  };
  for (const row& r : bad) {
    err.str("");
    const auto at = rt->time().frame_count;
    EXPECT_EQ(run(r.script), 1) << r.script;
    EXPECT_NE(err.str().find(r.says), std::string::npos) << r.script << err.str();
    EXPECT_EQ(rt->time().frame_count, at) << r.script;
  }
}

// next_rolls fixes the next rolls that can go either way, through the run's
// seeded source: a roll against a chance of 0 or 1 takes none, and every
// other draw is the one the seed gives.
TEST_F(driver_fixture, next_rolls_fix_the_rolls_that_can_go_either_way_and_keep_the_seeded_draws) {
  err.str("");
  EXPECT_EQ(run("next_rolls 0\n"), 1);
  EXPECT_NE(err.str().find("does not draw from the script run's seeded source"), std::string::npos) << err.str();
  auto random = std::make_shared<app::script::script_random>(11);
  game_random::set_global(random);
  d->set_random(random);
  seeded_random_source same(11);
  const auto& u = util_mgr_random::instance();
  EXPECT_EQ(run("next_rolls 0 1 0.5\n"), 0) << err.str();
  // Chances of 0 and 1 are decided whatever the roll: they take no fixed roll.
  EXPECT_FALSE(u.is_random_prob_ok(0.0f));
  same.range_float(0.0f, 1.0f);
  EXPECT_TRUE(u.is_random_prob_ok(1.0f));
  same.range_float(0.0f, 1.0f);
  // A plain draw over [0, 1] is no roll.
  EXPECT_EQ(u.random_value(0.0f, 1.0f), same.range_float(0.0f, 1.0f));
  EXPECT_EQ(u.random_value(3, 90), same.range_int(3, 90));
  // A 5 % chance passes on 0, a 95 % one fails on 1, and 0.5 meets 0.5.
  EXPECT_TRUE(u.is_random_prob_ok(0.05f));
  EXPECT_FALSE(u.is_random_prob_ok(0.95f));
  EXPECT_TRUE(u.is_random_prob_ok(0.5f));
  for (int i = 0; i < 3; ++i) same.range_float(0.0f, 1.0f);
  EXPECT_EQ(random->fixed_rolls_left(), 0u);
  // Then the seed's own draws again, in step with the seeded source.
  for (int i = 0; i < 20; ++i) {
    const float want = same.range_float(0.0f, 1.0f);
    EXPECT_EQ(u.is_random_prob_ok(0.3f), want <= 0.3f) << i;
  }
  EXPECT_EQ(run("next_rolls 1 1\nnext_rolls none\n"), 0) << err.str();
  EXPECT_EQ(random->fixed_rolls_left(), 0u);
  for (const char* bad : {"next_rolls\n", "next_rolls 2\n", "next_rolls -0.1\n", "next_rolls x\n", "next_rolls nan\n",
                          "next_rolls none 0\n", "next_rolls 0 none\n"}) {
    err.str("");
    EXPECT_EQ(run(bad), 1) << bad;
    EXPECT_NE(err.str().find("rolls from 0 to 1, or none"), std::string::npos) << bad << err.str();
  }
  game_random::set_global(nullptr);
}

// dump lists the texts as they read, without their markup (dump tree keeps
// it, for expect), and what a list scrolled out of its view only as a count.
TEST_F(driver_fixture, dump_reads_texts_without_markup_and_counts_what_a_list_scrolled_away) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  engine::ui::factory::make_text(*root, "marked", {engine::ui::anchor_preset::top_left, {20, -20}, {300, 40}, true},
                                 "<color=#FF0000>Red</color> <b>word</b>", 20.0f);
  auto* view = engine::ui::factory::make_rect(*root, "view", {engine::ui::anchor_preset::middle_center, {0, 0}, {400, 130}, true});
  view->owner().add_component<engine::ui::rect_mask>();
  auto* content = engine::ui::factory::make_rect(view->owner(), "content", {engine::ui::anchor_preset::top_center, {0, 0}, {400, 1200}, true});
  for (int i = 0; i < 30; ++i)
    engine::ui::factory::make_text(content->owner(), "row", {engine::ui::anchor_preset::top_center, {0, -40.0f * i}, {400, 40}, true},
                                   "Row " + std::to_string(i), 20.0f);
  d->step();
  EXPECT_EQ(run("dump\n"), 0) << err.str();
  const std::string o = out.str();
  EXPECT_NE(o.find("{\"path\":\"ui_popup_sample/marked\",\"text\":\"Red word\"}"), std::string::npos) << o;
  EXPECT_EQ(o.find("<color"), std::string::npos) << o;
  // Rows 0 to 3 reach into the 130-point view; the other 26 are counted.
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(o.find("\"text\":\"Row " + std::to_string(i) + "\"") != std::string::npos, i < 4) << i << "\n" << o;
  EXPECT_NE(o.find("\"scrolled_out\":[{\"list\":\"ui_popup_sample/view/content\",\"items\":26}]"), std::string::npos) << o;
  out.str("");
  EXPECT_EQ(run("dump tree ui_popup_sample/marked\n"), 0);
  EXPECT_NE(out.str().find("text \"<color=#FF0000>Red</color> <b>word</b>\""), std::string::npos) << out.str();
}

// contrast waits for the texts fading in to settle before it measures them,
// and names a text drawn part-transparent that does not settle; a text
// under a dark veil drawn over it is covered, not measured.
TEST_F(driver_fixture, contrast_waits_for_a_fade_and_does_not_read_through_a_veil) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  engine::ui::text* title = d->find("ui_popup_sample/title")->get_component<engine::ui::text>();
  ASSERT_NE(title, nullptr);
  // `contrast all` prints a line for each text it measured.
  auto measured = [&](const std::string& path) {
    const std::string printed = out.str();
    return printed.rfind("\"" + path + "\" reads ", 0) == 0 || printed.find("\n\"" + path + "\" reads ") != std::string::npos;
  };
  // Fading in over half a second.
  title->cross_fade_alpha(0.0f, 0.0f, true);
  d->step();
  title->cross_fade_alpha(1.0f, 0.5f, true);
  d->step(3);
  auto before = rt->time().frame_count;
  EXPECT_EQ(run("contrast all\n"), 0) << err.str();
  EXPECT_GE(rt->time().frame_count - before, 25u);
  EXPECT_LE(rt->time().frame_count - before, 32u);
  EXPECT_TRUE(measured("ui_popup_sample/title")) << out.str();
  EXPECT_EQ(out.str().find("fade in or out"), std::string::npos) << out.str();
  // Resting half-transparent: named, not measured, and no long wait.
  title->cross_fade_alpha(0.5f, 0.0f, true);
  d->step();
  out.str("");
  before = rt->time().frame_count;
  EXPECT_EQ(run("contrast all\n"), 0) << err.str();
  EXPECT_LE(rt->time().frame_count - before, 1u);
  EXPECT_FALSE(measured("ui_popup_sample/title")) << out.str();
  EXPECT_NE(out.str().find("contrast: 1 texts still fade in or out and are not measured:\n  \"ui_popup_sample/title\""),
            std::string::npos)
      << out.str();
  title->cross_fade_alpha(1.0f, 0.0f, true);
  d->step();
  // A dark veil over the whole screen (under a talk) covers the texts under
  // it, here a dark label on a pale chip; a clear one that only catches taps
  // does not.
  auto* chip = engine::ui::factory::make_image(*root, "chip", {engine::ui::anchor_preset::top_left, {40, -200}, {160, 60}, true},
                                               nullptr, engine::color{0.88f, 0.84f, 0.75f, 1.0f});
  engine::ui::factory::make_text(chip->owner(), "label", {engine::ui::anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "Chip",
                                 28.0f, engine::color{0.2f, 0.2f, 0.24f, 1.0f});
  auto* veil = engine::ui::factory::make_image(*root, "veil", {engine::ui::anchor_preset::stretch_all, {0, 0}, {0, 0}, true},
                                               nullptr, engine::color{0, 0, 0, 0.35f});
  d->step();
  out.str("");
  EXPECT_EQ(run("contrast all\n"), 0) << err.str();
  EXPECT_FALSE(measured("ui_popup_sample/chip/label")) << out.str();
  veil->set_color(engine::color{0, 0, 0, 0.0f});
  d->step();
  out.str("");
  EXPECT_EQ(run("contrast all\n"), 0) << err.str();
  EXPECT_TRUE(measured("ui_popup_sample/chip/label")) << out.str();
}

TEST_F(driver_fixture, every_engine_scene_load_is_traced_with_its_scene_table_index) {
  rt->register_scene("login_m", [](engine::runtime&) {});
  trace_capture t;
  ASSERT_TRUE(rt->load_scene_now("login_m"));
  ASSERT_TRUE(rt->load_scene_now("ui_popup_sample"));
  const auto e = t.events("scene");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]["file"], "login_m");
  EXPECT_EQ(e[0]["index"], static_cast<int>(ns_scene::scene_enum::index::LOGIN_M));
  EXPECT_EQ(e[1]["file"], "ui_popup_sample");
  EXPECT_EQ(e[1]["index"], -1);
}

TEST_F(driver_fixture, a_resize_that_turns_the_shape_enters_the_scene_again_and_one_that_keeps_it_does_not) {
  auto* r = engine::renderer::find(*rt);
  engine::ref<engine::game_object> root(rt->find("ui_popup_sample"));
  EXPECT_EQ(run("resize 1100 700\nwait 1\n"), 0) << err.str();
  EXPECT_EQ(r->width(), 1100);
  EXPECT_EQ(r->height(), 700);
  EXPECT_EQ(rt->find("ui_popup_sample"), root.get());  // the same screen, fitted again
  EXPECT_EQ(run("portrait\nwait 1\n"), 0);
  EXPECT_EQ(r->width(), 720);
  EXPECT_EQ(r->height(), 1280);
  ASSERT_NE(rt->find("ui_popup_sample"), nullptr);
  EXPECT_EQ(root.get(), nullptr);  // entered again in the portrait layout
  EXPECT_EQ(run("expect ui_popup_sample/result Pick a popup to open.\nlandscape\nwait 1\n"), 0);
  EXPECT_EQ(r->width(), 1280);
}

TEST_F(driver_fixture, numbers_out_of_range_and_malformed_numbers_are_errors) {
  const char* bad[] = {
      "wait 99999999999",  "wait -1",  "wait 12x", "wait",      "wait 1 2", "wait 216001",
      "wait_for ui_popup_sample 99999999999",    "hold ui_popup_sample/buttons/btn_message 216001",
      "hold ui_popup_sample/buttons/btn_message -3", "drag ui_popup_sample/buttons/btn_message 1e9 0",
      "drag ui_popup_sample/buttons/btn_message nan 0", "drag ui_popup_sample/buttons/btn_message 5",
      "press ui_popup_sample/buttons[99999999999999999999]/btn_message",
      "resize 0 720", "resize 1280", "resize 99999 720", "resize 1280 720 5", "resize -540 960", "portrait 2",
  };
  for (const char* line : bad) {
    err.str("");
    const long long frame = static_cast<long long>(rt->time().frame_count);
    EXPECT_EQ(run(std::string(line) + "\n"), 1) << line;
    EXPECT_NE(err.str().find(line), std::string::npos) << err.str();
    // A refused command steps nothing.
    EXPECT_EQ(static_cast<long long>(rt->time().frame_count), frame) << line;
  }
  err.str("");
  EXPECT_EQ(run("wait 5\n"), 1 - 1);
  EXPECT_EQ(run("wait 216000x\n"), 1);
  EXPECT_NE(err.str().find("from 0 to 216000"), std::string::npos) << err.str();
}

// expect_image holds the screen against a stored PNG: the same screen
// passes, a changed screen or a missing image fails and names the file,
// and its arguments are checked.
TEST_F(driver_fixture, expect_image_passes_only_on_the_stored_screen) {
  if (engine::golden_update_requested()) GTEST_SKIP() << "CM_UPDATE_GOLDEN=1 would rewrite the images";
  const std::string file = engine::temp_png_path("cm_driver_expect_image");
  ASSERT_FALSE(file.empty());
  ASSERT_EQ(run("shot " + file + "\nexpect_image " + file + " 0\n"), 0) << err.str();
  // A popup opens over the screen.
  err.str("");
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_message\nwait 30\nexpect_image " + file + " 4\n"), 1);
  EXPECT_NE(err.str().find("does not match \"" + file + "\""), std::string::npos) << err.str();
  const std::string missing = file + ".none.png";
  err.str("");
  EXPECT_EQ(run("expect_image " + missing + " 4\n"), 1);
  EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();
  for (const char* line : {"expect_image", "expect_image a.png", "expect_image a.png 256", "expect_image a.png -1",
                           "expect_image a.png 2 3"}) {
    err.str("");
    EXPECT_EQ(run(std::string(line) + "\n"), 1) << line;
    EXPECT_NE(err.str().find("a tolerance from 0 to 255"), std::string::npos) << line << ": " << err.str();
  }
  std::filesystem::remove(file);
}

TEST_F(driver_fixture, a_hash_starts_a_comment_only_at_the_start_of_a_line_or_after_a_space) {
  EXPECT_EQ(app::script::strip_comment("# all of it"), "");
  EXPECT_EQ(app::script::strip_comment("wait 1 # two"), "wait 1 ");
  EXPECT_EQ(app::script::strip_comment("type field a#b"), "type field a#b");
  EXPECT_EQ(app::script::strip_comment("type field #1\tgo"), "type field ");
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* field = engine::ui::factory::make_input_field(
      *root, "field", {engine::ui::anchor_preset::middle_center, {0, 0}, {600, 80}, true}, "", 24.0f, "en");
  d->step();
  EXPECT_EQ(run("type ui_popup_sample/field Room#4 # the room\nwait 1\n"), 0) << err.str();
  EXPECT_EQ(field->get_text(), "Room#4");
}

TEST_F(driver_fixture, each_type_is_a_fresh_press_not_a_double_click) {
  engine::game_object* root = d->find("ui_popup_sample");
  ASSERT_NE(root, nullptr);
  auto* field = engine::ui::factory::make_input_field(
      *root, "field", {engine::ui::anchor_preset::middle_center, {0, 0}, {600, 80}, true}, "", 24.0f, "en");
  d->step();
  // Two presses within the double-click time would select the typed word
  // and the second text would replace it.
  EXPECT_EQ(run("type ui_popup_sample/field Pebble\ntype ui_popup_sample/field git\nwait 1\n"), 0) << err.str();
  EXPECT_EQ(field->get_text(), "Pebblegit");
}

TEST_F(driver_fixture, key_takes_any_letter_digit_and_function_key) {
  for (const char* k : {"a", "Z", "q", "7", "0", "f1", "f12", "back", "shift", "home"}) {
    err.str("");
    EXPECT_EQ(run(std::string("key ") + k + "\n"), 0) << k << ": " << err.str();
  }
  for (const char* k : {"ab", "f13", "f0", "%", "key"}) {
    err.str("");
    EXPECT_EQ(run(std::string("key ") + k + "\n"), 1) << k;
    EXPECT_NE(err.str().find("unknown key"), std::string::npos) << err.str();
  }
  EXPECT_EQ(run("key\n"), 1);
}

TEST_F(driver_fixture, repeat_runs_its_block_as_often_as_it_says_and_stops_at_the_first_failure) {
  // 2 x (1 + 3 x 2) frames, blocks nested, comments and blank lines inside.
  const auto start = rt->time().frame_count;
  EXPECT_EQ(run("repeat 2\n  wait 1\n  # three short waits\n  repeat 3\n\n    wait 2\n  end\nend\n"), 0) << err.str();
  EXPECT_EQ(rt->time().frame_count - start, 14u);
  // A failing line inside a block ends the run there, named by its own line.
  err.str("");
  const auto before = rt->time().frame_count;
  EXPECT_EQ(run("repeat 5\nwait 1\nexpect ui_popup_sample/result Nothing like it\nend\n"), 1);
  EXPECT_EQ(rt->time().frame_count - before, 1u);
  EXPECT_NE(err.str().find("line 3"), std::string::npos) << err.str();
  struct row {
    const char* script;
    const char* says;
  };
  const row bad[] = {
      {"repeat 3\nwait 1\n", "repeat without its end"},
      {"end\n", "end without a repeat"},
      {"repeat 0\nend\n", "from 1 to 10000"},
      {"repeat 10001\nend\n", "from 1 to 10000"},
      {"repeat x\nend\n", "from 1 to 10000"},
      {"repeat\nend\n", "from 1 to 10000"},
  };
  for (const row& r : bad) {
    err.str("");
    const auto at = rt->time().frame_count;
    EXPECT_EQ(run(r.script), 1) << r.script;
    EXPECT_NE(err.str().find(r.says), std::string::npos) << r.script << err.str();
    EXPECT_EQ(rt->time().frame_count, at) << r.script;
  }
}

TEST_F(driver_fixture, commands_after_the_game_quits_fail_unless_the_script_ends_there) {
  // (The exit dialog's yes would quit the whole test process's game state;
  // the runtime's quit is what it ends in.)
  rt->request_quit();
  EXPECT_EQ(run("wait 1\n# the end\n\n"), 0) << err.str();
  EXPECT_EQ(run("wait 1\nexpect ui_popup_sample/result Anything at all\n"), 1);
  EXPECT_NE(err.str().find("the game has quit"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
}

TEST_F(driver_fixture, the_frame_limit_quits_the_game_and_later_commands_fail) {
  d->set_frame_limit(rt->time().frame_count + 10);
  EXPECT_EQ(run("wait 8\n"), 0);
  EXPECT_FALSE(rt->quit_requested());
  EXPECT_EQ(run("wait 20\nexpect ui_popup_sample/result Pick a popup to open.\n"), 1);
  EXPECT_TRUE(rt->quit_requested());
  EXPECT_NE(err.str().find("the game has quit"), std::string::npos) << err.str();
}

TEST_F(driver_fixture, dump_lists_only_what_a_press_reaches_and_every_open_popup) {
  EXPECT_EQ(run("dump\n"), 0);
  EXPECT_NE(out.str().find("\"ui_popup_sample/buttons/btn_message\""), std::string::npos) << out.str();
  // A modal message covers the screen's buttons: they are not pressable now.
  out.str("");
  EXPECT_EQ(run("press ui_popup_sample/buttons/btn_message\nwait_for ui_popup_sample/popup_common/common_popup\n"
                "wait 15\ndump\n"),
            0)
      << err.str();
  std::string o = out.str();
  const auto buttons = o.find("\"buttons\":[");
  ASSERT_NE(buttons, std::string::npos);
  EXPECT_EQ(o.find("\"ui_popup_sample/buttons/btn_message\"", buttons), std::string::npos) << o;
  EXPECT_NE(o.find("\"ui_popup_sample/popup_common/common_popup/panel/btn_yes\"", buttons), std::string::npos) << o;
  EXPECT_NE(o.find("\"popups\":[\"common_popup\"]"), std::string::npos) << o;
  // A dialog placed on its layer by hand (no popup index) is listed too, in
  // front of the one below it.
  engine::game_object* layer = rt->find_with_tag("notice");
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(rt->instantiate("prefab/ui/popup/session/exit_confirm", layer), nullptr);
  d->step();
  out.str("");
  EXPECT_EQ(run("dump\n"), 0);
  EXPECT_NE(out.str().find("\"popups\":[\"common_popup\",\"exit_confirm\"]"), std::string::npos) << out.str();
}

TEST_F(driver_fixture, dump_pretty_and_dump_tree) {
  EXPECT_EQ(run("dump pretty\n"), 0);
  const std::string pretty = out.str();
  EXPECT_NE(pretty.find("{\n  \"scene\": \"ui_popup_sample\",\n  \"frame\": "), std::string::npos) << pretty;
  EXPECT_NE(pretty.find("\n    {\n      \"path\": \"ui_popup_sample/title\",\n"), std::string::npos) << pretty;
  EXPECT_EQ(pretty.substr(pretty.size() - 2), "}\n");
  out.str("");
  EXPECT_EQ(run("dump tree ui_popup_sample/buttons\n"), 0);
  const std::string tree = out.str();
  EXPECT_EQ(tree.rfind("buttons  rect ", 0), 0u) << tree;
  EXPECT_NE(tree.find("\n  btn_message  rect "), std::string::npos) << tree;
  EXPECT_NE(tree.find("\n    label  rect "), std::string::npos) << tree;
  EXPECT_NE(tree.find("text \"Message\""), std::string::npos) << tree;
  EXPECT_EQ(run("dump tree ui_popup_sample/nothing_here\n"), 1);
  EXPECT_EQ(run("dump sideways\n"), 1);
}

}  // namespace
