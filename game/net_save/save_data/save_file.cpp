/*
 * Turns records into save files and back, puts them on disk in numbered groups, and takes back a
 * group that was cut short. Bytes handed to submit() reach write_group(), inline or through the
 * writer thread, which drops what is already on disk, stamps the rest with one group number and
 * passes them to the file store. settle_folder() later compares those stamps between stores, so
 * the stamp written and the stamp judged must keep the same meaning. The queue, the group numbers,
 * the memory of what is on disk and the failure reports sit in one shared block under one mutex.
 */
#include "game/net_save/save_data/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "game/core/records/saved_record.h"

namespace ns_save_data {

namespace {

// The wrapper's payload. write_record and read_record must keep the same field order: record
// bytes, then from version 2 the store, the group number and the group's store names.
struct file_record : saved_record_interface {
  std::uint16_t version = save_file::VERSION;
  engine::byte_buffer bytes;
  std::string store;
  save_file::group_stamp group;
  std::string_view record_type() const override { return save_file::RECORD_TYPE; }
  std::uint16_t record_version() const override { return version; }
  void write_record(record_writer& out) const override {
    out.write_count(bytes.size());
    for (std::uint8_t b : bytes) out.write_u8(b);
    if (version < 2) return;
    out.write_text(store);
    out.write_i64(group.number);
    out.write_count(group.stores.size());
    for (const auto& s : group.stores) out.write_text(s);
  }
  bool read_record(record_reader& in, std::uint16_t in_version) override {
    if (in_version != 1 && in_version != 2) return false;
    // The version read is kept, so open() can report it and record_version() agrees with the
    // fields that were filled.
    version = in_version;
    const std::size_t n = in.read_count(1);
    bytes.clear();
    bytes.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) bytes.push_back(in.read_u8());
    store.clear();
    group = {};
    if (in_version < 2) return in.ok();
    store = in.read_text();
    group.number = in.read_i64();
    const std::size_t stores = in.read_count(4);
    for (std::size_t i = 0; i < stores && in.ok(); ++i) group.stores.push_back(in.read_text());
    // Because a version-2 file without a store is refused, an empty store in an opened file means
    // version 1. judge() and stamp_of() rely on this when they skip the store comparison for an
    // empty name.
    if (in.ok() && store.empty()) in.fail("a save file names no store");
    return in.ok();
  }
};

}  // namespace

// An empty store gives an empty name, which settle_folder() takes as a store to skip.
std::string save_file::file_name(std::string_view in_store) {
  return in_store.empty() ? std::string() : "save_data_" + std::string(in_store) + ".dat";
}

// The store must not be empty: the result is written as version 2, and open() refuses such a file
// when it names no store.
engine::byte_buffer save_file::wrap(engine::byte_view in_record_bytes, std::string_view in_store,
                                    const group_stamp& in_group) {
  file_record r;
  r.bytes.assign(in_record_bytes.begin(), in_record_bytes.end());
  r.store = std::string(in_store);
  r.group = in_group;
  return saved_record::encode(r);
}

engine::codec_result<save_file::contents> save_file::open(engine::byte_view in_file_bytes) {
  file_record r;
  auto d = saved_record::decode(in_file_bytes, r);
  if (!d) return engine::codec_result<contents>::failure(d.error);
  contents c;
  c.version = r.version;
  c.record = std::move(r.bytes);
  c.store = std::move(r.store);
  c.group = std::move(r.group);
  return engine::codec_result<contents>::success(std::move(c));
}

engine::codec_result<engine::byte_buffer> save_file::unwrap(engine::byte_view in_file_bytes) {
  auto c = open(in_file_bytes);
  if (!c) return engine::codec_result<engine::byte_buffer>::failure(c.error);
  return engine::codec_result<engine::byte_buffer>::success(std::move(c.value.record));
}

std::string save_file::written_by(engine::byte_view in_file_bytes) {
  auto c = open(in_file_bytes);
  return c ? c.value.store : std::string();
}

// Checks from the outside in: the wrapper, then the store it names, then the record inside. The
// first layer that is not ok decides the verdict, and out_record is left untouched unless all of
// them pass.
saved_record::verdict save_file::judge(engine::byte_view in_file_bytes, std::string_view in_type,
                                       std::uint16_t in_version, engine::byte_buffer* out_record,
                                       std::string_view in_store) {
  using saved_record::standing;
  saved_record::verdict v = saved_record::judge(in_file_bytes, RECORD_TYPE, VERSION);
  // A wrapper that is newer than this build leaves here with its own standing, before open() could
  // fail on it and turn it into damaged.
  if (v.state != standing::ok) return v;
  auto c = open(in_file_bytes);
  if (!c) return {standing::damaged, c.error};
  // Each store writes a file of its own: the file of another store (copied
  // or moved to this name) is not this store's, whatever its record type.
  if (!in_store.empty() && !c.value.store.empty() && c.value.store != in_store)
    return {standing::damaged, "the file of the store \"" + c.value.store + "\" where \"" + std::string(in_store) +
                                   "\" was expected"};
  v = saved_record::judge(c.value.record, in_type, in_version);
  if (v.state == standing::ok && out_record) *out_record = std::move(c.value.record);
  return v;
}

