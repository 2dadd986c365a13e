// The words on the maze's battle field: the narration names the creature of
// its side and, in Korean, gives its name the particle the name's last
// syllable takes (이/가, 을/를, 은/는: the first after a final consonant);
// in English the particle is nothing at all. Tolu's advice goes when the
// creatures it spoke of leave the field.
#include "maze_fixture.h"

#include <cstdint>

#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/turn_battle/ui/hud.h"
#include "game/turn_battle/ui/narration.h"
#include "game/units/pet/local_data.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_data.h"

namespace maze_test {
namespace {

using ns_scene_control::make_narration;

// The last code point of a UTF-8 text; 0 for an empty or broken one.
std::uint32_t last_code_point(const std::string& in_text) {
  std::size_t at = in_text.size();
  while (at > 0 && (static_cast<unsigned char>(in_text[at - 1]) & 0xC0) == 0x80) --at;
  if (at == 0) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(in_text.data()) + at - 1;
  const std::size_t n = in_text.size() - (at - 1);
  if (n == 1) return p[0];
  if (n == 2) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  if (n == 3) return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
  if (n == 4) return ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
  return 0;
}

// Whether a Korean word ends in a final consonant (batchim); -1 when its
// last letter is not a Hangul syllable.
int ends_in_consonant(const std::string& in_word) {
  const std::uint32_t c = last_code_point(in_word);
  if (c < 0xAC00 || c > 0xD7A3) return -1;
  return (c - 0xAC00) % 28 != 0 ? 1 : 0;
}

// The particle pair of a line: the form after a final consonant, then after a vowel.
struct particle_pair {
  const char* consonant;
  const char* vowel;
};
constexpr particle_pair I_GA{"이", "가"};
constexpr particle_pair EUL_REUL{"을", "를"};
constexpr particle_pair EUN_NEUN{"은", "는"};

class maze_narration_test : public maze_fixture {
 protected:
  // The texts and the tables' names in that language, as a language change leaves them.
  static void speak(lang_enum::lang_type in_lang) {
    game_info_mgr::instance().set_lang_type(in_lang);
    ASSERT_TRUE(lang_mgr::instance().init_base(true, in_lang));
    ASSERT_TRUE(lang_mgr::instance().init_asset_using_resource(in_lang));
    local_json_data::local_data_registry::instance().reset_str_all();
  }
  // A stage of the run with the player's pet of that kind, up to the first turn.
  void fight(int in_pet_index, std::uint64_t in_seed) {
    answer = nullptr;
    new_run(3, in_pet_index, 20, 2);
    enter(in_seed);
    ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60 * 2)) << tail();
    ASSERT_NE(ns_unit::unit_mgr::instance().get_alive_unit(0), nullptr);
    ASSERT_NE(ns_unit::unit_mgr::instance().get_alive_unit(1), nullptr);
  }
  static std::string name_of(team_type in_team) {
    return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team))->unit_name();
  }
  static std::string colored(const std::string& in_name) {
    return util_mgr_format::instance().str_color(in_name, ns_scene_control::obj_battle_desc_group::COLOR_NAME);
  }
  // The first creature kind whose Korean name ends as asked.
  static int kind_ending_in(int in_consonant) {
    auto& table = ns_unit::pet::local_data::instance();
    for (int pos = 0; pos < table.item_count(); ++pos)
      if (auto row = table.get_data_using_index(pos))
        if (row->index() >= 0 && ends_in_consonant(row->name()) == in_consonant) return row->index();
    return -1;
  }
};

