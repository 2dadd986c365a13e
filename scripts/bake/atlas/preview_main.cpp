// cm_atlas_preview: draws baked sprites the way the game would, for a look
// at the art. Two modes:
//   sheet:  every sprite of an index in a grid, scaled by --zoom, on a plain
//           background (the checker shows transparency);
//   layout: a mock screen described by a small JSON file: a list of
//           {"sprite": name, "x":, "y":, "w":, "h":} drawn in order
//           (nine-sliced when the sprite has borders and w/h differ), with
//           "clip": 0..1 to draw only the left part (gauges), and optional
//           {"bg": "index.json:sprite"} first.
//   rig:    poses of a rig (translate, rotate, scale, attachment and colour
//           timelines, linear between keys) drawn side by side, one per
//           "animation@time" given with --pose.
//   cm_atlas_preview sheet  --index A.json [--index B.json] --out P.png [--zoom Z] [--cols N]
//   cm_atlas_preview rig    --index A.json --rig R.json --pose idle@0 --pose attack@0.3 ... --out P.png [--zoom Z] [--cell PX]
//   cm_atlas_preview layout --index A.json [...] --layout L.json --out P.png
#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One named region of an atlas page. The border widths run left, top, right, bottom, which is how
// draw_sprite reads them. The texture is only borrowed: main destroys it through
// atlas_set::textures.
struct sprite {
  SDL_Texture* tex = nullptr;
  SDL_Rect src{};
  int border[4] = {0, 0, 0, 0};
};

// Everything loaded from the given indexes. Sprites of all indexes share one map, so a name found
// in two of them ends up as the one loaded last.
struct atlas_set {
  std::vector<SDL_Texture*> textures;
  std::map<std::string, sprite> sprites;
};

json read_json(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open");
  return json::parse(in);
}

void load_index(SDL_Renderer* r, const std::string& path, atlas_set& set) {
  const json idx = read_json(path);
  const fs::path dir = fs::path(path).parent_path();
  // Page numbers in an index count from its own first page, so they are resolved against this
  // local list and not against set.textures, which also holds pages of indexes loaded earlier.
  std::vector<SDL_Texture*> pages;
  for (const json& p : idx.at("pages")) {
    const std::string file = (dir / p.at("file").get<std::string>()).string();
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) throw std::runtime_error(file + ": " + IMG_GetError());
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages.push_back(t);
    set.textures.push_back(t);
  }
  for (auto it = idx.at("sprites").begin(); it != idx.at("sprites").end(); ++it) {
    const json& s = *it;
    sprite sp;
    sp.tex = pages.at(s.at("page").get<size_t>());
    sp.src = {s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(), s.at("h").get<int>()};
    for (int k = 0; k < 4; ++k) sp.border[k] = s.at("border")[k].get<int>();
    set.sprites[it.key()] = sp;
  }
}

void draw_checker(SDL_Renderer* r, int w, int h) {
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w; x += 16) {
      const bool dark = ((x / 16) + (y / 16)) % 2;
      SDL_SetRenderDrawColor(r, dark ? 206 : 226, dark ? 214 : 232, dark ? 222 : 238, 255);
      SDL_Rect q{x, y, 16, 16};
      SDL_RenderFillRect(r, &q);
    }
}

// Draws a sprite into dst, nine-sliced when it has borders; `clip` keeps only
// the left fraction of the destination (how a gauge fill is shown).
void draw_sprite(SDL_Renderer* r, const sprite& sp, SDL_Rect dst, double clip) {
  const int* b = sp.border;
  // A sprite drawn at its own size needs no slicing, even with borders; one plain copy gives the
  // same picture.
  const bool nine = (b[0] || b[1] || b[2] || b[3]) && (dst.w != sp.src.w || dst.h != sp.src.h);
  // The clip rectangle hides the right part without squeezing the sprite: a 100 px wide gauge at
  // clip 0.25 shows its first 25 px at their normal scale.
  SDL_Rect cliprect{dst.x, dst.y, static_cast<int>(dst.w * clip + 0.5), dst.h};
  SDL_RenderSetClipRect(r, &cliprect);
  if (!nine) {
    SDL_RenderCopy(r, sp.tex, &sp.src, &dst);
  } else {
    // Four cut lines per axis give three columns and three rows. A source at x 10, 40 wide, with
    // borders 8 and 6 is cut at 10, 18, 44 and 50; drawn 100 wide at 0, the cuts are 0, 8, 94 and
    // 100, so only the middle 26 px stretch, to 86.
    const int sx[4] = {sp.src.x, sp.src.x + b[0], sp.src.x + sp.src.w - b[2], sp.src.x + sp.src.w};
    const int sy[4] = {sp.src.y, sp.src.y + b[1], sp.src.y + sp.src.h - b[3], sp.src.y + sp.src.h};
    const int dx[4] = {dst.x, dst.x + b[0], dst.x + dst.w - b[2], dst.x + dst.w};
    const int dy[4] = {dst.y, dst.y + b[1], dst.y + dst.h - b[3], dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
        SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        // A zero border gives an empty slice, and a destination smaller than its borders gives a
        // negative one; both are skipped.
        if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopy(r, sp.tex, &s, &d);
      }
  }
  // The clip belongs to the renderer, so it is lifted here or it would cut whatever is drawn next.
  SDL_RenderSetClipRect(r, nullptr);
}

