// cm_creature_gen: makes the creatures' and trainers' parts, atlases, rigs
// and pictures.
//   cm_creature_gen --gen DIR --out BAKED [--scale S] [--portraits DIR]
//                   DEF.json ... [--trainer PERSON.json ...]
// For each definition NAME.json (its "name" must equal the file name):
//   DIR/NAME/*.svg                       the generated part sources
//   BAKED/atlas/creature/NAME.json       + pages: the parts atlas
//   BAKED/rig/creature/NAME.json         the rig
// and for all of them together:
//   BAKED/atlas/prop/capsule.json + pages, BAKED/rig/prop/capsule.json: the
//   capture capsule; the same for the props ghost_figure, summon_circle and
//   skill_orb;
//   DIR/soldier/*.svg, BAKED/atlas/pic/soldier.json + pages: one picture per
//   creature named by its index.
// For each trainer PERSON.json (its "name" equals the file name):
//   BAKED/atlas/trainer/NAME.json + pages, BAKED/rig/trainer/NAME.json, and
//   the portrait PORTRAITS/profile_trainer_<index>.svg (the interface atlas
//   bakes it), with PORTRAITS/portraits.stamp, whose text changes whenever
//   a portrait does.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/bake/atlas/atlas.h"
#include "scripts/bake/creature/creature.h"

namespace fs = std::filesystem;

namespace bake {
// 64-bit FNV-1a of a text, to notice a change.
uint64_t text_hash(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  // Reading the bytes as unsigned keeps values from 0x80 up, as in UTF-8 text, from being
  // sign-extended, which would flip the high bits of the hash in the xor.
  for (unsigned char c : s) {
    h ^= c;
    // The product wraps modulo 2^64, which is well defined for unsigned integers, so the same text
    // gives the same hash on each run.
    h *= 1099511628211ull;
  }
  return h;
}
}  // namespace bake

namespace {

// Leaves a file whose bytes already equal the text untouched, and otherwise replaces it whole.
// Missing parent folders are created first, so callers can pass a path in a folder that does not
// exist yet.
void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  {
    // The inner block closes this reader before the same path is opened again for truncation.
    // Binary mode on both streams makes the comparison byte for byte, without newline translation.
    std::ifstream in(p, std::ios::binary);
    if (in) {
      std::ostringstream ss;
      ss << in.rdbuf();
      if (ss.str() == text) return;  // keep the time stamp: nothing changed
    }
  }
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(p.string() + ": cannot write");
  out << text;
}

// Empties a generated folder of SVGs no longer produced.
void prune(const fs::path& dir, const std::set<std::string>& keep) {
  // A missing folder counts as already empty; the directory iterator would throw on it.
  if (!fs::is_directory(dir)) return;
  // Looks at this folder only, not at subfolders, and spares other extensions, so portraits.stamp
  // survives beside the portraits. An empty keep set removes every SVG here.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg" && !keep.count(e.path().filename().string())) fs::remove(e.path());
}

}  // namespace

