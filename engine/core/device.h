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

  // Reads platform, locale and a stable id kept in `data_dir` (made once).
  // Pass the engine's data folder (engine::storage::data_dir()), so the id
  // lives with the saved files and follows the folder's override.
  static device_info detect(const std::string& data_dir);
  // The id in `data_dir`/"device_id"; a missing one is made and written
  // atomically, a damaged one is replaced (with a warning).
  static std::string load_or_make_id(const std::string& data_dir);
};

}  // namespace engine
