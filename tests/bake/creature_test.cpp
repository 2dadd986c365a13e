// The creature generator: rigs the engine's rig reader accepts, with the
// animations, events and named bones the battle code looks up; the same
// definition always gives the same output; bad definitions are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/motion/skeleton_data.h"
#include "scripts/bake/creature/creature.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

namespace cr = bake::creature;

json def_json(const char* body, const char* ears, const char* tail) {
  return json{{"name", "probe"}, {"index", 7}, {"type", "water"}, {"body", body},
              {"ears", ears},   {"tail", tail}, {"eyes", "fierce"}, {"pattern", "spots"}};
}

TEST(creature, every_body_plan_gives_a_rig_the_engine_reads) {
  const char* bodies[] = {"round", "biped", "quad", "blob"};
  const char* ears[] = {"pointy", "long", "sprout", "none"};
  const char* tails[] = {"flame", "curl", "none", "stinger"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(bodies[i]);
    const cr::generated g = cr::generate(cr::parse_definition(def_json(bodies[i], ears[i], tails[i])));
    std::string error;
    auto data = engine::skeleton_data::parse(g.rig.dump(), error);
    ASSERT_TRUE(data) << error;

    const json& rig = g.rig;
    EXPECT_EQ(rig["skeleton"]["atlas"], "atlas/creature/probe");
    for (const char* a : {"idle", "walk", "move", "appear", "attack", "skill", "damage", "hit", "death", "die",
                          "dodge", "win"})
      EXPECT_TRUE(rig["animations"].contains(a)) << a;
    std::set<std::string> bones;
    for (const json& b : rig["bones"]) bones.insert(b["name"]);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_TRUE(bones.count("bullet" + std::to_string(k)));
      EXPECT_TRUE(bones.count("skill_bullet" + std::to_string(k)));
    }
    EXPECT_TRUE(bones.count("hit"));
    EXPECT_TRUE(bones.count("skill_hit"));

    // The battle code waits for these events inside these animations.
    auto has_event = [&](const char* anim, const char* ev) {
      for (const json& tl : rig["animations"][anim]["timelines"])
        if (tl["type"] == "event")
          for (const json& k : tl["keys"])
            if (k["name"] == ev) return true;
      return false;
    };
    EXPECT_TRUE(has_event("attack", "attack"));
    EXPECT_TRUE(has_event("skill", "skill"));

    // Every sprite an attachment names is one of the generated parts.
    std::set<std::string> sprites;
    for (const auto& p : g.parts) sprites.insert(p.sprite);
    for (auto slot = rig["skins"]["default"].begin(); slot != rig["skins"]["default"].end(); ++slot)
      for (auto att = slot->begin(); att != slot->end(); ++att)
        EXPECT_TRUE(sprites.count((*att)["sprite"].get<std::string>())) << att.key();
  }
}

TEST(creature, capsule_rig_has_the_capture_animations) {
  const cr::generated g = cr::generate_capsule();
  std::string error;
  ASSERT_TRUE(engine::skeleton_data::parse(g.rig.dump(), error)) << error;
  for (const char* a : {"close_idle", "close_ani_open", "open_idle", "open_ani_close", "capture_success",
                        "capture_fail", "close_disappear"})
    EXPECT_TRUE(g.rig["animations"].contains(a)) << a;
  EXPECT_EQ(g.rig["skeleton"]["atlas"], "atlas/prop/capsule");
}

TEST(creature, same_definition_same_output) {
  const json j = def_json("biped", "horns", "leaf");
  const cr::generated a = cr::generate(cr::parse_definition(j));
  const cr::generated b = cr::generate(cr::parse_definition(j));
  EXPECT_EQ(a.rig.dump(), b.rig.dump());
  EXPECT_EQ(a.icon_svg, b.icon_svg);
  ASSERT_EQ(a.parts.size(), b.parts.size());
  for (size_t i = 0; i < a.parts.size(); ++i) EXPECT_EQ(a.parts[i].svg, b.parts[i].svg);
  // The palette follows the creature type unless the row overrides it.
  json red = j;
  red["palette"] = {{"main", "#FF0000"}};
  const cr::generated c = cr::generate(cr::parse_definition(red));
  bool found = false;
  for (const auto& p : c.parts) found = found || p.svg.find("#FF0000") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST(creature, refuses_bad_definitions) {
  struct tcase {
    const char* field;
    json value;
  } cases[] = {
      {"type", "plasma"}, {"body", "cube"},  {"ears", 3},        {"size", 3.0},
      {"index", -1},      {"name", "Big!"}, {"palette", {{"main", "red"}}},
  };
  for (const auto& c : cases) {
    json j = def_json("round", "none", "none");
    j[c.field] = c.value;
    try {
      cr::parse_definition(j);
      ADD_FAILURE() << c.field << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  json no_type = def_json("round", "none", "none");
  no_type.erase("type");
  EXPECT_THROW(cr::parse_definition(no_type), std::runtime_error);
}

TEST(creature, baked_roster_has_rigs_atlases_and_pictures) {
  const fs::path baked = CM_TEST_BAKED_DIR;
  const fs::path defs = fs::path(CM_TEST_SOURCE_ASSETS_DIR) / "art/creatures";
  std::set<std::string> types;
  std::ifstream pics_in(baked / "atlas/pic/soldier.json");
  ASSERT_TRUE(pics_in);
  const json pics = json::parse(pics_in);
  for (const auto& e : fs::directory_iterator(defs)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    const cr::definition d = cr::parse_definition(json::parse(in));
    types.insert(cr::type_names()[d.type]);
    std::ifstream rig_in(baked / "rig/creature" / (d.name + ".json"));
    ASSERT_TRUE(rig_in) << d.name;
    std::string text((std::istreambuf_iterator<char>(rig_in)), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_TRUE(engine::skeleton_data::parse(text, error)) << d.name << ": " << error;
    EXPECT_TRUE(fs::exists(baked / "atlas/creature" / (d.name + ".json"))) << d.name;
    EXPECT_TRUE(pics["sprites"].contains(std::to_string(d.index))) << d.name;
  }
  EXPECT_GE(types.size(), 6u);  // the sample roster spans six creature types
}

}  // namespace
