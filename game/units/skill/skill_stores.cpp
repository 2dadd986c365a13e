#include "game/units/skill/skill_stores.h"

#include <charconv>
#include <cstdint>

#include "game/core/hooks.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/units/skill/local_data.h"

namespace ns_skill {

using json = nlohmann::ordered_json;

namespace {

using team_type = skill_info::team_type;

bool team_ok(int v) { return v >= static_cast<int>(team_type::NONE) && v <= static_cast<int>(team_type::ENEMY_TEAM); }

// The saved fields of one entry, as read back.
struct entry_fields {
  int index = -1;
  int team = -1;
  int exp = 0;
  int exp_prev = 0;
  int exp_add_using_this_battle = 0;
};

// An entry is kept under its own skill index, once, on a known side.
bool check_entry(int in_key, const entry_fields& f, const skill_items& in_items, std::string& out_error) {
  if (in_key < 0) {
    out_error = "negative skill index " + std::to_string(in_key);
  } else if (f.index != in_key) {
    out_error = "entry under " + std::to_string(in_key) + " holds skill " + std::to_string(f.index);
  } else if (in_items.has_item(in_key)) {
    out_error = "skill " + std::to_string(in_key) + " held twice";
  } else if (!team_ok(f.team)) {
    out_error = "skill " + std::to_string(in_key) + ": team " + std::to_string(f.team);
  } else {
    return true;
  }
  return false;
}

std::shared_ptr<skill_info> make_entry(const entry_fields& f) {
  auto s = std::make_shared<skill_info>(f.index, static_cast<team_type>(f.team));
  s->set_exp(f.exp);
  s->set_exp_prev(f.exp_prev);
  s->set_exp_add_using_this_battle(f.exp_add_using_this_battle);
  return s;
}

json entry_to_json(const skill_info& s) {
  return json{{"index_", s.index()},
              {"team_", static_cast<int>(s.team())},
              {"exp_", s.exp()},
              {"exp_prev_", s.exp_prev()},
              {"exp_add_using_this_battle_", s.exp_add_using_this_battle()}};
}

// A missing member keeps its default; a member that is not a whole number
// in the int range is an error.
bool read_int(const json& in, const char* in_key, int& out, std::string& out_error) {
  auto it = in.find(in_key);
  if (it == in.end()) return true;
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) {
      out = static_cast<int>(v);
      return true;
    }
  }
  out_error = std::string("\"") + in_key + "\" is not a whole number";
  return false;
}

bool entry_from_json(const json& in, entry_fields& out, std::string& out_error) {
  if (!in.is_object()) {
    out_error = "not an object";
    return false;
  }
  if (!in.contains("index_")) {
    out_error = "no \"index_\"";
    return false;
  }
  return read_int(in, "index_", out.index, out_error) && read_int(in, "team_", out.team, out_error) &&
         read_int(in, "exp_", out.exp, out_error) && read_int(in, "exp_prev_", out.exp_prev, out_error) &&
         read_int(in, "exp_add_using_this_battle_", out.exp_add_using_this_battle, out_error);
}

}  // namespace

// --- the server copy's table ---------------------------------------------------------------------

namespace {

// The table as an object keyed by the skill indexes in decimal, in insertion
// order (null when empty), each entry with its saved fields by name.
json write_items(const skill_items* in_items) {
  if (!in_items || in_items->count() == 0) return nullptr;
  json out = json::object();
  for (int key : in_items->index_list())
    if (auto s = in_items->get_item(key)) out[std::to_string(key)] = entry_to_json(*s);
  return out;
}

// An empty table for JSON null; none (reason in out_error) for anything that
// is not such an object or whose entries do not check out.
std::optional<std::shared_ptr<skill_items>> read_items(const json& in, std::string& out_error) {
  auto items = std::make_shared<skill_items>();
  if (in.is_null()) return items;
  if (!in.is_object()) {
    out_error = "\"items\" is not an object";
    return std::nullopt;
  }
  for (const auto& [name, value] : in.items()) {
    int key = -1;
    const auto res = std::from_chars(name.data(), name.data() + name.size(), key);
    if (name.empty() || res.ec != std::errc() || res.ptr != name.data() + name.size()) {
      out_error = "item key \"" + name + "\" is not a skill index";
      return std::nullopt;
    }
    entry_fields f;
    std::string why;
    if (!entry_from_json(value, f, why) || !check_entry(key, f, *items, why)) {
      out_error = "item " + name + ": " + why;
      return std::nullopt;
    }
    items->add(key, make_entry(f));
  }
  return items;
}

}  // namespace

