// The local save files: what one file holds, and the writer that puts the
// files on disk.
//
// A file "save_data_{type}.dat" holds the record's bytes (the versioned record
// format of game/core/records) wrapped once more as one byte-array record
// ("save_data_file", version 1), so the file itself carries a checksum and a
// version. Files are written atomically through engine::storage: a temporary
// file, flushed, renamed over the old one, whose last good content is kept as
// "<name>.bak". A main file that fails its check is never rotated into the
// backup: it is moved aside (renamed) as "<name>.damaged.<n>" and the
// backup stays.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/bytes.h"
#include "engine/media/storage.h"
#include "game/core/records/saved_record.h"

namespace ns_save_data {

struct save_file {
  static constexpr const char* RECORD_TYPE = "save_data_file";
  // The file's bytes for a record's bytes.
  static engine::byte_buffer wrap(engine::byte_view in_record_bytes);
  // The record's bytes back; fails, with the reason, for anything that is not
  // a whole, undamaged file of this format.
  static engine::codec_result<engine::byte_buffer> unwrap(engine::byte_view in_file_bytes);
  // How a file's bytes stand for a reader of the record `in_type` up to
  // version `in_version`: the file's own envelope and the record's inside it
  // (damaged, or newer with its checksums right). Ok leaves the record's bytes
  // in `out_record` when given.
  static saved_record::verdict judge(engine::byte_view in_file_bytes, std::string_view in_type,
                                     std::uint16_t in_version, engine::byte_buffer* out_record = nullptr);
};

// Writes save files in the order they were handed over. In threaded mode a
// writer thread does the disk work so that a frame only pays for making the
// bytes; wait_idle() blocks until everything handed over is on disk. Without
// it every write happens inside submit().
class save_writer {
 public:
  struct job {
    std::filesystem::path root;
    std::string name;
    std::string data;
    // The check the current file must pass to become the backup.
    engine::storage::file_check keep_check;
  };

  static save_writer& instance();

  void set_threaded(bool in_threaded);
  bool threaded() const { return threaded_; }

  // Writes now (not threaded: the result is the write's) or queues the job
  // (threaded: ok once queued; a failure is reported by wait_idle()).
  engine::storage::write_result submit(job in_job);
  // Blocks until the queue is empty and no write is running. False when a
  // write failed since the last call; the reasons are in take_errors().
  bool wait_idle();
  // The failures gathered since the last call, oldest first.
  std::vector<std::string> take_errors();
  // The names whose write was refused since the last call because the file
  // on disk is newer than this build reads.
  std::vector<std::string> take_refused_newer();
  std::size_t queued() const;
  // Writes made since start (both modes), and the failed ones among them.
  std::size_t write_count() const;
  std::size_t fail_count() const;

  // Test hook passed to every store written (see file_store::set_before_commit).
  void set_before_commit(engine::storage::file_store::commit_hook in_hook);

  ~save_writer();

 private:
  // Everything the writer thread shares. A forked child gets a fresh one
  // (the parent's thread does not exist there, and its locks and condition
  // variables may be in any state); the old one is left alone.
  struct shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<job> queue;
    bool busy = false;
    bool stop = false;
    std::thread* thread = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> refused_newer;
    bool failed_since_wait = false;
    std::size_t writes = 0;
    std::size_t fails = 0;
    engine::storage::file_store::commit_hook before_commit;
  };

  save_writer();
  shared& state();
  void ensure_thread(shared& s);
  static void run(shared* s);
  static engine::storage::write_result write_one(shared& s, const job& in_job);

  shared* shared_ = nullptr;
  long owner_pid_ = 0;
  bool threaded_ = false;
};

}  // namespace ns_save_data
