// The server half of the saved-data manager: the save table, the server save
// queue, the load answer and the choice between the local and server copies.
#include <algorithm>

#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/util_string.h"
#include "game/core/time/time_mgr.h"
#include "game/core/util_mgr.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/packet_enum.h"
#include "game/net_save/record/record_brief_data.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/progress_questions.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/save_data/save_data_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_data_utils.h"
#include "game/net_save/session/session.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_save_data {

namespace {

using lib_network::answer_int;
using lib_network::answer_text;
using type = save_data_enum::type;
constexpr int POPUP_ACCOUNT_RESET = 9;
constexpr int POPUP_ACCOUNT_DELETE = 10;
constexpr int POPUP_SERVER_LOAD_CONFIRM = 11;
constexpr int POPUP_SAVE_ING = 12;

// The cast is unchecked, so a number given here must already be a valid index of the popup
// manager's enum.
ns_popup::popup_enum::index popup(int i) { return static_cast<ns_popup::popup_enum::index>(i); }

}  // namespace

// A save table being built, one record per frame.
struct save_data_mgr::save_str_job {
  // Called once, on the step that finds no record left; that can already be the step make_save_str
  // runs itself.
  logic::enums::callback_with_obj callback;
  bool is_resend_enable = false;
  std::vector<type> types;
  // Index of the next type to visit, not a count of records added: types whose text is empty move
  // it on too.
  std::size_t next = 0;
  // Created with the job and shared with the callback, so the table outlives the job once it has
  // been handed over.
  std::shared_ptr<save_table> table = std::make_shared<save_table>();
};

// The diagnostic texts of records being gathered, one record per frame.
struct save_data_mgr::log_str_job {
  logic::enums::callback_with_obj callback;
  std::vector<type> types;
  std::size_t next = 0;
  std::shared_ptr<save_table> table = std::make_shared<save_table>();
  // Set as soon as one record gives a non-empty text; while it stays false the callback is not
  // called at all.
  bool any = false;
};

// --- queue ---------------------------------------------------------------------------

bool save_data_server_list::reset() {
  // Creates the list on first use; add_item, by contrast, refuses entries until the list exists.
  if (!items_) init();
  items_->clear();
  return true;
}

std::shared_ptr<save_data_server> save_data_server_list::add_item(std::shared_ptr<save_table> in_table,
                                                                  bool in_is_resend_enable) {
  // Null and empty tables never enter the queue, so an entry added here starts out with at least
  // one record to send.
  if (!in_table || !items_ || in_table->count() == 0) return nullptr;
  auto e = std::make_shared<save_data_server>(std::move(in_table), in_is_resend_enable);
  items_->push_back(e);
  return e;
}

std::shared_ptr<save_data_server> save_data_server_list::get_item(int in_index) const {
  if (!items_ || in_index < 0 || in_index >= static_cast<int>(items_->size())) return nullptr;
  return (*items_)[static_cast<std::size_t>(in_index)];
}

// Removes the oldest entry and hands it to the caller. onSaveAns uses it to drop the head once the
// server has accepted a save.
std::shared_ptr<save_data_server> save_data_server_list::pop_first() {
  if (!items_ || items_->empty()) return nullptr;
  auto e = items_->front();
  items_->erase(items_->begin());
  return e;
}

// --- rows of the load answer ------------------------------------------------------------

std::shared_ptr<save_table> util_packet_retrieve::data_retrieve(const fields& in_fields, int& io_index) const {
  auto* mgr = save_data_mgr::instance();
  auto rows = util_network::instance().retrieve_packet(&in_fields, 2, io_index);
  if (!rows || !mgr) return nullptr;
  std::shared_ptr<save_table> out;
  for (const auto& row : *rows) {
    if (row.size() != 2 || row[0].empty() || row[1].empty()) continue;
    const type t = mgr->get_type(row[0]);
    if (t == type::NONE) continue;
    // The size limit is passed to the unpacking itself, so it bounds the text that comes out and
    // not just the packed row.
    auto text = util_string::instance().decompress(row[1], save_data_mgr::MAX_SERVER_RECORD_BYTES);
    if (!text) {
      log_mgr::instance().log_error(save_data_connect_mgr::TAG,
                                    "load answer : record " + row[0] + " refused (" + text.error + ")");
      continue;
    }
    if (text.value.empty()) continue;
    if (!out) out = std::make_shared<save_table>();
    out->add(t, std::move(text.value));
  }
  return out;
}

