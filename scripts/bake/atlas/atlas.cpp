/*
 * Turns folders of SVG sprites into PNG pages and a JSON index. bake_atlas drives it all: it lists
 * the sources, renders them on several threads into slots numbered like the source list, then on
 * the calling thread writes either one page per sprite or packed pages. The shared position in
 * that list ties a sprite's source, image and metadata together. The index is written after the
 * pages, and problems are reported by throwing.
 */
#include "scripts/bake/atlas/atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "scripts/bake/atlas/svg_render.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace bake {
namespace {

// Binary mode keeps the bytes unchanged on platforms that translate line ends, which the
// comparison in write_if_changed relies on.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct sprite_meta {
  double pivot_x = 0.5, pivot_y = 0.5;
  double border[4] = {0, 0, 0, 0};
};

// A missing sidecar, or a missing key in it, leaves the defaults in place. Parse errors get the
// file's path in front, while a failed open already carries it and passes through the catch
// untouched.
sprite_meta read_meta(const sprite_source& s) {
  sprite_meta m;
  if (s.meta_path.empty()) return m;
  json j;
  try {
    j = json::parse(read_text(s.meta_path));
  } catch (const json::exception& e) {
    throw std::runtime_error(s.meta_path + ": " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(s.meta_path + ": expected an object");
  if (j.contains("pivot")) {
    const json& p = j["pivot"];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw std::runtime_error(s.meta_path + ": pivot must be [x, y]");
    m.pivot_x = p[0].get<double>();
    m.pivot_y = p[1].get<double>();
  }
  if (j.contains("border")) {
    const json& b = j["border"];
    if (!b.is_array() || b.size() != 4)
      throw std::runtime_error(s.meta_path + ": border must be [left, top, right, bottom]");
    for (int i = 0; i < 4; ++i) {
      if (!b[i].is_number() || b[i].get<double>() < 0)
        throw std::runtime_error(s.meta_path + ": border values must be numbers >= 0");
      m.border[i] = b[i].get<double>();
    }
  }
  return m;
}

// Leaving an identical file alone keeps its modification time, so a repeated bake does not make
// the index look new. The inner block closes the reader before the same path is opened for
// truncation.
void write_if_changed(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream ss;
      ss << in.rdbuf();
      if (ss.str() == text) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(path + ": cannot write");
  out << text;
  if (!out) throw std::runtime_error(path + ": write failed");
}

}  // namespace

// Expects a JSON object at the top. The library keeps object keys sorted, so the text depends on
// the content and not on the order of insertion: "format" comes first and "sprites" last. Empty
// arrays and objects stay on one line.
std::string index_text(const json& idx) {
  // One page or sprite per line: readable, and diffs stay small.
  std::string out = "{\n";
  bool first = true;
  for (auto it = idx.begin(); it != idx.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += " " + json(it.key()).dump() + ": ";
    if (it->is_array() && !it->empty()) {
      out += "[\n";
      for (size_t i = 0; i < it->size(); ++i)
        out += "  " + (*it)[i].dump() + (i + 1 < it->size() ? ",\n" : "\n");
      out += " ]";
    } else if (it->is_object() && !it->empty()) {
      out += "{\n";
      size_t i = 0;
      for (auto s = it->begin(); s != it->end(); ++s, ++i)
        out += "  " + json(s.key()).dump() + ": " + s->dump() + (i + 1 < it->size() ? ",\n" : "\n");
      out += " }";
    } else {
      out += it->dump();
    }
  }
  out += "\n}\n";
  return out;
}

std::vector<sprite_source> list_sources(const std::vector<std::string>& dirs) {
  // The map does two jobs: it finds duplicate names across folders and it sorts, since a directory
  // scan has no defined order.
  std::map<std::string, sprite_source> by_name;
  for (const std::string& d : dirs) {
    if (!fs::is_directory(d)) throw std::runtime_error(d + ": not a folder");
    for (const auto& e : fs::directory_iterator(d)) {
      // The extension is compared exactly, so a file ending in ".SVG" is passed over.
      if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
      sprite_source s;
      s.name = e.path().stem().string();
      s.svg_path = e.path().string();
      fs::path meta = e.path();
      meta.replace_extension(".json");
      if (fs::exists(meta)) s.meta_path = meta.string();
      // The explicit check is needed because emplace would silently keep the first sprite and drop
      // the second.
      if (by_name.count(s.name))
        throw std::runtime_error("sprite '" + s.name + "' is in two source folders");
      by_name.emplace(s.name, std::move(s));
    }
  }
  std::vector<sprite_source> out;
  for (auto& [n, s] : by_name) out.push_back(std::move(s));
  return out;
}

void bake_atlas(const atlas_job& job) {
  if (job.name.empty()) throw std::runtime_error("atlas job without a name");
  // Written as a negation so that NaN is rejected too; a plain "scale <= 0" would let it through.
  if (!(job.scale > 0)) throw std::runtime_error(job.name + ": scale must be > 0");
  const std::vector<sprite_source> sources = list_sources(job.src_dirs);
  if (sources.empty()) throw std::runtime_error(job.name + ": no SVG sprites found");

  // Render in parallel; every slot is written by one thread only, and the
  // result does not depend on the order threads finish in.
  std::vector<image> images(sources.size());
  std::vector<sprite_meta> metas(sources.size());
  std::vector<std::string> errors(sources.size());
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used,
  // and at most eight.
  const unsigned hw = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  const size_t nthreads = std::min<size_t>(hw, sources.size());
  std::vector<std::thread> pool;
  for (size_t t = 0; t < nthreads; ++t) {
    // t is captured by value because the loop changes it while the threads run. Each thread
    // strides through the list: with 20 sprites and 8 threads, thread 0 takes 0, 8 and 16.
    pool.emplace_back([&, t] {
      for (size_t i = t; i < sources.size(); i += nthreads) {
        try {
          metas[i] = read_meta(sources[i]);
          images[i] = render_svg(read_text(sources[i].svg_path), job.scale, sources[i].svg_path);
          bleed(images[i], job.bleed_passes);
        } catch (const std::exception& e) {
          // An exception leaving a thread function would end the process, so its text is stored in
          // the sprite's slot and rethrown after the join.
          errors[i] = e.what();
        }
      }
    });
  }
  for (auto& th : pool) th.join();
  // Going through the slots in order reports the first failing sprite by name, whichever thread
  // failed first.
  for (const std::string& e : errors)
    if (!e.empty()) throw std::runtime_error(e);

  // A job name may contain folders: "pic/skill" puts the index at pic/skill.json under the output
  // folder, and base becomes "skill", the stem of the page files.
  const fs::path index_path = fs::path(job.out_dir) / (job.name + ".json");
  const fs::path page_dir = index_path.parent_path();
  const std::string base = fs::path(job.name).filename().string();
  fs::create_directories(page_dir);

  json idx;
  idx["format"] = 1;
  idx["name"] = job.name;
  idx["scale"] = job.scale;
  json pages = json::array();
  json sprites = json::object();

  auto sprite_entry = [&](size_t i, int page, int x, int y) {
    const sprite_meta& m = metas[i];
    json b = json::array();
    // Borders are given in SVG pixels and must follow the scale: a border of 3 at scale 1.5 is 4.5
    // and rounds to 5. The pivot is a fraction of the sprite and needs no scaling.
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<int>(std::lround(m.border[k] * job.scale)));
    return json{{"page", page}, {"x", x}, {"y", y}, {"w", images[i].w}, {"h", images[i].h},
                {"pivot", json::array({m.pivot_x, m.pivot_y})}, {"border", b}};
  };

  if (job.single) {
    fs::create_directories(page_dir / base);
    for (size_t i = 0; i < sources.size(); ++i) {
      const std::string file = base + "/" + sources[i].name + ".png";
      save_png(images[i], (page_dir / file).string());
      pages.push_back({{"file", file}, {"w", images[i].w}, {"h", images[i].h}});
      // Each sprite fills its own page, so the page number equals the source index and the
      // position is 0, 0.
      sprites[sources[i].name] = sprite_entry(i, static_cast<int>(i), 0, 0);
    }
  } else {
    std::vector<pack_item> items;
    // Placements are matched back to sources by name, so the order in which the packer returns
    // them does not matter.
    std::map<std::string, size_t> index_of;
    for (size_t i = 0; i < sources.size(); ++i) {
      items.push_back({sources[i].name, images[i].w, images[i].h});
      index_of[sources[i].name] = i;
    }
    const pack_result pr = pack(items, job.pack);
    std::vector<image> canvases;
    for (const pack_page& p : pr.pages) {
      image c;
      c.w = p.w;
      c.h = p.h;
      // The cast makes the multiplication run in size_t, so a large page cannot overflow int. The
      // zero fill is what remains wherever no sprite is drawn.
      c.px.assign(static_cast<size_t>(p.w) * p.h, 0u);
      canvases.push_back(std::move(c));
    }
    // Extrude by half the padding so neighbours never touch each other's copy.
    const int extrude = job.pack.padding / 2;
    for (const pack_place& pl : pr.places) {
      const size_t i = index_of.at(pl.name);
      blit_extruded(canvases[pl.page], images[i], pl.x, pl.y, extrude);
      sprites[pl.name] = sprite_entry(i, pl.page, pl.x, pl.y);
    }
    for (size_t p = 0; p < canvases.size(); ++p) {
      const std::string file = base + "_" + std::to_string(p) + ".png";
      save_png(canvases[p], (page_dir / file).string());
      pages.push_back({{"file", file}, {"w", canvases[p].w}, {"h", canvases[p].h}});
    }
    // Remove pages left over from an earlier, larger bake.
    for (size_t p = canvases.size();; ++p) {
      const fs::path stale = page_dir / (base + "_" + std::to_string(p) + ".png");
      if (!fs::exists(stale)) break;
      fs::remove(stale);
    }
  }
  idx["pages"] = pages;
  idx["sprites"] = sprites;
  write_if_changed(index_path.string(), index_text(idx));
}

}  // namespace bake
