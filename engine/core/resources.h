// Resources by path, as the game names them ("data/data_pet",
// "prefab/ui/popup/common/common_popup", "sound/bgm/title"). A path has no
// extension; each resource type's loader decides which files it accepts.
// Loaded resources are cached until nothing else holds them and
// release_unused() runs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class resource {
 public:
  virtual ~resource() = default;
  const std::string& path() const { return path_; }

 private:
  friend class resource_cache;
  std::string path_;
};

// A text file: JSON tables, language tables and the like.
class text_asset final : public resource {
 public:
  explicit text_asset(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

template <class T>
struct load_result {
  std::shared_ptr<T> asset;
  std::string error;  // empty on success
  explicit operator bool() const { return static_cast<bool>(asset); }
};

// A frame-stepped load: completes on a later frame, reports progress.
class async_load {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }
  const std::string& error() const { return error_; }

 private:
  friend class resource_cache;
  float progress_ = 0.0f;
  bool done_ = false;
  std::string error_;
};

class resource_cache {
 public:
  using raw_loader = std::function<std::shared_ptr<resource>(const std::string& path, std::string& error)>;

  resource_cache();

  // Folders searched in order for a path's files.
  void set_roots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
  void add_root(std::filesystem::path root) { roots_.push_back(std::move(root)); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The first existing file for `path` with one of the extensions (given
  // with their dot, "" for the bare path), searching the roots in order.
  std::optional<std::filesystem::path> resolve(const std::string& path,
                                               const std::vector<std::string>& extensions) const;

  template <class T>
  void register_loader(std::function<std::shared_ptr<T>(const std::string& path, std::string& error)> fn) {
    loaders_[std::type_index(typeid(T))] = [fn = std::move(fn)](const std::string& p, std::string& e) {
      return std::static_pointer_cast<resource>(fn(p, e));
    };
  }

  template <class T>
  load_result<T> load(const std::string& path) {
    std::string error;
    auto r = load_raw(std::type_index(typeid(T)), path, error);
    return {std::static_pointer_cast<T>(r), error};
  }

  // Completes on the frame after the request (pumped by the runtime).
  template <class T>
  std::shared_ptr<async_load> load_async(const std::string& path,
                                         std::function<void(load_result<T>)> done = {}) {
    return queue_async(std::type_index(typeid(T)), path,
                       [done = std::move(done)](std::shared_ptr<resource> r, const std::string& err) {
                         if (done) done({std::static_pointer_cast<T>(r), err});
                       });
  }

  // Drops cached resources that nothing outside the cache holds.
  std::size_t release_unused();
  std::size_t cached_count() const { return cache_.size(); }

  // Runs due asynchronous loads; the runtime calls this once per frame.
  void pump();

  // Reads a whole file; false with a reason on failure.
  static bool read_file(const std::filesystem::path& file, std::string& out, std::string& error);

 private:
  using async_done = std::function<void(std::shared_ptr<resource>, const std::string&)>;
  struct pending {
    std::type_index type;
    std::string path;
    async_done done;
    std::shared_ptr<async_load> op;
    int frames_waited = 0;
  };

  std::shared_ptr<resource> load_raw(std::type_index type, const std::string& path, std::string& error);
  std::shared_ptr<async_load> queue_async(std::type_index type, const std::string& path, async_done done);

  std::vector<std::filesystem::path> roots_;
  std::map<std::type_index, raw_loader> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<resource>> cache_;
  std::vector<pending> pending_;
};

}  // namespace engine
