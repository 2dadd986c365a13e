/*
 * Keeps the play counters in memory and tells listeners when they change. The setters for play
 * time and hunts store the value first and dispatch last, so a listener that calls the getter sees
 * the new number. record_saved_data turns a record into binary or JSON form and back, apart from
 * the live counters.
 */
#include "game/net_save/record/record_info_mgr.h"

#include "game/core/event/game_event_mgr.h"

namespace ns_record {

void record_saved_data::write_record(record_writer& out) const {
  out.write_i32(play_time);
  out.write_i64(hunt_monster_count);
  out.write_i64(hunt_boss_count);
  out.write_bool(did_buy_iap);
}

// Reads in the exact order and widths of write_record. Another version is refused before a field
// changes, but a failed read shows only at the end, when fields may already be overwritten.
bool record_saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != 1) return false;
  play_time = in.read_i32();
  hunt_monster_count = in.read_i64();
  hunt_boss_count = in.read_i64();
  did_buy_iap = in.read_bool();
  return in.ok();
}

nlohmann::ordered_json record_saved_data::to_json() const {
  return {{"play_time", play_time},
          {"hunt_monster_count", hunt_monster_count},
          {"hunt_boss_count", hunt_boss_count},
          {"did_buy_iap", did_buy_iap}};
}

// A missing key keeps its default; a value get cannot convert, such as a text, throws and rejects
// the whole record.
std::optional<record_saved_data> record_saved_data::from_json(const nlohmann::ordered_json& j,
                                                              std::string& /*out_why*/) {
  record_saved_data d;
  try {
    if (j.contains("play_time")) d.play_time = j["play_time"].get<int>();
    if (j.contains("hunt_monster_count")) d.hunt_monster_count = j["hunt_monster_count"].get<std::int64_t>();
    if (j.contains("hunt_boss_count")) d.hunt_boss_count = j["hunt_boss_count"].get<std::int64_t>();
    if (j.contains("did_buy_iap")) d.did_buy_iap = j["did_buy_iap"].get<bool>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return d;
}

record_info_mgr& record_info_mgr::instance() {
  static record_info_mgr inst;
  return inst;
}

void record_info_mgr::init() {
  play_time_ = 0;
  hunt_monster_count_ = 0;
  hunt_boss_count_ = 0;
  did_buy_iap_ = false;
}

bool record_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

// 60 asks for a save and 61 does not; a jump from 59 to 61 skips that save. The event is raised
// either way.
void record_info_mgr::set_play_time(int in_value) {
  play_time_ = in_value;
  if (in_value % 30 == 0) save(false, false);
  game_event_mgr::instance().dispatch_play_time_refresh();
}

void record_info_mgr::set_hunt_monster_count(std::int64_t v) {
  hunt_monster_count_ = v;
  save(false, false);
  game_event_mgr::instance().dispatch_record_refresh();
}

void record_info_mgr::set_hunt_boss_count(std::int64_t v) {
  hunt_boss_count_ = v;
  save(false, false);
  game_event_mgr::instance().dispatch_record_refresh();
}

// An unchanged value ends here without a save; no event is raised even on a change.
void record_info_mgr::set_did_buy_iap(bool v) {
  if (did_buy_iap_ == v) return;
  did_buy_iap_ = v;
  save(false, false);
}

}  // namespace ns_record
