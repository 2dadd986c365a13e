/*
 * Keeps two flags that tell whether the last bracketed write finished, and saves them when they
 * change. Setters compare and store the raw fields, while the getter for pick also looks at the
 * session. Loading assigns the fields directly, so it does not trigger a save of its own.
 */
#include "game/net_save/save_data/save_data_info_mgr.h"

#include "game/net_save/session/session.h"

namespace ns_save_data {

void save_data_info_saved_data::write_record(record_writer& out) const {
  out.write_bool(did_save_properly);
  out.write_bool(did_save_properly_for_pick);
}

// The two bools have no names in the binary form, so swapping the reads here without swapping
// write_record would exchange the flags.
bool save_data_info_saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != 1) return false;
  did_save_properly = in.read_bool();
  did_save_properly_for_pick = in.read_bool();
  return in.ok();
}

nlohmann::ordered_json save_data_info_saved_data::to_json() const {
  return {{"did_save_properly", did_save_properly}, {"did_save_properly_for_pick", did_save_properly_for_pick}};
}

std::optional<save_data_info_saved_data> save_data_info_saved_data::from_json(const nlohmann::ordered_json& j,
                                                                              std::string& /*out_why*/) {
  save_data_info_saved_data d;
  // Pairs each key with a pointer into d, so one loop body serves both flags. A missing key keeps
  // the default true; a value that is not a boolean, null included, rejects the whole record.
  for (auto [key, field] : {std::pair{"did_save_properly", &d.did_save_properly},
                            std::pair{"did_save_properly_for_pick", &d.did_save_properly_for_pick}}) {
    if (!j.contains(key)) continue;
    if (!j[key].is_boolean()) return std::nullopt;
    *field = j[key].get<bool>();
  }
  return d;
}

save_data_info_mgr& save_data_info_mgr::instance() {
  static save_data_info_mgr inst;
  return inst;
}

// True is the resting state: with no write begun, nothing counts as unfinished.
void save_data_info_mgr::init() {
  did_save_properly_ = true;
  did_save_properly_for_pick_ = true;
}

bool save_data_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

void save_data_info_mgr::set_did_save_properly(bool in_value) {
  if (did_save_properly_ == in_value) return;
  did_save_properly_ = in_value;
  save(false, false);
}

// With the field false and a database index of 2 this returns true, yet make_save_data still
// stores false, because it copies the field and not this answer.
bool save_data_info_mgr::did_save_properly_for_pick() const {
  return did_save_properly_for_pick_ || ns_network::session::instance().db_index() != 0;
}

void save_data_info_mgr::set_did_save_properly_for_pick(bool in_value) {
  if (did_save_properly_for_pick_ == in_value) return;
  did_save_properly_for_pick_ = in_value;
  save(false, false);
}

save_data_info_mgr::saved_data save_data_info_mgr::make_save_data() const {
  saved_data d;
  d.did_save_properly = did_save_properly_;
  d.did_save_properly_for_pick = did_save_properly_for_pick_;
  return d;
}

// Null leaves both flags as they were.
bool save_data_info_mgr::load_from_save_data(const saved_data* in_data) {
  if (!in_data) return false;
  did_save_properly_ = in_data->did_save_properly;
  did_save_properly_for_pick_ = in_data->did_save_properly_for_pick;
  return true;
}

}  // namespace ns_save_data
