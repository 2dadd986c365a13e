#include "engine/core/device.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace engine {
namespace {

struct lang_name {
  const char* code;
  const char* name;
};

constexpr lang_name k_languages[] = {
    {"en", "English"},  {"ko", "Korean"},     {"ja", "Japanese"}, {"zh", "Chinese"},  {"th", "Thai"},
    {"vi", "Vietnamese"}, {"de", "German"},   {"fr", "French"},   {"es", "Spanish"},  {"pt", "Portuguese"},
    {"id", "Indonesian"}, {"ru", "Russian"},  {"it", "Italian"},
};

std::string make_id() {
  std::random_device rd;
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(hex[rd() & 15u]);
  return id;
}

}  // namespace

device_info device_info::detect(const std::string& data_dir) {
  device_info d;
  const std::string platform = SDL_GetPlatform();
  d.os = platform;
  d.is_mobile = platform == "Android" || platform == "iOS";
  d.model = d.is_mobile ? platform : "PC";

  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      const std::string code = locales[0].language;
      for (const auto& l : k_languages) {
        if (code == l.code) {
          d.system_language_code = l.code;
          d.system_language = l.name;
          break;
        }
      }
    }
    SDL_free(locales);
  }

  // A random id made once and kept in the data folder.
  if (!data_dir.empty()) {
    const std::filesystem::path file = std::filesystem::path(data_dir) / "device_id";
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id) && id.size() == 32) {
      d.unique_id = id;
    } else {
      d.unique_id = make_id();
      std::error_code ec;
      std::filesystem::create_directories(data_dir, ec);
      std::ofstream(file) << d.unique_id << '\n';
    }
  } else {
    d.unique_id = make_id();
  }
  return d;
}

}  // namespace engine
