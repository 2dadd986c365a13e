/*
 * Holds the maze run's current and best stage and moves them between memory and two stored forms,
 * a binary record and JSON text. Both forms go through the same range check, and
 * load_from_save_data repeats it before touching the live stages, so a refused record leaves them
 * as they were. The setters request a save, and a new current stage also raises a refresh through
 * dungeon_maze_mgr, whose static rules supply the chapter and stage kind.
 */
#include "game/scenes/maze/dungeon_maze_info_mgr.h"

#include <nlohmann/json.hpp>

#include "game/core/log_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"

namespace ns_dungeon_maze {

namespace {
using E = dungeon_maze_enum;
}

void dungeon_maze_info_mgr::saved_data::write_record(record_writer& out) const {
  // The fields carry no names here, so this order must match read_record; a change of layout needs
  // a new RECORD_VERSION.
  out.write_i32(current_stage);
  out.write_i32(last_stage);
}

bool dungeon_maze_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  current_stage = in.read_i32();
  last_stage = in.read_i32();
  // The reader's state is checked once, after both reads. On false the fields may already be
  // overwritten, so the caller must discard the object.
  return in.ok() && is_valid();
}

bool dungeon_maze_info_mgr::saved_data::is_valid() const {
  // The lower bound on the best stage follows from the current one: 12 with best 30 passes, 30
  // with best 12 fails.
  return current_stage >= E::STAGE_START && current_stage <= E::STAGE_MAX && last_stage >= current_stage &&
         last_stage <= E::STAGE_MAX;
}

dungeon_maze_info_mgr& dungeon_maze_info_mgr::instance() {
  static dungeon_maze_info_mgr inst;
  return inst;
}

void dungeon_maze_info_mgr::init() {
  current_stage_ = E::STAGE_START;
  last_stage_ = E::STAGE_START;
}

bool dungeon_maze_info_mgr::reset() {
  // The defaults must be in place before the save, or the old run would be stored again.
  init();
  save(true, true);
  return true;
}

dungeon_maze_info_mgr::saved_data dungeon_maze_info_mgr::make_save_data() const {
  saved_data d;
  d.current_stage = current_stage_;
  d.last_stage = last_stage_;
  return d;
}

bool dungeon_maze_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  if (!in_saved->is_valid()) {
    log_mgr::instance().log_error(TAG, "a stored run out of range was refused: current " +
                                           std::to_string(in_saved->current_stage) + ", best " +
                                           std::to_string(in_saved->last_stage));
    return false;
  }
  current_stage_ = in_saved->current_stage;
  last_stage_ = in_saved->last_stage;
  return true;
}

std::string dungeon_maze_info_mgr::save_to_str() {
  nlohmann::ordered_json j;
  j["current_stage"] = current_stage_;
  j["last_stage"] = last_stage_;
  return j.dump();
}

std::any dungeon_maze_info_mgr::load_save_data_from_str(const std::string& in_str) {
  if (in_str.empty()) return {};
  // With exceptions switched off, malformed text yields a discarded value, which is tested below.
  const auto j = nlohmann::json::parse(in_str, nullptr, false);
  // The contains test must come first: indexing a const JSON object with a missing key is
  // undefined.
  auto is_int = [&j](const char* k) { return j.contains(k) && j[k].is_number_integer(); };
  if (j.is_discarded() || !j.is_object() || !is_int("current_stage") || !is_int("last_stage")) {
    log_mgr::instance().log_error(TAG, "load_save_data_from_str error : not a maze record");
    return {};
  }
  // Read as 64 bits so the range can be tested before narrowing. A stored 3000000000 would not fit
  // an int; it exceeds STAGE_MAX, becomes -1 and is then refused by is_valid.
  const auto current = j["current_stage"].get<std::int64_t>();
  const auto last = j["last_stage"].get<std::int64_t>();
  saved_data d;
  // Values beyond an int are out of range anyway.
  d.current_stage = current < 0 || current > E::STAGE_MAX ? -1 : static_cast<int>(current);
  d.last_stage = last < 0 || last > E::STAGE_MAX ? -1 : static_cast<int>(last);
  if (!d.is_valid()) {
    log_mgr::instance().log_error(TAG, "load_save_data_from_str error : stages out of range");
    return {};
  }
  return d;
}

bool dungeon_maze_info_mgr::check_data(engine::byte_view in_bytes, std::string& out_why) const {
  // Decodes into a throwaway record, so checking a file never changes the live stages.
  saved_data d;
  auto r = saved_record::decode(in_bytes, d);
  if (r.ok()) return true;
  out_why = r.error.empty() ? "stages out of range" : r.error;
  return false;
}

bool dungeon_maze_info_mgr::save(bool in_is_direct, bool in_is_force) {
  return ns_save_data::request_save_local(SAVE_ID, SAVE_TYPE, in_is_direct, in_is_force);
}

void dungeon_maze_info_mgr::set_current_stage(int in_stage) {
  if (in_stage <= 0 || in_stage == current_stage_) return;
  // A run never passes the cap; a clear there keeps the stage.
  if (in_stage > E::STAGE_MAX) return;
  current_stage_ = in_stage;
  // Raising the best stage here keeps it from falling below the current one, which is_valid
  // demands on the next load. Moving from 12 to 13 with best 12 makes both 13; going to 5 with
  // best 30 leaves 30.
  if (last_stage_ < in_stage) {
    last_stage_ = in_stage;
    save(false, false);
  }
  save(false, false);
  // Raised after both stages are stored, so a listener that reads them back gets the new values.
  dungeon_maze_mgr::instance().dispatch_stage_refresh();
}

void dungeon_maze_info_mgr::set_last_stage(int in_stage) {
  // Saves like the current stage's setter but raises no refresh.
  if (in_stage <= 0 || in_stage == last_stage_ || in_stage > E::STAGE_MAX) return;
  last_stage_ = in_stage;
  save(false, false);
}

int dungeon_maze_info_mgr::current_chapter() const {
  int chapter = 0, in_chapter = 0;
  // The conversion fills both outputs; this getter keeps the chapter and current_stage_in_chapter
  // keeps the position inside it.
  return dungeon_maze_mgr::convert_to_chapter(current_stage_, chapter, in_chapter) ? chapter : -1;
}

int dungeon_maze_info_mgr::current_stage_in_chapter() const {
  int chapter = 0, in_chapter = 0;
  return dungeon_maze_mgr::convert_to_chapter(current_stage_, chapter, in_chapter) ? in_chapter : -1;
}

dungeon_maze_enum::stage_type dungeon_maze_info_mgr::current_stage_type() const {
  return dungeon_maze_mgr::get_stage_type(current_stage_);
}

bool dungeon_maze_info_mgr::is_current_stage_elite_battle() const {
  return dungeon_maze_mgr::is_elite_battle(current_stage_);
}

bool dungeon_maze_info_mgr::is_current_stage_boss_battle() const {
  return dungeon_maze_mgr::is_boss_battle(current_stage_);
}

int dungeon_maze_info_mgr::last_chapter() const {
  int chapter = 0, in_chapter = 0;
  return dungeon_maze_mgr::convert_to_chapter(last_stage_, chapter, in_chapter) ? chapter : -1;
}

bool dungeon_maze_info_mgr::check_exception() {
  // Going through the setter means a repaired stage is also saved and announced.
  if (current_stage_ <= 0) set_current_stage(E::STAGE_START);
  return true;
}

}  // namespace ns_dungeon_maze
