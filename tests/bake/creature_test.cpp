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
#include "tests/bake/rig_motion.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

namespace cr = bake::creature;

// A valid definition with only three parts left to the caller. It sets no wings, horn, mouth, size
// or palette, so tests that parse it unchanged also rely on those fields being optional.
json def_json(const char* body, const char* ears, const char* tail) {
  return json{{"name", "probe"}, {"index", 7}, {"type", "water"}, {"body", body},
              {"ears", ears},   {"tail", tail}, {"eyes", "fierce"}, {"pattern", "spots"}};
}

TEST(creature, every_body_plan_gives_a_rig_the_engine_reads) {
  // Each body plan with a different set of parts, so every part kind is
  // generated and rigged at least once.
  struct plan_case {
    const char *body, *ears, *tail, *wings, *horn, *eyes, *mouth, *pattern;
  } cases[] = {
      {"round", "pointy", "flame", "none", "none", "round", "w", "spots"},
      {"biped", "long", "curl", "feather", "single", "sleepy", "beak", "stripes"},
      {"quad", "sprout", "none", "bat", "gem", "fierce", "fang", "belly"},
      {"blob", "none", "stinger", "none", "none", "sparkle", "w", "bands"},
      {"floater", "halo", "wisp", "fairy", "none", "mask", "fang", "star"},
      {"serpent", "crest", "spike", "bat", "single", "fierce", "fang", "none"},
      {"insect", "antenna", "ribbon", "bug", "none", "round", "w", "bands"},
      {"biped", "leaf", "crystal", "none", "gem", "round", "w", "belly"},
      {"quad", "crystal", "leaf", "none", "none", "round", "w", "belly"},
      {"round", "petal", "bolt", "none", "none", "round", "w", "belly"},
      {"round", "horns", "fin", "none", "none", "round", "w", "belly"},
      {"round", "fins", "fluffy", "none", "none", "round", "w", "belly"},
      {"round", "round", "none", "none", "none", "round", "w", "belly"},
      {"round", "flame", "none", "none", "none", "round", "w", "belly"},
  };
  for (const plan_case& pc : cases) {
    SCOPED_TRACE(std::string(pc.body) + " " + pc.ears + " " + pc.tail + " " + pc.wings);
    // The base definition is built first and the remaining columns then replace or add fields, so
    // the "fierce" eyes and "spots" pattern from def_json never reach the generator here.
    json j = def_json(pc.body, pc.ears, pc.tail);
    j["wings"] = pc.wings;
    j["horn"] = pc.horn;
    j["eyes"] = pc.eyes;
    j["mouth"] = pc.mouth;
    j["pattern"] = pc.pattern;
    const cr::generated g = cr::generate(cr::parse_definition(j));
    std::string error;
    // The rig goes through text and back, so the engine's own reader decides whether it is valid,
    // not the JSON library. The checks below mean nothing for a rejected rig, hence the ASSERT.
    auto data = engine::skeleton_data::parse(g.rig.dump(), error);
    ASSERT_TRUE(data) << error;

    const json& rig = g.rig;
    // The atlas path ends in the definition's name, which def_json sets to "probe".
    EXPECT_EQ(rig["skeleton"]["atlas"], "atlas/creature/probe");
    for (const char* a : {"idle", "walk", "move", "appear", "attack", "skill", "damage", "hit", "death", "die",
                          "dodge", "win"})
      EXPECT_TRUE(rig["animations"].contains(a)) << a;
    std::set<std::string> bones;
    for (const json& b : rig["bones"]) bones.insert(b["name"]);
    // Covers bullet1 to bullet5 and skill_bullet1 to skill_bullet5; numbering starts at 1.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_TRUE(bones.count("bullet" + std::to_string(k)));
      EXPECT_TRUE(bones.count("skill_bullet" + std::to_string(k)));
    }
    EXPECT_TRUE(bones.count("hit"));
    EXPECT_TRUE(bones.count("skill_hit"));

    // The battle code waits for these events inside these animations.
    auto has_event = [&](const char* anim, const char* ev) {
      // An event counts only if it is a key in a timeline of type "event" in the named animation.
      // The same name on another kind of timeline, or in another animation, gives false.
      for (const json& tl : rig["animations"][anim]["timelines"])
        if (tl["type"] == "event")
          for (const json& k : tl["keys"])
            if (k["name"] == ev) return true;
      return false;
    };
    EXPECT_TRUE(has_event("attack", "attack"));
    EXPECT_TRUE(has_event("skill", "skill"));

    // Wings get bones and flap in idle.
    if (std::string(pc.wings) != "none") {
      // Both wing bones must exist, but only wing_n is checked for movement. A rotate timeline on
      // that bone is enough; its key values aren't looked at.
      EXPECT_TRUE(bones.count("wing_n") && bones.count("wing_f"));
      bool flaps = false;
      for (const json& tl : rig["animations"]["idle"]["timelines"])
        flaps = flaps || (tl["type"] == "rotate" && tl["bone"] == "wing_n");
      EXPECT_TRUE(flaps);
    }
    // The drawn height includes what sits on the head.
    EXPECT_GT(rig["x_creature"]["height"].get<double>(), 0.5);

    // Every sprite an attachment names is one of the generated parts.
    std::set<std::string> sprites;
    for (const auto& p : g.parts) sprites.insert(p.sprite);
    // The default skin nests slot, then attachment name, then attachment. The check runs one way:
    // an attachment naming an ungenerated sprite fails, while a generated part that no attachment
    // uses goes unnoticed.
    for (auto slot = rig["skins"]["default"].begin(); slot != rig["skins"]["default"].end(); ++slot)
      for (auto att = slot->begin(); att != slot->end(); ++att)
        EXPECT_TRUE(sprites.count((*att)["sprite"].get<std::string>())) << att.key();
  }
}

