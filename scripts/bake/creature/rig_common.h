// Pieces every generated rig is made of: vector parts placed on bones, the
// bone list, the rig's JSON (bones, region attachments, animation keys) and
// the number formatting that keeps the output text stable.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace bake::creature::rig {

using ojson = nlohmann::ordered_json;

inline const char* k_ink = "#35294A";
constexpr double k_ppu = 100.0;  // sprite pixels per world unit

// Numbers in SVG text and in the rig: at most 2 (SVG) or 4 (rig) decimals,
// so the text is stable and readable.
inline std::string n(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}
inline double r4(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;
}

struct part {
  std::string key;     // part name without the creature prefix
  double w = 0, h = 0; // canvas in px
  std::string body;    // SVG content in canvas coordinates (y down)
  std::string bone;
  double x = 0, y = 0; // canvas centre in bone space, px, y up
  bool in_setup = true;  // drawn in the setup pose (false: a variant)
  std::string slot;    // slot it belongs to (default: key)
};

inline std::string doc(double w, double h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(w) + "\" height=\"" + n(h) +
         "\" viewBox=\"0 0 " + n(w) + " " + n(h) + "\">\n" + body + "</svg>\n";
}

inline std::string stroke(double sw = 3) {
  return " stroke=\"" + std::string(k_ink) + "\" stroke-width=\"" + n(sw) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

inline std::string mirrored(double w, const std::string& s) {
  return "<g transform=\"translate(" + n(w) + " 0) scale(-1 1)\">" + s + "</g>";
}

struct plan {
  std::vector<part> parts;           // all sprites, setup ones in draw order
  std::vector<std::pair<std::string, std::string>> bones;  // name, parent
  std::map<std::string, std::pair<double, double>> bone_pos;  // px, y up, in parent space
  std::vector<std::string> feet;     // bones that step when walking
  std::vector<std::string> arms;
  std::vector<std::string> ears;
  std::vector<std::string> wings;
  bool has_tail = false;
  bool floats = false;               // hovers above its shadow
  double top = 0;                    // top of the head, px above the ground
  double front = 0;                  // front edge, px
};

inline void add_bone(plan& pl, const std::string& name, const std::string& parent, double x, double y) {
  pl.bones.emplace_back(name, parent);
  pl.bone_pos[name] = {x, y};
}

inline ojson key(double t, const ojson& v, bool ease = true) {
  ojson k;
  k["time"] = r4(t);
  k["value"] = v;
  if (ease) k["curve"] = ojson::array({0.42, 0, 0.58, 1});
  return k;
}

inline ojson xy(double x, double y) { return ojson::array({r4(x), r4(y)}); }

struct anim_builder {
  ojson timelines = ojson::array();
  void rotate(const std::string& bone, std::vector<std::pair<double, double>> keys) {
    ojson ks = ojson::array();
    for (auto& [t, v] : keys) ks.push_back(key(t, r4(v)));
    timelines.push_back({{"type", "rotate"}, {"bone", bone}, {"keys", ks}});
  }
  void move(const std::string& bone, std::vector<std::tuple<double, double, double>> keys, bool world_units = true) {
    ojson ks = ojson::array();
    for (auto& [t, x, y] : keys) ks.push_back(key(t, world_units ? xy(x, y) : xy(x / k_ppu, y / k_ppu)));
    timelines.push_back({{"type", "translate"}, {"bone", bone}, {"keys", ks}});
  }
  void scale(const std::string& bone, std::vector<std::tuple<double, double, double>> keys) {
    ojson ks = ojson::array();
    for (auto& [t, x, y] : keys) ks.push_back(key(t, xy(x, y)));
    timelines.push_back({{"type", "scale"}, {"bone", bone}, {"keys", ks}});
  }
  void attach(const std::string& slot, std::vector<std::pair<double, std::string>> keys) {
    ojson ks = ojson::array();
    for (auto& [t, v] : keys) {
      ojson k;
      k["time"] = r4(t);
      if (v.empty()) k["value"] = nullptr;  // an empty slot
      else k["value"] = v;
      ks.push_back(k);
    }
    timelines.push_back({{"type", "attachment"}, {"slot", slot}, {"keys", ks}});
  }
  void color(const std::string& slot, std::vector<std::pair<double, std::string>> keys) {
    ojson ks = ojson::array();
    for (auto& [t, v] : keys) ks.push_back(key(t, v, false));
    timelines.push_back({{"type", "color"}, {"slot", slot}, {"keys", ks}});
  }
  void event(double t, const std::string& name) {
    ojson k;
    k["time"] = r4(t);
    k["name"] = name;
    timelines.push_back({{"type", "event"}, {"keys", ojson::array({k})}});
  }
  ojson done(double duration) const { return {{"duration", r4(duration)}, {"timelines", timelines}}; }
};

// The rig's bones in plan order, positions in world units (zeros left out).
inline ojson bones_json(const plan& pl) {
  ojson bones = ojson::array();
  for (const auto& [name, parent] : pl.bones) {
    ojson b;
    b["name"] = name;
    if (!parent.empty()) b["parent"] = parent;
    const auto& pos = pl.bone_pos.at(name);
    if (pos.first != 0) b["x"] = r4(pos.first / k_ppu);
    if (pos.second != 0) b["y"] = r4(pos.second / k_ppu);
    bones.push_back(b);
  }
  return bones;
}

// A region attachment showing `sprite` where the part sits (world units).
inline ojson region_json(const part& p, const std::string& sprite) {
  ojson a;
  a["type"] = "region";
  a["sprite"] = sprite;
  if (p.x != 0) a["x"] = r4(p.x / k_ppu);
  if (p.y != 0) a["y"] = r4(p.y / k_ppu);
  a["width"] = r4(p.w / k_ppu);
  a["height"] = r4(p.h / k_ppu);
  return a;
}

// Every bone's setup position in the rig's space (px, y up).
inline std::map<std::string, std::pair<double, double>> world_positions(const plan& pl) {
  std::map<std::string, std::pair<double, double>> world;
  for (const auto& [name, parent] : pl.bones) {
    auto pos = pl.bone_pos.at(name);
    if (!parent.empty()) {
      pos.first += world.at(parent).first;
      pos.second += world.at(parent).second;
    }
    world[name] = pos;
  }
  return world;
}

// The setup pose, every part placed on its bone, in a viewBox that holds
// them all, with the feet at the bottom centre.
inline std::string figure_svg(const plan& pl) {
  const auto world = world_positions(pl);
  double x0 = 0, x1 = 0, top = 0;
  std::string body;
  for (const part& p : pl.parts) {
    if (!p.in_setup) continue;
    const auto& bw = world.at(p.bone);
    const double left = bw.first + p.x - p.w / 2, up = bw.second + p.y + p.h / 2;
    x0 = std::min(x0, left);
    x1 = std::max(x1, left + p.w);
    top = std::max(top, up);
    body += "<g transform=\"translate(" + n(left) + " " + n(-up) + ")\">" + p.body + "</g>\n";
  }
  const double half = std::max(-x0, x1) + 2;
  const double bottom = 14;  // the shadow reaches a little under the feet
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(2 * half) + "\" height=\"" + n(top + bottom) +
         "\" viewBox=\"" + n(-half) + " " + n(-top) + " " + n(2 * half) + " " + n(top + bottom) + "\">\n" + body + "</svg>\n";
}

}  // namespace bake::creature::rig
