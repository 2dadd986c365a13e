/*
 * Keeps creature records by list index, numbering new ones from a counter that is saved along with
 * them. Both add_item forms first get a bare record from add_item_internal, which stores it and
 * moves the counters, and then fill it in and ask for another save. Loading replaces the container
 * and counters and then runs set_after_load over the records. Single entries are converted by
 * record_io. The concrete stores are singletons, and the starting store narrows adding to one
 * record per kind.
 */
#include "game/units/pet/pet_stores.h"

#include "game/core/log_mgr.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_record_io.h"

namespace ns_unit::pet {

using json = nlohmann::ordered_json;

// --- saved record ----------------------------------------------------------------------------

void pet_info_mgr_abstract::saved_data::write_entry(record_writer& out, const pet_info& in_record) {
  record_io::write(out, in_record);
}

// The key and the entries read so far are not used: the record carries its own list index.
std::shared_ptr<pet_info> pet_info_mgr_abstract::saved_data::read_entry(record_reader& in, int /*in_key*/,
                                                                      const items_type& /*in_read*/) {
  return record_io::read(in);
}

json pet_info_mgr_abstract::saved_data::entry_to_json(const pet_info& in_record) {
  return record_io::to_json(in_record);
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::saved_data::entry_from_json(int /*in_key*/, const json& in,
                                                                           const items_type& /*in_read*/,
                                                                           std::string& out_why) {
  return record_io::from_json(in, out_why);
}

// --- store ------------------------------------------------------------------------------------

void pet_info_mgr_abstract::init() {
  // The base constructor calls this too, so a new store has an empty container, not a null one,
  // and its first record gets list index 0.
  items_ = std::make_shared<pet_items>();
  record_add_count_ = 0;
  index_last_ = 0;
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
  // A saved state without items is allowed; set_after_load then puts an empty container in place.
  // Items and counters must be set before that call, since it walks the items and may ask for a
  // save.
  items_ = in_saved->items ? std::make_shared<pet_items>(*in_saved->items) : nullptr;
  record_add_count_ = in_saved->record_add_count;
  index_last_ = in_saved->index_last;
  return set_after_load();
}

bool pet_info_mgr_abstract::set_after_load() {
  if (!items_) {
    items_ = std::make_shared<pet_items>();
    return true;
  }
  bool any_without_stat_base = false;
  // The loop walks a copy of the key list, so a change to the store during a record's rebuild
  // cannot upset the iteration.
  for (int key : std::vector<int>(items_->index_list())) {
    if (key < 0) continue;
    auto r = items_->get_item(key);
    if (!r) continue;
    // This has to be tested before the record's set_after_load, which supplies the missing stat
    // base and would hide that it was absent.
    if (!r->stat_base()) any_without_stat_base = true;
    r->set_after_load();
  }
  if (any_without_stat_base) save(false, false);
  return true;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item_internal(int in_pet_index, bool in_is_special) {
  auto row = pet_mgr::instance().get_data(in_pet_index);
  // The kind is checked before anything is stored, so a refused one uses up no list index.
  if (!row || !row->is_valid()) return nullptr;
  if (index_last_ < 0 || !items_) return nullptr;
  // The record takes the counter's current value and the counter moves on afterwards: at 5, the
  // new record gets 5 and the next one 6.
  auto r = std::make_shared<pet_info>(index_last_, in_pet_index, team_, in_is_special);
  items_->add(r->list_index(), r);
  ++record_add_count_;
  save();
  // A save is asked for again after this step because the saved counter must be past the index
  // just used; reloading a 5 beside record 5 would give out 5 twice.
  ++index_last_;
  save();
  save();
  return r;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item(int in_pet_index, bool in_is_special, int in_lv,
                                                          int in_lv_skill) {
  // Levels are checked first, since add_item_internal already stores the record and a later
  // refusal would leave it behind.
  if (in_lv_skill <= 0 || in_lv <= 0 || in_pet_index < 0 || !items_) return nullptr;
  auto r = add_item_internal(in_pet_index, in_is_special);
  if (!r) return nullptr;
  r->reset_exp(in_lv);
  r->add_skill_from_data(in_lv_skill);
  // The saves inside add_item_internal came before the level and skills were set, so these need
  // one of their own.
  save();
  return r;
}

std::shared_ptr<pet_info> pet_info_mgr_abstract::add_item(const pet_info* in_source, bool in_is_reset_skill_lv) {
  if (!in_source || !items_) return nullptr;
  auto r = add_item_internal(in_source->pet_index(), in_source->is_special());
  if (!r) return nullptr;
  r->clone(in_source);
  // This must follow clone, which brings in the source's skills and would overwrite a reset made
  // earlier.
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

std::shared_ptr<pet_info> pet_info_mgr_abstract::get_item_using_list_order(int in_position) const {
  if (!items_) return nullptr;
  return items_->get_item_using_list_index(in_position);
}

// A scan in index_list order: with several records of one kind, the first is returned. is_exist
// relies on it.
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
  // 0 means no such record; add_item refuses levels of 0 or less.
  return r ? r->lv() : 0;
}

bool pet_info_mgr_abstract::reset_did_refresh_stat() {
  if (!items_ || items_->count() == 0) return false;
  for (int key : items_->index_list())
    if (auto r = items_->get_item(key)) r->reset_did_refresh_stat();
  return true;
}

bool pet_info_mgr_abstract::check_exception() const { return items_ && items_->count() > 0; }

// The value is not compared with the records held. Setting it to a list index in use would make
// the next add take that index again, and a negative value makes adding return null.
void pet_info_mgr_abstract::set_index_last(int v) {
  if (v == index_last_) return;
  index_last_ = v;
  save();
}

// --- singletons ---------------------------------------------------------------------------------

pet_info_mgr_my& pet_info_mgr_my::instance() {
  // A function-local static is built on the first call, and its constructor then sets the side
  // and, for player stores, the save identity. The other instance() methods work the same way.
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
  // The qualified call reaches the base version; an unqualified one would come back to this
  // override. The caller's levels are ignored in favour of level 1 for both record and skills.
  return pet_info_mgr_abstract::add_item(in_pet_index, in_is_special, LV_DEFAULT, 1);
}

std::shared_ptr<pet_info> pet_info_mgr_dungeon_maze_starting::add_item(const pet_info* in_source,
                                                                       bool in_is_reset_skill_lv) {
  if (!in_source || is_exist(in_source->pet_index())) return nullptr;
  auto r = pet_info_mgr_abstract::add_item(in_source, in_is_reset_skill_lv);
  if (!r) return nullptr;
  // The copy brought the source's experience with it, so the level is put back afterwards: a level
  // 30 source gives a level 1 record. Skills are reset whatever the flag says.
  r->reset_exp(LV_DEFAULT);
  r->reset_skill_exp(1);
  return r;
}

bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  bool ok = in_init_item(pet_info_mgr_my::SAVE_TYPE, &pet_info_mgr_my::instance(), pet_info_mgr_my::SERVER_NAME);
  // The call stands left of && so that it runs even after an earlier registration failed; with ok
  // first, one failure would skip the stores after it. The result is true only if all three
  // succeed.
  ok = in_init_item(pet_info_mgr_dungeon_maze_my::SAVE_TYPE, &pet_info_mgr_dungeon_maze_my::instance(),
                    pet_info_mgr_dungeon_maze_my::SERVER_NAME) && ok;
  ok = in_init_item(pet_info_mgr_dungeon_maze_starting::SAVE_TYPE, &pet_info_mgr_dungeon_maze_starting::instance(),
                    pet_info_mgr_dungeon_maze_starting::SERVER_NAME) && ok;
  return ok;
}

}  // namespace ns_unit::pet
