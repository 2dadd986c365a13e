/*
 * Holds the items of one side in one container per kind, hands out inventory indexes across all
 * kinds and converts the store to and from a saved record. Calls that name a side are routed to
 * the player's or the enemy's single instance. A new item passes from add_item through push_item,
 * which picks the container by kind and settles the index, into the container, which keeps a copy.
 * Loading takes the containers directly instead, so saved indexes stay as they are.
 */
#include "game/collection/equipment/equipment_info_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/codec/base64.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"

namespace ns_equipment {

using json = nlohmann::ordered_json;

// --- saved record ------------------------------------------------------------------------------

void equipment_info_mgr::saved_data::write_record(record_writer& out) const {
  // Each entry is used without a null check, so items must hold no nulls; make_save_data adds only
  // present ones.
  out.write_count(items.size());
  for (const auto& r : items) r->write_record(out);
  out.write_bool(item_reserved != nullptr);
  if (item_reserved) item_reserved->write_record(out);
  out.write_i32(record_count);
  out.write_i32(inventory_index_next);
}

bool equipment_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  // Another version is refused before anything is cleared, so the object keeps its contents.
  if (version != RECORD_VERSION) return false;
  items.clear();
  item_reserved.reset();
  // An item takes at least 31 bytes: seven numbers and three flags.
  const std::size_t n = in.read_count(31);
  // A null item comes with a failed reader, which ends the loop as well.
  for (std::size_t k = 0; k < n && in.ok(); ++k)
    if (auto r = equipment_info::read_record(in)) items.push_back(std::move(r));
  if (in.read_bool()) item_reserved = equipment_info::read_record(in);
  record_count = in.read_i32();
  inventory_index_next = in.read_i32();
  // On false the fields may be partly filled and are not to be used.
  return in.ok();
}

// --- routing ------------------------------------------------------------------------------------

equipment_info_mgr* equipment_info_mgr::get_info_mgr(team_type in_team) {
  // A side other than these two has no store and gives null, which the static get_info passes on
  // as null.
  if (in_team == team_type::MY_TEAM) return &equipment_info_mgr_my::instance();
  if (in_team == team_type::ENEMY_TEAM) return &equipment_info_mgr_enemy::instance();
  return nullptr;
}

std::shared_ptr<equipment_info> equipment_info_mgr::get_info(team_type in_team, int in_inventory_index) {
  auto* s = get_info_mgr(in_team);
  return s ? s->get_info(in_inventory_index) : nullptr;
}

// --- store ------------------------------------------------------------------------------------

void equipment_info_mgr::init() {
  // Clears the store in memory without calling save itself; reset adds that step.
  item_reserved_.reset();
  record_add_count_ = 0;
  inventory_index_next_ = 0;
  reset_items();
}

bool equipment_info_mgr::reset() {
  init();
  // Comes after init, so it is the emptied store that gets saved.
  save(true, true);
  return true;
}

bool equipment_info_mgr::reset_items() {
  // Builds new containers instead of emptying the old ones. A container pointer fetched earlier
  // stays usable but no longer belongs to this store.
  items_ = std::make_unique<type_items>();
  for (auto t : equipment_enum::TYPES) items_->add(t, std::make_shared<equipment_info_struct>(t, team_));
  return true;
}

// Asks the containers one after another, as the index alone does not tell the kind. The first hit
// is enough because push_item gives an item a new index when its own is already taken.
std::shared_ptr<equipment_info> equipment_info_mgr::get_info(int in_inventory_index) const {
  if (in_inventory_index < 0 || !items_) return nullptr;
  for (auto t : items_->index_list())
    if (auto c = items_->get_item(t))
      if (auto r = c->get_info(in_inventory_index)) return r;
  return nullptr;
}

std::shared_ptr<equipment_info_struct> equipment_info_mgr::get_item(equipment_enum::type in_type) const {
  return items_ ? items_->get_item(in_type) : nullptr;
}

// The same walk as get_info, but it returns the container, which remove needs to take the entry
// out.
std::shared_ptr<equipment_info_struct> equipment_info_mgr::get_item_using_inventory_index(int in_inventory_index) const {
  if (in_inventory_index < 0 || !items_) return nullptr;
  for (auto t : items_->index_list())
    if (auto c = items_->get_item(t); c && c->get_info(in_inventory_index)) return c;
  return nullptr;
}

// No value means that the containers are not built yet; an empty store still returns its four
// empty containers.
std::optional<std::vector<std::shared_ptr<equipment_info_struct>>> equipment_info_mgr::get_all_item() const {
  if (!items_) return std::nullopt;
  std::vector<std::shared_ptr<equipment_info_struct>> out;
  for (auto t : items_->index_list()) out.push_back(items_->get_item(t));
  return out;
}

int equipment_info_mgr::count() const {
  int n = 0;
  if (items_)
    for (auto t : items_->index_list())
      if (auto c = items_->get_item(t)) n += c->count();
  return n;
}

void equipment_info_mgr::set_inventory_index_next(int v) {
  // A value out of range becomes 0 instead of being refused: 10001 is stored as 0, while 10000 is
  // kept.
  inventory_index_next_ =
      v >= equipment_enum::INVENTORY_INDEX_MIN && v <= equipment_enum::INVENTORY_INDEX_MAX ? v : 0;
  save();
}

