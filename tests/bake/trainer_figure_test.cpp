// The trainers' figures: every choice of the person generator gives a rig the
// engine reads, with the animations and events the battle, its entrance, the
// capture and the talks play, each of them moving; the same definition gives
// the same output; bad definitions are refused. The baked cast: a rig, an
// atlas and a portrait for every "data_trainer" row, no two alike, and the
// warden the biggest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/motion/skeleton_data.h"
#include "scripts/bake/creature/creature.h"
#include "tests/bake/rig_motion.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

namespace cr = bake::creature;

// Each name here must be in every rig that expect_playable checks; the first one missing ends that
// check.
const char* const k_animations[] = {"idle", "idle_tough", "idle_angry", "talk", "walk", "move",
                                    "throw", "command",    "win",        "lose"};

// Builds a definition that parse_person accepts as it stands, with index and colours fixed and
// only the seven choices left to the caller. "beard", "aura" and "prop" are left out, so they have
// to be optional: the repeat test below parses this object unchanged.
json person(const char* build, const char* hair, const char* hat, const char* top, const char* bottom,
            const char* back, const char* eyes) {
  return json{{"name", "probe"},
              {"index", 5},
              {"build", build},
              {"hair", hair},
              {"hat", hat},
              {"top", top},
              {"bottom", bottom},
              {"back", back},
              {"eyes", eyes},
              {"palette",
               {{"skin", "#F2C7A5"},
                {"hair", "#7A4A2E"},
                {"top", "#3E8FC7"},
                {"trim", "#FFF7E8"},
                {"bottom", "#35537A"},
                {"shoes", "#FF6A5A"},
                {"accent", "#FFD45C"}}}};
}

// The rig is const, and operator[] on a const json must not be given a missing key. Ask only about
// an animation already known to be there; expect_playable checks the names in k_animations first.
bool has_event(const json& rig, const char* anim, const char* ev) {
  for (const json& tl : rig["animations"][anim]["timelines"])
    if (tl["type"] == "event")
      for (const json& k : tl["keys"])
        if (k["name"] == ev) return true;
  // Reached when there is no event timeline at all as well as when none of its keys has the name.
  return false;
}

// Shared by the generated looks and the baked cast. It returns void because ASSERT_ macros need
// that, and a failed ASSERT_ leaves only this function: the calling test carries on with its next
// line.
void expect_playable(const json& rig, const std::vector<cr::part_svg>& parts) {
  std::string error;
  // The engine reads text, so the rig is dumped and parsed again here rather than inspected as an
  // object.
  ASSERT_TRUE(engine::skeleton_data::parse(rig.dump(), error)) << error;
  for (const char* a : k_animations) {
    ASSERT_TRUE(rig["animations"].contains(a)) << a;
    EXPECT_GT(rig["animations"][a]["duration"].get<double>(), 0.0) << a;
    // One moving timeline is not enough: an animation in which only a single track changes still
    // fails here.
    EXPECT_GE(bake_test::moving_timelines(rig["animations"][a]), 2) << a << " barely moves";
  }
  // The capture waits for the throw; the battle for the command.
  EXPECT_TRUE(has_event(rig, "throw", "throw"));
  EXPECT_TRUE(has_event(rig, "command", "command"));
  std::set<std::string> bones;
  for (const json& b : rig["bones"]) bones.insert(b["name"]);
  // Only these names are required. A rig may have more bones, since the set is searched and not
  // compared as a whole.
  for (const char* b : {"root", "main", "throw", "hit", "top", "head", "arm_f", "leg_f"}) EXPECT_TRUE(bones.count(b)) << b;
  // The capsule is in the hand only while it is being thrown.
  bool item_shown = false, item_hidden = false;
  // A null value empties the slot and a name fills it. The conditional yields one of the two flags
  // itself, which is then set, so keys such as null, a name, null set both. Their order is not
  // checked.
  for (const json& tl : rig["animations"]["throw"]["timelines"])
    if (tl["type"] == "attachment" && tl["slot"] == "item")
      for (const json& k : tl["keys"]) (k["value"].is_null() ? item_hidden : item_shown) = true;
  EXPECT_TRUE(item_shown && item_hidden);
  std::set<std::string> sprites;
  for (const auto& p : parts) sprites.insert(p.sprite);
  // Walks slot, then attachment, with iterators because the failure message needs att.key(), which
  // a plain range-for would not give. A sprite that no part supplies would leave a hole in the
  // drawn figure.
  for (auto slot = rig["skins"]["default"].begin(); slot != rig["skins"]["default"].end(); ++slot)
    for (auto att = slot->begin(); att != slot->end(); ++att)
      EXPECT_TRUE(sprites.count((*att)["sprite"].get<std::string>())) << att.key();
}

