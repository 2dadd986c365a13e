// One turn's rules alone: a clash of two skills and the damage of the hit,
// over a rotating set of skills and creatures. Counts heap allocations made
// inside the timed loop (there must be none).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "bench/support/allocation_count.h"
#include "engine/core/resources.h"
#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_info.h"
#include "game/core/random/random_source.h"
#include "game/units/stat/unit_stat.h"


namespace {

using team = ns_team::team_enum::team_type;

// Fills the game's skill, level and property tables with small fixed data, then times clashes in
// batches of a million. Each pass asks battle_mgr who wins the clash and uses that answer to
// choose the skill whose damage is worked out. The tables are singletons, so setup_tables runs
// before the skills are built and the timing starts.
const char* SKILLS = R"({"infos": [
 {"i": 1, "sty": 0, "pp": 1, "g": 0, "mp": 5, "pw": 10, "en": 1},
 {"i": 2, "sty": 2, "pp": 2, "g": 0, "mp": 5, "pw": 12, "en": 1},
 {"i": 3, "sty": 0, "pp": 0, "g": 0, "mp": 4, "pw": 8, "en": 1},
 {"i": 4, "sty": 3, "pp": 4, "g": 0, "mp": 6, "pw": 14, "en": 1},
 {"i": 5, "sty": 0, "pp": 5, "g": 0, "mp": 6, "pw": 9, "en": 1},
 {"i": 6, "sty": 2, "pp": 11, "g": 0, "mp": 5, "pw": 11, "en": 1}
]})";
const char* LEVELS = R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 6}, {"l": 3, "e": 15}, {"l": 4, "e": 30}, {"l": 5, "e": 50}]})";

void setup_tables() {
  const engine::text_asset skills(SKILLS), levels(LEVELS);
  ns_skill::local_data::instance().load_data(&skills);
  ns_skill::local_data_lv::instance().load_data(&levels);
  using res = ns_property::property_enum::result;
  auto& p = ns_property::property_mgr::instance();
  for (int a = 0; a < 12; ++a) {
    std::array<res, 12> row;
    // Steps of 3 modulo 5 put all of 0 to 4 in any five neighbouring columns, so no row is
    // uniform: row 1 starts 2, 0, 3, 1, 4.
    for (int d = 0; d < 12; ++d) row[d] = static_cast<res>((a * 7 + d * 3) % 5);
    p.set_row(a, row);
  }
  // Seeded again on every call, so each run of the case starts from the same random sequence.
  game_random::seed(7);
}

void BM_clash_and_hit(benchmark::State& state) {
  setup_tables();
  std::array<ns_skill::skill_info, 6> mine{{{1, team::MY_TEAM}, {2, team::MY_TEAM}, {3, team::MY_TEAM},
                                            {4, team::MY_TEAM}, {5, team::MY_TEAM}, {6, team::MY_TEAM}}};
  std::array<ns_skill::skill_info, 6> theirs{{{1, team::ENEMY_TEAM}, {2, team::ENEMY_TEAM}, {3, team::ENEMY_TEAM},
                                              {4, team::ENEMY_TEAM}, {5, team::ENEMY_TEAM}, {6, team::ENEMY_TEAM}}};
  // Past the first pair the two sides hold different exp: the last skill has 45 here and 25 there.
  for (int k = 0; k < 6; ++k) {
    mine[k].set_exp(k * 9);
    theirs[k].set_exp(k * 5);
  }
  ns_unit::unit_stat atk, def;
  atk.set_origin_value(ns_unit::stat_enum::index::ATTACK, 37.0f);
  atk.buff_attack(0.25f, 1);
  def.set_origin_value(ns_unit::stat_enum::index::DEFENSE, 23.0f);
  def.buff_defense(-0.1f, 2);
  const auto& m = ns_battle::battle_mgr::instance();
  constexpr int HITS = 1000000;
  long long allocations = 0;
  for (auto _ : state) {
    long long total = 0;
    const long long before = cm_bench::allocations();
    for (int i = 0; i < HITS; ++i) {
      // The index pattern repeats every 144 hits. For i = 100 both sides use their fifth skill
      // (100 % 6 and 16 % 6 are 4), with properties 4 and 8.
      const auto& a = mine[static_cast<std::size_t>(i % 6)];
      const auto& d = theirs[static_cast<std::size_t>((i / 6) % 6)];
      const auto r = m.calc_skill_result(&a, &d, i % 12, (i / 12) % 12);
      // Only WIN_DEF takes the defender's skill; every other result takes the attacker's. The two
      // stats keep their roles either way.
      const auto hit = m.calc_damage(&atk, &def, r == ns_battle::battle_enum::turn_result::WIN_DEF ? &d : &a,
                                     (i / 6) % 12, true);
      // Summing both answers, with DoNotOptimize below, keeps the compiler from dropping the
      // calls. An empty hit adds 0.
      total += static_cast<int>(r) + (hit ? hit->damage() : 0);
    }
    // The two readings enclose only the inner loop, so allocations made in setup are not counted.
    allocations += cm_bench::allocations() - before;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * HITS);
  state.counters["allocations_per_hit"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * HITS);
}
// One iteration is a million hits, so its time in milliseconds reads directly as nanoseconds per
// hit.
BENCHMARK(BM_clash_and_hit)->Unit(benchmark::kMillisecond);

}  // namespace
