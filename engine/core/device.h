// Facts about the device the game runs on. Filled from SDL at start-up by
// detect(); tests set the fields they need.
#pragma once

#include <string>

namespace engine {

struct device_info {
  std::string model = "PC";
  std::string os = "Linux";
  std::string system_language = "English";  // English name of the language
  std::string system_language_code = "en";  // ISO 639-1
  bool is_mobile = false;
  std::string unique_id;

  // Reads platform and locale; the id is the one given, which
  // engine::storage::load_or_make_device_id keeps with the saved files.
  static device_info detect(std::string in_unique_id);
};

}  // namespace engine
