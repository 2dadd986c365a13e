// The damage of a hit against the rule written the plain way (std::floor at
// every step, in single precision), over many seeded stat lines and every
// matchup grade: the rule's faster floors must give the same numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/property_mgr.h"

namespace {

using res = ns_property::property_enum::result;

int reference_damage(int in_attack, int in_defence, int in_power, float in_ratio, bool in_is_critical) {
  const float q = static_cast<float>(in_attack) / static_cast<float>(in_defence);
  const float p = in_ratio * static_cast<float>(in_power);
  const int base = static_cast<int>(std::min(std::floor(q * p), 2147483520.0f));
  const float value = in_is_critical ? static_cast<float>(base) * ns_battle::battle_enum::CRITICAL_RATIO
                                     : static_cast<float>(base);
  return std::max(static_cast<int>(std::min(std::floor(value), 2147483520.0f)), 1);
}

TEST(damage_reference, the_rule_floors_as_the_plain_formula_does) {
  auto& types = ns_property::property_mgr::instance();
  // Attacking type t meets defending type d with grade (t + d) % 5.
  for (int t = 0; t < 12; ++t) {
    std::array<res, 12> row;
    for (int d = 0; d < 12; ++d) row[static_cast<std::size_t>(d)] = static_cast<res>((t + d) % 5);
    types.set_row(t, row);
  }
  const auto& m = ns_battle::battle_mgr::instance();
  std::mt19937 rnd(20261227);
  for (int i = 0; i < 300000; ++i) {
    int attack, defence, power;
    switch (i % 3) {
      case 0: attack = 1 + rnd() % 300, defence = 1 + rnd() % 300, power = 1 + rnd() % 200; break;
      case 1: attack = 1 + rnd() % 200000, defence = 1 + rnd() % 900, power = 1 + rnd() % 2000; break;
      default: attack = 1 + static_cast<int>(rnd() % 2147483647u), defence = 1 + rnd() % 40, power = 1 + rnd() % 90000;
    }
    const int at = static_cast<int>(rnd() % 12), dt = static_cast<int>(rnd() % 12);
    const float ratio = ns_battle::util_damage::damage_ratio(at, dt);
    for (bool critical : {false, true}) {
      const auto hit = m.calc_damage(attack, defence, power, at, dt, critical);
      ASSERT_TRUE(hit);
      ASSERT_EQ(hit->damage(), reference_damage(attack, defence, power, ratio, critical))
          << attack << " / " << defence << " x " << power << " types " << at << "," << dt << " critical " << critical;
    }
  }
  types.reset();
}

}  // namespace
