/*
 * Keeps an owned item's own values (level, count, flags, stats) and takes its kind, grade and name
 * from the table row on each call, by the equipment index. Items enter a container as deep copies,
 * so the caller's object and the stored one change independently. write_record and read_record
 * share one fixed field order, and a change to one needs the same change in the other.
 */
#include "game/collection/equipment/equipment_info.h"

#include <algorithm>

#include "game/collection/equipment/util_stat_make.h"

namespace ns_equipment {

// --- item --------------------------------------------------------------------------------------

equipment_info::equipment_info(const equipment_info* in_source, int in_inventory_index) {
  // The member defaults are not all -1 (level 1, count 0), so each value is emptied here to make
  // its getter read -1.
  if (!in_source) {
    inventory_index_e_.reset();
    equipment_index_e_.reset();
    lv_e_.reset();
    transcedence_e_.reset();
    count_e_.reset();
    property_e_.reset();
    return;
  }
  // The index comes from the caller, not from the source, which lets a container file the copy
  // under a key of its own. The getters turn an unset value into -1, so the copy stores -1 where
  // the source had nothing.
  inventory_index_e_ = in_inventory_index;
  equipment_index_e_ = in_source->equipment_index();
  team_ = in_source->team_;
  lv_e_ = in_source->lv();
  transcedence_e_ = in_source->transcedence();
  count_e_ = in_source->count();
  property_e_ = in_source->property();
  is_new_ = in_source->is_new_;
  is_lock_ = in_source->is_lock_;
  // The stats are cloned one by one; sharing the pointers would let a change to one item's stat
  // show up in the other.
  clone_stat(in_source->stat_list_.get());
}

std::shared_ptr<ns_equipment::equipment_data> equipment_info::get_equipment_data() const {
  const int index = equipment_index();
  // A negative index means that no row is assigned, and the table is not asked.
  return index < 0 ? nullptr : local_data::instance().get_data_using_index(index);
}

int equipment_info::lv_max() const {
  // With the default settings an item at transcedence 2 has a cap of 150 + 2 x 50 = 250.
  return equipment_formula::lv_max_base() + transcedence() * equipment_formula::lv_max_add_transcedence();
}

bool equipment_info::is_lv_max() const {
  const int cap = lv_max();
  // A cap below 1 does not count as reached, whatever the level.
  return cap >= 1 && lv() >= cap;
}

// The kind is not stored on the item. Without a row it reads NONE, and no container made by the
// manager accepts such an item.
equipment_enum::type equipment_info::type() const {
  auto d = get_equipment_data();
  return d ? d->type() : equipment_enum::type::NONE;
}

equipment_enum::grade equipment_info::grade() const {
  auto d = get_equipment_data();
  return d ? d->grade() : equipment_enum::grade::NONE;
}

int equipment_info::data_level() const {
  auto d = get_equipment_data();
  return d ? d->star() : -1;
}

int equipment_info::type_order() const {
  auto d = get_equipment_data();
  return d ? d->type_order() : -1;
}

int equipment_info::name_sub_type() const {
  auto d = get_equipment_data();
  return d ? d->name_sub_type() : -1;
}

std::string equipment_info::name() const {
  auto d = get_equipment_data();
  return d ? d->name() : std::string();
}

// Null entries in the list do not fail the check; clone_stat leaves them out of a copy.
bool equipment_info::is_valid() const {
  if (lv() < 1 || !get_equipment_data()) return false;
  if (!stat_list_ || stat_list_->empty()) return false;
  for (const auto& s : *stat_list_)
    if (s && !s->is_valid()) return false;
  return true;
}

// Replaces the whole stat list with a new one for the row's kind and grade. True says that a row
// was found, not that the new list holds stats.
bool equipment_info::make_all_stat() {
  auto d = get_equipment_data();
  if (!d) return false;
  stat_list_ = util_stat_make::make_stat(d->type(), d->grade());
  sort_stat_list();
  return true;
}

bool equipment_info::sort_stat_list() {
  if (!stat_list_ || stat_list_->empty()) return false;
  // Absent entries go last; stat indexes ascend.
  std::stable_sort(stat_list_->begin(), stat_list_->end(), [](const auto& a, const auto& b) {
    // A present entry comes before a null one, and two nulls count as equal. Returning true for
    // two nulls would break the strict ordering that std::stable_sort requires.
    if (!a || !b) return a && !b;
    return static_cast<int>(a->index()) < static_cast<int>(b->index());
  });
  return true;
}

// Returns the stat object itself, so changing it changes the item. If an index occurs twice, the
// first entry is returned.
std::shared_ptr<ns_unit::stat_data> equipment_info::get_stat(ns_unit::stat_enum::index in_index) const {
  if (in_index == ns_unit::stat_enum::index::NONE || !stat_list_) return nullptr;
  for (const auto& s : *stat_list_)
    if (s && s->index() == in_index) return s;
  return nullptr;
}

bool equipment_info::clone_stat(const stat_list* in_source) {
  // The old list goes first, so a false result leaves the item without stats.
  stat_list_.reset();
  if (!in_source || in_source->empty()) return false;
  for (const auto& s : *in_source) {
    if (!s) continue;
    // The list is created at the first present entry; a source holding only nulls therefore ends
    // with no list rather than an empty one.
    if (!stat_list_) stat_list_ = std::make_unique<stat_list>();
    stat_list_->push_back(std::make_shared<ns_unit::stat_data>(s->index(), s->value()));
  }
  return stat_list_ != nullptr;
}

namespace {
// Takes the getter's result, so an unset value is written as -1.
void write_opt(record_writer& out, int v) { out.write_i32(v); }
}  // namespace

void equipment_info::write_record(record_writer& out) const {
  write_opt(out, inventory_index());
  write_opt(out, equipment_index());
  out.write_i32(static_cast<int>(team_));
  write_opt(out, lv());
  write_opt(out, transcedence());
  write_opt(out, count());
  write_opt(out, property());
  out.write_bool(is_new_);
  out.write_bool(is_lock_);
  // This flag tells an item without a list apart from one whose list is empty.
  out.write_bool(stat_list_ != nullptr);
  if (stat_list_) {
    std::size_t n = 0;
    // Counts only the entries the loop below writes. Counting nulls too would make the reader take
    // the following bytes for stats.
    for (const auto& s : *stat_list_) n += s ? 1 : 0;
    out.write_count(n);
    for (const auto& s : *stat_list_) {
      if (!s) continue;
      out.write_i32(static_cast<int>(s->index()));
      out.write_f32(s->value());
    }
  }
}

std::shared_ptr<equipment_info> equipment_info::read_record(record_reader& in) {
  // Each read is a statement of its own, because C++ does not fix the order in which function
  // arguments are evaluated and the fields must be taken in written order.
  const int inventory = in.read_i32();
  const int equipment = in.read_i32();
  const int team = in.read_i32();
  // Checked before the cast, so no number outside the sides becomes a team_type. NONE passes, END
  // does not.
  if (team < static_cast<int>(team_type::NONE) || team >= static_cast<int>(team_type::END)) {
    in.fail("equipment side " + std::to_string(team) + " is not a side");
    return nullptr;
  }
  auto r = std::make_shared<equipment_info>(equipment, static_cast<team_type>(team));
  r->inventory_index_e_ = inventory;
  r->lv_e_ = in.read_i32();
  r->transcedence_e_ = in.read_i32();
  r->count_e_ = in.read_i32();
  r->property_e_ = in.read_i32();
  r->is_new_ = in.read_bool();
  r->is_lock_ = in.read_bool();
  if (in.read_bool()) {
    // A stat takes 8 bytes: its index and value.
    const std::size_t n = in.read_count(8);
    r->stat_list_ = std::make_unique<stat_list>();
    // Stops at the first failed read instead of running through the rest of the count.
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      const int index = in.read_i32();
      const float value = in.read_f32();
      // -1 is accepted as an index; END and above fail the reader and drop the whole item.
      if (index < -1 || index >= static_cast<int>(ns_unit::stat_enum::index::END)) {
        in.fail("stat index " + std::to_string(index) + " is not a stat");
        return nullptr;
      }
      r->stat_list_->push_back(std::make_shared<ns_unit::stat_data>(static_cast<ns_unit::stat_enum::index>(index), value));
    }
  }
  // A read that failed anywhere above gives null, so a half-filled item does not reach the caller.
  return in.ok() ? r : nullptr;
}

