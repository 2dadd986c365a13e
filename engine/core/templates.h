// Object templates: a tree of scene objects with their components, built by
// code registered under the path the game loads it by. A builder receives the
// root (already named) and creates children and components, wiring the
// references between them directly. Awake and on_enable of the whole tree run
// only after the builder returns, so a component's awake sees its wiring.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace engine {

class game_object;

class object_template final : public resource {
 public:
  using builder = std::function<void(game_object& root)>;
  object_template(std::string name, builder b) : name_(std::move(name)), build_(std::move(b)) {}
  const std::string& name() const { return name_; }
  void build(game_object& root) const { build_(root); }

 private:
  std::string name_;
  builder build_;
};

class template_registry {
 public:
  // Registers (or replaces) the template at `path`; its objects are named
  // after the path's last segment.
  void add(const std::string& path, object_template::builder b);
  // Unregisters the template at `path`; false when there was none. Objects
  // already built from it stay as they are.
  bool remove(const std::string& path) { return templates_.erase(path) != 0; }
  std::shared_ptr<object_template> find(const std::string& path) const;
  bool has(const std::string& path) const { return templates_.count(path) != 0; }
  std::vector<std::string> paths() const;

 private:
  std::map<std::string, std::shared_ptr<object_template>> templates_;
};

}  // namespace engine
