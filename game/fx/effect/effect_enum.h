// Effect kinds, damage-number kinds and the typed-effect table.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/core/data_struct.h"
#include "game/core/logic_enums.h"

namespace ns_effect {

struct effect_enum {
  enum class obj_type : int { NONE = -1, SKELETON = 0, PARTICLE = 1, END = 2 };
  enum class damage_effect_type : int { NONE = -1, NORMAL = 0, CRITICAL = 1, SOLDIER = 2, END = 3 };
  enum class type : int { NONE = -1, EXPLOSION_1 = 0, EXPLOSION_2 = 1, END = 2 };
  // Horizontal offset of hit effects from the clash point.
  static constexpr float HIT_POS_X_OFFSET = 0.05f;
};

class effect_info {
 public:
  using anchor = logic::enums::ANCHOR_PRESET;
  effect_info(effect_enum::type in_type, std::string in_filename, anchor in_anchor, anchor in_show_pos)
      : type_(in_type), filename_(std::move(in_filename)), anchor_(in_anchor), show_pos_(in_show_pos) {}

  effect_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }
  anchor get_anchor() const { return anchor_; }
  anchor show_pos() const { return show_pos_; }

 private:
  effect_enum::type type_ = effect_enum::type::NONE;
  std::string filename_;
  anchor anchor_ = anchor::NONE;
  anchor show_pos_ = anchor::NONE;
};

class util_effect_info {
 public:
  util_effect_info();
  // The row of a type, or null for NONE and a missing row.
  const effect_info* get_item(effect_enum::type in_type) const;

 private:
  void init_item(effect_enum::type in_type, const std::string& in_filename, effect_info::anchor in_anchor,
                 effect_info::anchor in_show_pos);
  std::map<int, std::shared_ptr<effect_info>> items_;
};

}  // namespace ns_effect
