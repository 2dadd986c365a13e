// The quest chain: progress by event type and sub index, the guide step,
// taking a reward of every kind the player can hold, the quest texts, and
// the HUD brief and guide markers as the chain moves.
#include "economy_fixture.h"

#include <sstream>

#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/quest/quest_brief.h"
#include "game/economy/quest/quest_guide.h"
#include "game/economy/quest/quest_mgr.h"
#include "game/ui/services/tutorial_questions.h"
#include "game/collection/equipment/equipment_data.h"
#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/economy/trophy/trophy_info.h"
#include "tests/game_core/scene_stub.h"

namespace {

using namespace ns_quest;
using Q = quest_enum::type;
using G = quest_enum::guide_index;
using S = quest_enum::step;
using state = quest_enum::state;
using reward_type = ns_reward::reward_enum::type;

// A quest row: type, sub index, goal, guide, reward kind, index, amount.
struct row {
  Q type;
  // A sub index of -1 makes the quest count events of any sub index. 0 is a real sub index and is
  // compared by the rule of the quest's type row.
  int sub_index;
  int count;
  G guide;
  reward_type reward;
  int reward_index;
  long long amount;
};

// Type rows at their type's position; each pattern names its type.
const char* TYPE_ROWS = R"({"infos": [
{"t": 0, "n": "QUEST_TYPE_TAP"},
{"t": 1, "n": "QUEST_TYPE_MONSTER_HUNT"},
{"t": 2, "n": "QUEST_TYPE_BOSS_HUNT"},
{"t": 3}, {"t": 4}, {"t": 5}, {"t": 6},
{"t": 7, "n": "QUEST_TYPE_EQUIPMENT_EQUIP", "s_i_t": 0},
{"t": 8, "n": "QUEST_TYPE_SKILL_EQUIP"},
{"t": 9, "n": "QUEST_TYPE_SKILL_USE"},
{"t": 10, "n": "QUEST_TYPE_STAGE_CLEAR", "ac": 1, "s_i_t": 1},
{"t": 11}, {"t": 12}, {"t": 13}, {"t": 14}, {"t": 15}, {"t": 16}, {"t": 17}, {"t": 18}, {"t": 19}, {"t": 20},
{"t": 21, "n": "QUEST_TYPE_TROPHY_PICK"}
]})";

// Gives the quest tests a loaded type table, an empty trophy store and a counter of quest_mgr
// refreshes. Each test then loads the quest rows it needs through load().
struct quest_fixture : economy_fixture {
  int refreshes = 0;

  // The type rows must be in place before a test loads quests, because the compare rule for sub
  // indexes comes from them. The refresh handler is keyed by this fixture, which is how TearDown
  // finds it again.
  void SetUp() override {
    economy_fixture::SetUp();
    const engine::text_asset types(TYPE_ROWS);
    ASSERT_TRUE(local_type_data::instance().load_data(&types));
    ns_trophy::trophy_info_mgr_my::instance().init();
    quest_mgr::instance().refresh.add(this, [this] { ++refreshes; });
  }
  // The handler captures this fixture, so it has to leave the quest_mgr singleton before the
  // fixture dies. The trophy store is reset as well: a trophy left in it would complete a trophy
  // quest in a later test.
  void TearDown() override {
    quest_mgr::instance().refresh.remove(this);
    ns_trophy::trophy_info_mgr_my::instance().init();
    economy_fixture::TearDown();
  }
  static quest_info_mgr& info() { return quest_info_mgr::instance(); }
  static quest_mgr& quests() { return quest_mgr::instance(); }
  // Writes the rows as the JSON the quest table reads, using each row's position as its index,
  // then restarts the chain with init(). Afterwards the current index and count are both 0, so a
  // test may call it repeatedly to begin afresh.
  static void load(const std::vector<row>& in_rows) {
    std::ostringstream s;
    s << R"({"infos": [)";
    for (std::size_t k = 0; k < in_rows.size(); ++k) {
      const auto& r = in_rows[k];
      // The comma goes before each row except the first, which keeps the array valid for one row
      // as well as for several.
      s << (k ? "," : "") << R"({"i": )" << k << R"(, "t": )" << static_cast<int>(r.type) << R"(, "s_i": )"
        << r.sub_index << R"(, "c": )" << r.count << R"(, "gd": )" << static_cast<int>(r.guide) << R"(, "r_t": )"
        << static_cast<int>(r.reward) << R"(, "r_i": )" << r.reward_index << R"(, "r_v": )" << r.amount << "}";
    }
    s << "]}";
    const engine::text_asset asset(s.str());
    // A fatal assertion in a helper returns from the helper alone. If the rows fail to load,
    // init() is skipped but the calling test carries on.
    ASSERT_TRUE(local_data::instance().load_data(&asset));
    info().init();
  }
  // A hunt quest for any monster that pays 100 of goods 0, which the wallet shows as gold.
  static row hunt(int in_count) { return {Q::MONSTER_HUNT, -1, in_count, G::MONSTER_HUNT, reward_type::GOODS, 0, 100}; }
};

