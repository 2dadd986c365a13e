// A unit's identity on the field: who it is, which side and list slot it
// belongs to, its body rects, the state it returns to after an action and
// how it died. Kept by the unit's brain.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"
#include "game/core/geometry/lib_area.h"
#include "game/units/stat/base_stat.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

// Only a pointer to it appears here, so unit_data.cpp, which reads it, includes the definition.
class unit_make_data;

// A unit kind and table index; valid with a kind and an index of 0 or more.
class unit_index_data {
 public:
  unit_index_data() = default;
  unit_index_data(unit_enum::unit_type in_type, int in_index) : type_(in_type), index_(in_index) {}
  // Puts back the default-constructed pair, for which is_valid() is false.
  void reset() {
    type_ = unit_enum::unit_type::NONE;
    index_ = -1;
  }
  unit_enum::unit_type type() const { return type_; }
  void set_type(unit_enum::unit_type in_type) { type_ = in_type; }
  int index() const { return index_; }
  void set_index(int in_index) { index_ = in_index; }
  bool is_valid() const { return type_ != unit_enum::unit_type::NONE && index_ >= 0; }

 private:
  unit_enum::unit_type type_ = unit_enum::unit_type::NONE;
  int index_ = -1;
};

// A plain record: most setters store what they are given without a range check, so callers keep
// the values sensible. Ids and indexes use -1 for not set. The unique_ptr member makes the record
// movable but not copyable.
class unit_data {
 public:
  using team_type = ns_team::team_enum::team_type;
  using state_type = unit_enum::state_type;
  using dir = game_enum::dir;

  unit_data() { init(); }

  // The constructor runs this, so a new record has an empty bullet list; after dispose() it has to
  // run again before bullets can be stored. A second call replaces the list, which invalidates a
  // pointer taken earlier from bullet_info_list().
  bool init() {
    bullet_info_list_ = std::make_unique<std::vector<unit_bullet_info>>();
    basic_state_ = state_type::NONE;
    return true;
  }
  // Clears only the target and the dead-list flag; identity, rects, name, bullets and basic state
  // survive.
  bool reset() {
    target_id_ = -1;
    is_enable_dead_list_ = false;
    return true;
  }
  // Drops the target alone and, unlike reset(), leaves is_enable_dead_list_ as it is.
  bool reset_target() {
    target_id_ = -1;
    return true;
  }
  // An empty name is accepted and makes name() build its fallback text.
  bool set_name_info(std::string in_name, int in_name_sub_type) {
    name_ = std::move(in_name);
    name_sub_type_ = in_name_sub_type;
    return true;
  }
  // Copies id, kind, index, side, make type, maker, list index and creature
  // type; false without make data.
  bool set_base_info(const unit_make_data* in_make_data);
  // False only for a null base stat; a stat without bullets still gives true and empties the
  // bullet list.
  bool set_base_stat_info(const unit_base_stat* in_base_stat, int in_unit_sub_type);
  bool set_bullet_info(const std::vector<int>* in_list);
  bool reset_bullet_list();
  // An index of -1 is refused; other indexes are appended without a check for duplicates.
  bool add_bullet_info(int in_bullet_index);
  bool set_target(int in_target_id) {
    target_id_ = in_target_id;
    return true;
  }
  // Writes the same flag as set_is_flip(); no rect is mirrored here.
  bool set_rect_flip(bool in_is_flip) {
    is_flip_ = in_is_flip;
    return true;
  }
  void dispose();

  // The stored name, or "type {0} / index {1}" when it is empty.
  std::string name() const;