// --- container ---------------------------------------------------------------------------------

equipment_info_struct::equipment_info_struct(const equipment_info_struct& o)
    : type_(o.type_), team_(o.team_), items_(std::make_unique<info_items>()) {
  // Each item is copied under the key it had, so changes in the new container do not reach the old
  // one.
  if (!o.items_) return;
  for (int key : o.items_->index_list())
    if (auto r = o.items_->get_item(key)) items_->add(key, std::make_shared<equipment_info>(r.get(), key));
}

std::shared_ptr<equipment_info> equipment_info_struct::get_info(int in_inventory_index) const {
  if (in_inventory_index < 0 || !items_) return nullptr;
  return items_->get_item(in_inventory_index);
}

std::shared_ptr<equipment_info> equipment_info_struct::push_item(const equipment_info* in_item, int in_inventory_index,
                                                                 bool /*in_is_log*/) {
  if (!in_item || !items_) return nullptr;
  // is_valid needs a table row and stats, so an item can be stored only once its row is loaded.
  if (in_item->type() != type_ || !in_item->is_valid()) return nullptr;
  // The copy takes the key as its own inventory index, which keeps the two equal. Later changes
  // must go to the returned object, not to in_item.
  auto copy = std::make_shared<equipment_info>(in_item, in_inventory_index);
  items_->add(in_inventory_index, copy);
  return copy;
}

bool equipment_info_struct::remove(int in_inventory_index) {
  if (in_inventory_index < 0 || !items_ || !items_->has_item(in_inventory_index)) return false;
  items_->remove(in_inventory_index);
  return true;
}

}  // namespace ns_equipment
