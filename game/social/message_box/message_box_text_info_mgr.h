// The cache of mail texts, rebuilt in the current language on next use.
#pragma once

namespace ns_message_box {

class message_box_text_info_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_text_info_mgr";
  static message_box_text_info_mgr& instance();
  // Empties the cache; false when there is none.
  bool reset();

 private:
  message_box_text_info_mgr() = default;
};

}  // namespace ns_message_box
