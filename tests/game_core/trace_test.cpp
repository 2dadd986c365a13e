// The event trace: off until something reads it, one JSON line per event
// with the frame it happened in, to a file and to listeners; the state
// framework reports the changes of a named machine in the order they happen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/state/state.h"
#include "game/core/trace/event_trace.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

TEST(event_trace, is_off_until_a_file_or_a_listener_reads_it_and_then_builds_nothing) {
  // The trace is shared by the whole process. A file or listener left over from another test would
  // make the counts below wrong, so the test stops here in that case.
  ASSERT_FALSE(ns_trace::on());
  int made = 0;
  // The fields are handed over as a callable, so their cost is paid only when someone reads the
  // trace; made counts how often it is run.
  ns_trace::emit("probe", [&] {
    ++made;
    return engine::json::ordered{{"n", 1}};
  });
  ns_trace::loading_progress(10);
  EXPECT_EQ(made, 0);
  {
    // The capture listens for as long as it lives. The end of this block removes it, and the trace
    // must then be off again.
    trace_capture t;
    EXPECT_TRUE(ns_trace::on());
    ns_trace::emit("probe", [&] {
      ++made;
      return engine::json::ordered{{"n", 1}};
    });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(t.lines.size(), 1u);
  }
  EXPECT_FALSE(ns_trace::on());
}

