#include "engine/core/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/log.h"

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

constexpr std::size_t k_id_length = 32;

std::string make_id() {
  std::random_device rd;
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < k_id_length; ++i) id.push_back(hex[rd() & 15u]);
  return id;
}

bool well_formed(const std::string& id) {
  if (id.size() != k_id_length) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Writes `text` to `file` so that a crash never leaves half of it: a unique
// temporary file in the same folder, flushed, then renamed over the target.
bool write_atomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
  std::string tmpl = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    error = "cannot create a temporary file for " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + tmpl + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(tmpl.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "cannot flush " + tmpl + ": " + std::strerror(errno);
    ::unlink(tmpl.c_str());
    return false;
  }
  if (::rename(tmpl.c_str(), file.c_str()) != 0) {
    error = "cannot replace " + file.string() + ": " + std::strerror(errno);
    ::unlink(tmpl.c_str());
    return false;
  }
  return true;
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

  d.unique_id = data_dir.empty() ? make_id() : load_or_make_id(data_dir);
  return d;
}

std::string device_info::load_or_make_id(const std::string& data_dir) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(data_dir) / "device_id";
  std::error_code ec;
  if (fs::exists(file, ec)) {
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id) && well_formed(id)) return id;
    CM_ENGINE_WARNING("device", file.string() + " is damaged; a new device id replaces it");
  }
  const std::string id = make_id();
  fs::create_directories(data_dir, ec);
  std::string error;
  if (!write_atomically(file, id + "\n", error)) CM_ENGINE_WARNING("device", error + "; the device id lasts this run only");
  return id;
}

}  // namespace engine
