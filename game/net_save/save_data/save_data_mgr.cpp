/*
 * Moves game records between their managers in memory and one local file per record type, and
 * applies server copies to the same managers. Registration fills a type-to-manager table; after
 * that a write request passes the gates of the manager object, is turned into bytes and a check by
 * the saving part, and goes to the shared writer as a job. Loading first settles the folder and
 * waits for queued writes, then chooses between main file and backup. Problems found on either
 * path land in one list, and some of them block a record's writes for the whole run. On the web,
 * preferences replace the files.
 */
#include "game/net_save/save_data/save_data_mgr.h"

#include <algorithm>
#include <map>

#include "engine/codec/base64.h"
#include "engine/core/runtime.h"
#include "engine/media/preferences.h"
#include "engine/media/storage.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/net_save/save_data/save_data_info_mgr.h"
#include "game/net_save/save_data/save_data_utils.h"
#include "game/net_save/save_data/save_file.h"
#include "game/net_save/session/session.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/net_save/user/user_info_mgr.h"

namespace ns_save_data {

namespace {

// A static inside the function is built on first call, so a provider can be registered from
// another static initializer before main without meeting an unbuilt map.
std::map<save_data_enum::type, std::function<save_data_interface*()>>& providers() {
  static std::map<save_data_enum::type, std::function<save_data_interface*()>> p;
  return p;
}

std::string file_name_of(save_data_enum::type t) {
  const char* n = save_data_enum::type_name(t);
  return save_file::file_name(n ? n : "");
}

// The names of the registered stores, which name their files.
std::vector<std::string> store_names() {
  // Takes the types of registration_order() even when one has no provider, so settle() also covers
  // the file of a record that has no manager in this run.
  std::vector<std::string> out;
  for (save_data_enum::type t : save_data_mgr::registration_order()) out.emplace_back(save_data_enum::type_name(t));
  return out;
}

// The check a file's bytes must pass: a whole file of the save format,
// written by this store, whose record the manager accepts; a file or record
// of a later version, its checksums right, is newer rather than damaged.
engine::storage::file_check file_check(save_data_interface* item, save_data_enum::type store, std::string type,
                                       std::uint16_t version) {
  // The store name is copied into the lambda, but the manager is held as a raw pointer. Write jobs
  // carry this check too (keep_check), so a manager must outlive any queued write of its record.
  return [item, store = std::string(save_data_enum::type_name(store)), type = std::move(type),
          version](std::string_view data) {
    using engine::storage::verdict;
    // judge() looks at the envelope and hands out the record inside it; check_data() then has the
    // manager look at that record. Both must pass, and a newer file is sorted out first because
    // load_normal leaves it in place, whereas a damaged one is moved aside.
    engine::byte_buffer inner;
    const auto v = save_file::judge(engine::as_bytes(data), type, version, &inner, store);
    if (v.state == saved_record::standing::newer) return engine::storage::check_answer{verdict::newer, v.why};
    if (v.state != saved_record::standing::ok) return engine::storage::check_answer{verdict::damaged, v.why};
    std::string why;
    if (!item->check_data(inner, why)) return engine::storage::check_answer{verdict::damaged, why};
    return engine::storage::check_answer{};
  };
}

// The web build's store of records: the preferences in the data folder.
engine::preferences web_store(const std::string& in_root) {
  // Loaded afresh on each call, so save_web starts from the values stored now and sets one key
  // among them.
  engine::preferences prefs{engine::storage::file_store(in_root)};
  prefs.load();
  return prefs;
}

const char* kind_text(load_problem::kind k) {
  switch (k) {
    case load_problem::kind::cannot_read: return "cannot be read";
    case load_problem::kind::newer: return "is newer than this build";
    case load_problem::kind::reset: return "was damaged with no good backup";
    case load_problem::kind::other_store: return "held another record's file";
  }
  return "";
}

}  // namespace

// A null id becomes the empty string, which save_local refuses, so a caller gets false rather than
// a crash.
bool request_save_local(const char* in_save_id, save_data_enum::type in_type, bool in_is_direct, bool in_is_force) {
  auto* mgr = save_data_mgr::instance();
  if (!mgr) return false;
  return mgr->save_local(in_save_id ? in_save_id : "", in_type, in_is_direct, in_is_force);
}

// One fixed list drives registration, the store names given to settle() and the mapping of a
// refused file back to its type. A type left out here is not picked up by init_items, even with a
// provider set.
const std::vector<save_data_enum::type>& save_data_mgr::registration_order() {
  static const std::vector<type> order = {
      type::SAVE_DATA_INFO, type::GAME,  type::USER,         type::NOTI_LOCAL,
      type::TUTORIAL,       type::SETTING, type::PET,        type::PET_DUNGEON_MAZE,
      type::PET_DUNGEON_MAZE_STARTING, type::PARTY, type::PARTY_PRESET, type::SKILL,
      type::TRAINER,        type::DUNGEON_MAZE, type::CHAT_BLOCK};
  return order;
}

// An empty function removes the provider. init_items reads this map once, so a provider set after
// init() does not reach the registry, and the four types with a built-in manager do not consult
// it.
void save_data_mgr::set_provider(type in_type, std::function<save_data_interface*()> in_provider) {
  if (in_provider) {
    providers()[in_type] = std::move(in_provider);
  } else {
    providers().erase(in_type);
  }
}

// The first manager stays across scene loads. A second one, brought in by another scene, destroys
// its own object and leaves instance_ alone.
void save_data_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
}