namespace {

// A store's file as settling sees it: a whole file of the store, with its
// group, or nothing to go by.
struct stamped {
  bool whole = false;
  std::int64_t number = 0;
  std::vector<std::string> stores;
};

// A version-1 file comes back whole with number 0. A file that cannot be read or opened, or that
// names another store, comes back not whole and so proves nothing about a group.
stamped stamp_of(const engine::storage::file_store& in_store, const std::string& in_file, const std::string& in_name) {
  stamped out;
  const engine::storage::file_state f = in_store.read_file(in_file, {});
  if (!f.ok()) return out;
  auto c = save_file::open(engine::as_bytes(f.data));
  if (!c || (!c.value.store.empty() && c.value.store != in_name)) return out;
  out.whole = true;
  out.number = c.value.group.number;
  out.stores = std::move(c.value.group.stores);
  return out;
}

// The highest group number of the save files in a folder (backups too).
std::int64_t highest_group_number(const std::filesystem::path& in_root) {
  const engine::storage::file_store store(in_root);
  std::int64_t highest = 0;
  // With the error code a missing or unreadable folder does not throw: the loop ends and the
  // highest number found so far, 0 at first, is returned.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(in_root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // Only the start of the name is tested, so a name with a suffix, such as save_data_x.dat.bak,
    // is counted too.
    if (file.rfind("save_data_", 0) != 0) continue;
    const engine::storage::file_state f = store.read_file(file, {});
    if (!f.ok()) continue;
    if (auto c = save_file::open(engine::as_bytes(f.data))) highest = std::max(highest, c.value.group.number);
  }
  return highest;
}

}  // namespace

settle_report settle_folder(const std::filesystem::path& in_root, const std::vector<std::string>& in_stores) {
  settle_report report;
  const engine::storage::file_store store(in_root);
  std::map<std::string, stamped> mains;
  std::map<std::string, stamped> backups;
  // All stamps are read before any file is moved. The second loop judges by these stamps alone, so
  // taking one store back does not change how the next is judged.
  for (const auto& name : in_stores) {
    const std::string file = save_file::file_name(name);
    if (file.empty()) continue;
    mains[name] = stamp_of(store, file, name);
    backups[name] = stamp_of(store, engine::storage::file_store::backup_name(file), name);
    report.highest = std::max({report.highest, mains[name].number, backups[name].number});
  }
  for (const auto& name : in_stores) {
    const stamped& m = mains[name];
    // Number 0 means the file belongs to no group, so a version-1 file is never taken back.
    if (!m.whole || m.number <= 0) continue;
    // The group is whole when every store it names holds a file of this
    // group or a later one (groups are written one after the other).
    std::string short_of;
    // Example: A holds group 6 naming A and B. With B at 5 the group is short of B and A is taken
    // back; with B at 6 or 7 it is whole. A store that is not in in_stores, or whose file is not
    // whole, is passed over.
    for (const auto& other : m.stores) {
      const auto it = mains.find(other);
      if (other == name || it == mains.end() || !it->second.whole) continue;
      if (it->second.number < m.number) short_of = other;
    }
    if (short_of.empty()) continue;
    const std::string file = save_file::file_name(name);
    const std::string why = file + " was written in a group of writes that did not finish (" +
                            save_file::file_name(short_of) + " is older)";
    std::string error;
    const stamped& b = backups[name];
    report.taken_back.push_back(name);
    // The backup must be from an earlier group. For a main file of group 6, a backup of 5, or a
    // version-1 backup with 0, goes back; a backup of 6 would bring back the same unfinished
    // group.
    if (b.whole && b.number < m.number && store.restore_backup(file, &error)) {
      report.notes.push_back(why + "; its backup, the file it replaced, is back in its place");
      continue;
    }
    // Also reached when a fitting backup exists but restore_backup() fails.
    const std::string moved = store.move_aside(file, &error);
    report.notes.push_back(why + (moved.empty() ? "; it could not be moved aside (" + error + ")"
                                                : "; with no earlier backup it was moved aside as " + moved));
  }
  return report;
}

// Never destroyed: the writer thread may outlive static destruction at
// exit (quit and the end of the run wait for the queue first, and each write
// is atomic on its own).
save_writer& save_writer::instance() {
  static save_writer* inst = new save_writer;
  return *inst;
}

