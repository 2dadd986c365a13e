// cm_scene_gen: draws the scene descriptions into background pictures.
//   cm_scene_gen --out DIR [--creatures DIR] [--trainers DIR] SCENE.json ...
// For each description NAME.json (its "name" equals the file name): DIR/NAME.svg
// (landscape, or its one size) and DIR/NAME_p.svg (portrait), which the
// background atlas bakes; DIR/scenes.stamp lists them with a hash of each,
// so its text changes whenever a picture does. The creature and trainer
// definitions give the figures a scene may place, by name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/bake/creature/creature.h"
#include "scripts/bake/scene/scene.h"

namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + ": cannot open");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  if (fs::exists(p) && read_text(p) == text) return;  // keep the time stamp
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(p.string() + ": cannot write");
  out << text;
}

uint64_t hash_of(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::vector<fs::path> json_files(const std::string& dir) {
  std::vector<fs::path> out;
  if (dir.empty()) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, creatures, trainers;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--creatures" && i + 1 < argc) creatures = argv[++i];
    else if (a == "--trainers" && i + 1 < argc) trainers = argv[++i];
    else scenes.push_back(a);
  }
  if (out.empty() || scenes.empty()) {
    std::fprintf(stderr, "usage: cm_scene_gen --out DIR [--creatures DIR] [--trainers DIR] SCENE.json ...\n");
    return 2;
  }
  try {
    bake::scene::figure_set figures;
    for (const fs::path& p : json_files(creatures)) {
      const auto d = bake::creature::parse_definition(nlohmann::json::parse(read_text(p)));
      figures[d.name] = bake::creature::generate(d).figure_svg;
    }
    for (const fs::path& p : json_files(trainers)) {
      const auto d = bake::creature::parse_person(nlohmann::json::parse(read_text(p)));
      figures[d.name] = bake::creature::generate_person(d).figure_svg;
    }
    std::set<std::string> written;
    std::string stamp;
    for (const std::string& path : scenes) {
      const nlohmann::json d = nlohmann::json::parse(read_text(path));
      if (!d.contains("name") || d["name"] != fs::path(path).stem().string())
        throw std::runtime_error(path + ": file name and 'name' differ");
      for (const bake::scene::picture& pic : bake::scene::generate(d, figures)) {
        if (!written.insert(pic.file).second) throw std::runtime_error(path + ": " + pic.file + " is drawn twice");
        write_file(fs::path(out) / pic.file, pic.svg);
        stamp += pic.file + " " + std::to_string(hash_of(pic.svg)) + "\n";
      }
    }
    for (const auto& e : fs::directory_iterator(out))
      if (e.path().extension() == ".svg" && !written.count(e.path().filename().string())) fs::remove(e.path());
    write_file(fs::path(out) / "scenes.stamp", stamp);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_scene_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
