// The skill and matchup widgets in a headless game: the skill overview shows
// a skill's level, power and MP and its experience (full at the top level);
// the matchup table's cells show the grades the matchup rules give, from the
// attacker's view outside battle; the table opens from its button and closes
// by its close button.
#include "tests/game_ui/ui_fixture.h"

#include "game/units/rules/property/property_mgr.h"
#include "game/battle/property_view/property_matchup.h"
#include "game/battle/property_view/property_templates.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/ui/widget/widgets.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_data.h"
#include "game/units/skill/skill_mgr.h"

#include <algorithm>

namespace {

using I = ns_popup::popup_enum::index;
using result = ns_property::property_enum::result;
using team_type = ns_team::team_enum::team_type;

// A null text gives a marker string, so a comparison fails with a message instead of crashing the
// test.
std::string text_of(const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : std::string("<none>"); }

struct skill_matchup_fixture : ui_fixture {
  // Other tests of this program load small skill tables of their own: these
  // widgets are checked against the game's.
  void SetUp() override {
    ui_fixture::SetUp();
    ASSERT_TRUE(ns_skill::local_data::instance().load_data(false));
    ASSERT_TRUE(ns_skill::local_data_lv::instance().load_data(false));
  }
  engine::game_object* screen() { return rt_->find("ui_popup_sample"); }
  // A skill of the player's side at the start of a level plus some experience.
  static ns_skill::skill_info skill_at(int in_index, int in_lv, int in_extra) {
    ns_skill::skill_info s(in_index, team_type::MY_TEAM);
    // Experience is a running total and the level follows from it, so the start of in_lv plus
    // in_extra gives that level as long as in_extra stays below the span of the level. skill_at(3,
    // 4, 2) has 21 + 2 = 23, short of the 32 of level 5.
    s.set_exp(ns_skill::skill_mgr::instance().get_exp_need(in_lv) + in_extra);
    return s;
  }
};

TEST_F(skill_matchup_fixture, the_overview_shows_level_power_mp_and_experience) {
  const ns_skill::skill_info skill = skill_at(3, 4, 2);
  const ns_skill::skill_data* row = ns_skill::skill_mgr::instance().find_data(3);
  ASSERT_TRUE(row);
  ASSERT_TRUE(ns_skill::skill_mgr::instance().show_overview(&skill));
  step(20);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  // The cast gives null if another popup class sits under this index, and the next line then stops
  // the test.
  auto* p = dynamic_cast<ns_skill::overview::skill_overview*>(pm().get_popup(I::SKILL_OVERVIEW));
  ASSERT_TRUE(p);
  EXPECT_EQ(text_of(p->txt_title_.get()), row->name());
  EXPECT_EQ(text_of(p->txt_desc_.get()), row->desc());
  EXPECT_EQ(text_of(p->txt_property_.get()), ns_property::property_mgr::instance().str_name(row->property()));
  EXPECT_EQ(text_of(p->txt_lv_.get()), "4");
  // Power grows by 1 per level above the first, so level 4 adds 3 to the table's value; the MP
  // cost is the table's own at this level too.
  EXPECT_EQ(text_of(p->txt_power_.get()), std::to_string(row->power() + 4 - 1));
  EXPECT_EQ(text_of(p->txt_mp_.get()), std::to_string(row->mp()));
  EXPECT_EQ(p->obj_property_.get()->property(), row->property());
  // Level 4 starts at 21 and level 5 at 32: 2 of 11 gained.
  auto* g = p->exp_gauge_.get()->gauge_.get();
  EXPECT_EQ(text_of(g->txt.get()), "2/11");
  EXPECT_FLOAT_EQ(g->img_gauge.get()->fill_amount(), 2.0f / 11.0f);

  // Closed by its close button.
  click(p->owner().find_child("panel/btn_close"));
  step(20);
  EXPECT_FALSE(pm().is_show(I::SKILL_OVERVIEW));
}

TEST_F(skill_matchup_fixture, at_the_top_level_the_experience_gauge_is_full) {
  auto& skills = ns_skill::skill_mgr::instance();
  const int top = skills.lv_max();
  // The level below the top is used further down, so there must be at least two levels.
  ASSERT_GT(top, 1);
  // With no extra experience the gain within the level is 0, yet the gauge must be full: the top
  // level has no next one to measure towards and is a case of its own.
  const ns_skill::skill_info skill = skill_at(3, top, 0);
  const auto data = skill.get_level_data();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->lv(), top);
  EXPECT_TRUE(ns_skill::exp_gauge_skill::is_top_level(*data));
  EXPECT_FLOAT_EQ(ns_skill::exp_gauge_skill::calc_fill(*data), 1.0f);
  EXPECT_EQ(ns_skill::exp_gauge_skill::str_gauge(*data), "MAX");