save_writer::save_writer() : shared_(new shared), owner_pid_(static_cast<long>(::getpid())) {}

// In a forked child that has not called state() yet, the block still belongs to the parent's copy
// and its thread does not exist here, so nothing is joined or freed.
save_writer::~save_writer() {
  if (owner_pid_ != static_cast<long>(::getpid())) return;
  shared* s = shared_;
  if (s->thread) {
    {
      std::lock_guard lock(s->mutex);
      // Set under the mutex so that the thread cannot check its wait condition, miss the change
      // and then sleep through the notify. run() still writes what is queued before it ends, so
      // join() waits for those writes.
      s->stop = true;
    }
    s->wake.notify_all();
    s->thread->join();
    delete s->thread;
    s->thread = nullptr;
  }
  delete s;
  shared_ = nullptr;
}

// Methods must reach the shared block through here, not through shared_, so that a forked child
// never locks the parent's mutex. The child starts with an empty queue and no known numbers or
// files, so its first write to a folder scans it for the highest number.
save_writer::shared& save_writer::state() {
  const long pid = static_cast<long>(::getpid());
  if (pid != owner_pid_) {
    // A forked child: start over with state of its own, keeping the hook.
    engine::storage::file_store::commit_hook hook = shared_->before_commit;
    // Kept reachable: it belongs to the parent's copy of this process.
    static auto* abandoned = new std::vector<shared*>;
    abandoned->push_back(shared_);
    shared_ = new shared;
    shared_->before_commit = std::move(hook);
    owner_pid_ = pid;
  }
  return *shared_;
}

void save_writer::set_threaded(bool in_threaded) {
  // Queued groups are finished first; otherwise a later inline write could overtake an older
  // queued one and then be overwritten by it.
  if (!in_threaded) wait_queue();
  threaded_ = in_threaded;
}

void save_writer::set_before_commit(engine::storage::file_store::commit_hook in_hook) {
  // Groups queued before this call are still written with the old hook.
  wait_queue();
  shared& s = state();
  std::lock_guard lock(s.mutex);
  s.before_commit = std::move(in_hook);
}

// The caller holds the mutex. The thread gets only the shared block, never the save_writer itself.
void save_writer::ensure_thread(shared& s) {
  if (s.thread) return;
  s.stop = false;
  s.thread = new std::thread(&save_writer::run, &s);
}

// Must be called without the mutex, which it takes itself and releases around the folder scan and
// the group write, so that other calls are not held up by that disk work.
save_writer::outcome save_writer::write_group(shared& s, const job& in_job) {
  engine::storage::file_store store(in_job.root);
  engine::storage::file_store::commit_hook hook;
  outcome out;
  // The records whose bytes are not on disk already, and the group number.
  std::vector<const item*> changed;
  std::int64_t number = 0;
  {
    std::lock_guard lock(s.mutex);
    hook = s.before_commit;
    for (const item& it : in_job.items) {
      // A record is skipped only when its bytes are equal, the remembered file id is known, and
      // the file there now still has that id. A file that was replaced or removed behind the
      // writer's back is therefore written again.
      const auto f = s.files.find(in_job.root / save_file::file_name(it.store));
      if (f != s.files.end() && f->second.record == it.record && f->second.id.known() &&
          engine::storage::id_of(f->first) == f->second.id) {
        ++s.unchanged;
        continue;
      }
      changed.push_back(&it);
    }
    // Nothing to write counts as success and uses up no group number.
    if (changed.empty()) return out;
    const auto n = s.numbers.find(in_job.root);
    if (n != s.numbers.end()) number = ++n->second;
  }
  if (number == 0) {
    // Never settled in this run: above every save file already there.
    const std::int64_t highest = highest_group_number(in_job.root);
    std::lock_guard lock(s.mutex);
    std::int64_t& n = s.numbers[in_job.root];
    // The lock was released during the scan, so an entry may have appeared meanwhile; the larger
    // value wins. With files up to 7 and no entry, this group gets 8.
    n = std::max(n, highest);
    number = ++n;
  }
  if (hook) store.set_before_commit(hook);
  save_file::group_stamp group;
  group.number = number;
  // Only the stores written now are named. If group 9 named a skipped store whose file still says
  // 8, settling would take the group for unfinished and undo it.
  for (const item* it : changed) group.stores.push_back(it->store);
  std::vector<engine::storage::group_file> files;
  files.reserve(changed.size());
  for (const item* it : changed)
    files.push_back({save_file::file_name(it->store), engine::to_string(save_file::wrap(it->record, it->store, group)),
                     it->keep_check});
  // A current file that fails the record's check (or cannot be read) is
  // moved aside before it is replaced, and it does not become the backup.
  const auto results = store.write_group(files);
  std::lock_guard lock(s.mutex);
  bool all = true;
  // files, changed and results run in parallel: index i is the same store in all three.
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto& r = results[i];
    const item& it = *changed[i];
    ++s.writes;
    // Notes are kept for writes that succeeded as well, so take_errors() can return lines although
    // wait_idle() returned true.
    for (const auto& note : r.notes) s.errors.push_back(note);
    if (r.refused_newer) s.refused_newer.push_back(it.store);
    if (r) {
      ++out.written;
      s.files[in_job.root / files[i].name] = {it.record, r.written};
      continue;
    }
    all = false;
    ++s.fails;
    // Stays set until wait_idle() reads it, in both modes.
    s.failed_since_wait = true;
    s.errors.push_back("write of " + files[i].name + " failed: " + r.error);
  }
  if (!all) {
    // A group that did not finish whole is written again whole: none of its
    // records counts as on disk.
    out.ok = false;
    for (const auto& f : files) s.files.erase(in_job.root / f.name);
  }
  return out;
}