void save(SDL_Renderer* r, int w, int h, const std::string& out) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  if (IMG_SavePNG(s, out.c_str()) != 0) throw std::runtime_error(out + ": " + IMG_GetError());
  SDL_FreeSurface(s);
}

// A 2D affine transform; the default values are the identity.
struct xf {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  // The right-hand transform is applied first, so parent * local carries a point from the child's
  // space into the parent's.
  xf operator*(const xf& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Scales first, then rotates, then moves. With y up, positive degrees turn counter-clockwise: 90
  // degrees with sx = 2 takes the point (1, 0) to (0, 2).
  static xf trs(double x, double y, double deg, double sx, double sy) {
    const double r = deg * 3.14159265358979323846 / 180.0;
    return {std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, x, y};
  }
};

// Value of a numeric timeline at t: linear between keys, held outside.
std::vector<double> sample(const json& keys, double t) {
  auto val = [](const json& v) {
    std::vector<double> out;
    if (v.is_array()) for (const json& e : v) out.push_back(e.get<double>());
    else out.push_back(v.get<double>());
    return out;
  };
  // Needs at least one key, and keys in rising time order, since the loop below stops at the first
  // key later than t.
  if (t <= keys.front().at("time").get<double>()) return val(keys.front().at("value"));
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const double t0 = keys[i].at("time"), t1 = keys[i + 1].at("time");
    if (t < t1) {
      auto a = val(keys[i].at("value")), b = val(keys[i + 1].at("value"));
      // Share of the way from one key to the next: between 10 at 0 s and 20 at 0.5 s, t = 0.2
      // gives u = 0.4 and the value 14.
      const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
      for (size_t k = 0; k < a.size(); ++k) a[k] += (b[k] - a[k]) * u;
      return a;
    }
  }
  return val(keys.back().at("value"));
}

// Opacity from an RRGGBBAA string, with or without a leading '#': "ffffff80" gives 128 / 255,
// about 0.5. Six digits mean fully opaque.
double alpha_of(const std::string& hex) {
  std::string h = hex[0] == '#' ? hex.substr(1) : hex;
  return h.size() == 8 ? std::stoi(h.substr(6, 2), nullptr, 16) / 255.0 : 1.0;
}