// --- requests ------------------------------------------------------------------------

save_data_connect_mgr& save_data_connect_mgr::instance() {
  static save_data_connect_mgr inst;
  return inst;
}

void save_data_connect_mgr::init() {
  save_data_server_list_.init();
  // Clearing the flag also makes onLoadAns ignore an answer to a load sent before this point.
  is_load_send_ = false;
}

// Refuses while the game is in error or quitting, while a session reset runs, and while either
// account popup is up. save and save_internal both ask, because a queued entry may be sent long
// after it was added and the state can change in between.
bool save_data_connect_mgr::is_save_enable() const {
  if (game_info_mgr::instance().is_error() || game_mgr::instance().did_quit()) return false;
  if (ns_network::session::instance().is_reset_ing()) return false;
  auto& popups = ns_popup::popup_mgr::instance();
  return !popups.is_show(popup(POPUP_ACCOUNT_RESET)) && !popups.is_show(popup(POPUP_ACCOUNT_DELETE));
}

// Queues the table, then tries to send that same entry at once. A false result after queuing does
// not remove the entry: it stays until onSaveAns pops it or the list is reset.
bool save_data_connect_mgr::save(std::shared_ptr<save_table> in_table, bool in_is_resend_enable) {
  if (!in_table || !is_save_enable() || in_table->count() == 0) return false;
  auto entry = save_data_server_list_.add_item(std::move(in_table), in_is_resend_enable);
  if (!entry) return false;
  return save_internal(entry);
}

bool save_data_connect_mgr::save_internal(const std::shared_ptr<save_data_server>& in_entry) {
  // All conditions are tested before the form is built, so a refusal has no side effect and leaves
  // the queue as it was.
  if (!in_entry || !is_save_enable() || !ns_seam::ask<ns_scene::scene_questions>().has_scene_mgr()) return false;
  const auto& table = in_entry->save_items();
  if (!table || table->count() == 0) return false;
  auto* mgr = save_data_mgr::instance();
  if (!mgr) return false;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", game_info_mgr::instance().uid());
  form->add_item("update_offline", "1");
  form->add_item("db_idx", ns_network::session::instance().str_db_index());
  for (type t : table->index_list()) {
    const std::string name = mgr->str_name_for_server(t);
    const std::string value = table->get_item(t);
    // A record without a server name or without text is left out of the form, so the request
    // carries no blank fields for it.
    if (name.empty() || value.empty()) continue;
    form->add_item(name, value);
  }
  // The answer handler captures nothing and goes through instance(), so it holds no pointer to the
  // queue entry, which may be gone by the time the answer arrives.
  return lib_network::http_connect_mgr::instance().send(
      ns_network::packet_enum::SAVE_REQ, form,
      [](const std::shared_ptr<const fields>& f) { save_data_connect_mgr::instance().onSaveAns(f); }, true,
      in_entry->is_resend_enable());
}

// Sends the head without removing it; only an accepted answer pops it. False means the queue is
// empty or the head could not be sent.
bool save_data_connect_mgr::check_save_using_list() {
  auto head = save_data_server_list_.get_item(0);
  return head && save_internal(head);
}

