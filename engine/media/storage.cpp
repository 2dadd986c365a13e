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

// Reads a whole regular file of at most MAX_FILE_BYTES. `err` is 0 on
// success, else the errno (ENOENT for a missing file, EFBIG for one above the
// limit, which is not read at all, EISDIR/EINVAL for a folder or any other
// kind of entry).
std::string read_whole(const fs::path& file, int& err) {
  err = 0;
  fd_guard f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) {
    err = errno;
    return {};
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    err = errno;
    return {};
  }
  if (!S_ISREG(st.st_mode)) {
    err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return {};
  }
  if (static_cast<std::uintmax_t>(st.st_size) > MAX_FILE_BYTES) {
    err = EFBIG;
    return {};
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return {};
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > MAX_FILE_BYTES) {
      err = EFBIG;  // grew while being read
      return {};
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

std::string size_text(std::uintmax_t n) { return std::to_string(n) + " bytes"; }

void (*&write_probe())(int) {
  static void (*probe)(int) = nullptr;
  return probe;
}

struct probe_scope {
  probe_scope() {
    if (auto* p = write_probe()) p(1);
  }
  ~probe_scope() {
    if (auto* p = write_probe()) p(0);
  }
};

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

void set_write_probe(void (*probe)(int stage)) { write_probe() = probe; }

file_check as_file_check(const validator& in_check) {
  if (!in_check) return {};
  return [in_check](std::string_view data) {
    check_answer a;
    if (!in_check(data, a.why)) a.v = verdict::damaged;
    return a;
  };
}

file_store::file_store(fs::path root) : root_(std::move(root)) {}

file_store file_store::app() { return file_store(data_dir()); }

file_state file_store::read_file(std::string_view name, const file_check& check) const {
  file_state st;
  if (!valid_name(name)) {
    st.status = read_status::unreadable;
    st.why = "invalid file name \"" + std::string(name) + "\"";
    return st;
  }
  const fs::path file = path_of(name);
  int err = 0;
  std::string data = read_whole(file, err);
  if (err == ENOENT) {
    st.status = read_status::missing;
    st.why = std::string(name) + " is missing";
    return st;
  }
  if (err == EFBIG) {
    std::error_code ec;
    const auto n = fs::file_size(file, ec);
    st.status = read_status::invalid;
    st.why = std::string(name) + " is invalid: " + (ec ? std::string("too large") : size_text(n)) +
             ", above the " + size_text(MAX_FILE_BYTES) + " any real file stays under (not read)";
    return st;
  }
  if (err != 0) {
    st.status = read_status::unreadable;
    st.why = "cannot read " + file.string() + ": " + errno_text(err);
    return st;
  }
  if (check) {
    check_answer a = check(data);
    if (a.v == verdict::damaged) {
      st.status = read_status::invalid;
      st.why = std::string(name) + " is invalid: " + (a.why.empty() ? "rejected by the check" : a.why);
      return st;
    }
    if (a.v == verdict::newer) {
      st.status = read_status::newer;
      st.why = std::string(name) + " is newer than this build reads: " + a.why;
      return st;
    }
  }
  st.status = read_status::ok;
  st.data = std::move(data);
  return st;
}

pair_state file_store::inspect(std::string_view name, const file_check& check) const {
  pair_state p;
  if (!valid_name(name)) {
    p.main.status = p.backup.status = read_status::unreadable;
    p.main.why = p.backup.why = "invalid file name \"" + std::string(name) + "\"";
    return p;
  }
  p.main = read_file(name, check);
  p.backup = read_file(backup_name(name), check);
  return p;
}

std::vector<std::string> file_store::kept_aside(std::string_view name) const {
  std::vector<std::pair<unsigned long long, std::string>> found;
  const std::string prefix = std::string(name) + ".damaged.";
  std::error_code ec;
  for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = file.substr(prefix.size());
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    found.emplace_back(std::stoull(digits), file);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

std::string file_store::move_aside(std::string_view name, std::string* error) const {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::string();
  };
  if (!valid_name(name)) return fail("invalid file name \"" + std::string(name) + "\"");
  std::vector<std::string> copies = kept_aside(name);
  unsigned long long next = 1;
  if (!copies.empty()) {
    const std::string& last = copies.back();
    next = std::stoull(last.substr(name.size() + 9)) + 1;
  }
  const std::string aside = std::string(name) + ".damaged." + std::to_string(next);
  // rename() would replace an entry of that name; link-free check first.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path_of(aside), ec))) return fail(aside + " is in the way");
  if (::rename(path_of(name).c_str(), path_of(aside).c_str()) != 0)
    return fail("cannot move " + path_of(name).string() + " aside: " + errno_text(errno));
  sync_dir(root_);
  // The oldest copies go beyond the bound (the new one is the newest).
  copies.push_back(aside);
  while (copies.size() > static_cast<std::size_t>(KEEP_ASIDE_MAX)) {
    std::error_code ignored;
    fs::remove_all(path_of(copies.front()), ignored);
    copies.erase(copies.begin());
  }
  return aside;
}

write_result file_store::write(std::string_view name, std::string_view data, const validator& keep_check) const {
  return write(name, data, as_file_check(keep_check));
}

write_result file_store::write(std::string_view name, std::string_view data, const file_check& keep_check) const {
  probe_scope probe;
  write_result res;
  auto fail = [&res](std::string why) {
    res.ok = false;
    res.error = std::move(why);
    return res;
  };
  if (!valid_name(name)) return fail("invalid file name \"" + std::string(name) + "\"");
  if (root_.empty()) return fail("no data folder is available");
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return fail("cannot create " + root_.string() + ": " + ec.message());
  const std::string bak = backup_name(name);
  clear_stale_temps(root_, name);
  clear_stale_temps(root_, bak);

  const fs::path target = path_of(name);
  // What to do with the current file: keep it as the backup, or move it
  // aside. Reading it only decides which; a failed read never stops the
  // write.
  enum class current { none, keep, aside } what = current::none;
  std::string current_bytes, aside_reason;
  {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
      file_state now = read_file(name, keep_check);
      if (now.ok()) {
        what = current::keep;
        current_bytes = std::move(now.data);
      } else if (now.status == read_status::newer) {
        res.refused_newer = true;
        return fail("not replacing " + target.string() + ": " + now.why);
      } else if (now.status == read_status::missing) {
        what = current::none;
      } else {
        what = current::aside;
        aside_reason = now.why;
      }
    } else if (errno != ENOENT) {
      what = current::aside;
      aside_reason = "cannot look at " + target.string() + ": " + errno_text(errno);
    }
  }

  std::string error;
  const fs::path tmp = write_temp(root_, name, data, error);
  if (tmp.empty()) return fail(error);

  if (what == current::keep) {
    // A second link to the current file becomes the backup; where the file
    // system has no links, a copy of the bytes already read.
    const fs::path bak_path = path_of(bak);
    std::string tmpl = (root_ / (temp_prefix(bak) + "XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    fs::path bak_tmp;
    {
      fd_guard f{::mkstemp(buf.data())};
      if (f.fd >= 0) bak_tmp = fs::path(buf.data());
    }
    bool linked = false;
    if (!bak_tmp.empty()) {
      ::unlink(bak_tmp.c_str());
      linked = ::link(target.c_str(), bak_tmp.c_str()) == 0;
    }
    if (!linked) bak_tmp = write_temp(root_, bak, current_bytes, error);
    bool rotated = !bak_tmp.empty() && ::rename(bak_tmp.c_str(), bak_path.c_str()) == 0;
    if (!rotated && !bak_tmp.empty()) {
      // Something that is not a file stands where the backup goes: it is
      // moved aside, then the rotation is tried once more.
      std::string why;
      const std::string moved = move_aside(bak, &why);
      if (!moved.empty()) {
        res.notes.push_back(bak + " could not be replaced; moved aside as " + moved);
        rotated = ::rename(bak_tmp.c_str(), bak_path.c_str()) == 0;
      }
    }
    // Renaming onto a second link of the same file does nothing and leaves
    // the temporary name behind (a write that stopped after its rotation).
    if (rotated && !bak_tmp.empty()) ::unlink(bak_tmp.c_str());
    if (!rotated) {
      const int e = errno;
      if (!bak_tmp.empty()) ::unlink(bak_tmp.c_str());
      ::unlink(tmp.c_str());
      return fail(bak_tmp.empty() ? error : "cannot replace " + bak_path.string() + ": " + errno_text(e));
    }
  } else if (what == current::aside) {
    std::string why;
    const std::string moved = move_aside(name, &why);
    if (moved.empty()) {
      ::unlink(tmp.c_str());
      return fail(aside_reason + "; " + why);
    }
    res.notes.push_back(aside_reason + "; moved aside as " + moved);
  }

  if (before_commit_ && !before_commit_(target)) return fail("write of " + target.string() + " interrupted");

  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return fail("cannot replace " + target.string() + ": " + errno_text(e));
  }
  if (!sync_dir(root_)) return fail("cannot sync " + root_.string() + ": " + errno_text(errno));
  res.ok = true;
  return res;
}

read_result file_store::read(std::string_view name, const validator& check) const {
  read_result r;
  if (!valid_name(name)) {
    r.status = read_status::unreadable;
    r.error = "invalid file name \"" + std::string(name) + "\"";
    return r;
  }
  const file_check fc = as_file_check(check);
  file_state main = read_file(name, fc);
  if (main.ok()) {
    r.status = read_status::ok;
    r.data = std::move(main.data);
    return r;
  }
  file_state bak = read_file(backup_name(name), fc);
  if (bak.ok()) {
    r.status = read_status::ok;
    r.data = std::move(bak.data);
    r.from_backup = true;
    r.error = main.why;
    if (main.status != read_status::missing) CM_ENGINE_WARNING("storage", main.why + "; using its backup");
    return r;
  }
  // Report the more telling failure: a damaged main file over a missing one.
  if (main.status == read_status::missing && bak.status == read_status::missing) {
    r.status = read_status::missing;
    r.error = main.why;
  } else {
    r.status = main.status != read_status::missing ? main.status : bak.status;
    r.error = main.why + "; " + bak.why;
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
