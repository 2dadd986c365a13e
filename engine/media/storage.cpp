#include "engine/media/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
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

std::string backup_name(std::string_view name) { return file_store::backup_name(name); }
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
file_id id_from(const struct stat& st) {
  file_id id;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  id.size = static_cast<std::uint64_t>(st.st_size);
  id.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return id;
}

// Removes `path` only when it is a regular file: never a folder (nor what is
// inside one), a link or any other kind of entry.
bool remove_regular(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

std::string read_whole(const fs::path& file, int& err, file_id* out_id = nullptr) {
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
  if (out_id) *out_id = id_from(st);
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

// A temporary file written and flushed, and which file it is.
struct temp_file {
  fs::path path;
  file_id id;
  bool made() const { return !path.empty(); }
};

// Writes `data` to a fresh temporary file for `name` in `dir` and flushes it
// to disk; empty with `error` set when that fails.
temp_file write_temp(const fs::path& dir, std::string_view name, std::string_view data, std::string& error) {
  std::string tmpl = (dir / (temp_prefix(name) + "XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  fd_guard f{::mkstemp(buf.data())};
  if (f.fd < 0) {
    error = "cannot create a temporary file in " + dir.string() + ": " + errno_text(errno);
    return {};
  }
  temp_file out{fs::path(buf.data()), {}};
  struct stat st {};
  if (!write_all(f.fd, data) || ::fsync(f.fd) != 0 || ::fstat(f.fd, &st) != 0) {
    error = "cannot write " + out.path.string() + ": " + errno_text(errno);
    ::unlink(out.path.c_str());
    return {};
  }
  out.id = id_from(st);
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) {
    error = "cannot close " + out.path.string() + ": " + errno_text(errno);
    ::unlink(out.path.c_str());
    return {};
  }
  return out;
}

// A free temporary name for `name` in `dir` (the file it held is gone
// again), for a link made there; empty when none can be had.
fs::path temp_name(const fs::path& dir, std::string_view name) {
  std::string tmpl = (dir / (temp_prefix(name) + "XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  fd_guard f{::mkstemp(buf.data())};
  if (f.fd < 0) return {};
  const fs::path p(buf.data());
  ::unlink(p.c_str());
  return p;
}

// Removes the temporary files that interrupted earlier writes of `names`
// (and of their backups) left, in one pass over the folder. Only regular
// files of exactly that form go.
void clear_stale_temps(const fs::path& dir, const std::vector<std::string>& names) {
  std::vector<std::string> prefixes;
  prefixes.reserve(names.size() * 2);
  for (const auto& n : names) {
    prefixes.push_back(temp_prefix(n));
    prefixes.push_back(temp_prefix(backup_name(n)));
  }
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // The entry's own name, read in place (an entry's path is its folder
    // and its name; a save folder holds many files).
    const std::string& full = it->path().native();
    const std::size_t slash = full.rfind('/');
    const std::string_view file = std::string_view(full).substr(slash == std::string::npos ? 0 : slash + 1);
    for (const auto& prefix : prefixes) {
      if (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0) {
        remove_regular(it->path());
        break;
      }
    }
  }
}

constexpr std::size_t k_device_id_length = 32;

std::string make_device_id() {
  std::random_device rd;
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < k_device_id_length; ++i) id.push_back(hex[rd() & 15u]);
  return id;
}

// The id a device id file holds; empty when it holds anything else.
std::string device_id_in(std::string_view data) {
  if (data.size() == k_device_id_length + 1 && data.back() == '\n') data.remove_suffix(1);
  if (data.size() != k_device_id_length) return {};
  for (char c : data)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
  return std::string(data);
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
  file_id id;
  std::string data = read_whole(file, err, &id);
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
  st.id = id;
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
  // Beyond the bound the oldest copies go (the new one is the newest), but
  // only copies that are regular files: a folder or link that was moved
  // aside stays, with everything in it, and does not count.
  copies.push_back(aside);
  std::vector<std::string> files;
  for (const auto& c : copies) {
    struct stat st {};
    if (::lstat(path_of(c).c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(c);
  }
  for (std::size_t i = 0; i + KEEP_ASIDE_MAX < files.size(); ++i) remove_regular(path_of(files[i]));
  return aside;
}

write_result file_store::write(std::string_view name, std::string_view data, const validator& keep_check) const {
  return write(name, data, as_file_check(keep_check));
}

write_result file_store::write(std::string_view name, std::string_view data, const file_check& keep_check) const {
  std::vector<write_result> r = write_group({group_file{std::string(name), std::string(data), keep_check}});
  return std::move(r.front());
}

bool file_store::keep_as_backup(std::string_view name, std::string_view current_bytes, write_result& res) const {
  const std::string bak = backup_name(name);
  const fs::path bak_path = path_of(bak);
  const fs::path target = path_of(name);
  // Something that is not a file where the backup goes is moved aside.
  auto clear_the_way = [&]() {
    std::string why;
    const std::string moved = move_aside(bak, &why);
    if (moved.empty()) {
      res.error = "cannot replace " + bak_path.string() + ": " + why;
      return false;
    }
    res.notes.push_back(bak + " could not be replaced; moved aside as " + moved);
    return true;
  };
  // The backup becomes a second link to the current file: the old backup
  // goes first (until the link is made the current file, still in place,
  // has no backup; it is replaced only after that).
  if (::unlink(bak_path.c_str()) != 0 && errno != ENOENT && !clear_the_way()) return false;
  if (::link(target.c_str(), bak_path.c_str()) == 0) return true;
  if (errno == EEXIST) {
    if (!clear_the_way()) return false;
    if (::link(target.c_str(), bak_path.c_str()) == 0) return true;
  }
  // A file system without links: a copy of the bytes already read.
  std::string error;
  const temp_file copy = write_temp(root_, bak, current_bytes, error);
  if (!copy.made()) {
    res.error = error;
    return false;
  }
  if (::rename(copy.path.c_str(), bak_path.c_str()) != 0) {
    res.error = "cannot replace " + bak_path.string() + ": " + errno_text(errno);
    ::unlink(copy.path.c_str());
    return false;
  }
  return true;
}

std::vector<write_result> file_store::write_group(const std::vector<group_file>& files) const {
  probe_scope probe;
  std::vector<write_result> res(files.size());
  if (files.empty()) return res;
  auto fail_all = [&res](const std::string& why) {
    for (auto& r : res) {
      r.ok = false;
      if (r.error.empty()) r.error = why;
    }
    return res;
  };
  if (root_.empty()) return fail_all("no data folder is available");
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return fail_all("cannot create " + root_.string() + ": " + ec.message());

  // What to do with each current file: keep it as the backup, or move it
  // aside. Reading it only decides which; a failed read never stops the
  // write.
  enum class current { none, keep, aside };
  struct plan {
    bool live = false;
    current what = current::none;
    std::string current_bytes, aside_reason;
    temp_file tmp;
  };
  std::vector<plan> plans(files.size());
  std::vector<std::string> names;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const group_file& f = files[i];
    if (!valid_name(f.name)) {
      res[i].error = "invalid file name \"" + f.name + "\"";
      continue;
    }
    plan& p = plans[i];
    const fs::path target = path_of(f.name);
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
      file_state now = read_file(f.name, f.keep_check);
      if (now.ok()) {
        p.what = current::keep;
        p.current_bytes = std::move(now.data);
      } else if (now.status == read_status::newer) {
        res[i].refused_newer = true;
        res[i].error = "not replacing " + target.string() + ": " + now.why;
        continue;
      } else if (now.status != read_status::missing) {
        p.what = current::aside;
        p.aside_reason = now.why;
      }
    } else if (errno != ENOENT) {
      p.what = current::aside;
      p.aside_reason = "cannot look at " + target.string() + ": " + errno_text(errno);
    }
    p.live = true;
    names.push_back(f.name);
  }
  clear_stale_temps(root_, names);

  // Every new file on disk first; when one cannot be written, none replaces
  // its current file.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!plans[i].live) continue;
    std::string error;
    plans[i].tmp = write_temp(root_, files[i].name, files[i].data, error);
    if (!plans[i].tmp.made()) {
      for (auto& p : plans)
        if (p.tmp.made()) ::unlink(p.tmp.path.c_str());
      for (std::size_t k = 0; k < files.size(); ++k)
        if (plans[k].live) res[k].error = k == i ? error : "not written: " + error;
      return res;
    }
  }

  // Then file after file: the current one kept (or moved aside), the new
  // one renamed over it.
  bool changed = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    plan& p = plans[i];
    if (!p.live) continue;
    const fs::path target = path_of(files[i].name);
    if (p.what == current::keep) {
      if (!keep_as_backup(files[i].name, p.current_bytes, res[i])) {
        ::unlink(p.tmp.path.c_str());
        continue;
      }
      changed = true;
    } else if (p.what == current::aside) {
      std::string why;
      const std::string moved = move_aside(files[i].name, &why);
      if (moved.empty()) {
        ::unlink(p.tmp.path.c_str());
        res[i].error = p.aside_reason + "; " + why;
        continue;
      }
      res[i].notes.push_back(p.aside_reason + "; moved aside as " + moved);
      changed = true;
    }
    if (before_commit_ && !before_commit_(target)) {
      // As if the process died here: the rest of the group stays as it was.
      for (std::size_t k = i; k < files.size(); ++k)
        if (plans[k].live) res[k].error = "write of " + path_of(files[k].name).string() + " interrupted";
      return res;
    }
    if (::rename(p.tmp.path.c_str(), target.c_str()) != 0) {
      res[i].error = "cannot replace " + target.string() + ": " + errno_text(errno);
      ::unlink(p.tmp.path.c_str());
      continue;
    }
    changed = true;
    res[i].ok = true;
    res[i].written = p.tmp.id;
  }
  if (changed && !sync_dir(root_)) {
    const std::string why = "cannot sync " + root_.string() + ": " + errno_text(errno);
    for (auto& r : res) {
      if (!r.ok) continue;
      r.ok = false;
      r.error = why;
    }
  }
  return res;
}

bool file_store::restore_backup(std::string_view name, std::string* error) const {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!valid_name(name)) return fail("invalid file name \"" + std::string(name) + "\"");
  const fs::path bak_path = path_of(backup_name(name));
  struct stat st {};
  if (::lstat(bak_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(bak_path.string() + " is no file");
  // A second link to the backup is renamed over the file; without links, a
  // copy of its bytes.
  fs::path tmp = temp_name(root_, name);
  if (tmp.empty() || ::link(bak_path.c_str(), tmp.c_str()) != 0) {
    int err = 0;
    const std::string bytes = read_whole(bak_path, err);
    if (err != 0) return fail("cannot read " + bak_path.string() + ": " + errno_text(err));
    std::string why;
    tmp = write_temp(root_, name, bytes, why).path;
    if (tmp.empty()) return fail(why);
  }
  if (::rename(tmp.c_str(), path_of(name).c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return fail("cannot replace " + path_of(name).string() + ": " + errno_text(e));
  }
  sync_dir(root_);
  return true;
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

file_id id_of(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return id_from(st);
}

std::string load_or_make_device_id(const fs::path& dir) {
  if (dir.empty()) return make_device_id();
  constexpr std::string_view name = "device_id";
  const file_store store(dir);
  const file_check check = [](std::string_view data) {
    check_answer a;
    if (device_id_in(data).empty()) {
      a.v = verdict::damaged;
      a.why = "not a device id";
    }
    return a;
  };
  const file_state now = store.read_file(name, check);
  if (now.ok()) return device_id_in(now.data);
  const std::string id = make_device_id();
  if (now.status == read_status::unreadable) {
    // Left as it is, as a saved file that cannot be read is.
    CM_ENGINE_WARNING("device", now.why + "; it is left as it is and a new device id lasts this run only");
    return id;
  }
  std::string note;
  if (now.status == read_status::invalid) {
    std::string why;
    const std::string moved = store.move_aside(name, &why);
    note = now.why + (moved.empty() ? "; it could not be moved aside (" + why + ")" : "; kept aside as " + moved) +
           ", and a new device id replaces it";
  }
  const write_result w = store.write(name, id + "\n");
  if (!w) {
    CM_ENGINE_WARNING("device", (note.empty() ? std::string() : note + "; ") + w.error +
                                    "; the device id lasts this run only");
  } else if (!note.empty()) {
    CM_ENGINE_WARNING("device", note);
  }
  return id;
}

}  // namespace engine::storage