  int id() const { return id_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  int unit_sub_type() const { return unit_sub_type_; }
  team_type team() const { return team_; }
  void set_team(team_type v) { team_ = v; }
  unit_enum::make_type make_type() const { return make_type_; }
  void set_make_type(unit_enum::make_type v) { make_type_ = v; }
  int maker_id() const { return maker_id_; }
  void set_maker_id(int v) { maker_id_ = v; }
  bool is_tuto_ing() const { return is_tuto_ing_; }
  void set_is_tuto_ing(bool v) { is_tuto_ing_ = v; }
  int unit_list_index() const { return unit_list_index_; }
  void set_unit_list_index(int v) { unit_list_index_ = v; }
  int property() const { return property_; }
  void set_property(int v) { property_ = v; }
  int name_sub_type() const { return name_sub_type_; }
  // Setting none keeps the previous rect.
  const std::optional<lib_area::rect_center>& rect() const { return rect_; }
  // Once set, the rect is removed only by dispose(), so the size getters keep answering when an
  // update brings none.
  void set_rect(std::optional<lib_area::rect_center> v) {
    if (v) rect_ = v;
  }
  const std::optional<lib_area::rect_center>& rect_hit() const { return rect_hit_; }
  // Unlike set_rect(), none is stored here and clears the hit rect.
  void set_rect_hit(std::optional<lib_area::rect_center> v) { rect_hit_ = v; }
  // The four size getters read the body rect, not the hit rect, and give 0 while there is none.
  float rect_width() const { return rect_ ? rect_->width() : 0.0f; }
  float rect_width_half() const { return rect_ ? rect_->width_half() : 0.0f; }
  float rect_height() const { return rect_ ? rect_->height() : 0.0f; }
  float rect_height_half() const { return rect_ ? rect_->height_half() : 0.0f; }
  bool need_update_cooltime() const { return need_update_cooltime_; }
  void set_need_update_cooltime(bool v) { need_update_cooltime_ = v; }
  // The list stays owned by this record, and the pointer is null after dispose(). Adding bullets
  // may move the entries, so references to them must not be kept.
  const std::vector<unit_bullet_info>* bullet_info_list() const { return bullet_info_list_.get(); }
  // False both for an empty list and after dispose().
  bool is_bullet_using() const { return bullet_info_list_ && !bullet_info_list_->empty(); }
  state_type basic_state() const { return basic_state_; }
  void set_basic_state(state_type v) { basic_state_ = v; }
  bool is_enable_dead_list() const { return is_enable_dead_list_; }
  void set_is_enable_dead_list(bool v) { is_enable_dead_list_ = v; }
  unit_enum::dead_reason dead_reason() const { return dead_reason_; }
  void set_dead_reason(unit_enum::dead_reason v) { dead_reason_ = v; }
  bool did_init() const { return did_init_; }
  void set_did_init(bool v) { did_init_ = v; }
  bool did_reset() const { return did_reset_; }
  void set_did_reset(bool v) { did_reset_ = v; }
  bool is_flip() const { return is_flip_; }
  void set_is_flip(bool v) { is_flip_ = v; }
  int target_id() const { return target_id_; }
  void set_target_id(int v) { target_id_ = v; }
  dir target_dir() const { return target_dir_; }
  void set_target_dir(dir v) { target_dir_ = v; }
  dir dir_default() const { return dir_default_; }
  void set_dir_default(dir v) { dir_default_ = v; }

 private:
  int id_ = -1;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  int unit_sub_type_ = -1;
  team_type team_ = team_type::NONE;
  // Starts at NORMAL, unlike the kind and the side, which start at NONE.
  unit_enum::make_type make_type_ = unit_enum::make_type::NORMAL;
  int maker_id_ = -1;
  bool is_tuto_ing_ = false;
  int unit_list_index_ = -1;
  int property_ = -1;
  std::string name_;
  int name_sub_type_ = 0;
  std::optional<lib_area::rect_center> rect_;
  std::optional<lib_area::rect_center> rect_hit_;
  bool need_update_cooltime_ = false;
  std::unique_ptr<std::vector<unit_bullet_info>> bullet_info_list_;
  state_type basic_state_ = state_type::NONE;
  bool is_enable_dead_list_ = false;
  unit_enum::dead_reason dead_reason_ = unit_enum::dead_reason::NORMAL;
  bool did_init_ = false;
  bool did_reset_ = false;
  bool is_flip_ = false;
  // -1 means no target; reset() and reset_target() put it back.
  int target_id_ = -1;
  dir target_dir_ = dir::NONE;
  dir dir_default_ = dir::NONE;
  dir dir_reset_ = dir::NONE;
};

}  // namespace ns_unit