// An empty table is a valid state: the getters answer NONE or -1, and each call that would change
// progress returns false.
TEST_F(quest_fixture, with_no_quest_rows_nothing_is_current_and_everything_refuses) {
  local_data::instance().dispose();
  info().init();
  EXPECT_EQ(info().current_state(), state::NONE);
  EXPECT_EQ(info().current_guide_index(), G::NONE);
  EXPECT_EQ(info().current_step(), -1);
  EXPECT_FALSE(quests().take_reward());
  EXPECT_FALSE(info().add_count(Q::MONSTER_HUNT, -1, 1));
  EXPECT_FALSE(info().set_step(G::MONSTER_HUNT, 0, -1));
}

TEST_F(quest_fixture, progress_counts_past_the_goal_and_only_for_the_quests_type_and_sub_index) {
  load({hunt(10)});
  EXPECT_EQ(info().current_step(), static_cast<int>(S::HIT_TOUCH_RECT));
  // Starting at 9 of 10 lets one event overshoot the goal. The two refused events leave the 9
  // alone and the accepted 5 is added in full, so the count is 14 and is not cut back to 10.
  info().set_current_count(9);
  EXPECT_FALSE(info().add_count(Q::BOSS_HUNT, -1, 5)) << "another type";
  EXPECT_FALSE(info().add_count(Q::MONSTER_HUNT, -1, 0));
  EXPECT_TRUE(info().add_count(Q::MONSTER_HUNT, 7, 5)) << "a quest without a sub index takes any";
  EXPECT_EQ(info().current_count(), 14);
  EXPECT_EQ(info().current_state(), state::COMPLETE);
  EXPECT_FALSE(info().add_count(Q::MONSTER_HUNT, -1, 1)) << "complete already";

  struct kase {
    const char* what;
    Q type;
    // The quest's own sub index goes into the loaded row, while the event's is handed to
    // add_count. The type's rule compares the two.
    int quest_sub_index;
    int event_sub_index;
    bool counts;
  };
  // Stage quests (rule BIGGER: at least the quest's), equipment quests (rule
  // SAME), and tap quests, whose type row has no rule; sub index 0 is a sub
  // index like any other.
  const kase cases[] = {
      {"bigger: 5 reaches 3", Q::STAGE_CLEAR, 3, 5, true},  {"bigger: 3 reaches 3", Q::STAGE_CLEAR, 3, 3, true},
      {"bigger: 2 does not", Q::STAGE_CLEAR, 3, 2, false},  {"same: 3 is 3", Q::EQUIPMENT_EQUIP, 3, 3, true},
      {"same: 5 is not", Q::EQUIPMENT_EQUIP, 3, 5, false},  {"same: 2 is not", Q::EQUIPMENT_EQUIP, 3, 2, false},
      {"same: 1 is not 0", Q::EQUIPMENT_EQUIP, 0, 1, false}, {"same: 0 is 0", Q::EQUIPMENT_EQUIP, 0, 0, true},
      {"no rule: nothing counts", Q::TAP, 3, 3, false},
  };
  for (const auto& k : cases) {
    // Reloading sets the count back to 0 for each case. The goal of 2 keeps a single counted event
    // from completing the quest.
    load({{k.type, k.quest_sub_index, 2, G::NONE, reward_type::GOODS, 0, 1}});
    // These steps let refreshes caused by the load arrive before the counter is cleared, so that
    // what is counted later comes from add_count alone.
    step();
    step();
    refreshes = 0;
    EXPECT_EQ(info().add_count(k.type, k.event_sub_index, 1), k.counts) << k.what;
    EXPECT_EQ(info().current_count(), k.counts ? 1 : 0) << k.what;
    // The refresh is not expected inside add_count itself, so the clock runs two steps before it
    // is counted.
    step();
    step();
    EXPECT_EQ(refreshes, 1) << k.what << ": a refresh either way";
  }

  // The same event was accepted by this kind of quest above, so the story scene is what makes it
  // fail here. The stub has to be alive while add_count runs.
  load({hunt(10)});
  cm_test::scene_stub story(ns_scene::scene_enum::type::STORY);
  EXPECT_FALSE(info().add_count(Q::MONSTER_HUNT, -1, 1)) << "not in a story";
}

