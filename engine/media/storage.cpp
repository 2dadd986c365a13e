#include "engine/media/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine::storage {
namespace fs = std::filesystem;
namespace {

fs::path& dir_override() {
  static fs::path dir;
  return dir;
}

std::string errno_text(int err) { return std::strerror(err); }

bool valid_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string backup_name(std::string_view name) { return std::string(name) + ".bak"; }
std::string temp_prefix(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 6);
  out += '.';
  out.append(name);
  out += ".tmp.";
  return out;
}

struct fd_guard {
  int fd = -1;
  ~fd_guard() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes all bytes, retrying partial writes and interrupted calls.
bool write_all(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool sync_dir(const fs::path& dir) {
  fd_guard d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0) return false;
  return ::fsync(d.fd) == 0;
}

// Reads a whole file. `err` is 0 on success, else the errno (ENOENT for a
// missing file).
std::string read_whole(const fs::path& file, int& err) {
  err = 0;
  fd_guard f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) {
    err = errno;
    return {};
  }
  std::string out;
  struct stat st {};
  if (::fstat(f.fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(std::min<off_t>(st.st_size, 64 << 20)));
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return {};
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// Writes `data` to a fresh temporary file next to `target` and flushes it to
// disk; returns the temporary path, or empty with `error` set.
fs::path write_temp(const fs::path& dir, std::string_view name, std::string_view data, std::string& error) {
  std::string tmpl = (dir / (temp_prefix(name) + "XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  fd_guard f{::mkstemp(buf.data())};
  if (f.fd < 0) {
    error = "cannot create a temporary file in " + dir.string() + ": " + errno_text(errno);
    return {};
  }
  const fs::path tmp(buf.data());
  if (!write_all(f.fd, data) || ::fsync(f.fd) != 0) {
    error = "cannot write " + tmp.string() + ": " + errno_text(errno);
    ::unlink(tmp.c_str());
    return {};
  }
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) {
    error = "cannot close " + tmp.string() + ": " + errno_text(errno);
    ::unlink(tmp.c_str());
    return {};
  }
  return tmp;
}

// Removes temporary files that an interrupted earlier write of `name` left.
void clear_stale_temps(const fs::path& dir, std::string_view name) {
  const std::string prefix = temp_prefix(name);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace

fs::path data_dir() {
  if (!dir_override().empty()) return dir_override();
  if (const char* env = std::getenv("CM_DATA_DIR"); env && *env) return fs::path(env);
  static const fs::path pref = [] {
    fs::path p;
    if (char* raw = SDL_GetPrefPath("capsule", "capsule_maze")) {
      p = raw;
      SDL_free(raw);
    }
    return p;
  }();
  return pref;
}

void set_data_dir(fs::path dir) { dir_override() = std::move(dir); }

file_store::file_store(fs::path root) : root_(std::move(root)) {}

file_store file_store::app() { return file_store(data_dir()); }

write_result file_store::write(std::string_view name, std::string_view data, const validator& keep_check) const {
  if (!valid_name(name)) return {false, "invalid file name \"" + std::string(name) + "\""};
  if (root_.empty()) return {false, "no data folder is available"};
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return {false, "cannot create " + root_.string() + ": " + ec.message()};
  clear_stale_temps(root_, name);
  clear_stale_temps(root_, backup_name(name));

  const fs::path target = path_of(name);
  std::string error;
  const fs::path tmp = write_temp(root_, name, data, error);
  if (tmp.empty()) return {false, error};

  // Keep the current file as the backup, unless it is known to be bad.
  int err = 0;
  const std::string current = read_whole(target, err);
  if (err == 0) {
    std::string why;
    if (!keep_check || keep_check(current, why)) {
      const std::string bak = backup_name(name);
      const fs::path bak_tmp = write_temp(root_, bak, current, error);
      if (bak_tmp.empty() || ::rename(bak_tmp.c_str(), path_of(bak).c_str()) != 0) {
        if (!bak_tmp.empty()) {
          error = "cannot replace " + path_of(bak).string() + ": " + errno_text(errno);
          ::unlink(bak_tmp.c_str());
        }
        ::unlink(tmp.c_str());
        return {false, error};
      }
    }
  } else if (err != ENOENT) {
    ::unlink(tmp.c_str());
    return {false, "cannot read " + target.string() + ": " + errno_text(err)};
  }

  if (before_commit_ && !before_commit_(target)) return {false, "write of " + target.string() + " interrupted"};

  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return {false, "cannot replace " + target.string() + ": " + errno_text(e)};
  }
  if (!sync_dir(root_)) return {false, "cannot sync " + root_.string() + ": " + errno_text(errno)};
  return {true, {}};
}

read_result file_store::read(std::string_view name, const validator& check) const {
  read_result r;
  if (!valid_name(name)) {
    r.status = read_status::unreadable;
    r.error = "invalid file name \"" + std::string(name) + "\"";
    return r;
  }

  // Tries one file; returns true when it was accepted.
  auto attempt = [&](const fs::path& file, read_status& status, std::string& why) {
    int err = 0;
    std::string data = read_whole(file, err);
    if (err == ENOENT) {
      status = read_status::missing;
      why = file.filename().string() + " is missing";
      return false;
    }
    if (err != 0) {
      status = read_status::unreadable;
      why = "cannot read " + file.string() + ": " + errno_text(err);
      return false;
    }
    std::string reason;
    if (check && !check(data, reason)) {
      status = read_status::invalid;
      why = file.filename().string() + " is invalid: " + (reason.empty() ? "rejected by the check" : reason);
      return false;
    }
    status = read_status::ok;
    r.data = std::move(data);
    return true;
  };

  read_status main_status = read_status::missing, bak_status = read_status::missing;
  std::string main_why, bak_why;
  if (attempt(path_of(name), main_status, main_why)) {
    r.status = read_status::ok;
    return r;
  }
  if (attempt(path_of(backup_name(name)), bak_status, bak_why)) {
    r.status = read_status::ok;
    r.from_backup = true;
    r.error = main_why;
    if (main_status != read_status::missing) CM_ENGINE_WARNING("storage", main_why + "; using its backup");
    return r;
  }
  // Report the more telling failure: a damaged main file over a missing one.
  if (main_status == read_status::missing && bak_status == read_status::missing) {
    r.status = read_status::missing;
    r.error = main_why;
  } else {
    r.status = main_status != read_status::missing ? main_status : bak_status;
    r.error = main_why + "; " + bak_why;
    CM_ENGINE_ERROR("storage", r.error);
  }
  return r;
}

bool file_store::exists(std::string_view name) const {
  if (!valid_name(name)) return false;
  std::error_code ec;
  return fs::exists(path_of(name), ec) || fs::exists(path_of(backup_name(name)), ec);
}

bool file_store::remove(std::string_view name) const {
  if (!valid_name(name)) return false;
  std::error_code ec1, ec2;
  fs::remove(path_of(name), ec1);
  fs::remove(path_of(backup_name(name)), ec2);
  if (!ec1 && !ec2) sync_dir(root_);
  return !ec1 && !ec2;
}

}  // namespace engine::storage
