// Files in the application's data folder, written so that a crash or power
// loss never leaves a half-written file behind.
//
// Every write goes to a unique temporary file in the same folder, is flushed
// to disk, and then renamed over the target; the folder is synced after the
// rename. Before the target is replaced, its current contents are kept as
// "<name>.bak". A reader falls back to that copy when the main file is
// missing or fails the reader's check.
//
// Main thread only: two writers of one name at the same time are not
// supported.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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
  unreadable,  // an I/O error
  invalid,     // the data exists but failed the reader's check
};

struct read_result {
  read_status status = read_status::missing;
  std::string data;          // the file's bytes when ok
  std::string error;         // why the read failed, or why the main file was skipped
  bool from_backup = false;  // the data came from "<name>.bak"

  bool ok() const { return status == read_status::ok; }
  explicit operator bool() const { return ok(); }
};

struct write_result {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};

// A reader's check of the bytes read: true to accept; false with a reason to
// reject them (the reader then tries the backup).
using validator = std::function<bool(std::string_view data, std::string& reason)>;

// A folder of atomically written files. Names are plain file names (no
// folder parts, no "." or ".."); the folder is made on the first write.
class file_store {
 public:
  explicit file_store(std::filesystem::path root);
  // The store at data_dir().
  static file_store app();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path_of(std::string_view name) const { return root_ / std::string(name); }

  // Replaces `name` with `data`. The current file becomes "<name>.bak" first,
  // unless `keep_check` is given and the current file fails it (then the old
  // backup stays). On failure the previous file is untouched.
  write_result write(std::string_view name, std::string_view data, const validator& keep_check = {}) const;

  // The file's bytes, or its backup's when the main file is missing,
  // unreadable or rejected by `check`.
  read_result read(std::string_view name, const validator& check = {}) const;

  // True when the file or its backup exists.
  bool exists(std::string_view name) const;
  // Removes the file and its backup; true when nothing is left.
  bool remove(std::string_view name) const;

  // Test hook, called once the new data is on disk and just before the
  // rename that commits it. Returning false abandons the write there, as if
  // the process had died at that point (the temporary file is left behind
  // and cleared by the next write of that name).
  using commit_hook = std::function<bool(const std::filesystem::path& target)>;
  void set_before_commit(commit_hook hook) { before_commit_ = std::move(hook); }

 private:
  std::filesystem::path root_;
  commit_hook before_commit_;
};

}  // namespace engine::storage
