/*
 * Turns a type and a path into one shared resource: a cached one is returned as is, otherwise the
 * loader registered for the type runs and its result is kept. Queued loads go through the same
 * lookup when pump() runs, so both kinds share one cache.
 */
#include "engine/core/resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

resource_cache::resource_cache() {
  register_loader<text_asset>([this](const std::string& path, std::string& error) -> std::shared_ptr<text_asset> {
    auto file = resolve(path, {".json", ".txt", ".bytes", ""});
    if (!file) {
      error = "text asset not found: \"" + path + "\"";
      return nullptr;
    }
    std::string text;
    if (!read_file(*file, text, error)) return nullptr;
    return std::make_shared<text_asset>(std::move(text));
  });
}

// A root is tried with every extension before the next root: with roots A and B, "x.txt" in A wins
// over "x.json" in B, even when .json is listed first.
std::optional<std::filesystem::path> resource_cache::resolve(const std::string& path,
                                                             const std::vector<std::string>& extensions) const {
  // Resource paths are relative and may not climb out of the asset roots.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
  std::error_code ec;
  for (const auto& root : roots_) {
    for (const auto& ext : extensions) {
      std::filesystem::path p = root / (path + ext);
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

bool resource_cache::read_file(const std::filesystem::path& file, std::string& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file passes as empty text: inserting no characters marks only the string stream as
  // failed, not the file.
  if (in.bad()) {
    error = "cannot read " + file.string();
    return false;
  }
  out = std::move(ss).str();
  return true;
}

std::shared_ptr<resource> resource_cache::load_raw(std::type_index type, const std::string& path, std::string& error) {
  const auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    error = std::string("no loader for resource type ") + type.name();
    return nullptr;
  }
  auto r = loader->second(path, error);
  // Failures are not cached: the next request for the path runs the loader again.
  if (!r) {
    if (error.empty()) error = "resource not found: \"" + path + "\"";
    CM_ENGINE_WARNING("resources", error);
    return nullptr;
  }
  r->path_ = path;
  cache_[key] = r;
  return r;
}

std::shared_ptr<async_load> resource_cache::queue_async(std::type_index type, const std::string& path,
                                                        async_done done) {
  auto op = std::make_shared<async_load>();
  pending_.push_back({type, path, std::move(done), op, 0});
  return op;
}

void resource_cache::pump() {
  if (pending_.empty()) return;
  // Taken out first, so that a callback may queue more loads; those wait for the next pump.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& p : due) {
    if (p.frames_waited++ < 0) {
      pending_.push_back(std::move(p));
      continue;
    }
    std::string error;
    auto r = load_raw(p.type, p.path, error);
    p.op->progress_ = 1.0f;
    p.op->done_ = true;
    p.op->error_ = error;
    // The handle is already marked done here, so a callback that looks at it sees the final state.
    if (p.done) p.done(r, error);
  }
}

std::size_t resource_cache::release_unused() {
  std::size_t n = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 is the cache's own pointer. A resource held by another cached one can go only
    // after its holder.
    if (it->second.use_count() == 1) {
      it = cache_.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

}  // namespace engine
