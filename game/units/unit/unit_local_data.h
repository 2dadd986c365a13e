// The base of a unit table row (identity, name, model file and table base
// stats) and the JSON row it is read from.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/units/stat/base_stat.h"

namespace ns_unit {

// One row of a unit table as written; numbers default to -1, texts to empty.
class unit_json_data {
 public:
  virtual ~unit_json_data() = default;
  virtual void from_json(const nlohmann::json& in_row);
  virtual nlohmann::json to_json() const;

  int i = -1;
  std::string n;
  int n_s_t = -1;
  std::string f;
  int a_b = -1, d_b = -1, h_b = -1, m_b = -1, agi_b = -1;
  int a_a = -1, d_a = -1, h_a = -1, m_a = -1, agi_a = -1;
  float a_s = -1.0f, c_p = -1.0f, c_r = -1.0f;
  int sk_i = -1;
  float sk_r = -1.0f, sk_p = -1.0f, sk_d = -1.0f, sk_c = -1.0f;
  int sk_t_t = -1;
  int bu_t = -1;
};

class unit_local_data {
 public:
  unit_local_data() { init(); }
  virtual ~unit_local_data() = default;

  virtual bool init();
  // The name text of the current language; false (name kept) for an empty key.
  virtual bool reset_str();

  // Index, name key, name ending kind and file name; then reset_str.
  bool set_base_info(const unit_json_data* in_row);
  // The thirteen table stats into the base stat, then the projectile set.
  bool set_base_stat(const unit_json_data* in_row);
  // The projectile kinds of a row of the projectile-unit table pushed onto
  // the base stat; false without the row or when it names none.
  bool set_bullet_info(int in_bullet_unit_index);

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int name_sub_type() const { return name_sub_type_; }
  const std::string& filename() const { return filename_; }
  const unit_base_stat* base_stat() const { return base_stat_.get(); }
  unit_base_stat* base_stat() { return base_stat_.get(); }
  int default_dir() const { return base_stat_ ? static_cast<int>(base_stat_->default_dir) : -1; }

 protected:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  int name_sub_type_ = -1;
  std::string filename_;
  std::unique_ptr<unit_base_stat> base_stat_;
};

}  // namespace ns_unit
