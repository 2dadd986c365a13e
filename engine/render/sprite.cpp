/*
 * Turns textures and atlas index JSON into sprites, and teaches a resource cache to load textures,
 * atlases and sprites by path. An atlas sprite request passes down through the layers: the sprite
 * loader asks the cache for the atlas, the atlas loader reads the index text, and the parser opens
 * the page textures and then cuts one sprite per entry. Pages have to be in place before the
 * entries are read, because an entry names its page by index and is checked against that page's
 * size. Parse and load failures come back as null with an error string.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

sprite::sprite(std::shared_ptr<const texture> tex, std::string name)
    : tex_(std::move(tex)), name_(std::move(name)) {
  if (tex_) region_ = {0, 0, tex_->width(), tex_->height()};
}

sprite::sprite(std::shared_ptr<const texture> tex, irect region, vec2 pivot, borders border, float pixels_per_unit,
               std::string name)
    : tex_(std::move(tex)), region_(region), pivot_(pivot), border_(border), name_(std::move(name)) {
  // The setter replaces a scale of zero or less with the default, which keeps world_size() from
  // dividing by zero.
  set_pixels_per_unit(pixels_per_unit);
  if (region_.empty() && tex_) region_ = {0, 0, tex_->width(), tex_->height()};
}

rect sprite::local_bounds() const {
  const vec2 s = world_size();
  // A 200x100 texel region at 100 pixels per unit measures 2x1 units; with pivot (0.5, 0.5) the
  // result is {-1, -0.5, 2, 1}.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// --- atlas --------------------------------------------------------------------

std::shared_ptr<atlas> atlas::parse(const std::string& json_text, const std::string& folder, std::string& error) {
  using nlohmann::json;
  json j;
  try {
    j = json::parse(json_text);
  } catch (const json::exception& e) {
    error = std::string("atlas index is not valid JSON: ") + e.what();
    return nullptr;
  }
  try {
    if (!j.is_object()) {
      error = "atlas index: expected an object";
      return nullptr;
    }
    // A missing "format" reads as 0 and is refused like any other unsupported number.
    const int format = j.value("format", 0);
    if (format != 1) {
      error = "atlas index: unsupported format " + std::to_string(format);
      return nullptr;
    }
    auto a = std::make_shared<atlas>();
    a->name_ = j.value("name", std::string());
    const json& pages = j.at("pages");
    if (!pages.is_array()) {
      error = "atlas index: pages must be an array";
      return nullptr;
    }
    for (const json& p : pages) {
      const std::string file = p.at("file").get<std::string>();
      if (file.empty() || file.front() == '/' || file.find("..") != std::string::npos) {
        error = "atlas index: bad page file \"" + file + "\"";
        return nullptr;
      }
      const std::string full = (std::filesystem::path(folder) / file).string();
      // For a PNG this reads just the header, which already gives the size that the region check
      // below needs.
      auto t = texture::open_file(full, error);
      if (!t) return nullptr;
      a->pages_.push_back(std::move(t));
    }
    const json& sprites = j.at("sprites");
    if (!sprites.is_object()) {
      error = "atlas index: sprites must be an object";
      return nullptr;
    }
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
      const json& s = it.value();
      const int page = s.at("page").get<int>();
      if (page < 0 || static_cast<std::size_t>(page) >= a->pages_.size()) {
        error = "atlas index: sprite \"" + it.key() + "\" names a missing page";
        return nullptr;
      }
      const auto& tex = a->pages_[static_cast<std::size_t>(page)];
      irect r{s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(), s.at("h").get<int>()};
      if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > tex->width() || r.y + r.h > tex->height()) {
        error = "atlas index: sprite \"" + it.key() + "\" lies outside its page";
        return nullptr;
      }
      // The index gives the pivot from the top-left, y down.
      vec2 pivot{0.5f, 0.5f};
      if (s.contains("pivot")) {
        const json& pv = s.at("pivot");
        // Flips y to the sprite's convention: (0.5, 1.0) in the index, the bottom centre, becomes
        // (0.5, 0.0). A pivot that is no array, or is too short, throws and fails the whole atlas.
        pivot = {pv.at(0).get<float>(), 1.0f - pv.at(1).get<float>()};
      }
      borders b;
      if (s.contains("border")) {
        const json& bd = s.at("border");
        // The index order is left, top, right, bottom but the struct's is left, right, top,
        // bottom, hence the crossed subscripts: [1, 2, 3, 4] gives left 1, right 3, top 2, bottom
        // 4. Anything but a four-element array leaves the borders at zero.
        if (bd.is_array() && bd.size() == 4)
          b = {bd[0].get<float>(), bd[2].get<float>(), bd[1].get<float>(), bd[3].get<float>()};
      }
      // Sprites share ownership of their page, so a sprite stays usable after its atlas is gone.
      a->sprites_[it.key()] = std::make_shared<sprite>(tex, r, pivot, b, sprite::k_default_pixels_per_unit, it.key());
    }
    return a;
  } catch (const json::exception& e) {
    error = std::string("atlas index: ") + e.what();
    return nullptr;
  }
}

std::shared_ptr<sprite> atlas::find(const std::string& sprite_name) const {
  auto it = sprites_.find(sprite_name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> atlas::sprite_names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : sprites_) out.push_back(k);
  return out;
}

void atlas::set_pixels_per_unit(float ppu) {
  // find() hands out these same objects, so sprites already in use change scale too.
  for (auto& [k, s] : sprites_) s->set_pixels_per_unit(ppu);
}

// --- loaders -------------------------------------------------------------------

void register_render_loaders(resource_cache& cache) {
  cache.register_loader<texture>([&cache](const std::string& path, std::string& error) -> std::shared_ptr<texture> {
    auto file = cache.resolve(path, {".png"});
    if (!file) {
      error = "texture not found: \"" + path + "\"";
      return nullptr;
    }
    return texture::open_file(file->string(), error);
  });
  cache.register_loader<atlas>([&cache](const std::string& path, std::string& error) -> std::shared_ptr<atlas> {
    auto file = cache.resolve(path, {".json"});
    if (!file) {
      error = "atlas not found: \"" + path + "\"";
      return nullptr;
    }
    std::string text;
    if (!resource_cache::read_file(*file, text, error)) return nullptr;
    auto a = atlas::parse(text, file->parent_path().string(), error);
    if (!a) error = file->string() + ": " + error;
    return a;
  });
  cache.register_loader<sprite>([&cache](const std::string& path, std::string& error) -> std::shared_ptr<sprite> {
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && slash + 1 < path.size()) {
      const std::string atlas_path = path.substr(0, slash);
      // Checking for the index first lets a plain picture in a folder fall through to the PNG
      // case. Once an index exists, a failure to load it is reported and the PNG is not tried.
      if (cache.resolve(atlas_path, {".json"})) {
        auto a = cache.load<atlas>(atlas_path);
        if (!a) {
          error = a.error;
          return nullptr;
        }
        // A name the atlas doesn't have is no error yet; the full path may still be a picture.
        if (auto s = a.asset->find(path.substr(slash + 1))) return s;
      }
    }
    auto t = cache.load<texture>(path);
    if (!t) {
      error = "sprite not found: \"" + path + "\"";
      return nullptr;
    }
    return std::make_shared<sprite>(t.asset, path.substr(slash == std::string::npos ? 0 : slash + 1));
  });
}

}  // namespace engine