void save_data_mgr::on_destroy() {
  // A second manager destroyed from awake() ends up here as well; the test keeps it from flushing
  // or clearing the live instance.
  if (instance_.get() == this) {
    // A change made in the last moments before the end (its write waits
    // 0.1 s) is written now rather than lost with the delay.
    save_local_pending();
    flush();
    instance_.reset();
  }
}

// Defined here rather than in the header, because the unique_ptr members point to types that are
// only forward declared there and deleting them needs the complete types.
save_data_mgr::save_data_mgr() = default;
save_data_mgr::~save_data_mgr() = default;

bool save_data_mgr::init() {
  if (did_init_) return false;
  // Set before the registry is built: providers run inside init_items, and one that calls back
  // into get_item() re-enters init(), which must return at once instead of building everything
  // again.
  did_init_ = true;
  init_items();
  init_items_enemy();
  util_save_ = std::make_unique<util_save>(*this);
  util_load_ = std::make_unique<util_load>(*this);
  util_server_ = std::make_unique<util_server>(*this);
  util_record_ = std::make_unique<util_record>();
  return true;
}

bool save_data_mgr::init_items_enemy() {
  items_enemy_ = std::make_unique<data_struct<type, save_data_interface*>>();
  return true;
}

bool save_data_mgr::init_items() {
  items_ = std::make_unique<data_struct<type, save_data_interface*>>();
  name_items_ = std::make_unique<data_struct<type, std::string>>();
  // A type with neither a built-in manager nor a provider, or whose provider returns null, is
  // skipped. It stays out of items_, and save_local then refuses requests for it.
  for (type t : registration_order()) {
    save_data_interface* item = nullptr;
    switch (t) {
      case type::SAVE_DATA_INFO: item = &save_data_info_mgr::instance(); break;
      case type::GAME: item = &game_info_mgr::instance(); break;
      case type::USER: item = &ns_user::user_info_mgr::instance(); break;
      case type::SETTING: item = &ns_setting::setting_info_mgr::instance(); break;
      default: {
        auto it = providers().find(t);
        if (it != providers().end()) item = it->second();
        break;
      }
    }
    if (!item) continue;
    // SAVE_DATA_INFO is registered with an empty server name, so get_type() cannot find it from a
    // name in a server answer.
    init_item(t, item, t == type::SAVE_DATA_INFO ? std::string() : std::string(save_data_enum::type_name(t)));
  }
  return true;
}

// Does not call init() itself, as init() is what leads here; before the tables exist it returns
// false. init_item_enemy is meant for callers outside and builds the tables first.
bool save_data_mgr::init_item(type in_type, save_data_interface* in_item, std::string in_server_name) {
  if (!items_ || !name_items_ || !in_item) return false;
  items_->add(in_type, in_item);
  name_items_->add(in_type, std::move(in_server_name));
  return true;
}

bool save_data_mgr::init_item_enemy(type in_type, save_data_interface* in_item) {
  init();
  if (!items_enemy_ || !in_item) return false;
  items_enemy_->add(in_type, in_item);
  return true;
}

bool save_data_mgr::is_process_local_enable() const {
  return !game_info_mgr::instance().is_error() && !game_mgr::instance().did_quit();
}

bool save_data_mgr::is_save_local_enable() const {
  return is_process_local_enable() && !ns_network::session::instance().is_reset_ing();
}

