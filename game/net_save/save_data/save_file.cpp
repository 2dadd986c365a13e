#include "game/net_save/save_data/save_file.h"

#include <unistd.h>

#include "game/core/records/saved_record.h"

namespace ns_save_data {

namespace {

struct file_record : saved_record_interface {
  engine::byte_buffer bytes;
  std::string_view record_type() const override { return save_file::RECORD_TYPE; }
  std::uint16_t record_version() const override { return 1; }
  void write_record(record_writer& out) const override {
    out.write_count(bytes.size());
    for (std::uint8_t b : bytes) out.write_u8(b);
  }
  bool read_record(record_reader& in, std::uint16_t version) override {
    if (version != 1) return false;
    const std::size_t n = in.read_count(1);
    bytes.clear();
    bytes.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) bytes.push_back(in.read_u8());
    return in.ok();
  }
};

}  // namespace

engine::byte_buffer save_file::wrap(engine::byte_view in_record_bytes) {
  file_record r;
  r.bytes.assign(in_record_bytes.begin(), in_record_bytes.end());
  return saved_record::encode(r);
}

engine::codec_result<engine::byte_buffer> save_file::unwrap(engine::byte_view in_file_bytes) {
  file_record r;
  auto d = saved_record::decode(in_file_bytes, r);
  if (!d) return engine::codec_result<engine::byte_buffer>::failure(d.error);
  return engine::codec_result<engine::byte_buffer>::success(std::move(r.bytes));
}

saved_record::verdict save_file::judge(engine::byte_view in_file_bytes, std::string_view in_type,
                                       std::uint16_t in_version, engine::byte_buffer* out_record) {
  using saved_record::standing;
  file_record outer;
  saved_record::verdict v = saved_record::judge(in_file_bytes, RECORD_TYPE, outer.record_version());
  if (v.state != standing::ok) return v;
  auto d = saved_record::decode(in_file_bytes, outer);
  if (!d) return {standing::damaged, d.error};
  v = saved_record::judge(outer.bytes, in_type, in_version);
  if (v.state == standing::ok && out_record) *out_record = std::move(outer.bytes);
  return v;
}

// Never destroyed: the writer thread may outlive static destruction at
// exit (quit and every direct save wait for the queue first, and each write
// is atomic on its own).
save_writer& save_writer::instance() {
  static save_writer* inst = new save_writer;
  return *inst;
}

save_writer::save_writer() : shared_(new shared), owner_pid_(static_cast<long>(::getpid())) {}

save_writer::~save_writer() {
  if (owner_pid_ != static_cast<long>(::getpid())) return;
  shared* s = shared_;
  if (s->thread) {
    {
      std::lock_guard lock(s->mutex);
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
  if (!in_threaded) wait_idle();
  threaded_ = in_threaded;
}

void save_writer::set_before_commit(engine::storage::file_store::commit_hook in_hook) {
  wait_idle();
  shared& s = state();
  std::lock_guard lock(s.mutex);
  s.before_commit = std::move(in_hook);
}

void save_writer::ensure_thread(shared& s) {
  if (s.thread) return;
  s.stop = false;
  s.thread = new std::thread(&save_writer::run, &s);
}

engine::storage::write_result save_writer::write_one(shared& s, const job& in_job) {
  engine::storage::file_store store(in_job.root);
  engine::storage::file_store::commit_hook hook;
  {
    std::lock_guard lock(s.mutex);
    hook = s.before_commit;
  }
  if (hook) store.set_before_commit(hook);
  const job& j = in_job;
  // A current file that fails the record's check (or cannot be read) is
  // moved aside before it is replaced, and it does not become the backup.
  auto r = store.write(j.name, j.data, j.keep_check);
  std::lock_guard lock(s.mutex);
  ++s.writes;
  for (const auto& note : r.notes) s.errors.push_back(note);
  if (r.refused_newer) s.refused_newer.push_back(j.name);
  if (!r) {
    ++s.fails;
    s.failed_since_wait = true;
    s.errors.push_back("write of " + j.name + " failed: " + r.error);
  }
  return r;
}

engine::storage::write_result save_writer::submit(job in_job) {
  shared& s = state();
  if (!threaded_) return write_one(s, in_job);
  {
    std::lock_guard lock(s.mutex);
    ensure_thread(s);
    s.queue.push_back(std::move(in_job));
  }
  s.wake.notify_one();
  engine::storage::write_result queued;
  queued.ok = true;
  return queued;
}

void save_writer::run(shared* s) {
  std::unique_lock lock(s->mutex);
  for (;;) {
    s->wake.wait(lock, [s] { return s->stop || !s->queue.empty(); });
    if (s->queue.empty() && s->stop) return;
    job j = std::move(s->queue.front());
    s->queue.pop_front();
    s->busy = true;
    lock.unlock();
    write_one(*s, j);
    lock.lock();
    s->busy = false;
    if (s->queue.empty()) s->idle.notify_all();
  }
}

bool save_writer::wait_idle() {
  shared& s = state();
  std::unique_lock lock(s.mutex);
  if (s.thread) s.idle.wait(lock, [&s] { return s.queue.empty() && !s.busy; });
  const bool ok = !s.failed_since_wait;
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

std::size_t save_writer::fail_count() const {
  shared& s = const_cast<save_writer*>(this)->state();
  std::lock_guard lock(s.mutex);
  return s.fails;
}

}  // namespace ns_save_data
