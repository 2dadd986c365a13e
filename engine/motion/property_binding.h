// Named properties of scene objects that animation clips and timelines key:
//
//   "position.x" "position.y" "position.z"   local position
//   "rotation"                               local rotation, degrees
//   "scale" "scale.x" "scale.y"              local scale ("scale": x and y)
//   "active"                                 active when the value >= 0.5
//   "color.r" "color.g" "color.b" "color.a"  colour of the first coloured
//   "alpha"                                  component (graphic, sprite or
//                                            skeleton renderer; alpha also
//                                            canvas groups)
//   "fill"                                   fill amount of an image
//
// plus any name bound with property_binder::bind. A target is a path of
// child names under the animated root ("" is the root itself).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

class sprite;

class property_binder {
 public:
  using custom_setter = std::function<void(game_object& target, float value)>;
  using float_setter = std::function<void(float)>;

  void bind(const std::string& property, custom_setter fn) { custom_[property] = std::move(fn); }
  // A setter for the property, or an empty function when the path or the
  // property is unknown.
  float_setter resolve(game_object& root, const std::string& path, const std::string& property) const;

  // Shows a sprite on the target's sprite renderer or interface image.
  static bool set_sprite(game_object& target, const std::shared_ptr<const sprite>& spr);
  // The object at a path under root (root itself for "").
  static game_object* find_target(game_object& root, const std::string& path);

 private:
  std::map<std::string, custom_setter> custom_;
};

}  // namespace engine
