// The saved-data manager: a registry from save type to the manager that owns
// each record, and the local files, one per registered save type. A manager
// asks for its record to be written through save_local, which waits 0.1 s of
// unscaled time and folds repeated requests of one save id into one write.
//
// Files are written atomically (engine::storage) and, once threaded writing
// is on (save_writer), on a writer thread in the order asked; loads and quit
// wait for what is queued. A record whose bytes did not change is not
// written again, and the records written at once (save_local_all) go as one
// group, whole after a restart or not at all (save_file.h).
//
// Reading tells three failures apart. A damaged file (read, but it fails its
// check) is moved aside by rename and the backup, or else the defaults, take
// its place. A file that cannot be read (an I/O or permission error) and a
// file written by a newer version of the game are left as they are, with
// their backups, and that record is never written in this run; the player is
// told (load_problems, load_problem.h) and the log says it once.
#pragma once

#include <any>
#include <cstdint>
#include <tuple>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json.h"
#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/core/logic_enums.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"
#include "game/net_save/save_data/load_problem.h"
#include "game/net_save/save_data/save_file.h"

namespace ns_record {
class record_brief_data;
}

namespace ns_save_data {

// One record table of the server copy: save type to JSON text (or to the
// packed server save string), in registration order.
using save_table = data_struct<save_data_enum::type, std::string>;

class util_save;
class util_load;
class util_server;
class util_record;

class save_data_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_mgr";
  using type = save_data_enum::type;
  // Team values of the registries: the player's (0) and the opponent's (1).
  static constexpr int MY_TEAM = 0;
  static constexpr int ENEMY_TEAM = 1;

  // The live saved-data manager, or null before the first scene has one.
  static save_data_mgr* instance() { return instance_.get(); }

  // The order in which the records are registered (and every pass runs).
  static const std::vector<type>& registration_order();
  // A record owned by a subsystem above this one joins the registry through
  // a provider (called once, when the registry is built). Only the types of
  // registration_order() are registered.
  static void set_provider(type in_type, std::function<save_data_interface*()> in_provider);

  save_data_mgr();
  ~save_data_mgr() override;

  // Builds the registry, the empty opponent's registry and the working
  // parts on the first call; later calls do nothing (false).
  bool init();
  bool init_item(type in_type, save_data_interface* in_item, std::string in_server_name);
  bool init_item_enemy(type in_type, save_data_interface* in_item);

  // One record write: at once when direct, else 0.1 s of unscaled time later
  // under a delay keyed by the save id (a new request restarts the wait).
  // Refused for an empty id and, unless forced, while local saving is off.
  bool save_local(std::string_view in_id, type in_type, bool in_is_direct, bool in_is_force);
  // Writes one record now. False when refused, for a type without a manager,
  // and when the record could not be made or written.
  bool save(type in_type, bool in_need_record);
  // Writes every registered record now.
  bool save_local_all();
  // Puts the record files back to the last whole group of writes (a group
  // cut short between its renames is taken back, see save_file.h) and
  // numbers later groups above every file there. Every load does it first;
  // true when nothing had to be put back.
  bool settle();
  // Writes at once every record whose delayed write is still waiting, so
  // that nothing asked for is lost when the game ends (the wait does not run
  // while the game is paused), and waits until all of it is on disk.
  // Returns how many writes it made.
  int save_local_pending();
  // Waits until every queued write is on disk; false when one failed.
  bool flush();
  // Reads one record from its file (or its backup).
  bool load(type in_type);
  // Reads every registered record except those listed; a record that does
  // not load is written with its current (default) state. True when at least
  // one loaded.
  bool load_all(const std::vector<type>* in_except = nullptr);
  // Applies records given as JSON texts: every text is parsed first, then
  // all are applied, or none when one does not parse.
  bool load_using_server_str(int in_team, const save_table* in_texts);
  // Every registered manager back to its defaults (each saves at once).
  bool reset_all();
  bool reset_all_enemy();

  save_data_interface* get_item(type in_type);
  save_data_interface* get_item(int in_team, type in_type);
  save_data_interface* get_item_enemy(type in_type);
  save_data_interface* get_item_using_index(int in_index);
  std::vector<type> index_list();
  std::vector<type> index_enemy_list();

  bool is_server_save_enable_type(type in_type);
  std::string str_name_for_server(type in_type) const;
  // The type whose server name is exactly the text; NONE otherwise.
  type get_type(std::string_view in_name);
  bool is_save_enable(type in_type) const;
  std::string get_filename(type in_type) const;
  std::string get_path(type in_type) const;
  std::string get_base_path() const;

  // False in the error state and after quitting.
  bool is_process_local_enable() const;
  // Also false while the account is being reset or deleted.
  bool is_save_local_enable() const;
  bool is_save_to_server_manual_ing() const { return is_save_to_server_manual_ing_; }
  void set_is_save_to_server_manual_ing(bool v) { is_save_to_server_manual_ing_ = v; }
  // Save ids whose delayed write is waiting, in request order.
  const std::vector<std::string>& pending_ids() const { return pending_->index_list(); }

  // What the reads of this run found wrong, in the order found (one entry
  // per record).
  const std::vector<load_problem>& load_problems() const { return load_problems_; }
  // A record whose file cannot be read or is newer than this build: it is
  // never written in this run.
  bool is_write_blocked(type in_type) const;

