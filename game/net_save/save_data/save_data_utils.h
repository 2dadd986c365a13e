// The working parts of the saved-data manager, each made by its init: the
// writer of the local files (util_save), the reader (util_load), the server
// copy (util_server) and the summary of a server copy (util_record). The
// manager's own operations check their refusals and hand the work to them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/bytes.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/save_data/save_file.h"

namespace ns_record {
class record_brief_data;
}

namespace ns_save_data {

class save_data_mgr;

class util_save {
 public:
  using type = save_data_enum::type;
  explicit util_save(save_data_mgr& in_mgr) : mgr_(in_mgr) {}

  // One record now, in the save bracket when asked and server-relevant.
  // False for NONE, an unregistered type, and a record not written.
  bool save(type in_type, bool in_need_record);
  // Every registered record now, as one group inside one bracket.
  bool save_all();
  // The bracket around a write of server-relevant records: the saved-data
  // record says the write is under way until it ends.
  void save_start();
  void save_end();
  // The record's file, as a group of its own.
  bool save_normal(type in_type, save_data_interface* in_item);
  // The web build's writer: the record's bytes in Base64 in the
  // preferences, under the type's name, flushed at once. (The game is no
  // web build: game_mgr::is_web.)
  bool save_web(type in_type);

 private:
  friend class save_data_mgr;
  // Makes the record's bytes for the writer; false when the record is
  // blocked or could not be made.
  bool make_item(type in_type, save_data_interface* in_item, save_writer::item& out_item);
  // Hands the records to the writer as one group.
  bool submit(std::vector<std::pair<type, save_writer::item>> in_items);
  save_data_mgr& mgr_;
};

class util_load {
 public:
  using type = save_data_enum::type;
  explicit util_load(save_data_mgr& in_mgr) : mgr_(in_mgr) {}

  // One record from its file (or the web build's preferences).
  bool load(type in_type);
  bool load(type in_type, save_data_interface* in_item);
  // Every registered record but those left out; a record that does not
  // load is written with its current (default) state. True when at least
  // one loaded.
  bool load_all(const std::vector<type>* in_except);
  // The type is among those left out (NONE leaves nothing out).
  static bool is_load_except_type(type in_type, const std::vector<type>* in_except);
  // The record's file, or its backup; a damaged file goes aside.
  bool load_normal(type in_type, save_data_interface* in_item);
  bool load_web(type in_type, save_data_interface* in_item);
  // Applies a record's bytes to its manager.
  static bool load_internal(save_data_interface* in_item, engine::byte_view in_bytes, bool in_is_from_server);
  // Records given as JSON texts: every text is parsed first, then all are
  // applied, or none when one does not parse.
  bool load_using_server_str(int in_team, const save_table* in_texts);

 private:
  save_data_mgr& mgr_;
};

class util_server {
 public:
  using type = save_data_enum::type;
  explicit util_server(save_data_mgr& in_mgr) : mgr_(in_mgr) {}

  // A server save of the listed records; refused (with a disconnect) while
  // a local write is under way.
  bool save(bool in_is_resend_enable, const std::vector<type>* in_types);
  // The built table goes to the server queue: [is_resend_enable, table].
  void onMakeSaveStrComplete(const obj_list& in_list);
  // A server save guarded by the recency rule.
  bool check_save(const save_table* in_texts, bool in_is_resend_enable, int in_login_count_server,
                  const std::vector<type>* in_types);
  // True (after a disconnect) when the server copy is newer than ours.
  bool check_server_recent_for_save(const save_table* in_texts, int in_login_count_server);
  // What to do with a loaded server copy: the server's instruction in the
  // login, else the recency rule, asking the player when ours is newer.
  bool check_load(const save_table* in_texts, int in_login_count_server, const std::string& in_save_time_server,
                  int in_db_state);
  save_data_enum::recent_state check_recent_state(const ns_record::record_brief_data* in_record,
                                                  int in_login_count_server, bool in_is_for_load) const;
  // Asks the player which copy to keep; false when the popup is refused.
  bool show_load_confirm_popup(const std::shared_ptr<ns_record::record_brief_data>& in_record,
                               const save_table* in_texts, const std::string& in_save_time_server);
  // Applies a server copy and writes it locally.
  bool load_from_server(const save_table* in_texts);
  bool reset_save_callback() { return true; }

 private:
  save_data_mgr& mgr_;
  util_recent_state util_recent_state_;
};

class util_record {
 public:
  // The summary of a server copy; none for no or an empty table. The stage
  // and play records are not in the server copy, so it stays all zero.
  std::shared_ptr<ns_record::record_brief_data> make_record_data(const save_table* in_texts) const;

 private:
  bool make_data_stage(const std::string&, ns_record::record_brief_data&) const { return true; }
  bool make_data_record(const std::string&, ns_record::record_brief_data&) const { return true; }
};

}  // namespace ns_save_data
