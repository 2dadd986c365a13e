#include "game/units/pet/pet_stores.h"

#include <charconv>

#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/core/hooks.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_record_io.h"

namespace ns_unit::pet {

using json = nlohmann::ordered_json;

// --- the server copy's records -----------------------------------------------------------------

namespace {

// The keyed records as an object keyed by the list indexes in decimal (null
// when empty).
json write_items(const pet_items* in_items) {
  if (!in_items || in_items->count() == 0) return nullptr;
  json out = json::object();
  for (int key : in_items->index_list())
    if (auto r = in_items->get_item(key)) out[std::to_string(key)] = record_io::to_json(*r);
  return out;
}

// The records in the order read; null for JSON null, none (reason in
// out_error) for anything that is not such an object.
std::optional<std::shared_ptr<pet_items>> read_items(const json& in, std::string& out_error) {
  if (in.is_null()) return std::make_shared<pet_items>();
  if (!in.is_object()) {
    out_error = "\"items\" is not an object";
    return std::nullopt;
  }
  auto items = std::make_shared<pet_items>();
  for (const auto& [name, value] : in.items()) {
    int key = -1;
    const auto res = std::from_chars(name.data(), name.data() + name.size(), key);
    if (res.ec != std::errc() || res.ptr != name.data() + name.size()) {
      out_error = "item key \"" + name + "\" is not a list index";
      return std::nullopt;
    }
    auto r = record_io::from_json(value, out_error);
    if (!r) {
      out_error = "item " + name + ": " + out_error;
      return std::nullopt;
    }
    items->add(key, std::move(r));
  }
  return items;
}

}  // namespace

// --- saved record ----------------------------------------------------------------------------

void pet_info_mgr_abstract::saved_data::write_record(record_writer& out) const {
  out.write_bool(items != nullptr);
  if (items) {
    out.write_count(static_cast<std::size_t>(items->count()));
    for (int key : items->index_list()) {
      out.write_i32(key);
      record_io::write(out, *items->get_item(key));
    }
  }
  out.write_i32(record_add_count);
  out.write_i32(index_last);
}

bool pet_info_mgr_abstract::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  items.reset();
  if (in.read_bool()) {
    items = std::make_shared<pet_items>();
    // A record takes at least 66 bytes: its list index and fixed fields.
    const std::size_t n = in.read_count(66);
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      const int key = in.read_i32();
      auto r = record_io::read(in);
      if (r) items->add(key, std::move(r));
    }
  }
  record_add_count = in.read_i32();
  index_last = in.read_i32();
  return in.ok();
}

// --- store ------------------------------------------------------------------------------------

void pet_info_mgr_abstract::init() {
  items_ = std::make_unique<pet_items>();
  record_add_count_ = 0;
  index_last_ = 0;
}

bool pet_info_mgr_abstract::reset() {
  init();
  save(true, true);
  return true;
}

pet_info_mgr_abstract::saved_data pet_info_mgr_abstract::make_save_data() const {
  saved_data d;
  if (items_) d.items = std::make_shared<pet_items>(*items_);
  d.record_add_count = record_add_count_;
  d.index_last = index_last_;
  return d;
}

bool pet_info_mgr_abstract::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  items_ = in_saved->items ? std::make_unique<pet_items>(*in_saved->items) : nullptr;
  record_add_count_ = in_saved->record_add_count;
  index_last_ = in_saved->index_last;
  return set_after_load();
}

bool pet_info_mgr_abstract::set_after_load() {
  if (!items_) {
    items_ = std::make_unique<pet_items>();
    return true;
  }
  bool any_without_stat_base = false;
  for (int key : std::vector<int>(items_->index_list())) {
    if (key < 0) continue;
    auto r = items_->get_item(key);
    if (!r) continue;
    if (!r->stat_base()) any_without_stat_base = true;
    r->set_after_load();
  }
  if (any_without_stat_base) save(false, false);
  return true;
}

json pet_info_mgr_abstract::saved_data::to_json() const {
  json j;
  j["items"] = write_items(items.get());
  j["record_add_count"] = record_add_count;
  j["index_last"] = index_last;
  return j;
}