// Three outcomes: refused, written now, or put under a delay. True for a delayed request means
// that the wait has started, not that anything was written.
bool save_data_mgr::save_local(std::string_view in_id, type in_type, bool in_is_direct, bool in_is_force) {
  if (in_id.empty()) return false;
  // Force skips this test only. save() checks is_process_local_enable() again when the write runs,
  // so a forced request still writes nothing in the error state or after quitting; what force gets
  // past is the account reset.
  if (!in_is_force && !is_save_local_enable()) return false;
  // A record that is not registered has no file: the request is refused
  // rather than reported as saved (NONE still runs the delay and writes
  // nothing, like every request that names no record).
  if (in_type != type::NONE && !get_item(in_type)) return false;
  obj_list list = util_mgr::instance().make_obj_list({in_type});
  if (in_is_direct) {
    // Written at once, without the delay; the frame does not wait for the
    // disk (a failure is reported by the next flush).
    return on_save_local(list);
  }
  // Copied because the callback runs after this call has returned, when the caller's string_view
  // may no longer point at live text.
  const std::string id(in_id);
  const bool ok = ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      id, save_data_enum::SAVE_DELAY, true,
      [self = engine::ref<save_data_mgr>(this), id](const obj_list& l) {
        // The engine ref is empty once the manager is destroyed, so a timer that fires late does
        // nothing.
        if (!self) return;
        // Taken off the list before the write, so that save_local_pending does not write the same
        // request a second time.
        self->pending_->remove(id);
        self->on_save_local(l);
      },
      list, true);
  if (ok) {
    // A restarted wait moves the id to the end of the order.
    pending_->remove(id);
    pending_->add(id, in_type);
  }
  return ok;
}

int save_data_mgr::save_local_pending() {
  int writes = 0;
  // Works on a copy of the ids, since the loop removes entries from pending_ as it goes.
  const std::vector<std::string> ids = pending_->index_list();
  for (const auto& id : ids) {
    const type t = pending_->get_item(id);
    pending_->remove(id);
    // The timer is cancelled as well as the list entry; otherwise it would fire later and write
    // the record again. Two ids that name the same type still make two save() calls.
    ns_delay_timer::delay_timer_helper::instance().remove_item_using_sec(id);
    // A request for NONE has a delay but no record, so it is dropped without being counted.
    if (t == type::NONE) continue;
    if (save(t, true)) ++writes;
  }
  flush();
  return writes;
}

bool save_data_mgr::flush() {
  // Errors are collected after the wait, so failures of the writes just waited for are logged now
  // and not at some later call.
  const bool ok = save_writer::instance().wait_idle();
  report_writer_errors();
  return ok;
}

// Taking the errors empties the writer's lists, so each is logged once. A file the writer refused
// to replace because it is newer becomes a load problem here, which blocks further writes of that
// record.
void save_data_mgr::report_writer_errors() {
  auto& w = save_writer::instance();
  for (const auto& e : w.take_errors()) log_mgr::instance().log_error(TAG, e);
  for (const auto& name : w.take_refused_newer()) {
    for (type t : registration_order())
      if (name == save_data_enum::type_name(t))
        note_problem(t, load_problem::kind::newer, file_name_of(t) + " on disk is newer than this build");
  }
}

bool save_data_mgr::is_write_blocked(type in_type) const {
  return std::find(write_blocked_.begin(), write_blocked_.end(), in_type) != write_blocked_.end();
}

void save_data_mgr::note_problem(type in_type, load_problem::kind in_kind, const std::string& in_detail) {
  // Comes before the duplicate test on purpose: a record already listed for a milder problem, such
  // as a reset, must still be blocked when a later problem stops writes, even though the list
  // keeps just its first entry.
  if (load_problem::stops_writes(in_kind) && !is_write_blocked(in_type)) write_blocked_.push_back(in_type);
  for (const auto& p : load_problems_)
    if (p.type == in_type) return;  // said once
  load_problem p;
  p.type = in_type;
  p.what = in_kind;
  p.file = file_name_of(in_type);
  p.detail = in_detail;
  log_mgr::instance().log_error(
      TAG, "load error : " + p.file + " " + kind_text(in_kind) + " (" + in_detail + ")" +
               (in_kind == load_problem::kind::reset          ? std::string("; defaults loaded")
                : in_kind == load_problem::kind::other_store ? std::string("; kept aside, its backup loaded")
                                                              : std::string("; left as it is and not written in this run")));
  load_problems_.push_back(std::move(p));
}

// Learns type and version by having the manager serialize its current state and peeking at the
// envelope. The answer is kept per type, so repeated loads do not serialize again for it.
std::pair<std::string, std::uint16_t> save_data_mgr::record_identity(type in_type, save_data_interface* in_item) {
  for (const auto& [t, id] : identities_)
    if (t == in_type) return id;
  std::pair<std::string, std::uint16_t> id;
  if (auto bytes = in_item->save_to_data()) {
    const saved_record::envelope e = saved_record::peek(*bytes);
    id = {e.type, e.version};
  }
  identities_.emplace_back(in_type, id);
  return id;
}

