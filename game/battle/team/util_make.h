// What each side brings to a battle. The unit maker turns one queued make
// data into a unit placed for its entrance; the queue fillers decide which
// creatures, at which level, and which trainer each side gets: the player's
// side sends the creature of the current party slot, the enemy side is
// built per battle scene type (the maze by chapter, stage and matchup).
#pragma once

#include <memory>
#include <vector>

#include "game/units/rules/property/property_enum.h"
#include "game/core/enums/team_enum.h"

namespace ns_unit {
class unit;
class unit_list_abstract;
class unit_make_data;
namespace pet {
class pet_data;
class pet_info;
class pet_list_abstract;
}  // namespace pet
}  // namespace ns_unit
namespace ns_trainer {
class trainer_factory;
}

namespace ns_team {

class team_abstract;

class util_make_abstract {
 public:
  virtual ~util_make_abstract() = default;
  virtual const char* TAG() const = 0;
  // Makes one unit into the list, marks its battle started and puts it at
  // its side's entrance point (placed at once in the GAME scene).
  ns_unit::unit* make_unit(team_abstract* in_team, ns_unit::unit_list_abstract* in_list,
                           const ns_unit::unit_make_data* in_make_data, bool in_need_reset_detail) const;
  bool reset() const { return true; }
};

class util_make_my final : public util_make_abstract {
 public:
  const char* TAG() const override { return "ns_team.util_make_my"; }
};

class util_make_enemy final : public util_make_abstract {
 public:
  const char* TAG() const override { return "ns_team.util_make_enemy"; }
};

class util_make_reserved_abstract {
 public:
  util_make_reserved_abstract();
  virtual ~util_make_reserved_abstract();
  virtual bool make(team_abstract* in_team) = 0;
  virtual const char* TAG() const = 0;
  // Makes, places, turns and hides the side's trainer.
  bool make_trainer(team_abstract* in_team, int in_trainer_index) const;

 protected:
  std::unique_ptr<ns_trainer::trainer_factory> trainer_factory_;
};

class util_make_reserved_my final : public util_make_reserved_abstract {
 public:
  const char* TAG() const override { return "ns_team.util_make_reserved_my"; }
  // The trainer, battle data for every filled slot of the current party and
  // the queued creature of the current slot.
  bool make(team_abstract* in_team) override;
  bool make_unit_play_data(team_abstract* in_team, const std::vector<std::pair<int, int>>& in_party) const;
  bool make_pet(team_abstract* in_team, const std::vector<std::pair<int, int>>& in_party) const;
  bool make_pet_internal(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                         const std::vector<std::pair<int, int>>& in_party, int in_slot) const;
};

class util_make_reserved_game;
class util_make_reserved_game_control;
class util_make_reserved_dungeon_maze;
class util_make_reserved_pvp;

class util_make_reserved_enemy final : public util_make_reserved_abstract {
 public:
  util_make_reserved_enemy();
  ~util_make_reserved_enemy() override;
  const char* TAG() const override { return "ns_team.util_make_reserved_enemy"; }
  // By the current battle scene type.
  bool make(team_abstract* in_team) override;
  bool make_game(team_abstract* in_team);
  bool make_game_control(team_abstract* in_team);
  bool make_dungeon_maze(team_abstract* in_team);

 private:
  std::unique_ptr<util_make_reserved_game> util_make_game_;
  std::unique_ptr<util_make_reserved_game_control> util_make_game_control_;
  std::unique_ptr<util_make_reserved_dungeon_maze> util_make_dungeon_maze_;
  std::unique_ptr<util_make_reserved_pvp> util_make_pvp_;
};

// The GAME scene's enemy side stays empty.
class util_make_reserved_game {
 public:
  bool make(team_abstract* in_team) const;
  bool make_item(team_abstract*) const { return false; }
  bool make_item(team_abstract*, int) const { return false; }
  bool make_item(team_abstract*, int, int) const { return false; }
};

// The stage battle: creature 0 levelled by the stage.
class util_make_reserved_game_control {
 public:
  bool make(team_abstract* in_team) const;
  int find_pet_index(int, int) const { return 0; }
  int find_pet_lv(int in_region, int in_stage) const;
  int find_skill_lv(int in_lv) const;
  bool make_pet(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                const ns_unit::pet::pet_info* in_record) const;
};

// The dungeon maze: one creature chosen by chapter, stage and the matchup
// against the player's creature, levelled by stage; elite and boss creatures
// are rolled strong.
class util_make_reserved_dungeon_maze {
 public:
  using result = ns_property::property_enum::result;
  // The even-chapter boss.
  static constexpr int PET_INDEX_BOSS_EVEN_CHAPTER = 11;

  bool make(team_abstract* in_team) const;
  int find_pet_index(int in_stage, int in_chapter, int in_stage_in_chapter) const;
  int find_pet_lv(int in_stage) const;
  int find_skill_lv(int in_lv) const;
  static bool is_pet_strong(int in_stage) { return in_stage % 5 == 0; }
  bool make_pet(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                const ns_unit::pet::pet_info* in_record) const;
  // Matchup searches: the results tried in order, then a pet of any type.
  int find_pet_index_weak(int in_chapter, int in_pet_index_my) const;
  int find_pet_index_weak_some(int in_chapter, int in_pet_index_my) const;
  int find_pet_index_strong_some(int in_chapter, int in_pet_index_my) const;
  int find_pet_index_strong(int in_chapter, int in_pet_index_my) const;
  // A random pet of the type that gets the result against my pet's type;
  // -1 when my pet has no type or no pet of that type is listed.
  int find_pet_index_using_advantage(int in_chapter, int in_pet_index_my, result in_result) const;
  int find_pet_index_random(int in_chapter, int in_type) const;
  // Valid, not boss pets of the chapter of that type (any for -1), in
  // table order; null when none.
  std::unique_ptr<std::vector<int>> make_pet_index_list(int in_chapter, int in_type) const;
  // The chapter's valid rows; all valid rows when the chapter lists none.
  std::vector<std::shared_ptr<ns_unit::pet::pet_data>> make_pet_data_list(int in_chapter) const;
  std::vector<std::shared_ptr<ns_unit::pet::pet_data>> make_pet_data_list_using_chapter(int in_chapter) const;
  bool is_boss_battle() const;

 private:
  int find_in_order(int in_chapter, int in_pet_index_my, std::initializer_list<result> in_results) const;
};

class util_make_reserved_pvp {
 public:
  bool make(team_abstract* in_team) const { return in_team != nullptr; }
  bool make_soldier(team_abstract*) const { return false; }
};

// The maze's stage arithmetic.
struct util_dungeon_maze_stage {
  // Chapter ceil(stage / 10) and stage in chapter 1..10; false (both 0) for
  // a stage below 1.
  static bool convert_to_chapter(int in_stage, int& out_chapter, int& out_stage_in_chapter);
  static bool is_boss_battle(int in_stage) { return in_stage % 10 == 0; }
  static bool is_elite_battle(int in_stage) { return in_stage % 10 != 0 && in_stage % 5 == 0; }
};

}  // namespace ns_team