// Returns 0 on success, 2 for unusable arguments and 1 when a step inside the try block throws.
// Definitions are handled one by one, so output written before a failure stays on disk.
int main(int argc, char** argv) {
  std::string gen, out, portraits;
  double scale = 1.0;
  std::vector<std::string> defs, trainers;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A flag consumes the argument after it. Each --trainer takes exactly one path, and an
    // argument matching no branch, including a flag left last without its value, lands in defs as
    // a creature file.
    if (a == "--gen" && i + 1 < argc) gen = argv[++i];
    else if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--scale" && i + 1 < argc) scale = std::stod(argv[++i]);
    else if (a == "--portraits" && i + 1 < argc) portraits = argv[++i];
    else if (a == "--trainer" && i + 1 < argc) trainers.push_back(argv[++i]);
    else defs.push_back(a);
  }
  // At least one creature is required even when only trainers matter, and trainers need a portrait
  // folder because their pictures are written there.
  if (gen.empty() || out.empty() || defs.empty() || (!trainers.empty() && portraits.empty())) {
    std::fprintf(stderr,
                 "usage: cm_creature_gen --gen DIR --out BAKED [--scale S] [--portraits DIR] DEF.json ... "
                 "[--trainer PERSON.json ...]\n");
    return 2;
  }
  try {
    // Pictures are named by index alone, so two creatures with index 2 would both write
    // soldier/2.svg. The set turns that into an error before the second one is generated.
    std::set<int> indexes;
    std::set<std::string> icon_files;
    for (const std::string& path : defs) {
      bake::creature::definition d;
      // The inner try only puts the definition's path in front of the message, since a parse error
      // alone would not tell which of many files it came from.
      try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open");
        d = bake::creature::parse_definition(nlohmann::json::parse(in));
        if (fs::path(path).stem().string() != d.name)
          throw std::runtime_error("file name and 'name' (" + d.name + ") differ");
        if (!indexes.insert(d.index).second) throw std::runtime_error("index " + std::to_string(d.index) + " repeats");
      } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
      }
      const bake::creature::generated g = bake::creature::generate(d);
      const fs::path dir = fs::path(gen) / d.name;
      std::set<std::string> keep;
      for (const auto& p : g.parts) {
        write_file(dir / (p.sprite + ".svg"), p.svg);
        keep.insert(p.sprite + ".svg");
      }
      // Must come before the bake: the atlas job is given the folder, not the list of parts, so an
      // SVG left by an earlier run would still be among its sources.
      prune(dir, keep);
      bake::atlas_job job;
      job.name = "creature/" + d.name;
      job.src_dirs = {dir.string()};
      job.out_dir = (fs::path(out) / "atlas").string();
      job.scale = scale;
      bake::bake_atlas(job);
      // The rig is an ordered_json, which keeps insertion order, so an unchanged rig dumps to the
      // same text and write_file leaves its time stamp alone.
      write_file(fs::path(out) / "rig/creature" / (d.name + ".json"), g.rig.dump(1) + "\n");
      const std::string icon = std::to_string(d.index) + ".svg";
      write_file(fs::path(gen) / "soldier" / icon, g.icon_svg);
      icon_files.insert(icon);
    }
    // Waits until the loop has collected every icon name. If a creature moves from index 2 to 5,
    // 5.svg is written above and the old 2.svg goes here.
    prune(fs::path(gen) / "soldier", icon_files);
    {
      const bake::creature::generated cap = bake::creature::generate_capsule();
      const fs::path dir = fs::path(gen) / "prop_capsule";
      for (const auto& p : cap.parts) write_file(dir / (p.sprite + ".svg"), p.svg);
      bake::atlas_job job;
      job.name = "prop/capsule";
      job.src_dirs = {dir.string()};
      job.out_dir = (fs::path(out) / "atlas").string();
      job.scale = scale;
      bake::bake_atlas(job);
      write_file(fs::path(out) / "rig/prop/capsule.json", cap.rig.dump(1) + "\n");
    }
    // Each row's name yields the source folder prop_NAME, the atlas prop/NAME and the rig file
    // NAME.json.
    const std::pair<const char*, bake::creature::generated (*)()> props[] = {
        {"ghost_figure", &bake::creature::generate_ghost_figure},
        {"summon_circle", &bake::creature::generate_summon_circle},
        {"skill_orb", &bake::creature::generate_skill_orb}};
    for (const auto& [name, make] : props) {
      const bake::creature::generated prop = make();
      const fs::path dir = fs::path(gen) / (std::string("prop_") + name);
      std::set<std::string> keep;
      for (const auto& p : prop.parts) {
        write_file(dir / (p.sprite + ".svg"), p.svg);
        keep.insert(p.sprite + ".svg");
      }
      prune(dir, keep);
      bake::atlas_job job;
      job.name = std::string("prop/") + name;
      job.src_dirs = {dir.string()};
      job.out_dir = (fs::path(out) / "atlas").string();
      job.scale = scale;
      bake::bake_atlas(job);
      write_file(fs::path(out) / "rig/prop" / (std::string(name) + ".json"), prop.rig.dump(1) + "\n");
    }
    // Separate from the creatures' set: a trainer and a creature may share an index, as their
    // pictures have different names and folders.
    std::set<int> trainer_indexes;
    std::set<std::string> portrait_files;
    std::string stamp;
    for (const std::string& path : trainers) {
      bake::creature::person_definition d;
      try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open");
        d = bake::creature::parse_person(nlohmann::json::parse(in));
        if (fs::path(path).stem().string() != d.name)
          throw std::runtime_error("file name and 'name' (" + d.name + ") differ");
        if (!trainer_indexes.insert(d.index).second)
          throw std::runtime_error("index " + std::to_string(d.index) + " repeats");
      } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
      }
      const bake::creature::generated g = bake::creature::generate_person(d);
      // The prefix keeps a trainer's parts apart from those of a creature with the same name,
      // whose folder is the bare name.
      const fs::path dir = fs::path(gen) / ("trainer_" + d.name);
      std::set<std::string> keep;
      for (const auto& p : g.parts) {
        write_file(dir / (p.sprite + ".svg"), p.svg);
        keep.insert(p.sprite + ".svg");
      }
      prune(dir, keep);
      bake::atlas_job job;
      job.name = "trainer/" + d.name;
      job.src_dirs = {dir.string()};
      job.out_dir = (fs::path(out) / "atlas").string();
      job.scale = scale;
      bake::bake_atlas(job);
      write_file(fs::path(out) / "rig/trainer" / (d.name + ".json"), g.rig.dump(1) + "\n");
      const std::string file = "profile_trainer_" + std::to_string(d.index) + ".svg";
      write_file(fs::path(portraits) / file, g.icon_svg);
      portrait_files.insert(file);
      // One line per portrait, file name then hash, in command-line order, so adding, removing or
      // reordering trainers changes the stamp too.
      stamp += file + " " + std::to_string(bake::text_hash(g.icon_svg)) + "\n";
    }
    // Also runs when a portrait folder is given without trainers: every SVG in it is then removed
    // and the stamp becomes empty. The folder should therefore hold no hand-made SVGs.
    if (!portraits.empty()) {
      prune(fs::path(portraits), portrait_files);
      write_file(fs::path(portraits) / "portraits.stamp", stamp);
    }
    // The shared picture atlas comes last because it draws on the soldier folder, which the
    // creature loop fills and the prune after it tidies.
    bake::atlas_job icons;
    icons.name = "pic/soldier";
    icons.src_dirs = {(fs::path(gen) / "soldier").string()};
    icons.out_dir = (fs::path(out) / "atlas").string();
    icons.scale = scale;
    bake::bake_atlas(icons);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_creature_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