bool save_data_mgr::on_save_local(const obj_list& in_obj_list) {
  const type t = util_mgr::instance().convert_to_type<type>(in_obj_list, 0, type::GAME);
  return t != type::NONE && save(t, true);
}

// The gates run from general to particular, and init() must come before the last ones because they
// use the registry and util_save_.
bool save_data_mgr::save(type in_type, bool in_need_record) {
  if (!is_process_local_enable()) return false;
  if (in_type == type::NONE) return false;
  init();
  // While did_save_properly is false, records that have a server copy are refused. save_start sets
  // it to false, so a save of such a record made from inside an open bracket is refused too.
  // SAVE_DATA_INFO does not count as a server record and still passes.
  if (is_server_save_enable_type(in_type) && !save_data_info_mgr::instance().did_save_properly()) return false;
  if (is_save_to_server_manual_ing_) return false;
  return util_save_->save(in_type, in_need_record);
}

// --- writing -------------------------------------------------------------------------------

bool util_save::save(type in_type, bool in_need_record) {
  if (in_type == type::NONE || mgr_.get_path(in_type).empty()) return false;
  save_data_interface* item = mgr_.get_item(in_type);
  if (!item) {
    // Not registered: the record lives in memory only; nothing is written,
    // and the caller learns that.
    return false;
  }
  const bool server = mgr_.is_server_save_enable_type(in_type);
  // The flag is lowered before the write and raised after it, also when the write failed. Only
  // records with a server copy use this bracket, and load_all passes false to write defaults
  // without it.
  if (in_need_record && server) save_start();
  const bool ok = game_mgr::instance().is_web() ? save_web(in_type) : save_normal(in_type, item);
  if (in_need_record && server) save_end();
  return ok;
}

void util_save::save_start() {
  auto& info = save_data_info_mgr::instance();
  // The setter is called only on a real change, so starting twice has no further effect; save_end
  // mirrors this.
  if (info.did_save_properly()) info.set_did_save_properly(false);
}

void util_save::save_end() {
  auto& info = save_data_info_mgr::instance();
  if (!info.did_save_properly()) info.set_did_save_properly(true);
}

// Turns a manager's state into one entry of a write job, without touching the disk. On false
// out_item is left as it was, and save_all drops the entry.
bool util_save::make_item(type in_type, save_data_interface* in_item, save_writer::item& out_item) {
  // A record whose file cannot be read or is newer is left alone all run.
  if (mgr_.is_write_blocked(in_type)) return false;
  auto bytes = in_item->save_to_data();
  if (!bytes) {
    log_mgr::instance().log_error(save_data_mgr::TAG,
                                  "save error : " + std::string(save_data_enum::type_name(in_type)));
    return false;
  }
  // The envelope has to be read before the bytes are moved into out_item below. Its type and
  // version go into the same check that load_normal applies when reading the file.
  const saved_record::envelope own = saved_record::peek(*bytes);
  out_item.store = save_data_enum::type_name(in_type);
  out_item.keep_check = file_check(in_item, in_type, own.type, own.version);
  out_item.record = std::move(*bytes);
  return true;
}

// Hands the group over as a single job. With threaded writing, true means that the job was
// accepted; a failure on disk shows up at the next flush() or submit().
bool util_save::submit(std::vector<std::pair<type, save_writer::item>> in_items) {
  if (in_items.empty()) return true;
  if (mgr_.get_base_path().empty()) {
    log_mgr::instance().log_error(save_data_mgr::TAG, "save error : no data folder");
    return false;
  }
  // Earlier failures are reported first, then the folder is settled, and only then is the job
  // built: settling must see the files as they were before this run's first write there.
  mgr_.report_writer_errors();
  mgr_.settle_once();
  save_writer::job job{mgr_.get_base_path(), {}};
  job.items.reserve(in_items.size());
  // Only the item half of each pair is moved out; the types stay valid and the trace loop below
  // relies on them.
  for (auto& [t, it] : in_items) job.items.push_back(std::move(it));
  const auto r = save_writer::instance().submit(std::move(job));
  if (!r.ok) {
    mgr_.report_writer_errors();
    return false;
  }
  // Without a writer thread the job has already run, so its errors can be logged now.
  if (!save_writer::instance().threaded()) mgr_.report_writer_errors();
  if (ns_trace::on()) {
    for (const auto& [t, it] : in_items) {
      (void)it;
      if (save_data_interface* item = mgr_.get_item(t))
        ns_trace::record_saved(static_cast<int>(t), save_data_enum::type_name(t), item->save_to_str());
    }
  }
  return true;
}

