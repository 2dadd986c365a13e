#include "engine/core/device.h"

#include <SDL.h>

#include <utility>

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

}  // namespace

device_info device_info::detect(std::string in_unique_id) {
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

  d.unique_id = std::move(in_unique_id);
  return d;
}

}  // namespace engine