void save_data_connect_mgr::onSaveAns(const std::shared_ptr<const fields>& in_fields) {
  // Cleared before the answer is examined, so the manual-save flag drops on failure as well as on
  // success.
  if (auto* mgr = save_data_mgr::instance()) mgr->set_is_save_to_server_manual_ing(false);
  // Field 1 equal to 1 means accepted. Null fields, or a different value there, go to the failure
  // path below.
  if (in_fields && answer_int(*in_fields, 1) == 1) {
    ns_record::record_info_mgr::instance().save(false, false);
    game_event_mgr::instance().dispatch_save_to_server_succ();
    // The pop must come before check_save_using_list, which sends whatever is at the head; in the
    // other order the entry just accepted would be sent again.
    save_data_server_list_.pop_first();
    check_save_using_list();
    return;
  }
  // On failure the entry is not popped, so it remains at the head of the queue while the session
  // is disconnected.
  ns_popup::popup_mgr::instance().hide(popup(POPUP_SAVE_ING), true, false);
  ns_network::session::instance().disconnect("onSaveAns", true, false, "");
}

bool save_data_connect_mgr::load(bool in_is_resend_enable) {
  // Raised before the send, so that an answer passes the guard in onLoadAns however early it
  // comes.
  is_load_send_ = true;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", game_info_mgr::instance().uid());
  form->add_item("db_idx", ns_network::session::instance().str_db_index());
  form->add_item("utc", std::to_string(ns_time::time_mgr::instance().utc_offset()));
  return lib_network::http_connect_mgr::instance().send(
      ns_network::packet_enum::LOAD_REQ, form,
      [](const std::shared_ptr<const fields>& f) { save_data_connect_mgr::instance().onLoadAns(f); }, true,
      in_is_resend_enable);
}

void save_data_connect_mgr::onLoadAns(const std::shared_ptr<const fields>& in_fields) {
  // One request lets one answer through: the first clears the flag, and a repeated or unrequested
  // one returns here without touching the saved data.
  if (!is_load_send_) return;
  is_load_send_ = false;
  auto* mgr = save_data_mgr::instance();
  if (in_fields && answer_int(*in_fields, 1) == 1 && mgr) {
    const fields& f = *in_fields;
    const int login_count = answer_int(f, 2);
    const std::string save_time = answer_text(f, 3);
    const int db_state = answer_int(f, 4);
    // Fields 1 to 4 hold the status, login count, save time and database state; the record rows
    // are read from this index on.
    int index = save_data_enum::LOAD_ANS_STR_INDEX;
    // Stays empty when the answer has no usable rows. That is still a valid answer: the reader
    // then reports ok with a null table, check_load returns false for it, and the login scene goes
    // on with its local data.
    save_data_mgr::server_rows rows;
    if (auto list = util_network::instance().retrieve_packet(&f, 2, index))
      for (auto& row : *list)
        if (row.size() == 2 && !row[0].empty() && !row[1].empty()) rows.emplace_back(std::move(row[0]), std::move(row[1]));
    // The rows are unpacked and parsed over the next frames.
    mgr->read_server_rows(std::move(rows), [login_count, save_time, db_state](bool ok, std::shared_ptr<save_table> texts) {
      auto* m = save_data_mgr::instance();
      if (!m) return;
      // The scene is asked for now and not when the answer arrived, since it may have changed
      // during the frames spent reading rows.
      const auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
      if (!ok) {
        if (scenes.is_current_scene_login()) ns_network::session::instance().disconnect("load_ans_fail", true, false, "");
        return;
      }
      // True from check_load_from_server means the outcome is already dealt with, for instance by
      // its own success event, a popup or a disconnect. Only false leaves the login scene waiting,
      // so the success event is sent here in that case.
      if (!m->check_load_from_server(texts.get(), login_count, save_time, db_state) && scenes.is_current_scene_login())
        ns_network::session::instance().dispatch_server_save_data_load_succ();
    });
    return;
  }
  // Reached when the status is not 1 or the manager is gone. Outside the login scene a failed load
  // passes silently and play goes on.
  if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_login())
    ns_network::session::instance().disconnect("load_ans_fail", true, false, "");
}