TEST(trainer_figure, every_choice_gives_a_figure_that_plays_every_motion) {
  struct look {
    const char *build, *hair, *hat, *top, *bottom, *back, *eyes;
  } looks[] = {
      {"kid", "spiky", "cap", "jacket", "shorts", "none", "round"},
      {"kid", "ponytail", "ribbon", "dress", "leggings", "scarf", "bright"},
      {"kid", "messy", "headband", "vest", "pants", "scarf", "sharp"},
      {"adult", "none", "tower", "armor", "greaves", "cape", "visor"},
      {"adult", "spiky", "none", "jacket", "pants", "cape", "round"},
  };
  for (const look& l : looks) {
    // The trace adds the look to failures raised inside expect_playable, which does not know which
    // one it was given.
    SCOPED_TRACE(std::string(l.build) + " " + l.hair + " " + l.hat + " " + l.top);
    json j = person(l.build, l.hair, l.hat, l.top, l.bottom, l.back, l.eyes);
    // Only the fourth look wears the "tower" hat, so it alone gets a beard, an aura and a key. The
    // comparison goes through std::string because two const char pointers would compare addresses.
    j["beard"] = std::string(l.hat) == "tower";
    j["aura"] = std::string(l.hat) == "tower";
    j["prop"] = std::string(l.hat) == "tower" ? "key" : "none";
    const cr::generated g = cr::generate_person(cr::parse_person(j));
    EXPECT_EQ(g.rig["skeleton"]["atlas"], "atlas/trainer/probe");
    expect_playable(g.rig, g.parts);
    EXPECT_NE(g.icon_svg.find("clip-path"), std::string::npos);  // the portrait's round frame
  }
}