// The third argument of set_step names the step that must be showing for the move to happen, and
// -1 drops that condition. A move also needs the current quest's guide and a quest that is not yet
// complete.
TEST_F(quest_fixture, the_guide_moves_only_within_the_current_quests_guide) {
  load({{Q::SKILL_EQUIP, -1, 1, G::SKILL_EQUIP, reward_type::GOODS, 0, 1}});
  EXPECT_EQ(info().current_step(), static_cast<int>(S::SKILL_EQUIP_MANAGE_BTN));
  const int slot = static_cast<int>(S::SKILL_EQUIP_SLOT);
  const int btn = static_cast<int>(S::SKILL_EQUIP_BTN);
  EXPECT_FALSE(info().set_step(G::PICK, slot, -1)) << "another guide";
  // The guide still shows the manage button, so a move that expects the slot is turned down. The
  // next call names the manage button and passes.
  EXPECT_FALSE(info().set_step(G::SKILL_EQUIP, btn, slot)) << "not from the step shown";
  EXPECT_TRUE(info().set_step(G::SKILL_EQUIP, slot, static_cast<int>(S::SKILL_EQUIP_MANAGE_BTN)));
  EXPECT_TRUE(info().set_step(G::SKILL_EQUIP, btn, -1));
  EXPECT_EQ(info().current_step(), btn);
  // A count of 1 meets the goal of 1. From here even a move with the right guide and no expected
  // step is refused.
  info().set_current_count(1);
  EXPECT_FALSE(info().set_step(G::SKILL_EQUIP, slot, -1)) << "complete: the guide stays";
}

TEST_F(quest_fixture, a_taken_reward_moves_the_chain_on_whatever_the_player_gains) {
  // The second quest pays trophy 0, so the trophy table needs a row with that index before the
  // reward is taken.
  const engine::text_asset trophies(R"({"infos": [{"i": 0, "n": "TROPHY_NAME_0", "t": 0, "tr": 1, "ab_i": 0}]})");
  ASSERT_TRUE(ns_trophy::local_data::instance().load_data(&trophies));
  // Three quests with a goal of 1 pay a currency, a trophy and a skin in turn. The skin comes last
  // because the chain stops at it.
  load({hunt(1),
        {Q::TAP, -1, 1, G::NONE, reward_type::TROPHY, 0, 1},
        {Q::TAP, -1, 1, G::NONE, reward_type::SKIN, 0, 1}});
  EXPECT_FALSE(quests().take_reward()) << "not complete";
  ASSERT_TRUE(info().add_count(Q::MONSTER_HUNT, -1, 1));
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(wallet().gold(), 100);
  // Taking the reward does three things to the chain: it moves the index from 0 to 1, clears the
  // count and puts the next quest in progress.
  EXPECT_EQ(info().current_index(), 1);
  EXPECT_EQ(info().current_count(), 0);
  EXPECT_EQ(info().current_state(), state::ING);

  // A trophy reaches the player's store and the chain goes on.
  info().set_current_count(1);
  ASSERT_TRUE(quests().take_reward()) << "a trophy";
  EXPECT_NE(ns_trophy::trophy_info_mgr_my::instance().get_item(0), nullptr);
  EXPECT_EQ(info().current_index(), 2);

  // A kind the player cannot hold: the generic error, and the chain waits.
  info().set_current_count(1);
  EXPECT_FALSE(quests().take_reward());
  EXPECT_EQ(toast_text(), lang_mgr::instance().get_text("ERROR_NONE"));
  // The index stays on the refused quest, so the reward is still there to be taken later and is
  // not skipped.
  EXPECT_EQ(info().current_index(), 2);
}