std::shared_ptr<save_table> save_data_connect_mgr::load_str_data(const std::shared_ptr<const fields>& in_fields,
                                                                 int in_index) const {
  if (!in_fields || in_index < 0) return nullptr;
  // data_retrieve takes the index by reference; the local copy keeps the caller's value as it was.
  int index = in_index;
  return util_retrieve_.data_retrieve(*in_fields, index);
}

void save_data_connect_mgr::onSendDataLog(const obj_list& in_list) {
  // Element 0 is the table, which matches the one-element list that step_log_str builds.
  auto table = util_mgr::instance().convert_to_type<std::shared_ptr<save_table>>(in_list, 0, nullptr);
  auto* mgr = save_data_mgr::instance();
  if (!table || !mgr || !is_save_enable()) return;
  std::string url = lib_network::ip_info_mgr::instance().pop_full_ip();
  if (url.empty()) return;
  // The address is a template whose first "{0}" gives way to the request name; 3 is the length of
  // that placeholder. An address without it is used unchanged.
  if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, ns_network::packet_enum::DATA_LOG_SET_REQ);
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", game_info_mgr::instance().uid());
  form->add_item("db_idx", ns_network::session::instance().str_db_index());
  for (type t : table->index_list()) form->add_item(mgr->str_name_for_server(t), table->get_item(t));
  lib_network::http_connect_mgr::instance().send_with_url_direct(ns_network::packet_enum::DATA_LOG_SET_REQ, url,
                                                                 std::move(form), nullptr, true);
}

std::vector<save_data_enum::type> save_data_connect_mgr::make_type_list(
    const std::shared_ptr<save_data_server>& in_entry) const {
  if (!in_entry || !in_entry->save_items()) return {};
  return in_entry->save_items()->index_list();
}

// --- recency ------------------------------------------------------------------------

save_data_enum::recent_state util_recent_state::check_recent_state_internal(std::int64_t in_current,
                                                                            std::int64_t in_server) {
  if (in_current > in_server) return save_data_enum::recent_state::CLIENT;
  if (in_current == in_server) return save_data_enum::recent_state::SAME;
  return save_data_enum::recent_state::SERVER;
}

save_data_enum::recent_state util_recent_state::check_recent_state(const ns_record::record_brief_data* in_server_record,
                                                                   int in_login_count_server,
                                                                   bool /*in_is_for_load*/) const {
  using rs = save_data_enum::recent_state;
  // The order of these tests is the rule. No server record means there is nothing to prefer over
  // the local copy; after that, a local save that did not complete properly loses to the server
  // whatever the counts say.
  if (!in_server_record) return rs::CLIENT;
  if (!save_data_info_mgr::instance().did_save_properly()) return rs::SERVER;
  // Widened to long long so that the difference of two extreme int values cannot overflow.
  const long long d = static_cast<long long>(in_login_count_server) - game_info_mgr::instance().login_count();
  // A lead of one login is tolerated. With 10 local logins, a server count of 12 gives SERVER and
  // 9 gives CLIENT, while 10 and 11 fall through to the play time.
  if (d >= 2) return rs::SERVER;
  if (d < 0) return rs::CLIENT;
  // Play time can only tip the choice towards the server: 500 local against 800 on the server
  // gives SERVER, but 800 against 500 gives SAME, not CLIENT.
  return ns_record::record_info_mgr::instance().play_time() < in_server_record->play_time ? rs::SERVER : rs::SAME;
}

// --- the server half of the saved-data manager --------------------------------------------

bool save_data_mgr::make_save_str(logic::enums::callback_with_obj in_callback, bool in_is_resend_enable,
                                  const std::vector<type>* in_types) {
  // False means no job was started and the callback will not run. True means only that the table
  // is being built, not that anything was sent.
  if (!in_callback || !owner().active_in_hierarchy()) return false;
  init();
  auto job = std::make_shared<save_str_job>();
  job->callback = std::move(in_callback);
  job->is_resend_enable = in_is_resend_enable;
  for (type t : index_list())
    if (is_server_save_enable_type(t) && is_proper_type(t, in_types)) job->types.push_back(t);
  // The first step runs right here. If it finds no text to add, the callback has already been
  // called before this method returns and the job is never stored.
  if (step_save_str(job)) save_str_jobs_.push_back(std::move(job));
  return true;
}

