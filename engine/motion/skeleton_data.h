// Skeletal rig data: bones, slots, skins with region and mesh attachments,
// events and keyed animations, read from the rig JSON format described in
// engine/motion/SKELETON_FORMAT.md. Immutable once loaded and shared by every
// skeleton instance made from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace engine {

class runtime;
class sprite;

enum class slot_blend { normal, additive };

struct bone_data {
  std::string name;
  int parent = -1;
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scale_x = 1.0f, scale_y = 1.0f, length = 0.0f;
};

struct slot_data {
  std::string name;
  int bone = 0;
  color setup_color = color::white();
  std::string attachment;  // empty: no attachment in the setup pose
  slot_blend blend = slot_blend::normal;
};

enum class attachment_type { region, mesh };

struct attachment_data {
  attachment_type type = attachment_type::region;
  std::string name;
  std::string sprite_name;
  color tint = color::white();
  // Region: a rectangle centred at (x, y) in bone space.
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scale_x = 1.0f, scale_y = 1.0f;
  float width = 0.0f, height = 0.0f;
  // Mesh: uvs over the sprite's rectangle (v down), triangles, and either
  // bone-space vertices or weighted influences.
  std::vector<vec2> uvs;
  std::vector<int> triangles;
  std::vector<vec2> vertices;
  struct influence {
    int bone = 0;
    vec2 pos;
    float weight = 1.0f;
  };
  std::vector<influence> influences;
  std::vector<int> influence_start;  // per vertex, plus one end marker
  // The sprite drawn, resolved after loading (null: draws nothing).
  std::shared_ptr<const sprite> spr;

  bool weighted() const { return !influence_start.empty(); }
  std::size_t vertex_count() const { return uvs.size(); }
};

struct skin_data {
  std::string name;
  // Per slot index: attachment name -> attachment.
  std::vector<std::map<std::string, attachment_data>> slots;
  const attachment_data* find(int slot, const std::string& attachment) const;
};

struct event_data {
  std::string name;
  int int_value = 0;
  float float_value = 0.0f;
  std::string string_value;
};

// How a key moves to the next key.
struct key_curve {
  enum class kind { linear, stepped, bezier };
  kind k = kind::linear;
  float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;
  // Progress (0..1, beziers may overshoot) at time fraction t in [0, 1].
  float evaluate(float t) const;
};

enum class timeline_type { rotate, translate, scale, color, attachment, draw_order, event };

struct event_key {
  float time = 0.0f;
  int event = 0;  // index into skeleton_data::events()
  int int_value = 0;
  float float_value = 0.0f;
  std::string string_value;
};

struct timeline_data {
  timeline_type type = timeline_type::rotate;
  int target = -1;  // bone or slot index
  std::vector<float> times;
  std::vector<float> values;  // per key: 1 (rotate), 2 (translate, scale) or 4 (colour) floats
  std::vector<key_curve> curves;
  std::vector<std::optional<std::string>> attachments;  // attachment keys (nullopt: empty)
  // Made at load: what each attachment key shows under each skin of the rig,
  // as skeleton::find_attachment finds it by name (key k's row holds first
  // the attachment without a skin, then one for each of skins() in order).
  std::vector<const attachment_data*> attachment_refs;
  std::vector<std::vector<int>> orders;                  // draw-order keys (empty: setup order)
  std::vector<event_key> events;                         // event keys, by time
};

struct animation_data {
  std::string name;
  float duration = 0.0f;
  std::vector<timeline_data> timelines;
  bool has_events() const;
};

class skeleton_data final : public resource {
 public:
  static constexpr int k_format_version = 1;

  skeleton_data() = default;
  // Its timelines point into its own skins.
  skeleton_data(const skeleton_data&) = delete;
  skeleton_data& operator=(const skeleton_data&) = delete;

  // Parses rig JSON; null with `error` set (naming the bad item) on bad input.
  static std::shared_ptr<skeleton_data> parse(const std::string& json_text, std::string& error);
  // Loads "rig/..." (".json" added) through the runtime's resource cache and
  // resolves its sprites from its atlas (or texture paths without one).
  static load_result<skeleton_data> load(runtime& rt, const std::string& path);

  // Sets each attachment's sprite from `find` (called with the sprite name).
  // Returns the names it could not find.
  std::vector<std::string> resolve_sprites(const std::function<std::shared_ptr<const sprite>(const std::string&)>& find);
  // Through a resource cache: "<atlas>/<sprite>" when the rig names an
  // atlas, else the sprite name as a path.
  std::vector<std::string> resolve_sprites(resource_cache& cache);

  const std::string& name() const { return name_; }
  const std::string& atlas_path() const { return atlas_; }
  const std::vector<bone_data>& bones() const { return bones_; }
  const std::vector<slot_data>& slots() const { return slots_; }
  const std::vector<skin_data>& skins() const { return skins_; }
  const std::vector<event_data>& events() const { return events_; }
  const std::vector<animation_data>& animations() const { return animations_; }

  int find_bone(const std::string& name) const;
  int find_slot(const std::string& name) const;
  const skin_data* find_skin(const std::string& name) const;
  // The first skin named "default".
  const skin_data* default_skin() const {
    return default_skin_ < 0 ? nullptr : &skins_[static_cast<std::size_t>(default_skin_)];
  }
  // The place of a skin of this rig in skins(); -1 for none.
  int skin_index(const skin_data* s) const;
  // What attachment key `key` of an attachment timeline shows under the skin
  // at `skin` (-1: no skin): the skin's attachment of that name, else the
  // default skin's, else none.
  static const attachment_data* key_attachment(const timeline_data& tl, std::size_t key, int skin,
                                               std::size_t skin_count) {
    return tl.attachment_refs[key * (skin_count + 1) + static_cast<std::size_t>(skin + 1)];
  }
  const animation_data* find_animation(const std::string& name) const;
  int find_event(const std::string& name) const;

 private:
  friend struct skeleton_parser;
  std::string name_;
  std::string atlas_;
  std::vector<bone_data> bones_;
  std::vector<slot_data> slots_;
  std::vector<skin_data> skins_;
  std::vector<event_data> events_;
  std::vector<animation_data> animations_;
  std::map<std::string, int> bone_index_, slot_index_, event_index_;
  int default_skin_ = -1;

  // After parsing: the default skin and every attachment key's attachments.
  void resolve_skins();
};

}  // namespace engine
