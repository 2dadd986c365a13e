// The local save files: what one file holds, and the writer that puts the
// files on disk.
//
// A file "save_data_{store}.dat" holds the record's bytes (the versioned
// record format of game/core/records) wrapped once more as one record
// ("save_data_file"), so the file itself carries a checksum and a version.
// Version 2 of the wrapper also names the store that wrote the file and the
// group of writes it belongs to; a version-1 file (written before) names
// neither and reads as it always did. Files are written atomically through
// engine::storage: a temporary file, flushed, renamed over the old one,
// whose last good content is kept as "<name>.bak". A main file that fails its
// check is never rotated into the backup: it is moved aside (renamed) as
// "<name>.damaged.<n>" and the backup stays.
//
// Groups. The records written together (every record at a stage change)
// go as one group: every file written and flushed, then renamed one after
// the other, then the folder synced once. Each file of a group carries the
// group's number (higher for every later group) and the names of the group's
// stores. A kill between two renames leaves some of the group's files new
// and the others old; the start-up (settle) finds such a group, because one
// of its stores still holds a file of an earlier group, and puts each of the
// group's new files back to its backup (the file it replaced). So a restart
// sees every group whole or not at all: the maze's stage and its pets' HP,
// written in the same group, always come from the same stage change.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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
  // The wrapper this build writes; 1 is still read.
  static constexpr std::uint16_t VERSION = 2;

  // The group of writes a file was written in: its number (0 in a
  // version-1 file) and the stores written in it, the file's own among them.
  struct group_stamp {
    std::int64_t number = 0;
    std::vector<std::string> stores;
  };
  // What a file holds.
  struct contents {
    std::uint16_t version = 0;
    engine::byte_buffer record;
    std::string store;  // empty in a version-1 file
    group_stamp group;
  };

  // The file name of a store ("pet_dungeon_maze" -> "save_data_pet_dungeon_maze.dat").
  static std::string file_name(std::string_view in_store);

  // The file's bytes for a record's bytes, written by `in_store` in `in_group`.
  static engine::byte_buffer wrap(engine::byte_view in_record_bytes, std::string_view in_store,
                                  const group_stamp& in_group);
  // What a whole, undamaged file of this format holds; fails, with the
  // reason, for anything else.
  static engine::codec_result<contents> open(engine::byte_view in_file_bytes);
  // The record's bytes alone.
  static engine::codec_result<engine::byte_buffer> unwrap(engine::byte_view in_file_bytes);
  // How a file's bytes stand for a reader of the record `in_type` up to
  // version `in_version`: the file's own envelope and the record's inside it
  // (damaged, or newer with its checksums right). With `in_store`, a file
  // that names another store is damaged. Ok leaves the record's bytes in
  // `out_record` when given.
  static saved_record::verdict judge(engine::byte_view in_file_bytes, std::string_view in_type,
                                     std::uint16_t in_version, engine::byte_buffer* out_record = nullptr,
                                     std::string_view in_store = {});
  // The store a file names; empty for a version-1 file or one that does not
  // open.
  static std::string written_by(engine::byte_view in_file_bytes);
};

// What settling a folder found and did.
struct settle_report {
  // The highest group number of any file of the stores (main or backup).
  std::int64_t highest = 0;
  // The stores whose file was taken back (put back to its backup or moved
  // aside), and one line for each.
  std::vector<std::string> taken_back;
  std::vector<std::string> notes;
};
// Puts the files of `in_stores` in `in_root` back to the last whole group:
// a file whose group another of its stores never got (that store's file is
// of an earlier group) is replaced by its backup, or moved aside when it has
// no backup of an earlier group. A store whose file is missing, damaged,
// unreadable or newer is not counted against a group. Changes nothing in a
// folder where every group is whole.
settle_report settle_folder(const std::filesystem::path& in_root, const std::vector<std::string>& in_stores);

// Writes groups of save files in the order they were handed over. In
// threaded mode a writer thread does the disk work so that a frame only pays
// for making the bytes; wait_idle() blocks until everything handed over is
// on disk. Without it every write happens inside submit(). A record whose
// bytes are those already on disk (the file there is still the one written
// or read) is not written again.
class save_writer {
 public:
  struct item {
    std::string store;  // the store's name, which names its file
    engine::byte_buffer record;
    // The check the current file must pass to become the backup.
    engine::storage::file_check keep_check;
  };
  struct job {
    std::filesystem::path root;
    std::vector<item> items;
  };
  // What one write did, store by store.
  struct outcome {
    bool ok = true;           // every record is on disk (written now, or already there)
    std::size_t written = 0;  // files written
  };

  static save_writer& instance();

  void set_threaded(bool in_threaded);
  bool threaded() const { return threaded_; }

  // Writes the group now (not threaded: the outcome is the write's) or
  // queues it (threaded: ok once queued; a failure is reported by
  // wait_idle()).
  outcome submit(job in_job);
  // Blocks until the queue is empty and no write is running. False when a
  // write failed since the last call; the reasons are in take_errors().
  bool wait_idle();
  // The failures gathered since the last call, oldest first.
  std::vector<std::string> take_errors();
  // The stores whose write was refused since the last call because the file
  // on disk is newer than this build reads.
  std::vector<std::string> take_refused_newer();
  std::size_t queued() const;
  // Files written since start (both modes), the failed writes among them,
  // and the records handed over that were already on disk as they were.
  std::size_t write_count() const;
  std::size_t fail_count() const;
  std::size_t unchanged_count() const;

  // Waits for the queue, then settles the folder (see settle_folder) and
  // takes its highest group number, so that every later group is numbered
  // above every file there.
  settle_report settle(const std::filesystem::path& in_root, const std::vector<std::string>& in_stores);
  // Notes that the file of `in_store` holds `in_record` as read (file `in_id`),
  // so that writing the same bytes again is not needed.
  void note_on_disk(const std::filesystem::path& in_root, const std::string& in_store,
                    const engine::byte_buffer& in_record, const engine::storage::file_id& in_id);

  // Test hook passed to every store written (see file_store::set_before_commit).
  void set_before_commit(engine::storage::file_store::commit_hook in_hook);

  ~save_writer();

 private:
  // A record as it is on disk: its bytes and the file that holds them.
  struct on_disk {
    engine::byte_buffer record;
    engine::storage::file_id id;
  };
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
    std::size_t unchanged = 0;
    // By folder: the last group number given, and what is on disk by file.
    std::map<std::filesystem::path, std::int64_t> numbers;
    std::map<std::filesystem::path, on_disk> files;
    engine::storage::file_store::commit_hook before_commit;
  };

  save_writer();
  shared& state();
  void ensure_thread(shared& s);
  // Blocks until the queue is empty and no write is running, leaving the
  // report of a failure to wait_idle().
  void wait_queue();
  static void run(shared* s);
  static outcome write_group(shared& s, const job& in_job);

  shared* shared_ = nullptr;
  long owner_pid_ = 0;
  bool threaded_ = false;
};

}  // namespace ns_save_data