// One step of a building table: adds the next record and waits for the next
// frame; after the last record (or when none is left) calls back. True
// while the job goes on.
bool save_data_mgr::step_save_str(const std::shared_ptr<save_str_job>& job) {
  // The loop passes over records without text in the same frame; only a compressed record ends the
  // step. With three filled records, the first is added in make_save_str, the next two in the
  // following two updates, and the callback comes in the third.
  while (job->next < job->types.size()) {
    const type t = job->types[job->next++];
    save_data_interface* item = get_item(t);
    const std::string text = item ? item->save_to_str() : std::string();
    if (text.empty()) continue;
    job->table->add(t, util_string::instance().compress(text));
    return true;
  }
  // The order is fixed: onMakeSaveStrComplete reads the resend flag at 0 and the table at 1. The
  // table may be empty, in which case save_data_connect_mgr::save turns it down.
  job->callback(util_mgr::instance().make_obj_list({job->is_resend_enable, obj_ref{job->table}}));
  return false;
}

bool save_data_mgr::make_log_str(logic::enums::callback_with_obj in_callback, const std::vector<type>* in_types) {
  if (!in_callback || !owner().active_in_hierarchy()) return false;
  init();
  auto job = std::make_shared<log_str_job>();
  job->callback = std::move(in_callback);
  for (type t : index_list())
    if (is_server_save_enable_type(t) && is_proper_type(t, in_types)) job->types.push_back(t);
  // True from this method does not promise a callback: step_log_str stays silent when no record
  // had any text.
  if (step_log_str(job)) log_str_jobs_.push_back(std::move(job));
  return true;
}

// One record's diagnostic text a frame; after the last, the callback when
// one of them said anything. True while the job goes on.
bool save_data_mgr::step_log_str(const std::shared_ptr<log_str_job>& job) {
  // Unlike the save table, an empty text is still added and still takes its frame, so the finished
  // table holds an entry for each chosen type.
  if (job->next < job->types.size()) {
    const type t = job->types[job->next++];
    save_data_interface* item = get_item(t);
    std::string text = item ? item->save_to_log() : std::string();
    if (!text.empty()) job->any = true;
    job->table->add(t, std::move(text));
    return true;
  }
  if (job->any) job->callback(util_mgr::instance().make_obj_list({obj_ref{job->table}}));
  return false;
}

void save_data_mgr::update() {
  if (!save_str_jobs_.empty()) {
    // Loops over a copy because a finished step erases from the member list and its callback may
    // start a new job, which would invalidate the iteration. The copied pointers also keep a job
    // alive until its step returns. The two lists below follow the same pattern.
    auto jobs = save_str_jobs_;
    for (const auto& job : jobs)
      if (!step_save_str(job)) std::erase(save_str_jobs_, job);
  }
  if (!log_str_jobs_.empty()) {
    auto jobs = log_str_jobs_;
    for (const auto& job : jobs)
      if (!step_log_str(job)) std::erase(log_str_jobs_, job);
  }
  if (!server_rows_jobs_.empty()) {
    auto jobs = server_rows_jobs_;
    for (const auto& job : jobs)
      if (!step_server_rows(job)) std::erase(server_rows_jobs_, job);
  }
}

// --- reading the rows of a load answer --------------------------------------------------------

struct save_data_mgr::server_rows_job {
  server_rows rows;
  std::size_t next = 0;
  server_rows_done done;
  // Null until the first row is accepted, which is how an answer without usable rows reaches the
  // callback as a null table.
  std::shared_ptr<save_table> texts;
  std::vector<std::tuple<type, std::string, std::any>> parsed;
};