// The reward is two pieces of equipment 3. Both failures below must leave the store empty and the
// quest complete, first with no equipment rows and then with rows whose items cannot be held.
TEST_F(quest_fixture, an_equipment_reward_is_given_whole_into_the_store_or_not_at_all) {
  load({{Q::TAP, -1, 1, G::NONE, reward_type::EQUIPMENT, 3, 2}});
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  // The store is a singleton, so it is emptied first. Otherwise the counts of 0 below could be
  // upset by items from elsewhere.
  store.init();
  ASSERT_TRUE(info().add_count(Q::TAP, -1, 1));
  // No such equipment row: nothing is stored and the chain waits.
  ns_equipment::local_data::instance().dispose();
  EXPECT_FALSE(quests().take_reward());
  EXPECT_EQ(toast_text(), lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(info().current_index(), 0);
  // A row whose items roll no stats cannot be held: still nothing is stored.
  const engine::text_asset rows(R"({"infos": [{"i": 0, "t": 0, "g": 0, "l": 1}, {"i": 1, "t": 0, "g": 1, "l": 1},
                                               {"i": 2, "t": 1, "g": 0, "l": 1}, {"i": 3, "t": 0, "g": 2, "l": 1}]})");
  // Index 3 now exists, so this second refusal has another cause than the missing row before it.
  ASSERT_TRUE(ns_equipment::local_data::instance().load_data(&rows));
  EXPECT_FALSE(quests().take_reward());
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(info().current_index(), 0);
  EXPECT_EQ(info().current_state(), state::COMPLETE) << "the reward can be taken once an item can be held";
  // The equipment table and store outlive the test, so both are cleared again for whatever runs
  // next.
  ns_equipment::local_data::instance().dispose();
  store.init();
}

// The trophy quest has a goal of 3, yet owning a single trophy completes it as soon as it becomes
// current, without any event. Two rewards are therefore taken in a row before the chain runs out.
TEST_F(quest_fixture, a_trophy_quest_is_complete_at_once_for_a_player_who_owns_one_and_the_chain_ends) {
  load({hunt(1), {Q::TROPHY_PICK, -1, 3, G::TROPHY_PICK, reward_type::GOODS, 1, 5}});
  // The trophy is added while the hunt quest is still current, so the next quest has to look at
  // what the player already owns.
  ns_trophy::trophy_info_mgr_my::instance().add_item(44, false, false);
  info().set_current_count(1);
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(info().current_index(), 1);
  EXPECT_EQ(info().current_state(), state::COMPLETE);
  ASSERT_TRUE(quests().take_reward());
  // With two rows the valid indexes are 0 and 1. Index 2 means the chain is finished, and the
  // state is then NONE, as it is with an empty table.
  EXPECT_EQ(info().current_index(), 2) << "past the last row";
  EXPECT_EQ(info().current_state(), state::NONE);
  EXPECT_FALSE(quests().take_reward());
}

// In these templates {0} stands for the goal, {1} for a word chosen by type and {2} for the stage
// number. A type fills the places it knows and leaves others as written, which the skill quest
// shows with its untouched {2}.
TEST_F(quest_fixture, quest_texts_fill_the_goal_and_the_detail_of_their_type) {
  load({{Q::EQUIPMENT_EQUIP, 0, 3, G::EQUIPMENT_EQUIP, reward_type::GOODS, 0, 1},
        {Q::SKILL_EQUIP, 2, 1, G::SKILL_EQUIP, reward_type::GOODS, 0, 1},
        {Q::STAGE_CLEAR, 20, 1, G::NONE, reward_type::GOODS, 0, 1}});
  auto& lm = lang_mgr::instance();
  lm.add_item("QUEST_TYPE_EQUIPMENT_EQUIP", "Equip {0} {1}", false);
  lm.add_item("QUEST_TYPE_SKILL_EQUIP", "Learn {1} {2}", false);
  lm.add_item("QUEST_TYPE_STAGE_CLEAR", "Reach stage {2}", false);
  // Both tables are reset after the templates change, so that the names are built from the new
  // texts.
  local_type_data::instance().reset_str();
  local_data::instance().reset_str();
  const std::string word = ns_equipment::equipment_mgr::instance().str_equipment(0);
  // An empty word would let the comparison below pass with nothing between the colour tags.
  ASSERT_FALSE(word.empty());
  EXPECT_EQ(quests().get_data(0)->name(), "Equip <color=#FFF999>3</color> <color=#FFF999>" + word + "</color>");
  EXPECT_EQ(quests().get_data(1)->name(),
            "Learn <color=#FFF999>" + lm.get_text("SKILL") + "</color> {2}") << "{2} is not the skill quest's";
  // The 20 is the quest's sub index. Its goal is 1 and does not appear in the text.
  EXPECT_EQ(quests().get_data(2)->name(), "Reach stage <color=#FFF999>20</color>");
}