bool util_save::save_normal(type in_type, save_data_interface* in_item) {
  std::vector<std::pair<type, save_writer::item>> items(1);
  items[0].first = in_type;
  // The && guarantees that the entry is filled before the vector is moved; an entry that could not
  // be made is not submitted.
  return make_item(in_type, in_item, items[0].second) && submit(std::move(items));
}

bool util_save::save_web(type in_type) {
  save_data_interface* item = mgr_.get_item(in_type);
  auto bytes = item ? item->save_to_data() : std::nullopt;
  if (!bytes) {
    log_mgr::instance().log_error(save_data_mgr::TAG,
                                  "save error : " + std::string(save_data_enum::type_name(in_type)));
    return false;
  }
  engine::preferences prefs = web_store(mgr_.get_base_path());
  // Preferences hold text, so the bytes go in as base64, which turns every 3 bytes into 4
  // characters: a record of 300 bytes takes 400.
  prefs.set_string(mgr_.get_filename(in_type), engine::base64::encode(engine::byte_view(*bytes)));
  const auto written = prefs.save();
  if (!written.ok) log_mgr::instance().log_error(save_data_mgr::TAG, "web save error : " + written.error);
  return written.ok;
}

bool save_data_mgr::save_local_all() {
  if (!is_process_local_enable()) return false;
  init();
  return util_save_->save_all();
}

bool util_save::save_all() {
  auto& items = mgr_.items_;
  if (!items || items->count() == 0) return false;
  if (game_mgr::instance().is_web()) {
    save_start();
    for (type t : std::vector<type>(items->index_list()))
      if (save_data_interface* item = items->get_item(t); item && !item->is_lang()) save_web(t);
    save_end();
    return true;
  }
  // Every record goes in one group of writes, whole on disk or not at all
  // after a restart (settle_folder). The bracket is closed before the group
  // is handed over, so the saved-data record in it says the write finished:
  // a group cut short is taken back whole, and with it that record.
  save_start();
  bool ok = true;
  std::vector<std::pair<type, save_writer::item>> group;
  // A blocked record is passed over without counting as a failure, while one that cannot be
  // serialized is taken out of the group and turns the result false. The others are still written.
  for (type t : std::vector<type>(items->index_list())) {
    save_data_interface* item = items->get_item(t);
    if (!item || item->is_lang() || mgr_.is_write_blocked(t)) continue;
    group.emplace_back(t, save_writer::item{});
    if (!make_item(t, item, group.back().second)) {
      group.pop_back();
      ok = false;
    }
  }
  save_end();
  // SAVE_DATA_INFO comes first in the registration order, so its bytes were taken while the flag
  // was still false. It is made again after save_end() so that the stored flag is true.
  for (auto& [t, it] : group) {
    if (t != type::SAVE_DATA_INFO) continue;
    if (!make_item(t, items->get_item(t), it)) ok = false;
  }
  // submit() stands on the left so that it runs even when ok is already false.
  return submit(std::move(group)) && ok;
}

void save_data_mgr::settle_once() {
  const std::string root = get_base_path();
  // Compares folders rather than keeping a plain flag: if the data folder changes from A to B, the
  // first write into B settles B as well.
  if (root.empty() || root == settled_root_) return;
  settle();
}

bool save_data_mgr::settle() {
  const std::string root = get_base_path();
  if (root.empty()) return false;
  // Also set when a load settles the folder, so the first write after a load does not settle it
  // again.
  settled_root_ = root;
  const settle_report r = save_writer::instance().settle(root, store_names());
  for (const auto& note : r.notes) log_mgr::instance().log_error(TAG, "load : " + note);
  return r.notes.empty();
}

bool save_data_mgr::load(type in_type) {
  if (!is_process_local_enable()) return false;
  init();
  return util_load_->load(in_type);
}

// --- reading -------------------------------------------------------------------------------

bool util_load::load(type in_type) {
  if (in_type == type::NONE) return false;
  save_data_interface* item = mgr_.get_item(in_type);
  if (!item) return false;
  mgr_.settle();
  return load(in_type, item);
}

bool util_load::load(type in_type, save_data_interface* in_item) {
  return game_mgr::instance().is_web() ? load_web(in_type, in_item) : load_normal(in_type, in_item);
}

