/*
 * Keeps which stories the player has seen and picks the scenes around a story. story_info_mgr
 * holds the flags at run time and exchanges them with story_saved_data, which turns them into a
 * binary record or JSON and back. story_mgr reserves a story and opens the story scene, which
 * takes the reservation up. Once push_data has marked a story, check_start refuses it unless
 * forced.
 */
#include "game/scenes/startup/story.h"

#include "game/core/game_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"

namespace ns_story {

using index = story_enum::index;

void story_saved_data::write_record(record_writer& out) const {
  out.write_count(items.size());
  for (const auto& [k, seen] : items) {
    out.write_i32(k);
    out.write_bool(seen);
  }
}

bool story_saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != 1) return false;
  const std::size_t n = in.read_count(5);
  items.clear();
  // A read that fails midway ends the loop and makes the result false, but the entries read so far
  // stay in items, so the record must not be used after a false.
  for (std::size_t i = 0; i < n && in.ok(); ++i) {
    const int k = in.read_i32();
    const bool seen = in.read_bool();
    items.emplace_back(k, seen);
  }
  return in.ok();
}

nlohmann::ordered_json story_saved_data::to_json() const {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  for (const auto& [k, seen] : items) o[std::to_string(k)] = seen;
  return {{"items", o}};
}

std::optional<story_saved_data> story_saved_data::from_json(const nlohmann::ordered_json& j, std::string& out_why) {
  story_saved_data d;
  if (!j.contains("items") || j["items"].is_null()) return d;
  const auto& o = j["items"];
  // Set ahead of the checks so that each refusal below carries it; only a full pass clears it
  // again.
  out_why = "the seen stories are not an object of story numbers and flags";
  if (!o.is_object()) return std::nullopt;
  for (const auto& [key, value] : o.items()) {
    int k = -1;
    try {
      std::size_t used = 0;
      k = std::stoi(key, &used);
      // std::stoi stops at the first character it cannot use: "1a" gives 1 with used at 1 against
      // a size of 2, and is refused here. Numbers outside the story range do pass;
      // load_from_save_data drops them.
      if (used != key.size()) return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (!value.is_boolean()) return std::nullopt;
    d.items.emplace_back(k, value.get<bool>());
  }
  out_why.clear();
  return d;
}

story_info_mgr& story_info_mgr::instance() {
  static story_info_mgr inst;
  return inst;
}

void story_info_mgr::init() { items_ = std::make_unique<data_struct<index, bool>>(); }

bool story_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

story_info_mgr::saved_data story_info_mgr::make_save_data() const {
  saved_data d;
  if (items_)
    for (index k : items_->index_list()) d.items.emplace_back(static_cast<int>(k), items_->get_item(k));
  return d;
}

bool story_info_mgr::load_from_save_data(const saved_data* in_data) {
  if (!in_data) return false;
  auto items = std::make_unique<data_struct<index, bool>>();
  // With END at 1 only key 0 gets through, and the first of two equal keys wins: 0 true, 1 true, 0
  // false leaves just story 0, seen.
  for (const auto& [k, seen] : in_data->items)
    if (k >= 0 && k < static_cast<int>(index::END) && !items->has_item(static_cast<index>(k)))
      items->add(static_cast<index>(k), seen);
  items_ = std::move(items);
  return true;
}

bool story_info_mgr::push_data(index in_index, bool in_need_save) {
  if (in_index == index::NONE || !items_ || is_exist(in_index)) return false;
  // A story can be on record with a false flag, which is_exist counts as unseen; that entry goes
  // before the true one is added.
  if (items_->has_item(in_index)) items_->remove(in_index);
  items_->add(in_index, true);
  if (in_need_save) save(false, false);
  return true;
}

bool story_info_mgr::is_exist(index in_index) const {
  return in_index != index::NONE && items_ && items_->has_item(in_index) && items_->get_item(in_index);
}

std::vector<index> story_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<index>{};
}

story_mgr& story_mgr::instance() {
  static story_mgr inst;
  return inst;
}

std::string story_mgr::get_path(index in_index) const {
  return in_index == index::CHAPTER_1 ? std::string("prefab/popup/story/type/chapter1") : std::string();
}

ns_scene::scene_enum::type story_mgr::get_next_scene_type(index in_index) const {
  using T = ns_scene::scene_enum::type;
  if (in_index == index::CHAPTER_1) return game_info_mgr::instance().is_new_user() ? T::LOGIN : T::GAME;
  return T::GAME;
}

bool story_mgr::check_start(index in_index, bool in_is_force) {
  if (in_index == index::NONE) return false;
  if (!in_is_force && story_info_mgr::instance().is_exist(in_index)) return false;
  // Reserved before the scene change, because the story scene reads the index in its init routine
  // and then clears it.
  reserved_story_index_ = in_index;
  auto* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(ns_scene::scene_enum::index::STORY_M, true, true, true, false);
}

std::string story_mgr::str_num(int in_num) {
  return in_num <= 9 ? "0" + std::to_string(in_num) : std::to_string(in_num);
}

}  // namespace ns_story