// Turns one unpacked text into the value its manager builds from it. An empty result means
// refusal, and out_why then holds the reason for the log.
std::any save_data_mgr::parse_server_record(type in_type, const std::string& in_text, std::string& out_why) {
  save_data_interface* item = get_item(in_type);
  if (!item) {
    out_why = "no manager";
    return {};
  }
  // The size and structure checks come before the parse, so an oversized or over-limit text never
  // reaches the manager's parser. A text of exactly the maximum size is accepted.
  if (in_text.size() > MAX_SERVER_RECORD_BYTES) {
    out_why = std::to_string(in_text.size()) + " bytes, above the limit of " + std::to_string(MAX_SERVER_RECORD_BYTES);
    return {};
  }
  if (std::string over = engine::json::check_limits(in_text, SERVER_RECORD_LIMITS); !over.empty()) {
    out_why = over;
    return {};
  }
  std::any a = item->load_save_data_from_str(in_text);
  if (!a.has_value()) out_why = "does not parse";
  return a;
}

// Only queues the work: unlike make_save_str it takes no step itself, so in_done runs from a later
// update and never inside this call. False means there was no callback to report to.
bool save_data_mgr::read_server_rows(server_rows in_rows, server_rows_done in_done) {
  if (!in_done) return false;
  init();
  auto job = std::make_shared<server_rows_job>();
  job->rows = std::move(in_rows);
  job->done = std::move(in_done);
  server_rows_jobs_.push_back(std::move(job));
  return true;
}

// One row of a load answer; after the last, the answer is handed on. True
// while the job goes on.
bool save_data_mgr::step_server_rows(const std::shared_ptr<server_rows_job>& job) {
  // One bad row fails the whole answer, so server records are not applied in part. The callback is
  // moved out of the job before it is called, and the false return makes update drop the job.
  auto refuse = [&](const std::string& name, const std::string& why) {
    log_mgr::instance().log_error(TAG, "server copy : record " + name + " refused (" + why + "); nothing applied");
    auto done = std::move(job->done);
    done(false, nullptr);
    return false;
  };
  // Unknown and empty rows are passed over within the same frame. Three good rows take three
  // updates, and the fourth hands the answer on.
  while (job->next < job->rows.size()) {
    const auto& [name, packed] = job->rows[job->next++];
    const type t = get_type(name);
    if (t == type::NONE || !get_item(t)) continue;  // a record this build does not keep
    auto text = util_string::instance().decompress(packed, MAX_SERVER_RECORD_BYTES);
    if (!text) return refuse(name, text.error);
    if (text.value.empty()) continue;
    std::string why;
    std::any parsed = parse_server_record(t, text.value, why);
    if (!parsed.has_value()) return refuse(name, why);
    if (!job->texts) job->texts = std::make_shared<save_table>();
    // The text is copied here and moved on the next line; swapping the two would put an emptied
    // string in the table.
    job->texts->add(t, text.value);
    job->parsed.emplace_back(t, std::move(text.value), std::move(parsed));
    return true;  // the next row in the next frame
  }
  // Stored before the callback runs, so that a load started from it finds the values parsed from
  // this answer and not those of an earlier one.
  parsed_server_ = std::move(job->parsed);
  auto done = std::move(job->done);
  done(true, job->texts);
  return false;
}

bool save_data_mgr::save_to_server(bool in_is_resend_enable, const std::vector<type>* in_types) {
  // init() comes before util_server_ is dereferenced; the other entry points below keep the same
  // order for their helpers.
  init();
  return util_server_->save(in_is_resend_enable, in_types);
}

bool save_data_mgr::check_save_to_server(const save_table* in_texts, bool in_is_resend_enable,
                                         int in_login_count_server, const std::vector<type>* in_types) {
  init();
  return util_server_->check_save(in_texts, in_is_resend_enable, in_login_count_server, in_types);
}

bool save_data_mgr::check_load_from_server(const save_table* in_texts, int in_login_count_server,
                                           const std::string& in_save_time_server, int in_db_state) {
  init();
  return util_server_->check_load(in_texts, in_login_count_server, in_save_time_server, in_db_state);
}

