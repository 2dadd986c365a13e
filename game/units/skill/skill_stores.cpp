/*
 * Keeps the skill records of one side and converts them to and from their saved forms. The binary
 * and the JSON readers both fill entry_fields, pass them through check_entry and build the record
 * with make_entry, so the same rules hold for either form. A store and its saved_data share one
 * table by pointer; nothing is copied on saving or loading.
 */
#include "game/units/skill/skill_stores.h"

#include <cstdint>

#include "game/core/log_mgr.h"
#include "game/units/skill/local_data.h"

namespace ns_skill {

using json = nlohmann::ordered_json;

namespace {

using team_type = skill_info::team_type;

// A range test, so the sides must stay in one unbroken run from NONE to ENEMY_TEAM. It guards the
// cast in make_entry.
bool team_ok(int v) { return v >= static_cast<int>(team_type::NONE) && v <= static_cast<int>(team_type::ENEMY_TEAM); }

// The saved fields of one entry, as read back.
struct entry_fields {
  // Never passes check_entry, which accepts no negative key and demands that the index equals the
  // key.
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
  // set_exp moves the old value into the previous experience, so set_exp_prev must come after it.
  // For a saved 120 with previous 100, the previous value is first 0 and then 100; in the other
  // order it would end as 0.
  s->set_exp(f.exp);
  s->set_exp_prev(f.exp_prev);
  s->set_exp_add_using_this_battle(f.exp_add_using_this_battle);
  return s;
}

bool entry_from_json_fields(const json& in, entry_fields& out, std::string& out_error) {
  if (!in.is_object()) {
    out_error = "not an object";
    return false;
  }
  if (!in.contains("index_")) {
    out_error = "no \"index_\"";
    return false;
  }
  using ns_save_data::read_json_int;
  // Stops at the first field that fails, so the later ones are not read.
  return read_json_int(in, "index_", out.index, out_error) && read_json_int(in, "team_", out.team, out_error) &&
         read_json_int(in, "exp_", out.exp, out_error) && read_json_int(in, "exp_prev_", out.exp_prev, out_error) &&
         read_json_int(in, "exp_add_using_this_battle_", out.exp_add_using_this_battle, out_error);
}

}  // namespace

// --- saved record ----------------------------------------------------------------------------

void skill_info_mgr::saved_data::write_entry(record_writer& out, const skill_info& in_entry) {
  // The binary form carries no field names, so read_entry must read these five numbers in the same
  // order. With the key, which is not written here, they make up the 24 bytes of ENTRY_MIN_BYTES.
  out.write_i32(in_entry.index());
  out.write_i32(static_cast<int>(in_entry.team()));
  out.write_i32(in_entry.exp());
  out.write_i32(in_entry.exp_prev());
  out.write_i32(in_entry.exp_add_using_this_battle());
}

std::shared_ptr<skill_info> skill_info_mgr::saved_data::read_entry(record_reader& in, int in_key,
                                                                  const items_type& in_read) {
  entry_fields f;
  f.index = in.read_i32();
  f.team = in.read_i32();
  f.exp = in.read_i32();
  f.exp_prev = in.read_i32();
  f.exp_add_using_this_battle = in.read_i32();
  // Asked once after all five reads, so values from a record that broke off are dropped before
  // they are checked.
  if (!in.ok()) return nullptr;
  std::string why;
  if (!check_entry(in_key, f, in_read, why)) {
    // The reason is left on the reader, as the null result alone does not carry it.
    in.fail("skill store: " + why);
    return nullptr;
  }
  return make_entry(f);
}

json skill_info_mgr::saved_data::entry_to_json(const skill_info& in_entry) {
  // These names must match the ones entry_from_json_fields looks for.
  return json{{"index_", in_entry.index()},
              {"team_", static_cast<int>(in_entry.team())},
              {"exp_", in_entry.exp()},
              {"exp_prev_", in_entry.exp_prev()},
              {"exp_add_using_this_battle_", in_entry.exp_add_using_this_battle()}};
}

std::shared_ptr<skill_info> skill_info_mgr::saved_data::entry_from_json(int in_key, const json& in,
                                                                       const items_type& in_read,
                                                                       std::string& out_why) {
  entry_fields f;
  if (!entry_from_json_fields(in, f, out_why) || !check_entry(in_key, f, in_read, out_why)) return nullptr;
  return make_entry(f);
}

// --- store ------------------------------------------------------------------------------------

void skill_info_mgr::init() {
  // Also run by the base constructor, where the virtual call ends at this version even for a
  // derived store.
  items_ = std::make_shared<skill_items>();
  record_add_count_ = 0;
}

int skill_info_mgr::reset_items() {
  // Puts a new table in place instead of emptying the old one, so a saved_data made earlier keeps
  // its entries.
  items_ = std::make_shared<skill_items>();
  return 1;
}

skill_info_mgr::saved_data skill_info_mgr::make_save_data() const {
  saved_data d;
  // The record sees entries added later, until the store switches to another table.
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

std::shared_ptr<skill_info> skill_info_mgr::add_item(int in_skill_index) {
  if (in_skill_index < 0 || !items_) return nullptr;
  // Tested before the held entries, so a held skill without a row gives null as well.
  if (!local_data::instance().find_data(in_skill_index)) return nullptr;
  // An entry already held is returned unchanged and without another save.
  if (auto held = items_->get_item(in_skill_index)) return held;
  auto s = std::make_shared<skill_info>(in_skill_index, team_);
  items_->add(in_skill_index, s);
  save();
  return s;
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
  // The registrar receives a plain pointer to the static instance, whose constructor has already
  // set its save id and type. The enemy's store is not registered.
  return in_init_item(skill_info_mgr_my::SAVE_TYPE, &skill_info_mgr_my::instance(), skill_info_mgr_my::SERVER_NAME);
}

}  // namespace ns_skill
