// The texts of a mail: the built-in title and description of its type, the
// title and description filled from its parameters, its time line and the
// one-line form of a description.
#pragma once

#include <string>
#include <string_view>

#include "game/social/mail/message_box_info.h"
#include "game/social/mail/message_box_text_info_mgr.h"

namespace ns_message_box {

class util_str {
 public:
  static constexpr const char* TAG = "ns_message_box.util_str";
  static constexpr const char* STR_COLOR_PRODUCT = "#FFF999";

  // CR LF pairs become blanks; longer than DESC_BRIEF_LENGTH_MAX characters
  // is cut there with "..".
  std::string convert_desc(std::string_view in_text) const;
  std::string str_time(const message_box_info* in_info) const;
  std::string str_time_record(const message_box_info& in_info) const;
  std::string str_time_normal(const message_box_info& in_info) const;
  // Empty for a type without texts of its own (they come from the server).
  std::string str_title_msg_common(int in_type) const;
  std::string str_desc_msg_common(int in_type) const;
  std::string str_title(const message_box_info* in_info, const message_box_text_info* in_text) const;
  std::string str_desc(const message_box_info* in_info, const message_box_text_info* in_text) const;
  // The catalogue title of a product; empty without a catalogue row.
  std::string str_titie_iap(const std::string& in_product_id) const;
};

}  // namespace ns_message_box