std::optional<pet_info_mgr_abstract::saved_data> pet_info_mgr_abstract::saved_data::from_json(const json& in,
                                                                                           std::string& out_why) {
  saved_data d;
  auto items = in.contains("items") ? read_items(in["items"], out_why)
                                    : std::optional<std::shared_ptr<pet_items>>(std::make_shared<pet_items>());
  auto read_int = [&](const char* key, int& out) {
    auto it = in.find(key);
    if (it == in.end()) return;
    if (it->is_number_integer()) {
      out = it->get<int>();
    } else {
      out_why = std::string("\"") + key + "\" is not a whole number";
    }
  };
  read_int("record_add_count", d.record_add_count);
  read_int("index_last", d.index_last);
  if (!items || !out_why.empty()) return std::nullopt;
  d.items = *items;
  return d;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item_internal(int in_pet_index, bool in_is_special) {
  auto row = pet_mgr::instance().get_data(in_pet_index);
  if (!row || !row->is_valid()) return nullptr;
  if (index_last_ < 0 || !items_) return nullptr;
  auto r = std::make_shared<pet_info>(index_last_, in_pet_index, team_, in_is_special);
  items_->add(r->list_index(), r);
  ++record_add_count_;
  save();
  ++index_last_;
  save();
  save();
  return r;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item(int in_pet_index, bool in_is_special, int in_lv,
                                                          int in_lv_skill) {
  if (in_lv_skill <= 0 || in_lv <= 0 || in_pet_index < 0 || !items_) return nullptr;
  auto r = add_item_internal(in_pet_index, in_is_special);
  if (!r) return nullptr;
  r->reset_exp(in_lv);
  r->add_skill_from_data(in_lv_skill);
  save();
  return r;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item(const pet_info* in_source, bool in_is_reset_skill_lv) {
  if (!in_source || !items_) return nullptr;
  auto r = add_item_internal(in_source->pet_index(), in_source->is_special());
  if (!r) return nullptr;
  r->clone(in_source);
  if (in_is_reset_skill_lv) r->reset_skill_exp(1);
  save();
  return r;
}

bool pet_info_mgr_abstract::remove_item(int in_list_index) {
  if (in_list_index < 0 || !items_ || !items_->has_item(in_list_index)) return false;
  items_->remove(in_list_index);
  save();
  return true;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::get_item(int in_list_index) const {
  if (in_list_index < 0 || !items_) return nullptr;
  return items_->get_item(in_list_index);
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::get_item_using_list_order(int in_position) const {
  if (!items_) return nullptr;
  return items_->get_item_using_list_index(in_position);
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::get_item_using_pet_index(int in_pet_index) const {
  if (in_pet_index < 0 || !items_) return nullptr;
  for (int key : items_->index_list()) {
    auto r = items_->get_item(key);
    if (r && r->pet_index() == in_pet_index) return r;
  }
  return nullptr;
}

int pet_info_mgr_abstract::get_lv(int in_list_index) const {
  auto r = get_item(in_list_index);
  return r ? r->lv() : 0;
}

bool pet_info_mgr_abstract::reset_did_refresh_stat() {
  if (!items_ || items_->count() == 0) return false;
  for (int key : items_->index_list())
    if (auto r = items_->get_item(key)) r->reset_did_refresh_stat();
  return true;
}

bool pet_info_mgr_abstract::check_exception() const { return items_ && items_->count() > 0; }

void pet_info_mgr_abstract::set_record_add_count(int v) {
  record_add_count_ = v;
  save();
}

void pet_info_mgr_abstract::set_index_last(int v) {
  if (v == index_last_) return;
  index_last_ = v;
  save();
}

// --- routing ------------------------------------------------------------------------------------

namespace {
template <class STORE>
std::shared_ptr<pet_info> route_add(STORE* s, int in_pet_index, bool in_is_special, int in_lv, int in_lv_skill) {
  return s ? s->add_item(in_pet_index, in_is_special, in_lv, in_lv_skill) : nullptr;
}
}  // namespace

pet_info_mgr* pet_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return &pet_info_mgr_enemy::instance();
  if (in_team == team_type::MY_TEAM) return &pet_info_mgr_my::instance();
  return nullptr;
}

std::shared_ptr<pet_info> pet_info_mgr::add_item(team_type in_team, int in_pet_index, bool in_is_special, int in_lv,
                                                 int in_lv_skill) {
  return route_add(get_info_mgr(in_team), in_pet_index, in_is_special, in_lv, in_lv_skill);
}

std::shared_ptr<pet_info> pet_info_mgr::add_item(team_type in_team, const pet_info* in_source,
                                                 bool in_is_reset_skill_lv) {
  auto* s = get_info_mgr(in_team);
  return s ? s->add_item(in_source, in_is_reset_skill_lv) : nullptr;
}

std::shared_ptr<pet_info> pet_info_mgr::get_item(team_type in_team, int in_list_index) {
  auto* s = get_info_mgr(in_team);
  return s ? s->get_item(in_list_index) : nullptr;
}

bool pet_info_mgr::remove_item(team_type in_team, int in_list_index) {
  auto* s = get_info_mgr(in_team);
  return s && s->remove_item(in_list_index);
}

pet_info_mgr_dungeon_maze* pet_info_mgr_dungeon_maze::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return &pet_info_mgr_dungeon_maze_enemy::instance();
  if (in_team == team_type::MY_TEAM) return &pet_info_mgr_dungeon_maze_my::instance();
  return nullptr;
}

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze::add_item(team_type in_team, int in_pet_index, bool in_is_special,
                                                              int in_lv, int in_lv_skill) {
  return route_add(get_info_mgr(in_team), in_pet_index, in_is_special, in_lv, in_lv_skill);
}

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze::add_item(team_type in_team, const pet_info* in_source,
                                                              bool in_is_reset_skill_lv) {
  auto* s = get_info_mgr(in_team);
  return s ? s->add_item(in_source, in_is_reset_skill_lv) : nullptr;
}

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze::get_item(team_type in_team, int in_list_index) {
  auto* s = get_info_mgr(in_team);
  return s ? s->get_item(in_list_index) : nullptr;
}

bool pet_info_mgr_dungeon_maze::remove_item(team_type in_team, int in_list_index) {
  auto* s = get_info_mgr(in_team);
  return s && s->remove_item(in_list_index);
}

// --- singletons ---------------------------------------------------------------------------------

pet_info_mgr_my& pet_info_mgr_my::instance() {
  static pet_info_mgr_my inst;
  return inst;
}
pet_info_mgr_enemy& pet_info_mgr_enemy::instance() {
  static pet_info_mgr_enemy inst;
  return inst;
}
pet_info_mgr_dungeon_maze_my& pet_info_mgr_dungeon_maze_my::instance() {
  static pet_info_mgr_dungeon_maze_my inst;
  return inst;
}
pet_info_mgr_dungeon_maze_enemy& pet_info_mgr_dungeon_maze_enemy::instance() {
  static pet_info_mgr_dungeon_maze_enemy inst;
  return inst;
}
pet_info_mgr_dungeon_maze_starting& pet_info_mgr_dungeon_maze_starting::instance() {
  static pet_info_mgr_dungeon_maze_starting inst;
  return inst;
}

// --- starting store ------------------------------------------------------------------------------

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze_starting::add_item(int in_pet_index, bool in_is_special,
                                                                       int /*in_lv*/, int /*in_lv_skill*/) {
  if (in_pet_index < 0 || is_exist(in_pet_index)) return nullptr;
  return pet_info_mgr_abstract::add_item(in_pet_index, in_is_special, LV_DEFAULT, 1);
}

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze_starting::add_item(const pet_info* in_source,
                                                                       bool in_is_reset_skill_lv) {
  if (!in_source || is_exist(in_source->pet_index())) return nullptr;
  auto r = pet_info_mgr_abstract::add_item(in_source, in_is_reset_skill_lv);
  if (!r) return nullptr;
  r->reset_exp(LV_DEFAULT);
  r->reset_skill_exp(1);
  return r;
}

bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  bool ok = in_init_item(pet_info_mgr_my::SAVE_TYPE, &pet_info_mgr_my::instance(), pet_info_mgr_my::SERVER_NAME);
  ok = in_init_item(pet_info_mgr_dungeon_maze_my::SAVE_TYPE, &pet_info_mgr_dungeon_maze_my::instance(),
                    pet_info_mgr_dungeon_maze_my::SERVER_NAME) && ok;
  ok = in_init_item(pet_info_mgr_dungeon_maze_starting::SAVE_TYPE, &pet_info_mgr_dungeon_maze_starting::instance(),
                    pet_info_mgr_dungeon_maze_starting::SERVER_NAME) && ok;
  return ok;
}

}  // namespace ns_unit::pet