// Tries indexes upward from the remembered one and wraps to 0 after 10000. With 7 remembered and 7
// and 8 taken, it returns 9 and remembers 10. After 1000 taken candidates in a row it returns -1
// and leaves the remembered index as it was.
int equipment_info_mgr::calc_inventory_index_new() {
  // load_from_save_data copies the remembered index without a range check, so it is checked here
  // before use.
  int candidate = inventory_index_next_ >= equipment_enum::INVENTORY_INDEX_MIN &&
                          inventory_index_next_ <= equipment_enum::INVENTORY_INDEX_MAX
                      ? inventory_index_next_
                      : 0;
  for (int tries = 0; tries < 1000; ++tries) {
    if (!is_exist_equipment(candidate)) {
      // The following index is saved before the item is placed. If the container then refuses the
      // item, the index is passed over until the numbering wraps round.
      set_inventory_index_next(candidate + 1 > equipment_enum::INVENTORY_INDEX_MAX ? 0 : candidate + 1);
      return candidate;
    }
    candidate = candidate >= equipment_enum::INVENTORY_INDEX_MAX ? 0 : candidate + 1;
  }
  return -1;
}

std::shared_ptr<equipment_info> equipment_info_mgr::push_item(const equipment_info* in_item, bool in_is_log) {
  if (!in_item) return nullptr;
  // The kind comes from the item's table row; an item without a row finds no container and is
  // refused.
  auto container = get_item(in_item->type());
  if (!container) return nullptr;
  int index = in_item->inventory_index();
  // An item keeps its own index when that is free. One that arrives with index 5 while 5 is taken
  // gets a new index, and the entry already held there is not replaced.
  if (index < 0 || is_exist_equipment(index)) index = calc_inventory_index_new();
  if (index < 0) return nullptr;
  return container->push_item(in_item, index, in_is_log);
}

std::shared_ptr<equipment_info> equipment_info_mgr::add_item(const equipment_info* in_item, bool /*in_is_save*/,
                                                             bool in_is_log) {
  if (!items_) return nullptr;
  auto stored = push_item(in_item, in_is_log);
  // Counts only items that were stored; a refused one leaves the count as it was.
  if (stored) set_record_add_count(record_add_count_ + 1);
  return stored;
}

bool equipment_info_mgr::lock_set(int in_inventory_index, bool in_is_lock) {
  auto r = get_info(in_inventory_index);
  if (!r) return false;
  // The order matters: the flag is set, then saved, and only then is the refresh sent, so whoever
  // reacts to it reads the new state.
  r->set_is_lock(in_is_lock);
  save();
  equipment_mgr::instance().dispatch_refresh(in_inventory_index, false);
  return true;
}

void equipment_info_mgr::set_item_reserved(std::shared_ptr<equipment_info> in_item) {
  // Keeps the given object itself, not a copy, so the caller still shares it. Null empties the
  // reserved place.
  item_reserved_ = std::move(in_item);
  save();
  equipment_mgr::instance().dispatch_reserved_refresh();
}

// --- saved data -----------------------------------------------------------------------------

equipment_info_mgr::saved_data equipment_info_mgr::make_save_data() const {
  // Works on copies throughout, so later changes to the store do not alter data already handed
  // over for saving. The inventory index of each copy is the key it was held under.
  saved_data d;
  if (items_)
    for (auto t : items_->index_list())
      if (auto c = items_->get_item(t); c && c->index_list())
        for (int k : *c->index_list())
          if (auto r = c->get_info(k)) d.items.push_back(std::make_shared<equipment_info>(r.get(), k));
  if (item_reserved_) d.item_reserved = std::make_shared<equipment_info>(item_reserved_.get(), item_reserved_->inventory_index());
  d.record_count = record_add_count_;
  d.inventory_index_next = inventory_index_next_;
  return d;
}

bool equipment_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  // The items held so far are dropped first, so the saved ones replace them and do not mix with
  // them.
  reset_items();
  // The kind of a saved item comes from its row; an item whose row is gone
  // cannot be placed in a container and is reported rather than dropped
  // in silence.
  for (const auto& r : in_saved->items) {
    // The kind is looked up in the equipment table, so the rows have to be loaded before the save
    // data.
    auto c = r ? get_item(r->type()) : nullptr;
    // Goes straight to the container and past the manager's own push_item, which would assign a
    // new index to a taken one and save in the middle of loading.
    if (!c || r->inventory_index() < 0 || !c->push_item(r.get(), r->inventory_index(), false)) {
      log_mgr::instance().log_error(TAG(), "load: item " + std::to_string(r ? r->inventory_index() : -1) +
                                               " has no valid row and is not placed");
    }
  }
  // Shared with the saved data, while the items above were copied.
  item_reserved_ = in_saved->item_reserved;
  record_add_count_ = in_saved->record_count;
  inventory_index_next_ = in_saved->inventory_index_next;
  // Runs last, when the items, the reserved item and both counters are in place.
  set_after_load();
  return true;
}

// --- player's and enemy's stores ----------------------------------------------------------------

equipment_info_mgr_my& equipment_info_mgr_my::instance() {
  // Created on the first call and kept until the program ends, so each caller works on the same
  // store.
  static equipment_info_mgr_my inst;
  return inst;
}

equipment_info_mgr_enemy& equipment_info_mgr_enemy::instance() {
  static equipment_info_mgr_enemy inst;
  return inst;
}

std::shared_ptr<equipment_info> equipment_info_mgr_my::add_item(const equipment_info* in_item, bool in_is_save,
                                                                bool in_is_log) {
  // The base does not look at the save flag; the save follows here, once the item is stored and
  // counted.
  auto stored = equipment_info_mgr::add_item(in_item, false, in_is_log);
  if (stored && in_is_save) save();
  return stored;
}

bool equipment_info_mgr_my::remove(int in_inventory_index) {
  auto c = get_item_using_inventory_index(in_inventory_index);
  if (!c) return false;
  c->remove(in_inventory_index);
  // Reached only when a container held the index, so a failed removal does not save.
  save();
  return true;
}

}  // namespace ns_equipment