  // --- server copy ---------------------------------------------------------------
  // A record of the server copy is held to sizes far above any real record:
  // its unpacked text, and its JSON's nesting and number of values.
  static constexpr std::size_t MAX_SERVER_RECORD_BYTES = 512u * 1024u;
  static constexpr engine::json::limits SERVER_RECORD_LIMITS{32, 100'000};
  // (server name, packed save string) rows of a load answer.
  using server_rows = std::vector<std::pair<std::string, std::string>>;
  using server_rows_done = std::function<void(bool in_ok, std::shared_ptr<save_table> in_texts)>;
  // Reads the rows of a load answer over the next frames, one row a frame
  // (unpack within the cap, check the limits, parse once), then calls back
  // with the texts (none when no row named a record). A row that does not
  // unpack or parse refuses the whole answer (ok false), with the reason
  // logged; rows of unknown records are skipped.
  bool read_server_rows(server_rows in_rows, server_rows_done in_done);
  // One record text of the server copy parsed for its manager, within the
  // limits; empty with the reason in out_why.
  std::any parse_server_record(type in_type, const std::string& in_text, std::string& out_why);

  // Builds the server save table over the next frames (one record per frame)
  // and calls back with [is_resend_enable, shared save_table].
  bool make_save_str(logic::enums::callback_with_obj in_callback, bool in_is_resend_enable,
                     const std::vector<type>* in_types);
  bool save_to_server(bool in_is_resend_enable, const std::vector<type>* in_types);
  bool check_save_to_server(const save_table* in_texts, bool in_is_resend_enable, int in_login_count_server,
                            const std::vector<type>* in_types);
  bool check_load_from_server(const save_table* in_texts, int in_login_count_server,
                              const std::string& in_save_time_server, int in_db_state);
  bool load_from_server(const save_table* in_texts);
  std::shared_ptr<ns_record::record_brief_data> make_record_data(const save_table* in_texts);
  save_data_enum::recent_state check_state_login_count(int in_login_count_server, int in_login_count_client) const;
  // The filter of a server save: no list, an empty list, a NONE in it, or
  // the type itself.
  static bool is_proper_type(type in_type, const std::vector<type>* in_types);
  // Whether the server part exists; nothing else.
  bool reset_save_callback() const { return util_server_ != nullptr; }
  // Collects the diagnostic texts of the listed server-relevant records over
  // the next frames (one a frame) and calls back with [table] when one of
  // them was not empty. Every record's text is empty, so it never calls back.
  bool make_log_str(logic::enums::callback_with_obj in_callback, const std::vector<type>* in_types);

  // The working parts (made by init).
  util_save* get_util_save() const { return util_save_.get(); }
  util_load* get_util_load() const { return util_load_.get(); }
  util_server* get_util_server() const { return util_server_.get(); }
  util_record* get_util_record() const { return util_record_.get(); }

  // --- auto-save -----------------------------------------------------------------
  bool save_auto();
  bool save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_resend_enable, bool in_is_direct,
                 bool in_is_force);
  bool save_auto_timer_start();
  bool save_auto_timer_stop();

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  friend class util_save;
  friend class util_load;
  friend class util_server;
  struct save_str_job;
  struct server_rows_job;
  struct log_str_job;
  bool step_server_rows(const std::shared_ptr<server_rows_job>& in_job);

  bool init_items();
  bool init_items_enemy();
  bool step_save_str(const std::shared_ptr<save_str_job>& in_job);
  bool step_log_str(const std::shared_ptr<log_str_job>& in_job);
  bool on_save_local(const obj_list& in_obj_list);
  // The first write into a data folder not loaded from settles it first.
  void settle_once();
  void report_writer_errors();
  // Notes a problem of a record (once) and, unless it is a reset, stops its
  // writes for the rest of the run.
  void note_problem(type in_type, load_problem::kind in_kind, const std::string& in_detail);
  // The record type and version this build writes for a type (from its
  // manager's own bytes).
  std::pair<std::string, std::uint16_t> record_identity(type in_type, save_data_interface* in_item);

  static inline engine::ref<save_data_mgr> instance_;
  bool did_init_ = false;
  std::unique_ptr<data_struct<type, save_data_interface*>> items_;
  std::unique_ptr<data_struct<type, save_data_interface*>> items_enemy_;
  std::unique_ptr<data_struct<type, std::string>> name_items_;
  std::unique_ptr<data_struct<std::string, type>> pending_ = std::make_unique<data_struct<std::string, type>>();
  std::unique_ptr<util_save> util_save_;
  std::unique_ptr<util_load> util_load_;
  std::unique_ptr<util_server> util_server_;
  std::unique_ptr<util_record> util_record_;
  std::vector<std::shared_ptr<save_str_job>> save_str_jobs_;
  std::vector<std::shared_ptr<log_str_job>> log_str_jobs_;
  std::vector<std::shared_ptr<server_rows_job>> server_rows_jobs_;
  // The records the last load answer carried, parsed: applying the same
  // text later (the player's confirmation) does not parse it again.
  std::vector<std::tuple<type, std::string, std::any>> parsed_server_;
  bool is_save_to_server_manual_ing_ = false;
  std::vector<load_problem> load_problems_;
  std::vector<type> write_blocked_;
  std::vector<std::pair<type, std::pair<std::string, std::uint16_t>>> identities_;
  std::string settled_root_;
};

// Whether the save manager's object exists; the save of every manager.
bool request_save_local(const char* in_save_id, save_data_enum::type in_type, bool in_is_direct, bool in_is_force);

}  // namespace ns_save_data
