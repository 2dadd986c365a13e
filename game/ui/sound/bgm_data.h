// The fixed table of music tracks, grouped by purpose.
#pragma once

#include <string>
#include <vector>

#include "game/core/data_struct.h"
#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

// Each row ties a track to its group and file name, and the manager keeps the rows beside a list
// of types in the order they were added. sound_helper walks that list to choose a track, and
// sound_bgm_mgr then asks for its file name.
class bgm_data {
 public:
  bgm_data() = default;
  bgm_data(sound_enum::group_type in_group_type, sound_enum::bgm_type in_type, std::string in_filename)
      : group_type_(in_group_type), type_(in_type), filename_(std::move(in_filename)) {}
  sound_enum::group_type group_type() const { return group_type_; }
  sound_enum::bgm_type type() const { return type_; }
  const std::string& filename() const { return filename_; }

 private:
  sound_enum::group_type group_type_ = sound_enum::group_type::NONE;
  sound_enum::bgm_type type_ = sound_enum::bgm_type::NONE;
  std::string filename_;
};

// Gives both equality and hash; equal types yield the same number, as a hash table needs.
struct bgm_type_comparer {
  bool operator()(sound_enum::bgm_type a, sound_enum::bgm_type b) const { return a == b; }
  std::size_t operator()(sound_enum::bgm_type a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

class bgm_data_mgr {
 public:
  static constexpr const char* TAG = "ns_sound.bgm_data_mgr";
  static bgm_data_mgr& instance();

  bool add_item(sound_enum::bgm_type in_bgm_type, sound_enum::group_type in_group_type);
  // The pointer aims into rows_, so an add_item that grows the vector makes it invalid.
  const bgm_data* get_item(sound_enum::bgm_type in_type) const;
  std::string get_filename(sound_enum::bgm_type in_type) const;
  int get_group_count(sound_enum::group_type in_group_type) const;
  const std::vector<sound_enum::bgm_type>& index_list() const { return order_; }
  static std::string filename_of(sound_enum::bgm_type in_type);

 private:
  bgm_data_mgr();
  std::vector<sound_enum::bgm_type> order_;
  std::vector<bgm_data> rows_;
};

}  // namespace ns_sound