bool util_load::load_internal(save_data_interface* in_item, engine::byte_view in_bytes, bool in_is_from_server) {
  return in_item && in_item->load_from_data(in_bytes, in_is_from_server);
}

bool util_load::load_web(type in_type, save_data_interface* in_item) {
  const engine::preferences prefs = web_store(mgr_.get_base_path());
  const std::string key = mgr_.get_filename(in_type);
  // An absent key is the normal case for a record not saved yet; it gives false without a log
  // line, and load_all then stores the current state.
  if (key.empty() || !prefs.has(key)) return false;
  auto bytes = engine::base64::decode(prefs.get_string(key));
  return bytes && load_internal(in_item, engine::byte_view(bytes.value), false);
}

// Works in three steps: judge both files, deal with each bad one by its kind, then apply the best
// candidate and fall back to the backup if the manager refuses the main file. True means the
// manager now holds a record from disk.
bool util_load::load_normal(type in_type, save_data_interface* in_item) {
  static constexpr const char* TAG = save_data_mgr::TAG;
  auto& m = mgr_;
  // Reads see every write asked for before them.
  m.flush();
  const std::string name = file_name_of(in_type);
  if (name.empty() || m.get_base_path().empty()) return false;
  const engine::storage::file_store store(m.get_base_path());
  const auto id = m.record_identity(in_type, in_item);
  auto files = store.inspect(name, file_check(in_item, in_type, id.first, id.second));
  auto& log = log_mgr::instance();
  using rs = engine::storage::read_status;
  using kind = load_problem::kind;
  const std::string bak = engine::storage::file_store::backup_name(name);

  // Moves a damaged file aside by rename: its bytes stay as they were.
  auto set_aside = [&](const std::string& file, const std::string& why) {
    std::string error;
    const std::string moved = store.move_aside(file, &error);
    log.log_error(TAG, "load error : " + why +
                           (moved.empty() ? "; could not be moved aside (" + error + ")" : "; kept aside as " + moved));
  };

  const engine::storage::file_state* use = nullptr;
  bool main_damaged = false;
  // The file of another store (copied or moved to this name) is damaged for
  // this one; the player is told even when the backup holds the record.
  bool main_foreign = false;
  switch (files.main.status) {
    case rs::ok: use = &files.main; break;
    case rs::missing: break;
    case rs::invalid: {
      // Read again without a check, since the bytes are needed to find out who wrote them, and
      // before set_aside renames the file. Example: a PET file copied over the USER file names PET
      // as its writer, so main_foreign becomes true for USER.
      const engine::storage::file_state raw = store.read_file(name, {});
      const std::string by = raw.ok() ? save_file::written_by(engine::as_bytes(raw.data)) : std::string();
      main_foreign = !by.empty() && by != save_data_enum::type_name(in_type);
      set_aside(name, files.main.why);
      main_damaged = true;
      break;
    }
    case rs::unreadable: m.note_problem(in_type, kind::cannot_read, files.main.why); break;
    case rs::newer: m.note_problem(in_type, kind::newer, files.main.why); break;
  }
  const bool main_blocked = files.main.status == rs::unreadable || files.main.status == rs::newer;
  switch (files.backup.status) {
    case rs::ok:
      // Also reached when the main file is unreadable or newer: the backup's record is then used
      // in this run, while the block from note_problem keeps both files unwritten.
      if (!use) use = &files.backup;
      break;
    case rs::missing: break;
    case rs::invalid: set_aside(bak, files.backup.why); break;
    case rs::unreadable:
      if (files.main.status == rs::ok) {
        // The record is whole; the old copy is kept, out of the way.
        set_aside(bak, files.backup.why);
      } else if (!main_blocked) {
        m.note_problem(in_type, kind::cannot_read, files.backup.why);
      }
      break;
    // Blocks writes even when the main file is good and is loaded below, so the newer backup stays
    // in place.
    case rs::newer: m.note_problem(in_type, kind::newer, files.backup.why); break;
  }

  // A file whose bytes check out but that its manager still refuses is
  // damaged too: it goes aside and the backup is tried.
  auto apply = [&](const engine::storage::file_state& f) {
    auto inner = save_file::unwrap(engine::as_bytes(f.data));
    if (!inner || !load_internal(in_item, inner.value, false)) return false;
    // What the main file holds need not be written again.
    if (&f == &files.main)
      save_writer::instance().note_on_disk(m.get_base_path(), save_data_enum::type_name(in_type), inner.value, f.id);
    return true;
  };
  if (use == &files.main && !apply(files.main)) {
    set_aside(name, name + " was refused by its manager");
    main_damaged = true;
    // The backup was judged above but not chosen, because the main file had passed its check; now
    // it gets its turn.
    use = files.backup.ok() ? &files.backup : nullptr;
    if (!use) {
      m.note_problem(in_type, kind::reset, name + " was refused by its manager");
      return false;
    }
  } else if (use == &files.main) {
    return true;
  }
  if (!use) {
    // Damaged with nothing good to fall back on: the defaults start again
    // (the damaged copies are kept aside).
    if (main_damaged && !m.is_write_blocked(in_type)) m.note_problem(in_type, kind::reset, files.main.why);
    return false;
  }
  // With the main file missing there is nothing to explain, so the backup is used without this
  // line.
  if (files.main.status != rs::missing)
    log.log_error(TAG, "load : " + name + " read from its backup (" + files.main.why + ")");
  if (apply(*use)) {
    // Noted only after the backup was applied. If the backup is refused too, the record counts as
    // reset, and as the list keeps the first entry per record, an earlier note would hide that.
    if (main_foreign) m.note_problem(in_type, kind::other_store, files.main.why);
    return true;
  }
  set_aside(bak, bak + " was refused by its manager");
  if (!m.is_write_blocked(in_type)) m.note_problem(in_type, kind::reset, bak + " was refused by its manager");
  return false;
}

