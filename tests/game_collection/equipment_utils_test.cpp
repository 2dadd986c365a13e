// Equipment texts, ordering and selling.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "equipment_fixture.h"

namespace {

using namespace ns_equipment;
using equipment_test::make_item;
using sort_type = ns_sort::sort_enum::type;

// The entries go into the shared language table first, since each text is worded from them with
// {0} replaced by the value.
TEST(equipment_texts, GradesKindsLevelsAndCounts) {
  auto& l = lang_mgr::instance();
  l.add_item("EQUIPMENT_GRADE", "Grade {0}", false);
  l.add_item("EQUIPMENT_GRADE_SSS", "SSS", false);
  l.add_item("EQUIPMENT", "Equipment", false);
  l.add_item("EQUIPMENT_COUNT", "x{0}", false);
  util_str s;
  EXPECT_EQ(s.str_grade(6, false), "SSS");
  // The flag wraps the short name in the general pattern: grade 6 gives SSS, which then fills {0}
  // to make Grade SSS.
  EXPECT_EQ(s.str_grade(6, true), "Grade SSS");
  // Grade 7 has no name. The result is wholly empty, without a leftover Grade in front.
  EXPECT_EQ(s.str_grade(7, true), "");
  EXPECT_EQ(s.str_name_with_reinforcement_lv("Blade", 0, false), "Blade");
  // Level 0 is normally left out of the name, and the flag forces it to show.
  EXPECT_EQ(s.str_name_with_reinforcement_lv("Blade", 0, true), "Blade +0");
  EXPECT_EQ(s.str_reinforcement_lv(12), "+12");
  EXPECT_EQ(s.str_transcedence(0), "");
  EXPECT_EQ(s.str_count(-1), "");
  EXPECT_EQ(s.str_count(3), "x3");
  // A kind of -1 falls back to the general word for equipment.
  EXPECT_EQ(s.str_equipment(-1), "Equipment");
}

class equipment_sort : public equipment_test::with_table {};

// The comparisons are strict weak orders, absent items included: no pair
// is less both ways, and std::sort (checked by the sanitizers) gets a
// consistent answer on a shuffled list with several absent entries.
TEST_F(equipment_sort, ComparatorsAreStrictWeakOrders) {
  // Forty entries, six of them absent (k = 0, 7, 14, 21, 28, 35). Levels cycle through 1 to 3 and
  // inventory indexes through 0 to 10, so the comparisons meet plenty of equal values.
  info_list list;
  for (int k = 0; k < 40; ++k) {
    if (k % 7 == 0) {
      list.push_back(nullptr);
      continue;
    }
    // Uses table rows 0 to 4. Row 1 is the one with grade SS, and the extra condition makes it
    // more frequent, so the top grade has several candidates to order among themselves.
    auto r = std::make_shared<equipment_info>(make_item(k % 7 == 3 ? 1 : k % 5));
    r->set_lv(1 + k % 3);
    r->set_inventory_index(k % 11);
    list.push_back(r);
  }
  for (auto cmp : {&util_sort::compare_using_grade, &util_sort::compare_using_lv, &util_sort::compare_using_index}) {
    EXPECT_EQ(cmp(nullptr, nullptr), 0);
    for (const auto& a : list) {
      EXPECT_EQ(cmp(a.get(), a.get()), 0);
      // Swapping the arguments must flip the sign and keep the size, so a comparison answering 2
      // one way and -1 the other would fail as well.
      for (const auto& b : list) EXPECT_EQ(cmp(a.get(), b.get()), -cmp(b.get(), a.get()));
    }
  }
  // The fixed seed repeats the same shuffles from run to run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 rng(7);
  for (auto type : {sort_type::GRADE, sort_type::LV, sort_type::STAT_ATK}) {
    std::shuffle(list.begin(), list.end(), rng);
    util_sort u;
    ASSERT_TRUE(u.make_list_using_info(&list, ns_scene::scene_enum::index::GAME_M, static_cast<int>(type),
                                       ns_team::team_enum::team_type::MY_TEAM));
    // STAT_ATK is checked with the grade comparison, as sorting by it gives the same order as
    // sorting by grade.
    auto cmp = type == sort_type::LV ? &util_sort::compare_using_lv : &util_sort::compare_using_grade;
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [&](const auto& a, const auto& b) { return cmp(a.get(), b.get()) < 0; }));
    // Absent entries sort to the front, so code that takes the first element of a sorted list has
    // to expect null.
    EXPECT_EQ(list.front(), nullptr);
  }
  // After sorting by grade the first real item has the highest grade.
  auto first = std::find_if(list.begin(), list.end(), [](const auto& r) { return r != nullptr; });
  // The last round of the loop was STAT_ATK, which leaves grade order. The list holds real items,
  // so the search cannot have ended at end().
  EXPECT_EQ((*first)->grade(), equipment_enum::grade::SS);

  info_list kept = list;
  util_sort u;
  // Sorting by STAR succeeds but leaves the order alone, which is why the list is compared with a
  // copy made beforehand.
  EXPECT_TRUE(u.make_list_using_info(&list, ns_scene::scene_enum::index::GAME_M, static_cast<int>(sort_type::STAR),
                                     ns_team::team_enum::team_type::MY_TEAM));
  EXPECT_EQ(list, kept);
  info_list none;
  EXPECT_FALSE(u.make_list_using_info(&none, ns_scene::scene_enum::index::GAME_M, static_cast<int>(sort_type::LV),
                                      ns_team::team_enum::team_type::MY_TEAM));
}

