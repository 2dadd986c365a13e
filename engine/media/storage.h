// Files in the application's data folder, written so that a crash or power
// loss never leaves a half-written file behind.
//
// Every write goes to a unique temporary file in the same folder, is flushed
// to disk, and then renamed over the target; the folder is synced after the
// rename. Before the target is replaced, its current contents are kept as
// "<name>.bak" (a second link to the file, so the rename is the only one). A
// reader falls back to that copy when the main file is missing or fails the
// reader's check. Damaged files are moved aside by rename, never copied and
// deleted. Several files can be written as one group: all of them flushed,
// then renamed one after the other, then the folder synced once.
//
// Main thread only: two writers of one name at the same time are not
// supported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// The data folder: the folder given to set_data_dir, else the environment
// variable CM_DATA_DIR, else SDL's per-user folder for ("capsule",
// "capsule_maze"). Empty when none is available (writes then fail).
std::filesystem::path data_dir();
// Overrides the data folder (tests, tools); an empty path restores the default.
void set_data_dir(std::filesystem::path dir);

enum class read_status {
  ok,
  missing,     // neither the file nor its backup exists
  unreadable,  // an I/O error, or not a regular file
  invalid,     // the data was read but failed the reader's check (or is far too large to be real)
  newer,       // the data checks out but was written by a newer version than this build reads
};

// Files far larger than anything the game writes are refused without being
// read (a sparse or runaway file must not cost its size in memory).
inline constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{16} << 20;
// Copies of damaged files kept aside per name ("<name>.damaged.<n>"); beyond
// it the oldest copy that is a regular file goes.
inline constexpr int KEEP_ASIDE_MAX = 8;

struct read_result {
  read_status status = read_status::missing;
  std::string data;          // the file's bytes when ok
  std::string error;         // why the read failed, or why the main file was skipped
  bool from_backup = false;  // the data came from "<name>.bak"

  bool ok() const { return status == read_status::ok; }
  explicit operator bool() const { return ok(); }
};

// Which file stands at a name, as far as its metadata tells: the same
// values mean the file was not replaced or rewritten since (to the file
// system's clock).
struct file_id {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t mtime_ns = 0;
  bool known() const { return inode != 0; }
  friend bool operator==(const file_id&, const file_id&) = default;
};
// The file at `path` now; unknown (all 0) when there is no regular file.
file_id id_of(const std::filesystem::path& path);

struct write_result {
  bool ok = false;
  std::string error;
  // The current file was not replaced because it is newer than this build
  // reads (the write was refused; nothing was changed).
  bool refused_newer = false;
  // What the write did with a current file it could not keep as the backup
  // (moved aside, and why), for the caller's log.
  std::vector<std::string> notes;
  // The file now at the name, when ok.
  file_id written;
  explicit operator bool() const { return ok; }
};

// A reader's check of the bytes read: true to accept; false with a reason to
// reject them (the reader then tries the backup).
using validator = std::function<bool(std::string_view data, std::string& reason)>;

// A check that tells damaged data from data of a newer version.
enum class verdict { accept, damaged, newer };
struct check_answer {
  verdict v = verdict::accept;
  std::string why;
};
using file_check = std::function<check_answer(std::string_view data)>;
// A plain validator as a file check (rejected data is damaged).
file_check as_file_check(const validator& in_check);

// One file as found on disk.
struct file_state {
  read_status status = read_status::missing;
  std::string data;  // the bytes when ok
  std::string why;   // why not ok
  file_id id;        // the file read, when ok
  bool ok() const { return status == read_status::ok; }
};

// A file and its backup, each read and checked on its own.
struct pair_state {
  file_state main;
  file_state backup;
};

// One file of a group write, and the check its current file must pass to
// become the backup.
struct group_file {
  std::string name;
  std::string data;
  file_check keep_check;
};

// A folder of atomically written files. Names are plain file names (no
// folder parts, no "." or ".."); the folder is made on the first write.
class file_store {
 public:
  explicit file_store(std::filesystem::path root);
  // The store at data_dir().
  static file_store app();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path_of(std::string_view name) const { return root_ / std::string(name); }
  static std::string backup_name(std::string_view name) { return std::string(name) + ".bak"; }

