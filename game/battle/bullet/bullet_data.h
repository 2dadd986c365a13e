// The projectile tables: "data_bullet" (a projectile kind's speed offset,
// flight and shape; its "i" names its object template) and
// "data_bullet_unit" (the projectile kinds of a unit's normal attack).
// Both are looked up by a row's position in the file.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/units/stat/base_stat.h"

namespace ns_bullet {

struct bullet_enum {
  // The base speed of a projectile in world units per second.
  static constexpr float DEFAULT_VEL = 6.0f;
  enum class move_type : int { LINEAR = 0, CURVE = 1 };
  enum class shape : int { CIRCLE = 0, ETC = 1 };
  enum class item_type : int { NONE = 0, IMG = 1, PARTICLE = 2, SKELETON = 3 };
  enum class obj_type : int { IMG = 0, SKELETON = 1, SPRITE = 2, ETC = 3 };
  // Projectile kinds are plain table positions; these are the ones the
  // damage kinds name.
  enum class index : int {
    NONE = -1,
    PARTICLE_FIREBALL_PINK = 49,
    PARTICLE_MAGIC_PINK = 53,
    PARTICLE_FROST_MISSILE = 58,
    END = 59,
  };
  // The member name of a projectile kind, or its number when it has none.
  static std::string index_name(int in_index);
};

class json_data {
 public:
  int i = -1;
  float s_o = 0.0f;
  int m_t = -1;
  int s = -1;
  void from_json(const nlohmann::json& in_row);
};

class bullet_data {
 public:
  bool load(const json_data* in_row);
  int index = -1;
  int move_type = -1;
  int shape = static_cast<int>(bullet_enum::shape::ETC);
  float speed_offset = 0.0f;
  std::string filename;
};

class local_data : public local_json_data::local_data_abstract<bullet_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_bullet";
  static local_data& instance();
  const char* TAG() const override { return "ns_bullet.local_data"; }

 protected:
  data_ptr make_data(const json_data& in_row) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class json_bullet_unit_data {
 public:
  int i = -1;
  int bu1_i = -1;
  int bu2_i = -1;
  int bu3_i = -1;
  int bu4_i = -1;
  int bu5_i = -1;
  void from_json(const nlohmann::json& in_row);
};

class bullet_unit_data {
 public:
  bool load(const json_bullet_unit_data* in_row);
  int index = -1;
  // One entry for each of the five kinds that is not -1, in order.
  std::vector<ns_unit::unit_bullet_info> bullet_info_list;
};

class local_bullet_unit_data : public local_json_data::local_data_abstract<bullet_unit_data, json_bullet_unit_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_bullet_unit";
  static local_bullet_unit_data& instance();
  const char* TAG() const override { return "ns_bullet.local_bullet_unit_data"; }

 protected:
  data_ptr make_data(const json_bullet_unit_data& in_row) override;

 private:
  local_bullet_unit_data() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_bullet
