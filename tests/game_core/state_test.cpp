// The state framework: the helper's guards and the order of a change, the
// machines' tables and the shared bridge state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/state/state.h"
#include "game/core/state/state_bridge.h"
#include "game/core/state/state_table.h"

namespace {

// States write each callback into their owner's log, so the tests can compare the exact order in
// which the helper calls enter, execute and exit. The owner also points back to the helper, which
// lets a state ask for a further change from its own enter. The later tests check tables that
// create and register states by enumeration value, and a bridge state that waits before asking its
// owner for the next state.
struct owner {
  std::vector<std::string> log;
  state_helper<owner>* helper = nullptr;
};

class logging_state : public state<owner> {
 public:
  // A next state of -1 means the state stays until something else changes it.
  explicit logging_state(std::string name, int next_on_enter = -1) : name_(std::move(name)), next_(next_on_enter) {}
  void enter(owner* o) override {
    o->log.push_back("enter " + name_);
    // Runs while the change into this state is still under way, so the helper must already count
    // it as current.
    if (next_ >= 0) o->helper->change_state(next_, -1);
  }
  void execute(owner* o, float) override { o->log.push_back("execute " + name_); }
  void exit(owner* o) override { o->log.push_back("exit " + name_); }
  // Counted across all instances, so a test sets it to zero before it disposes.
  void dispose() override { ++disposed_count; }
  static inline int disposed_count = 0;

 private:
  std::string name_;
  int next_;
};

class state_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    o.helper = &h;
    h.add_state(0, std::make_unique<logging_state>("A"));
    h.add_state(1, std::make_unique<logging_state>("B"));
    h.add_state(2, std::make_unique<logging_state>("C"));
    h.add_state(3, std::make_unique<logging_state>("D", 1));  // finishes at once into B
  }
  owner o;
  // Declared after the owner, whose address it takes, so it is also destroyed first.
  state_helper<owner> h{&o};
};

// The first argument is the wanted type and the second the type that must be current, with -1 for
// no such demand.
TEST_F(state_fixture, guards_refuse_wrong_changes_and_leave_the_type) {
  EXPECT_FALSE(h.change_state(0, 0));  // required type 0 but none is current yet
  EXPECT_FALSE(h.change_state(-1, -1));
  EXPECT_FALSE(h.change_state(7, -1));  // unregistered
  EXPECT_EQ(h.current_type(), -1);
  EXPECT_TRUE(h.change_state(0, -1));
  EXPECT_FALSE(h.change_state(0, -1));  // already current
  EXPECT_FALSE(h.change_state(1, 2));   // required C, current A
  EXPECT_TRUE(h.change_state(1, 0));    // required A (type 0), current A
  EXPECT_EQ(h.current_type(), 1);
  EXPECT_FALSE(h.add_state(1, std::make_unique<logging_state>("X")));  // a type has one state
  EXPECT_FALSE(h.add_state(-1, std::make_unique<logging_state>("X")));
}

TEST_F(state_fixture, change_order_previous_state_and_chained_enter) {
  h.change_state(0, -1);
  h.change_state(1, -1);
  EXPECT_EQ(h.prev_type(), 0);
  EXPECT_EQ(h.prev_state(), h.get_state(0));
  // Reverting swaps the two: after A to B it enters A, and B becomes the previous state.
  EXPECT_TRUE(h.get_state_machine()->revert_to_prev_state());
  EXPECT_EQ(h.current_state(), h.get_state(0));
  EXPECT_EQ(h.prev_state(), h.get_state(1));

  o.log.clear();
  // D's enter asks for B at once: judged against D, so it goes ahead.
  EXPECT_TRUE(h.change_state(3, -1));
  // The outer call still reports success, although the state it asked for has already been left.
  EXPECT_EQ(h.current_type(), 1);
  EXPECT_EQ(o.log, (std::vector<std::string>{"exit A", "enter D", "exit D", "enter B"}));

  o.log.clear();
  // Setting a global state calls no enter, and on update it runs ahead of the current state.
  h.get_state_machine()->set_global_state(h.get_state(2));
  h.update(0.1f);
  EXPECT_EQ(o.log, (std::vector<std::string>{"execute C", "execute B"}));

  o.log.clear();
  // Forgets the current state without calling its exit.
  h.reset();
  EXPECT_TRUE(h.change_state(0, -1));
  EXPECT_EQ(o.log, (std::vector<std::string>{"enter A"}));  // no exit after reset

  logging_state::disposed_count = 0;
  h.dispose();
  // Each of the four registered states is disposed once, whether it was ever entered or not.
  EXPECT_EQ(logging_state::disposed_count, 4);
  EXPECT_EQ(h.get_state(0), nullptr);
  EXPECT_FALSE(h.change_state(1, -1));
}