  // Replaces `name` with `data`. The current file becomes "<name>.bak"
  // first (by a second link to it where the file system allows, else by a
  // copy). A current file that fails `keep_check`, cannot be read, is not a
  // regular file or is far too large is moved aside instead (see
  // move_aside), so the write never depends on reading it; one that
  // `keep_check` finds newer refuses the write. On failure the previous file
  // is untouched.
  write_result write(std::string_view name, std::string_view data, const validator& keep_check = {}) const;
  write_result write(std::string_view name, std::string_view data, const file_check& keep_check) const;

  // Writes the files as one group, each as write() does: first every new
  // file is written to its temporary file and flushed (when one of them
  // cannot be, nothing is replaced and every file reports the failure);
  // then, file after file, the current file becomes the backup and the new
  // one is renamed over it; then the folder is synced once. A kill at any
  // moment leaves every file whole, old or new (which of them are new after
  // a kill between the renames is for the files themselves to tell). A file
  // refused as newer, or whose current file cannot be moved aside, fails
  // alone. The results, in the order of `files`.
  std::vector<write_result> write_group(const std::vector<group_file>& files) const;

  // Puts the backup's bytes back in place of `name` (the backup stays): the
  // file is replaced by its former version. False, with the reason, when
  // there is no backup or it cannot be put back.
  bool restore_backup(std::string_view name, std::string* error = nullptr) const;

  // The file's bytes, or its backup's when the main file is missing,
  // unreadable or rejected by `check`.
  read_result read(std::string_view name, const validator& check = {}) const;
  // Both files, each read and checked; nothing is changed.
  pair_state inspect(std::string_view name, const file_check& check) const;
  // One file (by its name in the folder), read and checked.
  file_state read_file(std::string_view name, const file_check& check) const;

  // Moves `name` aside by renaming it "<name>.damaged.<n>" (n above every
  // copy already there), so its bytes stay as they were and nothing is
  // copied. Beyond KEEP_ASIDE_MAX copies that are regular files the oldest
  // of them are removed; an entry that is not a regular file (a folder moved
  // aside, a link) is never removed, nor anything inside it. Returns the new
  // name, or the empty text with the reason in `error`.
  std::string move_aside(std::string_view name, std::string* error = nullptr) const;
  // The kept-aside copies of `name`, oldest first.
  std::vector<std::string> kept_aside(std::string_view name) const;

  // True when the file or its backup exists.
  bool exists(std::string_view name) const;
  // Removes the file and its backup; true when nothing is left.
  bool remove(std::string_view name) const;

  // Test hook, called once the new data is on disk and just before the
  // rename that commits it (in a group, before each file's rename).
  // Returning false abandons the write there, as if the process had died at
  // that point (the temporary file is left behind and cleared by the next
  // write of that name; the files of a group renamed before it stay).
  using commit_hook = std::function<bool(const std::filesystem::path& target)>;
  void set_before_commit(commit_hook hook) { before_commit_ = std::move(hook); }

 private:
  // Makes the backup of `name` a second link to its current file (whose
  // bytes, read already, are copied where links are not to be had).
  bool keep_as_backup(std::string_view name, std::string_view current_bytes, write_result& res) const;

  std::filesystem::path root_;
  commit_hook before_commit_;
};

// Test hook for the stages of every write of every store (a kill test
// watches where a write was when the process died): called with 1 when a
// write (or a group) starts and 0 when it has ended, whatever its result.
void set_write_probe(void (*probe)(int stage));

// The device's id, kept in the file "device_id" of `dir` (32 lower-case hex
// digits and a line break), made once and written as every file of a store
// is. A damaged file is moved aside (see move_aside) and a new id written;
// a file that cannot be read is left as it is, and a new id lasts this run
// only, as it does when the folder cannot be written or `dir` is empty.
// Each of these is said once in the log.
std::string load_or_make_device_id(const std::filesystem::path& dir);

}  // namespace engine::storage
