/*
 * Keeps templates in a map sorted by full path and shares ownership with callers.
 */
#include "engine/core/templates.h"

namespace engine {

void template_registry::add(const std::string& path, object_template::builder b) {
  const auto slash = path.rfind('/');
  // "ui/hud/panel" yields "panel"; without a slash the whole path is the name.
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Replacing an entry leaves the old template alive for holders of its pointer.
  templates_[path] = std::make_shared<object_template>(std::move(name), std::move(b));
}

std::shared_ptr<object_template> template_registry::find(const std::string& path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second;
}

std::vector<std::string> template_registry::paths() const {
  std::vector<std::string> out;
  out.reserve(templates_.size());
  for (const auto& [p, t] : templates_) out.push_back(p);
  return out;
}

}  // namespace engine