bool save_data_mgr::load_from_server(const save_table* in_texts) {
  init();
  return util_server_->load_from_server(in_texts);
}

std::shared_ptr<ns_record::record_brief_data> save_data_mgr::make_record_data(const save_table* in_texts) {
  init();
  return util_record_->make_record_data(in_texts);
}

// --- the server part ------------------------------------------------------------------------

bool util_server::save(bool in_is_resend_enable, const std::vector<type>* in_types) {
  // If the local data was not saved properly it must not replace the server copy, so the session
  // is disconnected instead of a table being built.
  if (!save_data_info_mgr::instance().did_save_properly()) {
    ns_network::session::instance().disconnect("save", true, false, "");
    return false;
  }
  // The callback holds this and may run several frames later, so this object has to live as long
  // as the manager's pending jobs.
  return mgr_.make_save_str([this](const obj_list& l) { onMakeSaveStrComplete(l); }, in_is_resend_enable, in_types);
}

void util_server::onMakeSaveStrComplete(const obj_list& in_list) {
  if (!in_list || in_list->size() < 2) return;
  const bool resend = util_mgr::instance().convert_to_type<bool>(in_list, 0, false);
  auto table = util_mgr::instance().convert_to_type<std::shared_ptr<save_table>>(in_list, 1, nullptr);
  // A missing table arrives as null and an empty one with a count of zero; save refuses both, so
  // neither needs a test here.
  save_data_connect_mgr::instance().save(table, resend);
}

// True means the server copy is the more recent one and the session has been disconnected. Without
// texts, or without a record made from them, there is nothing to compare and the answer is false.
bool util_server::check_server_recent_for_save(const save_table* in_texts, int in_login_count_server) {
  if (!in_texts) return false;
  auto record = mgr_.make_record_data(in_texts);
  if (!record) return false;
  if (check_recent_state(record.get(), in_login_count_server, false) != save_data_enum::recent_state::SERVER)
    return false;
  ns_network::session::instance().disconnect("[check_server_recent_for_save] server recent", true, false, "");
  return true;
}

bool util_server::check_save(const save_table* in_texts, bool in_is_resend_enable, int in_login_count_server,
                             const std::vector<type>* in_types) {
  // Guarded by the recency rule: a newer server copy is never overwritten.
  if (check_server_recent_for_save(in_texts, in_login_count_server)) return true;
  return save(in_is_resend_enable, in_types);
}

save_data_enum::recent_state util_server::check_recent_state(const ns_record::record_brief_data* in_record,
                                                             int in_login_count_server, bool in_is_for_load) const {
  return util_recent_state_.check_recent_state(in_record, in_login_count_server, in_is_for_load);
}

bool util_server::show_load_confirm_popup(const std::shared_ptr<ns_record::record_brief_data>& in_record,
                                          const save_table* in_texts, const std::string& in_save_time_server) {
  if (!in_texts) return false;
  // The caller's table is only borrowed through a raw pointer, while the popup waits for the
  // player, so it gets a copy of its own.
  auto copy = std::make_shared<save_table>(*in_texts);
  return ns_popup::popup_mgr::instance().show_using_params(popup(POPUP_SERVER_LOAD_CONFIRM),
                                                           {obj_ref{in_record}, obj_ref{copy}, in_save_time_server});
}