  auto* w = ns_skill::make_exp_gauge(*screen(), {engine::ui::anchor_preset::middle_center, {0, 0}, {400, 40}, true});
  ASSERT_TRUE(w->set_info(data));
  EXPECT_FLOAT_EQ(w->gauge_.get()->img_gauge.get()->fill_amount(), 1.0f);
  EXPECT_EQ(text_of(w->gauge_.get()->txt.get()), "MAX");
  // One level below the top the span is the table's.
  const ns_skill::skill_info below = skill_at(3, top - 1, 0);
  ASSERT_TRUE(w->set_info(below.get_level_data()));
  // The skill has no experience beyond the level's start, so the text is 0 over the distance to
  // the top level, and the fill is 0.
  EXPECT_EQ(text_of(w->gauge_.get()->txt.get()),
            "0/" + std::to_string(skills.get_exp_need(top) - skills.get_exp_need(top - 1)));
  EXPECT_FLOAT_EQ(w->gauge_.get()->img_gauge.get()->fill_amount(), 0.0f);
  EXPECT_FALSE(w->set_info(std::nullopt));
}

TEST_F(skill_matchup_fixture, skill_icons_show_the_skill_picture_and_open_the_overview) {
  const ns_skill::skill_info skill = skill_at(5, 1, 0);
  // Indexes are padded with zeros to three digits; longer ones are kept whole, 1000 giving
  // skill_1000.
  EXPECT_EQ(ns_skill::skill_mgr::get_pic_name(5), "skill_005");
  EXPECT_EQ(ns_skill::skill_mgr::get_pic_name(123), "skill_123");
  EXPECT_EQ(ns_skill::skill_mgr::get_pic_name(1000), "skill_1000");
  EXPECT_EQ(ns_skill::skill_mgr::instance().get_pic(-1), nullptr);
  auto* pic = ns_skill::make_pic_skill(*screen(), {engine::ui::anchor_preset::middle_center, {0, 0}, {84, 84}, true});
  EXPECT_FALSE(pic->set_info(nullptr));
  ASSERT_TRUE(pic->set_info(&skill));
  ASSERT_TRUE(pic->img_icon_.get()->get_sprite());
  EXPECT_EQ(pic->img_icon_.get()->get_sprite(), ns_skill::skill_mgr::instance().get_pic(5));
  // A skill without a picture hides the image but is kept.
  ASSERT_TRUE(pic->set_info(std::make_unique<ns_skill::skill_info>(99999, team_type::MY_TEAM).get()));
  EXPECT_FALSE(pic->img_icon_.get()->owner().active_self());
  // Setting the first skill again makes the widget recover from the hidden image, and the click
  // below must open the overview for this skill, at level 1.
  ASSERT_TRUE(pic->set_info(&skill));
  step();
  click(&pic->owner());
  step(20);
  ASSERT_TRUE(pm().is_show(I::SKILL_OVERVIEW));
  EXPECT_EQ(dynamic_cast<ns_skill::overview::skill_overview*>(pm().get_popup(I::SKILL_OVERVIEW))->txt_lv_.get()->get_text(),
            "1");
}