// The brief as the player sees it: the text, the state and the button.
struct brief_fixture : quest_fixture {
  // The member shares its name with the namespace. In brief::quest_brief the compiler looks only
  // for namespaces and types before the two colons, so both uses work.
  brief::quest_brief* brief = nullptr;
  engine::ui::text* desc = nullptr;

  // Builds the least the brief needs: an object with the component and a child with the text. The
  // reference is set by hand, and the step comes last so that the component runs with its text in
  // place.
  void SetUp() override {
    quest_fixture::SetUp();
    auto* o = rt_->create_object("quest_brief");
    auto* t = rt_->create_object("txt_desc", o);
    desc = t->add_component<engine::ui::text>();
    brief = o->add_component<brief::quest_brief>();
    brief->txt_desc = engine::ref<engine::ui::text>(desc);
    step();
  }
  // Runs two steps so that a pending refresh reaches the text, then returns the text or a marker
  // for a hidden brief. One comparison thus checks visibility and wording together.
  std::string shown() {
    step();
    step();
    return brief->owner().active_self() ? desc->get_text() : std::string("<hidden>");
  }
};

TEST_F(brief_fixture, the_brief_shows_the_quest_its_count_and_completion_and_takes_the_reward) {
  local_data::instance().dispose();
  info().init();
  brief->refresh();
  EXPECT_EQ(shown(), "<hidden>");

  auto& lm = lang_mgr::instance();
  load({hunt(1), hunt(5)});
  // The brief switched its own object off when there was no quest, so the test switches it on
  // again before the refresh.
  brief->owner().set_active(true);
  brief->refresh();
  EXPECT_EQ(shown(), "Defeat <color=#FFF999>1</color> wild creatures") << "a goal of 1 has no count";
  info().set_current_count(1);
  // set_current_count is followed by an explicit refresh here. The later add_count needs none,
  // because it raises its own.
  quests().dispatch_refresh();
  EXPECT_EQ(shown(), "Defeat <color=#FFF999>1</color> wild creatures\n(" + lm.get_text("QUEST_COMPLETE") + ")");

  // The same click has two meanings. On a complete quest it takes the reward and moves on, while
  // on one in progress it only shows a notice, as the second click below proves.
  brief->onProcessClick();
  EXPECT_EQ(info().current_index(), 1);
  EXPECT_EQ(wallet().gold(), 100);
  info().add_count(Q::MONSTER_HUNT, -1, 2);
  // The goal fills the name and the count is appended as 2/5, which a quest with a goal of 1
  // leaves out.
  EXPECT_EQ(shown(), "Defeat <color=#FFF999>5</color> wild creatures (2/5)");

  brief->onProcessClick();
  EXPECT_EQ(toast_text(), lm.get_text("QUEST_ING_NOTI")) << "in progress: a notice, nothing taken";
  EXPECT_EQ(info().current_index(), 1);
  EXPECT_EQ(wallet().gold(), 100);
}

// The tutorials as the guide markers see them.
struct tutorial_stub final : ns_ui::tutorial_questions {
  bool playing = false;
  std::function<void()> on_start, on_end;
  bool is_playing() const override { return playing; }
  // Keeps the handlers of the latest caller and ignores the key, so the test can start and end a
  // tutorial by hand. One marker joins at a time; a second join would replace the first.
  void join(const void*, std::function<void()> s, std::function<void()> e) override {
    on_start = std::move(s);
    on_end = std::move(e);
  }
};

