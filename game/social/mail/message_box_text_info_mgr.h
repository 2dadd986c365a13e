// The texts of each mail type (title and description templates with the
// placeholders "{0}", "{1}", "{2}"), kept as first received or built, and
// emptied when the language tables load again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/data_struct.h"

namespace ns_message_box {

class message_box_text_info {
 public:
  message_box_text_info(int in_type, std::string in_title, std::string in_desc)
      : type_(in_type), title_(std::move(in_title)), desc_(std::move(in_desc)) {}
  int type() const { return type_; }
  const std::string& title() const { return title_; }
  const std::string& desc() const { return desc_; }

 private:
  int type_ = -1;
  std::string title_;
  std::string desc_;
};

using message_box_text_info_ptr = std::shared_ptr<message_box_text_info>;

class message_box_text_info_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_text_info_mgr";
  static message_box_text_info_mgr& instance();

  // False for a negative type or a type already cached: its first texts stay.
  bool add_item(int in_type, const std::string& in_title, const std::string& in_desc);
  message_box_text_info_ptr get_item(int in_type) const;
  // Whether the texts of a type must come from the server: false when they
  // are cached or the type has texts of its own (which it caches then).
  bool check_get_from_server(int in_type);
  bool reset() { return items_.reset(); }
  const std::vector<int>& index_list() const { return items_.index_list(); }

 private:
  message_box_text_info_mgr() = default;
  data_struct<int, message_box_text_info_ptr> items_;
};

}  // namespace ns_message_box