// Expected grades come from calc_result, not from fixed figures, so changed balance data does not
// break the test as long as the 144 pairs have a grade and at least one is a draw.
TEST_F(skill_matchup_fixture, the_matchup_table_shows_the_grades_of_the_matchup_rules) {
  auto* btn = ns_property::view::make_btn_matchup(*screen(), {engine::ui::anchor_preset::bottom_center, {0, 20}, {300, 72}, true},
                                                  false);
  step();
  click(&btn->owner());
  step(20);
  ASSERT_TRUE(pm().is_show(I::PROPERTY_MATCHUP));
  auto* p = dynamic_cast<ns_property::matchup::property_matchup*>(pm().get_popup(I::PROPERTY_MATCHUP));
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->is_attack());
  EXPECT_EQ(text_of(p->txt_atk_.get()), "Attack");
  EXPECT_EQ(text_of(p->txt_def_.get()), "Defense");
  // No battle is on, so there is no skill picture for the attacker and no help for the defender to
  // show.
  EXPECT_FALSE(p->pic_skill_attack_.get()->owner().active_self());
  EXPECT_FALSE(p->game_obj_help_def_.get()->active_self());
  ASSERT_EQ(p->title_list_.get()->items().size(), 12u);
  const auto& rows = p->list_.get()->items();
  ASSERT_EQ(rows.size(), 12u);
  auto& props = ns_property::property_mgr::instance();
  int draws = 0;
  for (int a = 0; a < 12; ++a) {
    // Title and row positions double as type numbers, 0 to 11; the loops rely on this when they
    // read row a, column d.
    EXPECT_EQ(p->title_list_.get()->items()[static_cast<std::size_t>(a)]->obj_property_.get()->property(), a);
    ns_property::matchup::item* row = p->list_.get()->get_item(a);
    ASSERT_TRUE(row);
    for (int d = 0; d < 12; ++d) {
      ns_property::matchup::advantage_item* cell = row->advantage_list_.get()->get_item(d);
      ASSERT_TRUE(cell) << a << " " << d;
      const ns_property::obj_advantage* grade = cell->obj_advantage_.get();
      const result want = props.calc_result(a, d);
      // A pair without a grade would reach the default branch below and pass for a draw.
      ASSERT_NE(want, result::NONE);
      EXPECT_EQ(grade->get_result(), want) << a << " " << d;
      // The icon that shows is the grade's own; DRAW shows none.
      engine::game_object* icon = grade->shown_icon();
      switch (want) {
        case result::STRONG: EXPECT_EQ(icon, grade->game_obj_icon_strong_.get()); break;
        case result::STRONG_SOME: EXPECT_EQ(icon, grade->game_obj_icon_strong_some_.get()); break;
        case result::WEAK_SOME: EXPECT_EQ(icon, grade->game_obj_icon_weak_some_.get()); break;
        case result::WEAK: EXPECT_EQ(icon, grade->game_obj_icon_weak_.get()); break;
        default:
          EXPECT_EQ(icon, nullptr);
          ++draws;
          break;
      }
      EXPECT_FALSE(cell->img_skill_.get()->owner().active_self());
    }
  }
  // Without a draw in the table the case of no icon would go untested.
  EXPECT_GT(draws, 0);
  click(p->owner().find_child("panel/btn_close"));
  step(20);
  EXPECT_FALSE(pm().is_show(I::PROPERTY_MATCHUP));
}