TEST_F(quest_fixture, a_guide_marker_shows_on_its_steps_moves_by_the_step_and_gives_way_to_a_tutorial) {
  auto stub_owned = std::make_unique<tutorial_stub>();
  // The plain pointer is taken before ownership moves into the scoped answer, so the test can
  // still drive the stub. It is valid while that answer lives.
  auto* tutorials = stub_owned.get();
  ns_seam::scoped_answer<ns_ui::tutorial_questions> answer(std::move(stub_owned));
  const char* MARKER = "prefab/test/quest_marker";
  rt_->templates().add(MARKER, [](engine::game_object& root) { engine::ui::ensure_rect_transform(root); });

  load({{Q::SKILL_EQUIP, 2, 1, G::SKILL_EQUIP, reward_type::GOODS, 0, 1}});
  auto* control = rt_->create_object("control");
  auto* guide = control->add_component<quest_obj>();
  guide->prefab_guide = MARKER;
  guide->parent_transform = engine::ref<engine::game_object>(control);
  // The lists are read side by side: entry 0 is the slot step with sub index 2, and entry 1 is the
  // button step. The sub index list is shorter, so entry 1 has no sub index.
  guide->guide_list = {G::SKILL_EQUIP, G::SKILL_EQUIP};
  guide->step_list = {S::SKILL_EQUIP_SLOT, S::SKILL_EQUIP_BTN};
  guide->sub_index_list = {2};
  step();
  EXPECT_EQ(guide->game_obj_guide(), nullptr) << "the guide starts at the manage button";

  info().set_step(G::SKILL_EQUIP, static_cast<int>(S::SKILL_EQUIP_SLOT), -1);
  step();
  step();
  ASSERT_NE(guide->game_obj_guide(), nullptr) << "sub index 2 matches the quest's 2";
  EXPECT_EQ(engine::ui::rect_of(guide->game_obj_guide())->anchored_position().y, -10.0f);
  // A changed sub index takes effect at once, with no step in between: 3 destroys the match with
  // the quest's 2, and setting 2 again restores it.
  guide->set_sub_index(G::SKILL_EQUIP, 3);
  EXPECT_EQ(guide->game_obj_guide(), nullptr) << "3 does not";
  guide->set_sub_index(G::SKILL_EQUIP, 2);
  EXPECT_NE(guide->game_obj_guide(), nullptr);

  info().set_step(G::SKILL_EQUIP, static_cast<int>(S::SKILL_EQUIP_BTN), -1);
  step();
  step();
  ASSERT_NE(guide->game_obj_guide(), nullptr) << "an entry without a sub index takes any";
  EXPECT_EQ(engine::ui::rect_of(guide->game_obj_guide())->anchored_position().y, -10.0f) << "one marker only";
  // The count is raised to 1 to complete the quest and later put back to 0, which shows that the
  // marker follows the quest's state in both directions.
  info().set_current_count(1);
  quests().dispatch_refresh();
  step();
  step();
  EXPECT_EQ(guide->game_obj_guide(), nullptr) << "a complete quest guides no more";
  info().set_current_count(0);
  guide->refresh();
  ASSERT_NE(guide->game_obj_guide(), nullptr);

  // The flag changes before the handler is called, so a marker that asks whether a tutorial is
  // playing gets an answer that agrees with the event.
  tutorials->playing = true;
  tutorials->on_start();
  EXPECT_EQ(guide->game_obj_guide(), nullptr) << "a tutorial starts";
  tutorials->playing = false;
  tutorials->on_end();
  EXPECT_NE(guide->game_obj_guide(), nullptr) << "and the marker is back once it ends";

  // The offset depends on the step alone: the trophy button moves the marker 60 to the side, while
  // the touch area leaves x at 0.
  const auto offset = quest_obj::calc_pos_offset(static_cast<int>(S::TROPHY_PICK_BTN));
  EXPECT_EQ(offset.x, 60.0f);
  EXPECT_EQ(offset.y, -10.0f);
  EXPECT_EQ(quest_obj::calc_pos_offset(static_cast<int>(S::HIT_TOUCH_RECT)).x, 0.0f);
  rt_->templates().remove(MARKER);
}

}  // namespace