// Poses the bones at time t and draws the attachment of each slot in slot order, back to front.
// The rig's origin lands on the screen point (ox, oy), with ppu pixels for one rig unit.
void draw_rig_pose(SDL_Renderer* r, const atlas_set& set, const json& rig, const std::string& anim, double t,
                   double ox, double oy, double ppu) {
  struct bone {
    int parent;
    double x, y, rot, sx, sy;
  };
  std::vector<bone> bones;
  std::map<std::string, int> bi;
  for (const json& b : rig.at("bones")) {
    bone e{-1, b.value("x", 0.0), b.value("y", 0.0), b.value("rotation", 0.0), b.value("scale_x", 1.0),
           b.value("scale_y", 1.0)};
    // The parent is looked up among the bones read so far, so a rig must list it before its
    // children; at() throws otherwise. The world pass below relies on the same order.
    if (b.contains("parent")) e.parent = bi.at(b.at("parent").get<std::string>());
    bi[b.at("name")] = static_cast<int>(bones.size());
    bones.push_back(e);
  }
  std::map<std::string, std::string> attach;
  std::map<std::string, double> alpha;
  for (const json& s : rig.at("slots")) attach[s.at("name")] = s.value("attachment", "");
  const json& a = rig.at("animations").at(anim);
  for (const json& tl : a.at("timelines")) {
    const std::string type = tl.at("type");
    const json& keys = tl.at("keys");
    if (type == "rotate" || type == "translate" || type == "scale") {
      // Timelines are relative to the setup pose: rotation and translation are added to it, scale
      // multiplies it. A bone without timelines keeps its setup values.
      bone& b = bones.at(bi.at(tl.at("bone").get<std::string>()));
      auto v = sample(keys, t);
      if (type == "rotate") b.rot += v[0];
      else if (type == "translate") { b.x += v[0]; b.y += v[1]; }
      else { b.sx *= v[0]; b.sy *= v[1]; }
    } else if (type == "attachment") {
      std::string cur;
      // Attachments switch in steps: the last key at or before t wins, and a null value leaves the
      // slot empty.
      for (const json& k : keys)
        if (k.at("time").get<double>() <= t) cur = k.at("value").is_null() ? "" : k.at("value").get<std::string>();
      if (keys.front().at("time").get<double>() > t) cur = keys.front().at("value").get<std::string>();
      attach[tl.at("slot")] = cur;
    } else if (type == "color") {
      // The latest colour key is held until the next one and only its alpha is used, so a fade
      // from 00 at 0 s to ff at 0.2 s still draws nothing at 0.1 s.
      const json* prev = &keys.front();
      for (const json& k : keys) if (k.at("time").get<double>() <= t) prev = &k;
      alpha[tl.at("slot")] = alpha_of(prev->at("value").get<std::string>());
    }
  }
  std::vector<xf> world(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const bone& b = bones[i];
    const xf local = xf::trs(b.x, b.y, b.rot, b.sx, b.sy);
    world[i] = b.parent < 0 ? local : world[b.parent] * local;
  }
  const json& skin = rig.at("skins").at("default");
  for (const json& s : rig.at("slots")) {
    const std::string slot = s.at("name");
    const std::string att = attach[slot];
    if (att.empty()) continue;
    const json& at = skin.at(slot).at(att);
    auto f = set.sprites.find(at.at("sprite").get<std::string>());
    if (f == set.sprites.end()) throw std::runtime_error("rig: no sprite " + at.at("sprite").get<std::string>());
    const sprite& sp = f->second;
    const xf m = world[bi.at(s.at("bone").get<std::string>())] *
                 xf::trs(at.value("x", 0.0), at.value("y", 0.0), at.value("rotation", 0.0), 1, 1);
    const double hw = at.at("width").get<double>() / 2, hh = at.at("height").get<double>() / 2;
    // Corners run top-left, top-right, bottom-right, bottom-left with y up; us and vs below follow
    // the same order, or the picture would come out turned or flipped.
    const double cx[4] = {-hw, hw, hw, -hw}, cy[4] = {hh, hh, -hh, -hh};
    const float u0 = static_cast<float>(sp.src.x), v0 = static_cast<float>(sp.src.y);
    int tw = 0, th = 0;
    // SDL_RenderGeometry takes texture coordinates as fractions of the whole page, so the pixel
    // positions are divided by the page size.
    SDL_QueryTexture(sp.tex, nullptr, nullptr, &tw, &th);
    const float us[4] = {u0, u0 + sp.src.w, u0 + sp.src.w, u0}, vs[4] = {v0, v0, v0 + sp.src.h, v0 + sp.src.h};
    SDL_Vertex v[4];
    const Uint8 al = static_cast<Uint8>(255 * (alpha.count(slot) ? alpha[slot] : 1.0));
    for (int k = 0; k < 4; ++k) {
      const double wx = m.a * cx[k] + m.c * cy[k] + m.tx, wy = m.b * cx[k] + m.d * cy[k] + m.ty;
      // Rig space has y up and the screen has y down, hence the minus.
      v[k].position = {static_cast<float>(ox + wx * ppu), static_cast<float>(oy - wy * ppu)};
      v[k].color = {255, 255, 255, al};
      v[k].tex_coord = {us[k] / tw, vs[k] / th};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, sp.tex, v, 4, idx, 6);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cm_atlas_preview sheet|layout --index A.json ... --out P.png\n");
    return 2;
  }
  const std::string mode = argv[1];
  std::vector<std::string> indexes;
  std::string out, layout, rig_path;
  std::vector<std::string> poses;
  double zoom = 2.0;
  bool zoom_given = false;
  int cols = 10;
  int rig_cell = 220;  // rig mode: the width of a pose; the ground is 40 px above the bottom
  // Options come in pairs of name and value. An unknown name is skipped together with its value,
  // and a last name without a value is ignored.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--index") indexes.push_back(v);
    else if (a == "--out") out = v;
    else if (a == "--layout") layout = v;
    else if (a == "--rig") rig_path = v;
    else if (a == "--pose") poses.push_back(v);
    else if (a == "--zoom") zoom = std::stod(v), zoom_given = true;
    else if (a == "--cols") cols = std::stoi(v);
    else if (a == "--cell") rig_cell = std::max(100, std::stoi(v));
  }
  if (indexes.empty() || out.empty()) return 2;
  try {
    std::vector<std::pair<std::string, std::string>> order;  // (index, sprite)
    json lay;
    int W = 1280, H = 720;
    if (mode == "rig") {
      W = static_cast<int>(poses.size()) * rig_cell;
      H = rig_cell + 40;
    }
    if (mode == "layout") {
      lay = read_json(layout);
      W = lay.value("w", 1280);
      H = lay.value("h", 720);
    }
    // Sheet size from the sprites; needs the indexes first.
    std::vector<json> idxs;
    for (const std::string& p : indexes) idxs.push_back(read_json(p));
    int cell = 0;
    size_t count = 0;
    if (mode == "sheet") {
      for (const json& ix : idxs)
        for (const auto& s : ix.at("sprites")) {
          cell = std::max({cell, s.at("w").get<int>(), s.at("h").get<int>()});
          ++count;
        }
      // The cell fits the largest sprite plus a 12 px margin, up to a cap: at zoom 2 a side of 100
      // gives 212, while a side of 300 would give 612 and is held at 320.
      cell = static_cast<int>(cell * zoom) + 12;
      cell = std::min(cell, static_cast<int>(160 * zoom));
      W = cols * cell;
      // Rounds the row count up: 23 sprites in 10 columns need (23 + 9) / 10 = 3 rows.
      H = static_cast<int>((count + cols - 1) / cols) * cell;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into the surface, so no window is needed.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    atlas_set set;
    std::map<std::string, atlas_set> by_index;
    for (const std::string& p : indexes) load_index(r, p, set);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (mode == "sheet") {
      draw_checker(r, W, H);
      size_t n = 0;
      for (const json& ix : idxs)
        for (auto it = ix.at("sprites").begin(); it != ix.at("sprites").end(); ++it, ++n) {
          const sprite& sp = set.sprites.at(it.key());
          double z = zoom;
          const int big = std::max(sp.src.w, sp.src.h);
          // A sprite too big for a capped cell gets its own smaller zoom: a side of 300 in a 320
          // px cell is drawn at 308 / 300 instead of 2.
          if (big * z > cell - 12) z = (cell - 12) / static_cast<double>(big);
          const int w = static_cast<int>(sp.src.w * z), h = static_cast<int>(sp.src.h * z);
          const int cx = static_cast<int>(n % cols) * cell, cy = static_cast<int>(n / cols) * cell;
          draw_sprite(r, sp, {cx + (cell - w) / 2, cy + (cell - h) / 2, w, h}, 1.0);
        }
    } else if (mode == "rig") {
      SDL_SetRenderDrawColor(r, 230, 240, 246, 255);
      SDL_RenderClear(r);
      const json rig = read_json(rig_path);
      for (size_t i = 0; i < poses.size(); ++i) {
        const size_t at = poses[i].find('@');
        const std::string anim = poses[i].substr(0, at);
        const double t = at == std::string::npos ? 0.0 : std::stod(poses[i].substr(at + 1));
        SDL_SetRenderDrawColor(r, 200, 214, 222, 255);
        SDL_Rect ground{static_cast<int>(i) * rig_cell + 10, rig_cell, rig_cell - 20, 2};
        SDL_RenderFillRect(r, &ground);
        // The rig stands on the ground line in the middle of its cell. The default zoom of 2 is
        // meant for sheets, so here zoom counts only when it was given.
        draw_rig_pose(r, set, rig, anim, t, i * rig_cell + rig_cell / 2.0, rig_cell, 100.0 * (zoom_given ? zoom : 1.0));
      }
    } else {
      SDL_SetRenderDrawColor(r, 60, 52, 80, 255);
      SDL_RenderClear(r);
      for (const json& item : lay.at("items")) {
        const std::string name = item.at("sprite");
        auto f = set.sprites.find(name);
        if (f == set.sprites.end()) throw std::runtime_error("layout: no sprite " + name);
        const sprite& sp = f->second;
        SDL_Rect d{item.at("x").get<int>(), item.at("y").get<int>(), item.value("w", sp.src.w),
                   item.value("h", sp.src.h)};
        draw_sprite(r, sp, d, item.value("clip", 1.0));
      }
    }
    SDL_RenderPresent(r);
    save(r, W, H, out);
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into.
    for (SDL_Texture* t : set.textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_atlas_preview: %s\n", e.what());
    return 1;
  }
  return 0;
}