// Each line with a creature's name and a particle: who is named, which pair.
struct named_row {
  E::state state;
  team_type team;
  team_type named;
  particle_pair pair;
};
const named_row k_named_rows[] = {
    {E::state::COMMAND_MY, team_type::NONE, team_type::MY_TEAM, EUL_REUL},
    {E::state::STUN, team_type::MY_TEAM, team_type::MY_TEAM, I_GA},
    {E::state::STUN, team_type::ENEMY_TEAM, team_type::ENEMY_TEAM, I_GA},
    // The player's defence won: the enemy (the attacker) "showed an opening".
    {E::state::TURN_RESULT_WIN_DEF, team_type::MY_TEAM, team_type::ENEMY_TEAM, EUN_NEUN},
    // The enemy's defence won: the counter comes "at" the player's creature.
    {E::state::TURN_RESULT_WIN_DEF, team_type::ENEMY_TEAM, team_type::MY_TEAM, EUL_REUL},
    // The enemy won the clash: the player's creature is struck.
    {E::state::TURN_RESULT_DAMAGE, team_type::ENEMY_TEAM, team_type::MY_TEAM, EUL_REUL},
    {E::state::CAPTURE_FAIL, team_type::ENEMY_TEAM, team_type::ENEMY_TEAM, EUL_REUL},
};

TEST_F(maze_narration_test, every_creature_and_skill_name_keeps_the_particle_kind_of_its_korean_name) {
  speak(lang_enum::lang_type::KR);
  // name_sub_type 1: the name ends in a vowel (가, 를, 는); 0: in a consonant.
  auto& pets = ns_unit::pet::local_data::instance();
  ASSERT_GT(pets.item_count(), 0);
  for (int pos = 0; pos < pets.item_count(); ++pos) {
    auto row = pets.get_data_using_index(pos);
    if (!row || row->index() < 0) continue;
    const int consonant = ends_in_consonant(row->name());
    ASSERT_GE(consonant, 0) << "creature " << row->index() << " \"" << row->name() << "\"";
    EXPECT_EQ(row->name_sub_type(), consonant ? 0 : 1) << "creature " << row->index() << " \"" << row->name() << "\"";
  }
  auto& skills = ns_skill::local_data::instance();
  ASSERT_GT(skills.item_count(), 0);
  for (int pos = 0; pos < skills.item_count(); ++pos) {
    auto row = skills.get_data_using_index(pos);
    if (!row || row->name().empty()) continue;
    const int consonant = ends_in_consonant(row->name());
    ASSERT_GE(consonant, 0) << "skill " << row->index() << " \"" << row->name() << "\"";
    EXPECT_EQ(row->name_sub_type(), consonant ? 0 : 1) << "skill " << row->index() << " \"" << row->name() << "\"";
  }
}

TEST_F(maze_narration_test, korean_lines_give_each_name_the_particle_its_last_syllable_takes) {
  speak(lang_enum::lang_type::KR);
  int seen_consonant = 0, seen_vowel = 0;
  for (int consonant : {1, 0}) {
    const int kind = kind_ending_in(consonant);
    ASSERT_GE(kind, 0) << "no creature whose Korean name ends " << (consonant ? "in a consonant" : "in a vowel");
    SCOPED_TRACE("creature " + std::to_string(kind));
    fight(kind, 40u + static_cast<std::uint64_t>(kind));
    for (const auto& r : k_named_rows) {
      const std::string name = name_of(r.named);
      const bool after_consonant = ends_in_consonant(name) == 1;
      (after_consonant ? seen_consonant : seen_vowel)++;
      const std::string want = colored(name) + (after_consonant ? r.pair.consonant : r.pair.vowel);
      const std::string wrong = colored(name) + (after_consonant ? r.pair.vowel : r.pair.consonant);
      const auto line = make_narration(r.state, r.team);
      EXPECT_FALSE(line.keep);
      EXPECT_NE(line.text.find(want), std::string::npos)
          << "state " << static_cast<int>(r.state) << " for " << name << ": " << line.text;
      EXPECT_EQ(line.text.find(wrong), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("{1}"), std::string::npos) << line.text;
    }
    clear_trace();
  }
  // Both endings of both sides were read.
  EXPECT_GT(seen_consonant, 0);
  EXPECT_GT(seen_vowel, 0);
}

