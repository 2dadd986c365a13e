// What a unit shows through the layers above it: the knock-back of a hurt
// and a death, the charge effect by creature type, the anchors its
// skills start from, and the classification helpers of the manager.
#include <gtest/gtest.h>

#include "game/ui/sound/sound_effect_mgr.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/unit/ability_container.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_effect_questions.h"
#include "game/units/unit/unit_mgr.h"
#include "unit_fixture.h"

namespace {

using ns_unit::unit;
using style = ns_skill::skill_enum::style;

using unit_presentation = unit_test::fielded_pet;

// Drives one fielded pet and the unit manager and records what reaches the layers around them:
// knock-backs and twinkles in the render double, charge sounds in a real effect player, and
// team-wide buff requests in a replaced answer. Replaced answers are installed before the call
// that asks for them and stay in place until their scoped holder ends. The last test needs no
// fixture, since it only calls static classification helpers.
TEST_F(unit_presentation, a_hurt_and_a_death_knock_back_by_their_offsets) {
  auto* r = render(u);
  ASSERT_TRUE(r);
  ASSERT_TRUE(u->do_after_hurt(nullptr));
  EXPECT_EQ(r->twinkles, 1);
  play(0, 0).hp_ = 0;
  ASSERT_TRUE(u->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
  // Both knock-backs are kept in call order: 1.0 from the hurt, then 2.0 from the death.
  EXPECT_EQ(r->knock_backs, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(unit_presentation, the_charge_effect_sits_by_creature_type) {
  // Fire, ice and fight at the anchor's origin; every other type raised.
  const float h = u->data()->rect_height_half();
  // With a height of 0 the raised and the unraised position would be the same, and the loop would
  // prove nothing.
  ASSERT_GT(h, 0.0f);
  auto* p = dynamic_cast<ns_unit::pet::pet*>(u);
  ASSERT_TRUE(p);
  for (int type = 0; type < 12; ++type) {
    const bool at_origin = type == 1 || type == 5 || type == 6;
    const auto pos = p->get_effect_charge_pos(type);
    EXPECT_FLOAT_EQ(pos.y, at_origin ? 0.0f : h) << type;
    // Depth follows height here too, so a raised effect has z equal to h as well.
    EXPECT_FLOAT_EQ(pos.z, pos.y) << type;
  }
  // The effect is made under the pet's effect anchor and shown with the
  // interface's charge sound.
  using effect = ns_sound::sound_enum::effect_type;
  auto* player = rt->create_object("sound_effect_mgr")->add_component<ns_sound::sound_effect_mgr>();
  // The clip is empty; the test only counts how often the effect is used.
  ASSERT_TRUE(player->add_effect(effect::CHARGE_NORMAL, engine::sound_clip::from_memory("").asset));
  auto sounds = [&] { return player->effect_use_count(effect::CHARGE_NORMAL); };
  // Makes a plain child under whatever parent it is given, so the parent check below shows that
  // the pet passed its own effect anchor.
  struct charge_maker final : ns_unit::unit_effect_questions {
    engine::game_object* make_effect_charge(engine::game_object* in_parent, int) override {
      return in_parent->create_child("charge");
    }
  };
  ns_seam::scoped_answer<ns_unit::unit_effect_questions> effects(std::make_unique<charge_maker>());
  ASSERT_TRUE(p->make_effect_charge());
  ASSERT_TRUE(p->game_obj_effect_charge());
  EXPECT_EQ(p->game_obj_effect_charge()->parent(), p->transform_effect());
  EXPECT_TRUE(p->set_effect_charge_visible(true));
  EXPECT_TRUE(p->game_obj_effect_charge()->active_self());
  EXPECT_EQ(sounds(), 1);
  u->ani_idle(true, true);  // the idle animation hides the other effects
  EXPECT_FALSE(p->game_obj_effect_charge()->active_self());
  // Hiding the effect plays nothing, so the count stays at the one use from showing it.
  EXPECT_EQ(sounds(), 1);
}

TEST_F(unit_presentation, skills_start_from_the_anchor_of_their_style) {
  auto& m = ns_unit::unit_mgr::instance();
  u->set_position_world({1.0f, 2.0f});
  const auto centre = u->pos_center();
  // These styles start from the middle of the body, whatever the anchors in front of it are.
  for (style s : {style::BOOSTER, style::STATUS}) {
    const auto p = m.find_skill_pos(u, static_cast<int>(s), false);
    EXPECT_FLOAT_EQ(p.x, centre.x);
    EXPECT_FLOAT_EQ(p.y, centre.y);
  }
  const auto normal = m.find_skill_pos(u, static_cast<int>(style::WEAPON), false);
  // WEAPON and BEAM share one anchor, while SLASH has its own.
  EXPECT_EQ(normal, m.find_skill_pos(u, static_cast<int>(style::BEAM), false));
  EXPECT_NE(normal, m.find_skill_pos(u, static_cast<int>(style::SLASH), false));
  EXPECT_GT(normal.x, 1.0f);  // in front of the body
  // A style without an anchor gives the zero vector, as does a null unit below. A caller cannot
  // tell either from a real position at the origin.
  EXPECT_EQ(m.find_skill_pos(u, static_cast<int>(style::NONE), false), engine::vec3{});
  const auto root = m.find_skill_pos(u, static_cast<int>(style::WEAPON), true);
  // With the last argument true, a WEAPON skill starts at the height of the body's centre.
  EXPECT_FLOAT_EQ(root.y, centre.y);
  EXPECT_EQ(m.find_skill_pos(nullptr, 0, true), engine::vec3{});
}

TEST_F(unit_presentation, team_wide_buffs_are_looked_up_in_both_stores) {
  // The fixture's sides, with a team-wide buff store that writes down which
  // source side it is asked for.
  struct buff_store final : ns_unit::battle_side_questions {
    std::vector<int> sources;
    // The store replaces the whole answer, so play data lookups are passed on to the fixture's
    // sides.
    ns_unit::battle_side_questions* sides = nullptr;
    ns_unit::unit_play_view* find_play_data(int t, int i) const override { return sides->find_play_data(t, i); }
    bool refresh_global_buff_unit(int in_source, int in_scene, int in_team, int, int in_index,
                                  ns_ability::ability_container*, const std::vector<unit*>*) override {
      EXPECT_EQ(in_scene, 20);
      EXPECT_EQ(in_team, 0);
      EXPECT_EQ(in_index, 4);
      sources.push_back(in_source);
      return true;
    }
  };
  auto store = std::make_unique<buff_store>();
  // Must be asked before the store is installed; afterwards ask would return the store itself and
  // find_play_data would call itself without end.
  store->sides = &ns_seam::ask<ns_unit::battle_side_questions>();
  // The reference stays good after the move below, because moving the unique_ptr leaves the store
  // where it is in memory.
  const std::vector<int>& sources = store->sources;
  ns_seam::scoped_answer<ns_unit::battle_side_questions> stores(std::move(store));
  auto& m = ns_unit::unit_mgr::instance();
  ns_ability::ability_container abilities;
  // Without an ability container the call is refused before either store is asked, so sources
  // stays empty.
  EXPECT_FALSE(m.refresh_global_buff_ability(nullptr, 0, ns_unit::unit_enum::unit_type::PET, 4, 20, nullptr));
  EXPECT_TRUE(sources.empty());
  EXPECT_TRUE(m.refresh_global_buff_ability(&abilities, 0, ns_unit::unit_enum::unit_type::PET, 4, 20, nullptr));
  // One call asks source 0 first and then source 1, each once.
  EXPECT_EQ(sources, (std::vector<int>{0, 1}));
  // A stat's buffs are made again from the abilities; nothing without a stat.
  EXPECT_TRUE(m.refresh_buff_stat(0, 20, ns_unit::unit_enum::unit_type::PET, 4, u->stat(), &abilities));
  EXPECT_FALSE(m.refresh_buff_stat(0, 20, ns_unit::unit_enum::unit_type::PET, 4, nullptr, &abilities));
}

TEST(unit_mgr_classes, bomb_and_skill_attacks) {
  using m = ns_unit::unit_mgr;
  // The range runs past the listed values on both sides, so negative and larger numbers are
  // checked to be no bomb.
  for (int t = -3; t < 16; ++t) {
    const bool bomb = t == 3 || t == 4 || t == 6 || t == 7 || t == 10 || t == 11 || t == 12;
    EXPECT_EQ(m::is_bomb_attack(t), bomb) << t;
  }
  EXPECT_TRUE(m::is_bomb_attack_type(5));
  // 4 is a bomb for is_bomb_attack but not here: the two helpers read different sets of numbers
  // and cannot replace each other.
  EXPECT_FALSE(m::is_bomb_attack_type(4));
  EXPECT_TRUE(m::is_skill_attack(1, false));
  EXPECT_TRUE(m::is_skill_attack(3, false));
  EXPECT_FALSE(m::is_skill_attack(2, false));
  // The flag matters for 2, which counts only with it; 1 and 3 count without it, and 0 does not
  // count even with it.
  EXPECT_TRUE(m::is_skill_attack(2, true));
  EXPECT_FALSE(m::is_skill_attack(0, true));
  // 2 and 3 have no target direction and give -1, while 1 comes back unchanged.
  EXPECT_EQ(m::convert_to_target_dir(2), -1);
  EXPECT_EQ(m::convert_to_target_dir(3), -1);
  EXPECT_EQ(m::convert_to_target_dir(1), 1);
}

}  // namespace