TEST_F(state_fixture, revert_without_previous_is_refused) {
  EXPECT_FALSE(h.get_state_machine()->revert_to_prev_state());
  h.change_state(0, -1);
  // The first change has nothing before it, so there is still no previous state.
  EXPECT_FALSE(h.get_state_machine()->revert_to_prev_state());
}

// --- tables ---

enum class three : int { NONE = -1, A = 0, B = 1, C = 2, END = 3 };

// The table's maker passes no arguments, so its states need a default constructor.
class named_state final : public logging_state {
 public:
  named_state() : logging_state("row") {}
};

constexpr auto three_states = make_state_table<owner, three>({
    {three::A, "A", make_state_of<named_state>},
    {three::B, "B", make_state_of<named_state>},
    {three::C, "C", make_state_of<named_state>},
});
// Checked while compiling, so a row out of step with the enumeration stops the build.
static_assert(three_states.follows_enum());

// Each table breaks one rule: a row short, two rows swapped, an empty name, no maker.
TEST(state_table, a_table_follows_its_enumeration_only_with_every_row_in_place) {
  constexpr auto missing = make_state_table<owner, three>({
      {three::A, "A", make_state_of<named_state>},
      {three::B, "B", make_state_of<named_state>},
  });
  constexpr auto moved = make_state_table<owner, three>({
      {three::A, "A", make_state_of<named_state>},
      {three::C, "C", make_state_of<named_state>},
      {three::B, "B", make_state_of<named_state>},
  });
  constexpr auto unnamed = make_state_table<owner, three>({
      {three::A, "A", make_state_of<named_state>},
      {three::B, "", make_state_of<named_state>},
      {three::C, "C", make_state_of<named_state>},
  });
  constexpr auto no_maker = make_state_table<owner, three>({
      {three::A, "A", make_state_of<named_state>},
      {three::B, "B", nullptr},
      {three::C, "C", make_state_of<named_state>},
  });
  EXPECT_FALSE(missing.follows_enum());
  EXPECT_FALSE(moved.follows_enum());
  EXPECT_FALSE(unnamed.follows_enum());
  EXPECT_FALSE(no_maker.follows_enum());
}

TEST(state_table, names_states_by_type_and_registers_every_row) {
  EXPECT_STREQ(three_states.name(1), "B");
  // Types outside the rows give an empty text, never null, so a name can be printed unchecked.
  EXPECT_STREQ(three_states.name(-1), "");
  EXPECT_STREQ(three_states.name(3), "");
  EXPECT_NE(three_states.make(2), nullptr);
  EXPECT_EQ(three_states.make(3), nullptr);
  EXPECT_EQ(three_states.make(-1), nullptr);

  owner o;
  state_helper<owner> h{&o};
  three_states.add_to(h);
  for (int t = 0; t < 3; ++t) EXPECT_NE(h.get_state(t), nullptr) << t;
  EXPECT_EQ(h.get_state(3), nullptr);
}

// --- the bridge ---

struct bridged_scene {
  // Only records the request and never leaves the bridge, which is why the bridge keeps asking.
  std::vector<int> asked;
  bool change_state(int in_type, int in_check) {
    EXPECT_EQ(in_check, -1);
    asked.push_back(in_type);
    return true;
  }
};

TEST(state_bridge, waits_its_time_then_asks_for_the_next_state_every_frame) {
  bridged_scene s;
  state_bridge_base<bridged_scene> bridge;
  bridge.set_next_state(4);
  bridge.set_time(0.5f);
  bridge.enter(&s);
  bridge.execute(&s, 0.25f);
  EXPECT_TRUE(s.asked.empty());
  // The second quarter brings the total to exactly 0.5, and reaching the time is enough. Quarters
  // add up without rounding in binary.
  bridge.execute(&s, 0.25f);
  bridge.execute(&s, 0.25f);  // the change was refused: asked again
  EXPECT_EQ(s.asked, (std::vector<int>{4, 4}));
  EXPECT_FLOAT_EQ(bridge.total_time(), 0.75f);

  // Leaving forgets the time and the next state; no time asks from enter.
  bridge.exit(&s);
  EXPECT_EQ(bridge.next_state(), -1);
  EXPECT_EQ(bridge.time(), 0.0f);
  s.asked.clear();
  bridge.set_next_state(2);
  bridge.enter(&s);
  EXPECT_EQ(s.asked, (std::vector<int>{2}));
  EXPECT_EQ(bridge.total_time(), 0.0f);

  // An owner of another kind is left alone.
  struct other_scene : bridged_scene {
    // A virtual destructor makes the type polymorphic, so its real kind can be checked at run
    // time.
    virtual ~other_scene() = default;
  };
  struct scene_kind : other_scene {};
  other_scene plain;
  state_bridge_base<other_scene, scene_kind> picky;
  picky.enter(&plain);
  picky.execute(&plain, 1.0f);
  EXPECT_TRUE(plain.asked.empty());
}

}  // namespace