TEST_F(equipment_sort, SellDropsTheReservedItemAndClearsNewMarksOfItsKind) {
  auto& store = equipment_info_mgr_my::instance();
  store.init();
  util_sell sell;
  // With no reserved item there is nothing to sell, and the call reports false.
  EXPECT_FALSE(sell.do_sell());
  auto ring = make_item(2);
  ring.set_is_new(true);
  auto stored = store.add_item(&ring, true, false);
  ASSERT_NE(stored, nullptr);
  // The stored ring and the reserved one are of the same kind, and that is what lets the sale
  // clear the stored ring's new mark. Index 40 keeps the two apart.
  store.set_item_reserved(std::make_shared<equipment_info>(&ring, 40));
  int sold = 0;
  int key = 0;
  equipment_mgr::instance().event_sell_succ.add(&key, [&]() { ++sold; });
  EXPECT_TRUE(sell.do_sell());
  // The listener counts into a local variable, so it is taken off the shared manager before that
  // variable goes away.
  equipment_mgr::instance().event_sell_succ.remove(&key);
  EXPECT_EQ(store.item_reserved(), nullptr);
  // The stored ring survives the sale and loses just its mark.
  EXPECT_FALSE(store.get_info(stored->inventory_index())->is_new());
  EXPECT_EQ(sold, 1);
  // Empties the shared store while the table is still loaded, since the fixture drops the table
  // next.
  store.init();
}

// The first refresh of a scene runs, a repeat is skipped, and the last argument forces another
// run. Scene NONE is refused even when forced.
TEST(equipment_bonus, RefreshRunsOncePerSceneUnlessForcedAndMergesFamilies) {
  util_global_buff u;
  using scene = ns_scene::scene_enum::index;
  using team = ns_team::team_enum::team_type;
  EXPECT_TRUE(u.refresh(scene::GAME_M, team::MY_TEAM, false, false));
  EXPECT_FALSE(u.refresh(scene::GAME_M, team::MY_TEAM, false, false));
  EXPECT_TRUE(u.refresh(scene::GAME_M, team::MY_TEAM, false, true));
  EXPECT_FALSE(u.refresh(scene::NONE, team::MY_TEAM, false, true));
  const ability_list l{equipment_enum::ability::ATK_ADD_SOLDIER, equipment_enum::ability::GOLD_ADD};
  ASSERT_NE(util_global_buff::get_same_ability_merge(equipment_enum::ability::GOLD_ADD_2, &l), nullptr);
  EXPECT_EQ(*util_global_buff::get_same_ability_merge(equipment_enum::ability::GOLD_ADD_2, &l),
            equipment_enum::ability::GOLD_ADD);
  // The ability is in the list itself, yet the answer is null: a match needs a family that merges,
  // not mere presence.
  EXPECT_EQ(util_global_buff::get_same_ability_merge(equipment_enum::ability::ATK_ADD_SOLDIER, &l), nullptr);
  // The first of the list that is in the set, in the list's order.
  using A = equipment_enum::ability;
  const ability_list three{A::ATK_ADD_SOLDIER, A::GOLD_ADD, A::ATK_ADD_HERO};
  // The set names ATK_ADD_HERO first, but the list reaches GOLD_ADD at position 1 before
  // ATK_ADD_HERO at position 2, so position 1 wins.
  const A* first = util_global_buff::get_same_ability_merge_internal({A::ATK_ADD_HERO, A::GOLD_ADD}, &three);
  ASSERT_NE(first, nullptr);
  // The result points into the caller's list and is valid just as long as that list is alive and
  // unchanged.
  EXPECT_EQ(first, &three[1]);
  EXPECT_EQ(util_global_buff::get_same_ability_merge_internal({A::GOLD_ADD_2}, &three), nullptr);
  EXPECT_EQ(util_global_buff::get_same_ability_merge_internal({A::GOLD_ADD}, nullptr), nullptr);
  EXPECT_EQ(util_ability::get_target_type(equipment_enum::ability::CRITICAL_RATIO_ADD_GLOBAL), 0);
  EXPECT_EQ(util_ability::get_target_type(equipment_enum::ability::GOLD_ADD_2), 3);
}

}  // namespace