// Decides what to do with the server copy. In the login scene a state set in the database comes
// first; otherwise the recency rule picks between loading, keeping the local copy and asking the
// player. False means nothing was started, and onLoadAns then finishes the login itself.
bool util_server::check_load(const save_table* in_texts, int in_login_count_server,
                             const std::string& in_save_time_server, int in_db_state) {
  if (!in_texts) return false;
  auto& s = ns_network::session::instance();
  const bool login = ns_seam::ask<ns_scene::scene_questions>().is_current_scene_login();
  if (login && in_db_state == static_cast<int>(save_data_enum::db_state::USE_SERVER)) {
    load_from_server(in_texts);
    s.dispatch_server_save_data_load_succ();
    return true;
  }
  // The local copy is kept by simply not loading: login goes on with what is already in memory.
  if (login && in_db_state == static_cast<int>(save_data_enum::db_state::USE_CLIENT)) {
    s.dispatch_server_save_data_load_succ();
    return true;
  }
  auto record = mgr_.make_record_data(in_texts);
  if (!record) return false;
  const auto state = check_recent_state(record.get(), in_login_count_server, false);
  // Returns true in both cases, because either the popup now waits for the player or the session
  // is being disconnected; the caller must not send the success event as well.
  auto ask = [&](const char* reason) {
    if (!show_load_confirm_popup(record, in_texts, in_save_time_server)) s.disconnect(reason, true, false, "");
    return true;
  };
  switch (state) {
    case save_data_enum::recent_state::SERVER:
      if (!login) return load_from_server(in_texts);
      // A newbie has no progress worth asking about, so the server copy is loaded without the
      // popup.
      if (ns_seam::ask<ns_net_save::progress_questions>().is_newbie()) {
        load_from_server(in_texts);
        s.dispatch_server_save_data_load_succ();
        return true;
      }
      return ask("[check_load] server recent");
    case save_data_enum::recent_state::SAME:
      // Equal copies are treated differently by scene: outside login the server copy is loaded
      // again, while in the login scene the local one is kept and login continues.
      if (!login) return load_from_server(in_texts);
      s.dispatch_server_save_data_load_succ();
      return true;
    case save_data_enum::recent_state::CLIENT:
    default:
      // A newer local copy is never dropped silently: this path asks in every scene, not just at
      // login.
      return ask("[check_load] client recent");
  }
}

bool util_server::load_from_server(const save_table* in_texts) {
  auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  if (mgr_.load_using_server_str(save_data_mgr::MY_TEAM, in_texts)) {
    // Written to local storage straight after loading, so the local copy agrees with the server
    // data before a scene change.
    mgr_.save_local_all();
    game_info_mgr::instance().set_did_account_reset(false);
    // In the login scene the caller moves on by sending the success event; elsewhere the DATA_LOAD
    // scene is entered, and the result is that of the scene change.
    if (scenes.is_current_scene_login()) return true;
    return scenes.change_scene(ns_scene::scene_enum::index::DATA_LOAD, true, true, false, false);
  }
  // The notice is for failures during play; in the login scene a failure is reported only through
  // the return value.
  if (!scenes.is_current_scene_login())
    ns_notice::notice_mgr::instance().show_error_notice_using_str("load_internal. load_from_server false");
  return false;
}

std::shared_ptr<ns_record::record_brief_data> util_record::make_record_data(const save_table* in_texts) const {
  // Null is kept for a missing or empty table. A table with neither a STAGE nor a RECORD entry
  // still gives a record, so a non-null result does not prove that the summary was filled.
  if (!in_texts || in_texts->count() == 0) return nullptr;
  auto record = std::make_shared<ns_record::record_brief_data>();
  // The stage and play records would fill the summary; neither is in the
  // server copy, so it stays all zero.
  for (type t : in_texts->index_list()) {
    if (t == type::STAGE) make_data_stage(in_texts->get_item(t), *record);
    if (t == type::RECORD) make_data_record(in_texts->get_item(t), *record);
  }
  return record;
}

save_data_enum::recent_state save_data_mgr::check_state_login_count(int in_login_count_server,
                                                                    int in_login_count_client) const {
  // The same login thresholds as in util_recent_state, but with both counts passed in and no look
  // at play time. Against a client count of 5, a server count of 7 gives SERVER, 5 or 6 gives
  // SAME, and 4 gives CLIENT.
  const long long d = static_cast<long long>(in_login_count_server) - in_login_count_client;
  if (d >= 2) return save_data_enum::recent_state::SERVER;
  if (d < 0) return save_data_enum::recent_state::CLIENT;
  return save_data_enum::recent_state::SAME;
}

}  // namespace ns_save_data