TEST(creature, capsule_rig_has_the_capture_animations) {
  // The capsule takes no definition, and its atlas sits under atlas/prop instead of
  // atlas/creature.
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
  // The definition is parsed anew for each run, so the comparison covers the parser as well as the
  // generator. Outputs are compared as exact text, so even a change in number formatting or
  // element order shows up.
  const cr::generated a = cr::generate(cr::parse_definition(j));
  const cr::generated b = cr::generate(cr::parse_definition(j));
  EXPECT_EQ(a.rig.dump(), b.rig.dump());
  EXPECT_EQ(a.icon_svg, b.icon_svg);
  // The counts must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(a.parts.size(), b.parts.size());
  for (size_t i = 0; i < a.parts.size(); ++i) EXPECT_EQ(a.parts[i].svg, b.parts[i].svg);
  // The palette follows the creature type unless the row overrides it.
  json red = j;
  // Only the main colour is overridden. The search then looks for the literal "#FF0000" in the SVG
  // text of the parts, and one part containing it is enough.
  red["palette"] = {{"main", "#FF0000"}};
  const cr::generated c = cr::generate(cr::parse_definition(red));
  bool found = false;
  for (const auto& p : c.parts) found = found || p.svg.find("#FF0000") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST(creature, refuses_bad_definitions) {
  // Each row spoils one field of an otherwise valid definition, so a refusal can only come from
  // that field. The rows mix unknown names, a wrong JSON type (ears as 3), numbers out of range
  // (index -1) and a malformed colour.
  struct tcase {
    const char* field;
    json value;
  } cases[] = {
      {"type", "plasma"}, {"body", "cube"},  {"ears", 3},        {"size", 3.0},
      {"index", -1},      {"name", "Big!"}, {"palette", {{"main", "red"}}},
      {"wings", "jet"},   {"horn", "crown"}, {"mouth", "grin"},  {"eyes", "laser"},
  };
  for (const auto& c : cases) {
    json j = def_json("round", "none", "none");
    j[c.field] = c.value;
    try {
      cr::parse_definition(j);
      ADD_FAILURE() << c.field << ": accepted";
    } catch (const std::runtime_error& e) {
      // The message must contain the field's name, so whoever edits a definition can find the
      // mistake. Exceptions of the JSON library don't derive from std::runtime_error, so one that
      // escapes the parser isn't caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  json no_type = def_json("round", "none", "none");
  // A missing type is an error, not a default. It needs its own case because the table above can
  // only replace values.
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
  // The loop is driven by the source definitions, so adding one without baking it again fails
  // here. A baked rig whose definition is gone isn't noticed.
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
    // Pictures are keyed by the creature's index, while the rig and atlas files are found by its
    // name.
    EXPECT_TRUE(pics["sprites"].contains(std::to_string(d.index))) << d.name;
  }
  // The set holds distinct type names, so any number of creatures of one type counts once. An
  // empty folder fails too, with 0 types.
  EXPECT_EQ(types.size(), cr::type_names().size());  // the roster spans every creature type
}

// Every baked rig has the animations the battle plays, and each of them moves
// something; no two creatures are drawn from the same parts.
TEST(creature, baked_roster_animates_and_no_two_creatures_look_alike) {
  const fs::path baked = CM_TEST_BAKED_DIR;
  const fs::path defs = fs::path(CM_TEST_SOURCE_ASSETS_DIR) / "art/creatures";
  std::set<std::string> looks;
  int count = 0;
  for (const auto& e : fs::directory_iterator(defs)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    const json src = json::parse(in);
    const cr::definition d = cr::parse_definition(src);
    SCOPED_TRACE(d.name);
    ++count;
    std::ifstream rig_in(baked / "rig/creature" / (d.name + ".json"));
    ASSERT_TRUE(rig_in);
    const json rig = json::parse(rig_in);
    for (const char* a : {"idle", "move", "attack", "skill", "hit", "die", "dodge", "win", "walk", "appear",
                          "damage", "death"}) {
      ASSERT_TRUE(rig["animations"].contains(a)) << a;
      const json& anim = rig["animations"][a];
      // The ASSERT before this matters: rig is const, and operator[] on a const object must not be
      // given a missing key.
      EXPECT_GT(anim["duration"].get<double>(), 0.0) << a;
      EXPECT_GE(bake_test::moving_timelines(anim), 2) << a << " barely moves";
    }
    // The look: the shape choices plus the colours actually used.
    const std::string look = d.body + "/" + d.ears + "/" + d.tail + "/" + d.wings + "/" + d.horn + "/" + d.eyes +
                             "/" + d.mouth + "/" + d.pattern + "/" + d.colors.main + "/" + d.colors.dark;
    EXPECT_TRUE(looks.insert(look).second) << "looks like another creature: " << look;
  }
  // Without a lower bound, an empty definitions folder would skip the loop and pass.
  EXPECT_GE(count, 48);
}

}  // namespace
