// The scene table: every scene of the game with its variant, type, engine
// scene name and transition time. A screen declares its row where it
// registers its builder (register_scene); the table holds every row
// registered before it is made, in the order they registered.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/data_struct.h"
#include "game/core/enums/scene_enum.h"

namespace engine {
class runtime;
}

namespace ns_scene {

class scene_info {
 public:
  scene_info(scene_enum::index in_index, scene_enum::platform_type in_platform_type, scene_enum::type in_type,
             std::string in_filename, float in_transition_time)
      : index_(in_index),
        platform_type_(in_platform_type),
        type_(in_type),
        filename_(std::move(in_filename)),
        transition_time_(in_transition_time) {}

  scene_enum::index index() const { return index_; }
  scene_enum::platform_type platform_type() const { return platform_type_; }
  scene_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }
  float transition_time() const { return transition_time_; }

 private:
  scene_enum::index index_ = scene_enum::index::NONE;
  scene_enum::platform_type platform_type_ = scene_enum::platform_type::MOBILE;
  scene_enum::type type_ = scene_enum::type::NONE;
  std::string filename_;
  float transition_time_ = -1.0f;
};

class util_scene_info {
 public:
  util_scene_info() { init(); }

  // Makes the table from the rows registered so far.
  void init();
  bool init_item(scene_enum::index in_index, scene_enum::platform_type in_platform_type, scene_enum::type in_type,
                 std::string in_filename, float in_transition_time);
  std::shared_ptr<scene_info> get_item(scene_enum::index in_index) const;
  // The first row of the type for the platform, else the type's COMMON row.
  std::shared_ptr<scene_info> get_item(scene_enum::type in_type, scene_enum::platform_type in_platform_type) const;
  // The row of an engine scene name: the one for the platform when two
  // variants share the name, else the first; none for a name outside the table.
  std::shared_ptr<scene_info> get_item_using_filename(const std::string& in_filename,
                                                      scene_enum::platform_type in_platform_type) const;
  void dispose() { items_.reset(); }

 private:
  using table = data_struct<scene_enum::index, std::shared_ptr<scene_info>, scene_index_comparer, scene_index_comparer>;
  std::unique_ptr<table> items_;
};

// Registers a screen: its builder under the row's engine scene name with the
// runtime, and its row for every scene table made afterwards. A row with an
// index or type of NONE, or without a name, is refused (false). Registering
// an index again replaces its row and its builder.
bool register_scene(engine::runtime& rt, const scene_info& in_row, std::function<void(engine::runtime&)> in_build);

// One layout of a screen: its index, engine scene name and builder.
struct scene_layout {
  scene_enum::index index = scene_enum::index::NONE;
  const char* filename = "";
  std::function<void(engine::runtime&)> build;
};
// A screen in both layouts: the portrait row (MOBILE) and the landscape row
// (PC) of one type, at the default transition time; false when either is
// refused.
bool register_scene_layouts(engine::runtime& rt, scene_enum::type in_type, scene_layout in_portrait,
                            scene_layout in_landscape);

}  // namespace ns_scene