// The definition is parsed twice as well as generated twice, so state carried over from one run to
// the next in either step would show up as a difference.
TEST(trainer_figure, same_definition_same_output_and_bad_ones_refused) {
  const json j = person("kid", "spiky", "cap", "jacket", "shorts", "none", "round");
  const cr::generated a = cr::generate_person(cr::parse_person(j));
  const cr::generated b = cr::generate_person(cr::parse_person(j));
  EXPECT_EQ(a.rig.dump(), b.rig.dump());
  EXPECT_EQ(a.icon_svg, b.icon_svg);
  // Must stop the test on a mismatch, as the loop below indexes both lists with one counter.
  ASSERT_EQ(a.parts.size(), b.parts.size());
  for (size_t i = 0; i < a.parts.size(); ++i) EXPECT_EQ(a.parts[i].svg, b.parts[i].svg);

  // Each case sets one field of a good definition to a refused value, and the error text has to
  // quote that field's name so that whoever edits the file can find it.
  struct bad {
    const char* field;
    json value;
    const char* expect;
  } cases[] = {{"hat", "crown", "'hat'"},           {"build", "giant", "'build'"}, {"size", 3.0, "'size'"},
               {"index", -1, "'index'"},            {"name", "Bad Name", "'name'"}, {"beard", "yes", "'beard'"},
               {"eyes", 4, "'eyes'"}};
  for (const bad& c : cases) {
    // A new copy for each case keeps the earlier bad values out, so the error can come only from
    // the field under test.
    json k = j;
    k[c.field] = c.value;
    try {
      cr::parse_person(k);
      // Does not throw, so the loop goes on to the remaining cases. An exception of a type not
      // derived from std::runtime_error passes the handler and fails the test.
      ADD_FAILURE() << "no error for " << c.field;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
  json k = j;
  k["palette"].erase("shoes");
  EXPECT_THROW(cr::parse_person(k), std::runtime_error);
  // Restores "shoes" first; otherwise the missing colour could cause the throw and "pink" would go
  // untested.
  k = j;
  k["palette"]["skin"] = "pink";
  EXPECT_THROW(cr::parse_person(k), std::runtime_error);
}

// Each row's "f" names its source and baked files, and "i" ties it to its portrait. The sets
// outlive the loop, so every row is compared with all rows before it.
TEST(trainer_figure, every_trainer_row_has_its_figure_and_portrait_and_no_two_look_alike) {
  const fs::path baked = CM_TEST_BAKED_DIR;
  const fs::path sources = CM_TEST_SOURCE_ASSETS_DIR;
  std::ifstream rows_in(sources / "data/data_trainer.json");
  const json rows = json::parse(rows_in)["infos"];
  std::ifstream atlas_in(baked / "atlas/common_new.json");
  const json common = json::parse(atlas_in);
  std::set<std::string> hairs, hats, tops, bottoms, top_colours, hair_colours;
  double tallest_kid = 0, warden = 0;
  for (const json& row : rows) {
    const std::string file = row["f"];
    const int index = row["i"];
    SCOPED_TRACE(file);
    std::ifstream def_in(sources / "art/trainers" / (file + ".json"));
    ASSERT_TRUE(def_in);
    const cr::person_definition d = cr::parse_person(json::parse(def_in));
    // The portrait below is looked up by the row's index, so the definition has to carry the same
    // number.
    EXPECT_EQ(d.index, index);
    std::ifstream rig_in(baked / "rig/trainer" / (file + ".json"));
    ASSERT_TRUE(rig_in);
    const json rig = json::parse(rig_in);
    const cr::generated fresh = cr::generate_person(d);
    expect_playable(rig, fresh.parts);
    // The fresh rig goes through text like the baked one, so both sides have had the same
    // conversion. After a change to the generator or a definition this fails until the cast is
    // baked again.
    EXPECT_EQ(rig, json::parse(fresh.rig.dump()));  // a fresh run gives the baked rig
    EXPECT_TRUE(fs::exists(baked / "atlas/trainer" / (file + ".json")));
    EXPECT_TRUE(common["sprites"].contains("profile_trainer_" + std::to_string(index)));
    // No two trainers share a hair style, a hat, an outfit, trousers, or
    // the colour of their top or hair.
    EXPECT_TRUE(hairs.insert(d.hair).second) << d.hair;
    // insert gives false in second when the value is already there. "none" counts as a value like
    // the others, so at most one trainer can go without a hat.
    EXPECT_TRUE(hats.insert(d.hat).second) << d.hat;
    EXPECT_TRUE(tops.insert(d.top).second) << d.top;
    EXPECT_TRUE(bottoms.insert(d.bottom).second) << d.bottom;
    EXPECT_TRUE(top_colours.insert(d.colors.top).second) << d.colors.top;
    EXPECT_TRUE(hair_colours.insert(d.colors.hair).second) << d.colors.hair;
    const double h = rig["x_trainer"]["height"].get<double>();
    // Index 3 is the warden and every other row counts as a child. With no such row warden stays 0
    // and the last check fails. If the tallest child were 100 high, the warden would have to
    // exceed 130.
    if (index == 3) warden = h;
    else tallest_kid = std::max(tallest_kid, h);
  }
  // Also keeps an empty table from passing, since the loop would then have checked nothing.
  EXPECT_GE(rows.size(), 4u);
  // The maze's warden towers over the children: a boss at a glance.
  EXPECT_GT(warden, tallest_kid * 1.3);
}

}  // namespace