// --- saved record ----------------------------------------------------------------------------

void skill_info_mgr::saved_data::write_record(record_writer& out) const {
  out.write_bool(items != nullptr);
  if (items) {
    out.write_count(static_cast<std::size_t>(items->count()));
    for (int key : items->index_list()) {
      const auto s = items->get_item(key);
      out.write_i32(key);
      out.write_i32(s->index());
      out.write_i32(static_cast<int>(s->team()));
      out.write_i32(s->exp());
      out.write_i32(s->exp_prev());
      out.write_i32(s->exp_add_using_this_battle());
    }
  }
  out.write_i32(record_add_count);
}

bool skill_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  items.reset();
  if (in.read_bool()) {
    auto table = std::make_shared<skill_items>();
    // An entry takes six whole numbers: its key and its fields.
    const std::size_t n = in.read_count(24);
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      const int key = in.read_i32();
      entry_fields f;
      f.index = in.read_i32();
      f.team = in.read_i32();
      f.exp = in.read_i32();
      f.exp_prev = in.read_i32();
      f.exp_add_using_this_battle = in.read_i32();
      if (!in.ok()) break;
      std::string why;
      if (!check_entry(key, f, *table, why)) {
        in.fail("skill store: " + why);
        break;
      }
      table->add(key, make_entry(f));
    }
    items = std::move(table);
  }
  record_add_count = in.read_i32();
  return in.ok();
}

// --- store ------------------------------------------------------------------------------------

void skill_info_mgr::init() {
  items_ = std::make_shared<skill_items>();
  record_add_count_ = 0;
}

bool skill_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

int skill_info_mgr::reset_items() {
  items_ = std::make_shared<skill_items>();
  return 1;
}

skill_info_mgr::saved_data skill_info_mgr::make_save_data() const {
  saved_data d;
  d.items = items_;
  d.record_add_count = record_add_count_;
  return d;
}

bool skill_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  // A record without a table leaves the store with an empty one, never none.
  items_ = in_saved->items ? in_saved->items : std::make_shared<skill_items>();
  record_add_count_ = in_saved->record_add_count;
  return true;
}

json skill_info_mgr::saved_data::to_json() const {
  json j;
  j["items"] = write_items(items.get());
  j["record_add_count"] = record_add_count;
  return j;
}

std::optional<skill_info_mgr::saved_data> skill_info_mgr::saved_data::from_json(const json& in, std::string& out_why) {
  saved_data d;
  auto it = in.find("items");
  auto items = it != in.end() ? read_items(*it, out_why)
                              : std::optional<std::shared_ptr<skill_items>>(std::make_shared<skill_items>());
  if (!items || !read_int(in, "record_add_count", d.record_add_count, out_why)) return std::nullopt;
  d.items = std::move(*items);
  return d;
}

std::shared_ptr<skill_info> skill_info_mgr::get_item(int in_skill_index) const {
  if (in_skill_index < 0 || !items_) return nullptr;
  return items_->get_item(in_skill_index);
}

std::shared_ptr<skill_info> skill_info_mgr::add_item(int in_skill_index) {
  if (in_skill_index < 0 || !items_) return nullptr;
  if (!local_data::instance().find_data(in_skill_index)) return nullptr;
  if (auto held = items_->get_item(in_skill_index)) return held;
  auto s = std::make_shared<skill_info>(in_skill_index, team_);
  items_->add(in_skill_index, s);
  save();
  return s;
}

void skill_info_mgr::set_record_add_count(int v) {
  record_add_count_ = v;
  save();
}

skill_info_mgr* skill_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return &skill_info_mgr_enemy::instance();
  if (in_team == team_type::MY_TEAM) return &skill_info_mgr_my::instance();
  return nullptr;
}

std::shared_ptr<skill_info> skill_info_mgr::get_item(team_type in_team, int in_skill_index) {
  auto* s = get_info_mgr(in_team);
  return s ? s->get_item(in_skill_index) : nullptr;
}

skill_info_mgr_my& skill_info_mgr_my::instance() {
  static skill_info_mgr_my inst;
  return inst;
}

skill_info_mgr_enemy& skill_info_mgr_enemy::instance() {
  static skill_info_mgr_enemy inst;
  return inst;
}

bool register_saved_store(const ns_save_data::saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  return in_init_item(skill_info_mgr_my::SAVE_TYPE, &skill_info_mgr_my::instance(), skill_info_mgr_my::SERVER_NAME);
}

}  // namespace ns_skill
