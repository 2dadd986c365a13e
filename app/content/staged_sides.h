// The battle's own two sides for a sample that shows battle widgets without
// loading a battle scene. While it lives the scene manager stands at the
// stage battle, the battle manager holds both sides with their units under
// the sample's field, and the sample's creatures are records of the game's
// stores in the sides' parties, each with its battle state on its side: every
// question the widgets ask of the battle, the party and the scene gets the
// game's own answer. What it added goes with it: the units, the sides, the
// records, the sides' fighters, and the player's party as it was.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/content/scene_stand_in.h"
#include "engine/core/handle.h"
#include "game/core/enums/team_enum.h"

namespace engine {
class game_object;
}
namespace ns_party {
class party_info;
}
namespace ns_unit {
class unit;
class unit_play_data;
namespace pet {
class pet_info;
}
}  // namespace ns_unit

namespace app {

class staged_sides {
 public:
  using team_type = ns_team::team_enum::team_type;
  using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;
  // The stage battle (GAME): the scene type the records' stats are made for.
  static constexpr int SCENE_TYPE = 1;

  explicit staged_sides(engine::game_object& in_field);
  ~staged_sides();
  staged_sides(const staged_sides&) = delete;
  staged_sides& operator=(const staged_sides&) = delete;

  // A new record of a creature at a level, with its skills of that level and
  // its stats for the stage battle, in the side's next party slot, with its
  // battle state on the side; null when the store refuses it.
  record_ptr add(team_type in_team, int in_pet_index, int in_lv);
  // The battle state of a side's record, or null.
  ns_unit::unit_play_data* play(team_type in_team, const ns_unit::pet::pet_info& in_record) const;
  // The record of a party slot fights for its side: it is the side's current
  // slot, and its unit is made under the field (the one before goes).
  ns_unit::unit* fight(team_type in_team, int in_slot);

 private:
  static std::size_t side_of(team_type in_team) { return in_team == team_type::MY_TEAM ? 0 : 1; }

  scene_stand_in scene_;
  std::array<std::vector<record_ptr>, 2> records_;
  std::array<std::shared_ptr<ns_party::party_info>, 2> party_;
  std::unique_ptr<ns_party::party_info> party_before_my_;
  std::array<engine::ref<engine::game_object>, 2> holders_;
};

}  // namespace app