save_writer::outcome save_writer::submit(job in_job) {
  shared& s = state();
  if (!threaded_) return write_group(s, in_job);
  {
    std::lock_guard lock(s.mutex);
    ensure_thread(s);
    s.queue.push_back(std::move(in_job));
  }
  s.wake.notify_one();
  return {};
}

settle_report save_writer::settle(const std::filesystem::path& in_root, const std::vector<std::string>& in_stores) {
  // A failure of a write before it is still the next flush's to report.
  wait_queue();
  shared& s = state();
  settle_report report = settle_folder(in_root, in_stores);
  std::lock_guard lock(s.mutex);
  std::int64_t& n = s.numbers[in_root];
  // The number never goes down: after group 12 was given out, a folder whose highest file is 9
  // still continues with 13.
  n = std::max(n, report.highest);
  // A file put back is not what was written.
  for (const auto& name : report.taken_back) s.files.erase(in_root / save_file::file_name(name));
  return report;
}

void save_writer::note_on_disk(const std::filesystem::path& in_root, const std::string& in_store,
                               const engine::byte_buffer& in_record, const engine::storage::file_id& in_id) {
  shared& s = state();
  std::lock_guard lock(s.mutex);
  s.files[in_root / save_file::file_name(in_store)] = {in_record, in_id};
}

void save_writer::run(shared* s) {
  std::unique_lock lock(s->mutex);
  for (;;) {
    s->wake.wait(lock, [s] { return s->stop || !s->queue.empty(); });
    // Stop counts only once the queue is empty, so groups already handed over are still written.
    if (s->queue.empty() && s->stop) return;
    job j = std::move(s->queue.front());
    s->queue.pop_front();
    // Set under the same lock as the pop. Otherwise wait_queue() could see an empty queue and no
    // running write while this group is still to be written.
    s->busy = true;
    lock.unlock();
    // The outcome is dropped here; failures reach the caller through the shared flag and lists.
    write_group(*s, j);
    lock.lock();
    s->busy = false;
    if (s->queue.empty()) s->idle.notify_all();
  }
}

void save_writer::wait_queue() {
  shared& s = state();
  std::unique_lock lock(s.mutex);
  // Without a thread nothing can be queued, since submit() starts it before queueing, so there is
  // nothing to wait for.
  if (s.thread) s.idle.wait(lock, [&s] { return s.queue.empty() && !s.busy; });
}

bool save_writer::wait_idle() {
  wait_queue();
  shared& s = state();
  std::unique_lock lock(s.mutex);
  const bool ok = !s.failed_since_wait;
  // Reading the flag clears it, so a failure is reported by one call only; the reasons stay until
  // take_errors().
  s.failed_since_wait = false;
  return ok;
}

std::vector<std::string> save_writer::take_errors() {
  shared& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.swap(s.errors);
  return out;
}

std::vector<std::string> save_writer::take_refused_newer() {
  shared& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.swap(s.refused_newer);
  return out;
}

// The group being written has left the queue but still counts. The cast is needed because state()
// may replace the shared block in a forked child, even on a call that only reads.
std::size_t save_writer::queued() const {
  shared& s = const_cast<save_writer*>(this)->state();
  std::lock_guard lock(s.mutex);
  return s.queue.size() + (s.busy ? 1 : 0);
}

std::size_t save_writer::write_count() const {
  shared& s = const_cast<save_writer*>(this)->state();
  std::lock_guard lock(s.mutex);
  return s.writes;
}

std::size_t save_writer::unchanged_count() const {
  shared& s = const_cast<save_writer*>(this)->state();
  std::lock_guard lock(s.mutex);
  return s.unchanged;
}

std::size_t save_writer::fail_count() const {
  shared& s = const_cast<save_writer*>(this)->state();
  std::lock_guard lock(s.mutex);
  return s.fails;
}

}  // namespace ns_save_data