TEST_F(skill_matchup_fixture, the_defenders_view_mirrors_each_grade) {
  ASSERT_TRUE(rt_->templates().has(ns_property::matchup::property_matchup::PATH_ITEM_PC));
  // A row is made from its template without the popup, so the test can pick the view itself: false
  // asks for the defender's, where type 1 attacking d with STRONG reads WEAK.
  auto* holder = rt_->instantiate(ns_property::matchup::property_matchup::PATH_ITEM_PC, screen());
  auto* row = holder->get_component<ns_property::matchup::item>();
  ASSERT_TRUE(row);
  step();
  ASSERT_TRUE(row->set_info(1, false));
  auto& props = ns_property::property_mgr::instance();
  for (int d = 0; d < 12; ++d)
    EXPECT_EQ(row->advantage_list_.get()->get_item(d)->obj_advantage_.get()->get_result(),
              props.calc_result_inverse(1, d));
  // A grade that cannot be shown hides the grade object.
  auto* cell = row->advantage_list_.get()->get_item(0);
  // NONE is accepted and just hides the grade, while a type of -1 is refused with false.
  EXPECT_TRUE(cell->set_info(0, result::NONE));
  EXPECT_FALSE(cell->obj_advantage_.get()->owner().active_self());
  EXPECT_FALSE(cell->set_info(-1, result::DRAW));

  // A type icon keeps its picture when asked for no type.
  ns_property::obj_property* icon = row->obj_property_.get();
  // The picture is remembered here because set_info(-1) must leave both the type, set to 1 by the
  // row, and the sprite as they were.
  const auto before = icon->img_property_.get()->get_sprite();
  ASSERT_TRUE(before);
  EXPECT_FALSE(icon->set_info(-1));
  EXPECT_EQ(icon->property(), 1);
  EXPECT_EQ(icon->img_property_.get()->get_sprite(), before);
}

TEST_F(skill_matchup_fixture, the_advice_follows_the_matchup_of_the_two_types) {
  using adv = ns_property::btn_matchup_advice_ghost;
  auto& props = ns_property::property_mgr::instance();
  // Find one pairing of each kind.
  int good = -1, draw = -1, bad = -1;
  // The first match of each kind is kept, since a later one no longer finds its variable below 0.
  // The pairings are searched for so that the test does not depend on particular cells of the
  // game's table.
  for (int t = 0; t < 12; ++t) {
    const result r = props.calc_result(0, t);
    if (good < 0 && (r == result::STRONG || r == result::STRONG_SOME)) good = t;
    if (draw < 0 && r == result::DRAW) draw = t;
    if (bad < 0 && (r == result::WEAK || r == result::WEAK_SOME)) bad = t;
  }
  ASSERT_GE(good, 0);
  ASSERT_GE(draw, 0);
  ASSERT_GE(bad, 0);
  // Line breaks are counted, so 2 means three lines of text and 3 means four.
  auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
  const std::string g = adv::str_advice(0, good), n = adv::str_advice(0, draw), b = adv::str_advice(0, bad);
  EXPECT_EQ(lines(g), 2);
  EXPECT_EQ(lines(n), 3);
  EXPECT_EQ(lines(b), 3);
  EXPECT_NE(g.find("in our favour"), std::string::npos);
  EXPECT_NE(n.find("even"), std::string::npos);
  EXPECT_NE(b.find("against us"), std::string::npos);
  EXPECT_NE(g.find("<color=#FFF999>" + props.str_name(0) + "</color>"), std::string::npos);
  // A missing type reads as an even matchup.
  EXPECT_NE(adv::str_advice(0, -1).find("even"), std::string::npos);
  // Without creatures on the field there is no advice.
  EXPECT_EQ(adv::str_advice(), "");
  // Grades fold into three ratings here. A DRAW is NORMAL, unlike in calc_compatibility of
  // property_mgr, which works on two types and rates fire with fire GOOD although their grade is a
  // draw.
  EXPECT_EQ(adv::calc_compatibility(result::STRONG_SOME), ns_property::property_enum::compatibility::GOOD);
  EXPECT_EQ(adv::calc_compatibility(result::DRAW), ns_property::property_enum::compatibility::NORMAL);
  EXPECT_EQ(adv::calc_compatibility(result::WEAK), ns_property::property_enum::compatibility::BAD);
}

}  // namespace