bool save_data_mgr::load_all(const std::vector<type>* in_except) {
  if (!is_process_local_enable()) return false;
  init();
  return util_load_->load_all(in_except);
}

// NONE in the list excludes nothing here, the reverse of is_proper_type, where NONE lets
// everything through.
bool util_load::is_load_except_type(type in_type, const std::vector<type>* in_except) {
  if (!in_except) return false;
  return std::any_of(in_except->begin(), in_except->end(),
                     [in_type](type e) { return e != type::NONE && e == in_type; });
}

bool util_load::load_all(const std::vector<type>* in_except) {
  mgr_.settle();
  bool any = false;
  for (type t : std::vector<type>(mgr_.items_->index_list())) {
    if (is_load_except_type(t, in_except)) continue;
    save_data_interface* item = mgr_.items_->get_item(t);
    if (!item || item->is_lang()) continue;
    if (load(t, item)) {
      any = true;
    } else {
      // A fresh install gets its files this way: nothing loads, so each record is written in its
      // current state. Records blocked during the load are turned away in make_item, so their
      // files stay untouched.
      mgr_.save(t, false);
    }
  }
  // The writes queued in the loop are on disk, or their errors logged, before the caller goes on.
  mgr_.flush();
  return any;
}

bool save_data_mgr::load_using_server_str(int in_team, const save_table* in_texts) {
  init();
  return util_load_->load_using_server_str(in_team, in_texts);
}

bool util_load::load_using_server_str(int in_team, const save_table* in_texts) {
  static constexpr const char* TAG = save_data_mgr::TAG;
  constexpr int MY_TEAM = save_data_mgr::MY_TEAM;
  constexpr int ENEMY_TEAM = save_data_mgr::ENEMY_TEAM;
  auto& m = mgr_;
  if (in_team != MY_TEAM && in_team != ENEMY_TEAM) return false;
  if (!in_texts) return false;
  // Runs before the empty test, so an empty table still clears the previous opponent's data
  // although the result is false.
  if (in_team == ENEMY_TEAM) m.reset_all_enemy();
  if (in_texts->count() == 0) return false;
  // Parse every record first (once: a text the load answer already parsed
  // is taken as it was); apply only when all of them parse, so that a bad
  // record never leaves the player with half of a server copy.
  std::vector<std::pair<save_data_interface*, std::any>> ready;
  for (type t : in_texts->index_list()) {
    if (t == type::NONE) continue;
    save_data_interface* item = m.get_item(in_team, t);
    // A record with no manager in this registry is skipped and does not make the whole copy fail.
    if (!item) continue;
    const std::string& text = in_texts->get_item(t);
    std::any parsed;
    if (in_team == MY_TEAM) {
      // A cached parse is used only if both type and text match exactly; a changed text is parsed
      // again below.
      for (auto& [pt, ptext, record] : m.parsed_server_)
        if (pt == t && ptext == text) parsed = record;
    }
    std::string why = "empty";
    if (!parsed.has_value() && !text.empty()) {
      if (in_team == MY_TEAM) {
        parsed = m.parse_server_record(t, text, why);
      } else if (engine::json::check_limits(text, save_data_mgr::SERVER_RECORD_LIMITS).empty() &&
                 text.size() <= save_data_mgr::MAX_SERVER_RECORD_BYTES) {
        parsed = item->load_save_data_from_str(text);
        why = "does not parse";
      }
    }
    if (!parsed.has_value()) {
      log_mgr::instance().log_error(TAG, "server copy : record " + std::string(save_data_enum::type_name(t)) + " " +
                                             why + "; nothing applied");
      return false;
    }
    ready.emplace_back(item, std::move(parsed));
  }
  for (auto& [item, record] : ready)
    if (!item->load_from_parsed(record, true)) return false;
  // Dropped only after a full success, so a refused attempt can be repeated without parsing the
  // same texts again.
  if (in_team == MY_TEAM) m.parsed_server_.clear();
  return true;
}