TEST(event_trace, a_line_is_the_frame_the_event_and_its_fields_in_order) {
  auto clock = std::make_unique<engine::manual_clock>();
  // The runtime takes ownership of the clock, so the raw pointer is fetched before the move and is
  // valid only while rt lives.
  engine::manual_clock* c = clock.get();
  engine::runtime rt(std::move(clock));
  for (int i = 0; i < 3; ++i) {
    c->advance(1.0 / 60.0);
    rt.step();
  }
  // Listening starts after the frames were stepped, so only the four events below are expected in
  // the capture.
  trace_capture t;
  ns_trace::state_changed("battle", 5, "TURN_MY");
  ns_trace::record_saved(61, "DUNGEON_MAZE", R"({"stage":3,"pets":[1,2]})");
  // Text that is not JSON must neither lose the event nor break the line: it is written as a
  // quoted string.
  ns_trace::record_saved(70, "TUTORIAL", "not json {");
  ns_trace::emit("custom", [] { return engine::json::ordered{{"frame", 99}, {"why", "late"}}; });
  ASSERT_EQ(t.lines.size(), 4u);
  const auto f = std::to_string(rt.time().frame_count);
  // Whole lines are compared, so the order of the keys and the lack of blanks are fixed here as
  // well. The frame is read from the runtime instead of being written as a number.
  EXPECT_EQ(t.lines[0], R"({"frame":)" + f + R"(,"event":"state","machine":"battle","type":5,"name":"TURN_MY"})");
  // A record that parses is nested as JSON, anything else kept as its text.
  EXPECT_EQ(t.lines[1],
            R"({"frame":)" + f + R"(,"event":"save","type":61,"name":"DUNGEON_MAZE","record":{"stage":3,"pets":[1,2]}})");
  EXPECT_EQ(t.lines[2], R"({"frame":)" + f + R"(,"event":"save","type":70,"name":"TUTORIAL","record":"not json {"})");
  // The frame and the event's name cannot be overwritten by a field.
  EXPECT_EQ(t.lines[3], R"({"frame":)" + f + R"(,"event":"custom","why":"late"})");
}

TEST(event_trace, writes_one_line_per_event_to_its_file_and_reports_a_file_it_cannot_make) {
  const cm_test::unique_temp_dir dir("trace");
  const std::string path = dir.file("trace.jsonl");
  auto& tr = ns_trace::event_trace::instance();
  ASSERT_TRUE(tr.open(path));
  ns_trace::popup_shown(2);
  ns_trace::popup_hidden(2);
  ns_trace::tutorial_started(4);
  ns_trace::tutorial_ended(4);
  ns_trace::ranking_request(12);
  ns_trace::scene_loaded("login_m", 0);
  // The file is closed before it is read back, so no line can still be sitting in a buffer.
  tr.close();
  EXPECT_FALSE(ns_trace::on());
  ns_trace::popup_shown(3);  // after closing: not written

  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Six events lie between open and close; a seventh line would be the popup shown after closing.
  ASSERT_EQ(lines.size(), 6u);
  // Only a part of each line is searched for, because the frame number in front of it is not fixed
  // by this test.
  EXPECT_NE(lines[0].find(R"("event":"popup_show","index":2)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("event":"popup_hide","index":2)"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("event":"tutorial_start","index":4)"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(R"("event":"tutorial_end","index":4)"), std::string::npos) << lines[3];
  EXPECT_NE(lines[4].find(R"("event":"ranking","stage":12)"), std::string::npos) << lines[4];
  EXPECT_NE(lines[5].find(R"("event":"scene","file":"login_m","index":0)"), std::string::npos) << lines[5];

  std::string error;
  // The parent folder does not exist and is not created by open. The failed open names the path in
  // its error and leaves the trace off.
  EXPECT_FALSE(tr.open(dir.file("no_such_folder/trace.jsonl"), &error));
  EXPECT_NE(error.find("no_such_folder"), std::string::npos) << error;
  EXPECT_FALSE(ns_trace::on());
}

TEST(event_trace, every_loading_progress_value_is_reported_even_with_nobody_listening) {
  trace_capture t;
  // No handler is registered here, so the report has to come from the dispatch itself and not from
  // a receiver.
  game_event_mgr::instance().dispatch_loading_progress(0);
  game_event_mgr::instance().dispatch_loading_progress(50);
  const auto e = t.events("loading");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]["value"], 0);
  EXPECT_EQ(e[1]["value"], 50);
}

// --- state machines ------------------------------------------------------------------------------

struct owner {
  // Lets a state reach the machine that runs it. It is filled in after construction, since the
  // machine needs the owner's address first.
  state_helper<owner>* helper = nullptr;
};

class hop_state : public state<owner> {
 public:
  explicit hop_state(int next_on_enter = -1) : next_(next_on_enter) {}
  void enter(owner* o) override {
    // This change is nested: the change_state call that entered this state has not returned yet. A
    // negative next_ means the state stays where it is.
    if (next_ >= 0) o->helper->change_state(next_);
  }
  void execute(owner*, float) override {}
  void exit(owner*) override {}

 private:
  int next_;
};

// Null stands for a type without a name; the trace then shows the number, so type 7 is reported as
// "7".
const char* machine_state_name(int in_type) {
  static const char* names[] = {"IDLE", "SETTING", "READY"};
  return in_type >= 0 && in_type < 3 ? names[in_type] : nullptr;
}

TEST(event_trace, a_named_machine_reports_each_change_it_accepts_in_the_order_they_happen) {
  owner o;
  state_helper<owner> h(&o);
  o.helper = &h;
  h.add_state(0, std::make_unique<hop_state>());
  h.add_state(1, std::make_unique<hop_state>(2));  // goes on to READY from its enter
  h.add_state(2, std::make_unique<hop_state>());
  h.add_state(7, std::make_unique<hop_state>());  // a type without a name
  h.set_trace("battle", &machine_state_name);
  trace_capture t;
  EXPECT_TRUE(h.change_state(0));
  EXPECT_FALSE(h.change_state(0));     // already current: refused, not reported
  // The second argument is the type that must be current for the change to happen; the machine is
  // in 0 here, not 1.
  EXPECT_FALSE(h.change_state(2, 1));  // required current type not met
  EXPECT_FALSE(h.change_state(5));     // no such state
  // One call gives two reports: SETTING, then READY from inside SETTING's enter. A change must
  // therefore be reported before enter runs, or READY would come out first.
  EXPECT_TRUE(h.change_state(1));
  // Changing by state object follows the same rules as changing by type: reported once, then
  // refused while it is current.
  EXPECT_TRUE(h.change_state_using_state(h.get_state(7)));
  EXPECT_FALSE(h.change_state_using_state(h.get_state(7)));
  EXPECT_EQ(t.states("battle"), (std::vector<std::string>{"IDLE", "SETTING", "READY", "7"}));
  const auto e = t.events("state");
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[2]["type"], 2);

  // A machine without a name is not traced.
  state_helper<owner> quiet(&o);
  quiet.add_state(0, std::make_unique<hop_state>());
  t.clear();
  EXPECT_TRUE(quiet.change_state(0));
  EXPECT_TRUE(t.lines.empty());
}

}  // namespace