TEST_F(maze_narration_test, english_lines_name_the_creature_with_no_particle) {
  speak(lang_enum::lang_type::ENG);
  fight(7, 41);
  for (const auto& r : k_named_rows) {
    const auto line = make_narration(r.state, r.team);
    EXPECT_NE(line.text.find(colored(name_of(r.named))), std::string::npos) << line.text;
    for (const char* p : {"{1}", "이", "가", "을", "를", "은", "는"})
      EXPECT_EQ(line.text.find(p), std::string::npos) << p << " in " << line.text;
  }
  // The player's box, the enemy's and the neutral one.
  EXPECT_EQ(make_narration(E::state::TURN_RESULT_WIN_DEF, team_type::ENEMY_TEAM).box, team_type::MY_TEAM);
  EXPECT_EQ(make_narration(E::state::TURN_RESULT_DAMAGE, team_type::MY_TEAM).box, team_type::ENEMY_TEAM);
  EXPECT_EQ(make_narration(E::state::CAPTURE_START, team_type::MY_TEAM).box, team_type::NONE);
}

// The matchup under the enemy's skill is told as the player meets it: the
// enemy's strong attack is the player's disadvantage, in the warning red,
// its weak one the player's advantage, in green; an even match keeps the
// box's ink.
TEST_F(maze_narration_test, the_matchup_line_speaks_from_the_players_side_and_colours_good_and_bad_apart) {
  using result = ns_property::property_enum::result;
  using G = ns_scene_control::obj_battle_desc_group;
  struct row {
    result enemy_skill;
    const char* eng;
    const char* kr;
    const char* color;  // null: no colour of its own
  };
  const row rows[] = {
      {result::STRONG, "Your pet: Overwhelming disadvantage", "내 펫: 압도적으로 불리", G::COLOR_ADVANTAGE_BAD},
      {result::STRONG_SOME, "Your pet: Disadvantage", "내 펫: 불리", G::COLOR_ADVANTAGE_BAD},
      {result::DRAW, "Your pet: Even match", "내 펫: 대등", nullptr},
      {result::WEAK_SOME, "Your pet: Advantage", "내 펫: 유리", G::COLOR_ADVANTAGE_GOOD},
      {result::WEAK, "Your pet: Overwhelming advantage", "내 펫: 압도적으로 유리", G::COLOR_ADVANTAGE_GOOD},
  };
  for (const auto lang : {lang_enum::lang_type::ENG, lang_enum::lang_type::KR}) {
    speak(lang);
    for (const auto& r : rows) {
      const std::string words = std::string("[") + (lang == lang_enum::lang_type::KR ? r.kr : r.eng) + "]";
      const std::string want = r.color ? util_mgr_format::instance().str_color(words, r.color) : words;
      EXPECT_EQ(ns_scene_control::make_matchup_line(r.enemy_skill), want) << static_cast<int>(r.enemy_skill);
    }
    EXPECT_EQ(ns_scene_control::make_matchup_line(result::NONE), "");
  }
  speak(lang_enum::lang_type::ENG);
}

TEST_F(maze_narration_test, tolus_advice_goes_when_the_enemy_it_spoke_of_is_gone) {
  new_run(1, 7, 50, 5);
  enter(12);
  ASSERT_TRUE(play_until_trace({"\"event\":\"command_visible\"", "\"visible\":true"}, 32 * 60 * 2)) << tail();
  auto* hud = rt_->find_component<ns_scene_dungeon_maze::hud_dungeon_maze>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->talk_advice_, nullptr);
  // The player asks about the matchup with this enemy.
  ns_battle::battle_event_mgr::instance().dispatch_talk_advice_show("About this one: mind its claws.");
  ASSERT_TRUE(hud->talk_advice_->is_shown());
  // The player attacks (the fixture's answer) and the stage is won; the
  // next enemy walks in while nobody touched the bubble.
  ASSERT_TRUE(play_until_stage(2)) << tail();
  ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60)) << tail();
  EXPECT_FALSE(hud->talk_advice_->is_shown());
  // A pet sent out changes the matchup too.
  ns_battle::battle_event_mgr::instance().dispatch_talk_advice_show("About this one: it is slow.");
  ASSERT_TRUE(hud->talk_advice_->is_shown());
  ns_battle::battle_event_mgr::instance().dispatch_pet_change_succ(team_type::MY_TEAM, false);
  EXPECT_FALSE(hud->talk_advice_->is_shown());
}

}  // namespace
}  // namespace maze_test