bool save_data_mgr::reset_all() {
  init();
  if (!items_ || items_->count() == 0) return false;
  for (type t : std::vector<type>(items_->index_list()))
    if (save_data_interface* item = items_->get_item(t)) item->reset();
  return true;
}

bool save_data_mgr::reset_all_enemy() {
  init();
  if (!items_enemy_ || items_enemy_->count() == 0) return false;
  for (type t : std::vector<type>(items_enemy_->index_list()))
    if (save_data_interface* item = items_enemy_->get_item(t)) item->reset();
  return true;
}

save_data_interface* save_data_mgr::get_item(type in_type) {
  init();
  if (in_type == type::NONE || !items_) return nullptr;
  return items_->get_item(in_type);
}

// Nothing in init() fills the opponent's table, so this gives null until init_item_enemy has added
// the type.
save_data_interface* save_data_mgr::get_item_enemy(type in_type) {
  init();
  if (in_type == type::NONE || !items_enemy_) return nullptr;
  return items_enemy_->get_item(in_type);
}

save_data_interface* save_data_mgr::get_item(int in_team, type in_type) {
  if (in_team == MY_TEAM) return get_item(in_type);
  if (in_team == ENEMY_TEAM) return get_item_enemy(in_type);
  return nullptr;
}

save_data_interface* save_data_mgr::get_item_using_index(int in_index) {
  init();
  return items_ ? items_->get_item_using_list_index(in_index) : nullptr;
}

std::vector<save_data_enum::type> save_data_mgr::index_list() {
  init();
  return items_ ? items_->index_list() : std::vector<type>{};
}

std::vector<save_data_enum::type> save_data_mgr::index_enemy_list() {
  init();
  return items_enemy_ ? items_enemy_->index_list() : std::vector<type>{};
}

bool save_data_mgr::is_server_save_enable_type(type in_type) {
  // SAVE_DATA_INFO carries the did_save_properly flag itself. If it counted as a server record,
  // save() would refuse it whenever that flag is false.
  if (in_type == type::NONE || in_type == type::SAVE_DATA_INFO) return false;
  save_data_interface* item = get_item(in_type);
  return item && !item->is_lang() && item->is_server_copy();
}

// Being const it cannot call init(); before the registry exists the result is empty.
std::string save_data_mgr::str_name_for_server(type in_type) const {
  if (in_type == type::NONE || !name_items_) return {};
  return name_items_->get_item(in_type);
}

save_data_enum::type save_data_mgr::get_type(std::string_view in_name) {
  init();
  if (in_name.empty() || !name_items_) return type::NONE;
  for (type t : name_items_->index_list()) {
    const std::string n = name_items_->get_item(t);
    // Empty names are passed over, so a type without a server name is not matched.
    if (!n.empty() && n == in_name) return t;
  }
  return type::NONE;
}

bool save_data_mgr::is_save_enable(type in_type) const {
  return in_type != type::NONE && !is_save_to_server_manual_ing_;
}

// A missing or empty list means no filter. With {PET, NONE} each type passes because of NONE; with
// {PET} just PET does.
bool save_data_mgr::is_proper_type(type in_type, const std::vector<type>* in_types) {
  if (!in_types || in_types->empty()) return true;
  for (type t : *in_types)
    if (t == type::NONE || t == in_type) return true;
  return false;
}

std::string save_data_mgr::get_filename(type in_type) const { return save_data_enum::type_name(in_type); }

// Asked for on each call and not stored, which is how settle_once notices a changed folder.
std::string save_data_mgr::get_base_path() const { return engine::storage::data_dir().string(); }

// With the folder /data and the name abc this gives /data/save_data_abc.dat. util_save::save only
// tests the result for being empty; reading in load_normal takes its name from file_name_of.
std::string save_data_mgr::get_path(type in_type) const {
  const std::string name = get_filename(in_type);
  if (name.empty()) return {};
  return get_base_path() + "/save_data_" + name + ".dat";
}

}  // namespace ns_save_data
