/*
 * Keeps the abilities in effect in a table from ability index to a shared entry, which is a
 * normal, a stat or a bool entry. Readers look up an entry, cast it to the kind they need and
 * return null, zero or false when it is absent or of another kind. refresh_ability adds bool
 * entries according to the ability's row, while copy merges another container into this one and
 * clone replaces the contents. Entries remember their maker's team and unit id, which guard
 * removal and filter copying. The table must be created by init before anything can be stored.
 */
#include "game/units/ability/ability_container.h"

#include "game/core/text/util_mgr_format.h"
#include "game/units/unit/unit.h"

namespace ns_ability {

namespace {
// effect_type() of a row is compared as an int, so the enum values are converted once here.
constexpr int EFFECT_PROB = static_cast<int>(ability_enum::effect_type::PROB);
constexpr int EFFECT_STAT_CHANGE = static_cast<int>(ability_enum::effect_type::STAT_CHANGE);
constexpr int EFFECT_ETC = static_cast<int>(ability_enum::effect_type::ETC);
}  // namespace

// --- entries ------------------------------------------------------------------------------

ability_container_data_normal::ability_container_data_normal(int in_maker_team, int in_maker_unit_id,
                                                             const ability_stat_data* in_data)
    : ability_container_data(in_maker_team, in_maker_unit_id),
      data_(in_data ? std::make_unique<ability_stat_data>(in_data) : nullptr) {}

// Builds its own ability_stat_data from the source's, so the two entries share no data and either
// can be destroyed first. A source without data gives a copy without data.
ability_container_data_normal::ability_container_data_normal(const ability_container_data_normal& in_src)
    : ability_container_data(in_src.maker_team(), in_src.maker_unit_id()),
      data_(in_src.data_ ? std::make_unique<ability_stat_data>(in_src.data_.get()) : nullptr) {}

bool ability_container_data_stat_item::clone(const ability_container_data_stat_item* in_src) {
  if (!in_src || !items_) return false;
  maker_team_ = in_src->maker_team_;
  maker_unit_id_ = in_src->maker_unit_id_;
  items_->reset();
  return copy(in_src);
}

bool ability_container_data_stat_item::copy(const ability_container_data_stat_item* in_src) const {
  if (!in_src || !items_ || !in_src->items_) return false;
  return in_src->items_->count() > 0;
}

// If add_item refuses the value as approximately zero, the entry exists with an empty item list
// and no team counts as its maker.
ability_container_data_stat::ability_container_data_stat(int in_buff_type, int in_maker_team, int in_maker_unit_id,
                                                         float in_value, int in_stat_add_type)
    : ability_container_data(in_maker_team, in_maker_unit_id),
      items_(std::make_unique<std::vector<std::unique_ptr<ability_container_data_stat_item>>>()) {
  add_item(in_buff_type, in_maker_team, in_maker_unit_id, in_value, in_stat_add_type);
}

// Makes a new item for each one in the source, so later additions or removals on one entry do not
// show in the other. Null items are left out, which can shift positions used with get_item.
ability_container_data_stat::ability_container_data_stat(const ability_container_data_stat& in_src)
    : ability_container_data(in_src.maker_team(), in_src.maker_unit_id()),
      items_(std::make_unique<std::vector<std::unique_ptr<ability_container_data_stat_item>>>()) {
  if (!in_src.items_) return;
  for (const auto& i : *in_src.items_) {
    if (!i) continue;
    auto c = std::make_unique<ability_container_data_stat_item>(i->maker_team(), i->maker_unit_id());
    c->clone(i.get());
    items_->push_back(std::move(c));
  }
}

// A stat entry can have several makers, so each item is asked instead of the maker passed to the
// constructor. Only the team decides; the unit id is ignored.
bool ability_container_data_stat::is_proper_maker(int in_maker_team, int /*in_maker_unit_id*/) const {
  if (!items_) return false;
  for (const auto& i : *items_)
    if (i && i->maker_team() == in_maker_team) return true;
  return false;
}

ability_container_data_stat_item* ability_container_data_stat::find_item(int in_maker_team) {
  if (!items_) return nullptr;
  for (auto& i : *items_)
    if (i && i->maker_team() == in_maker_team) return i.get();
  return nullptr;
}

// Holds at most one item per team: a second unit of the same team is refused and the first unit's
// id stays. Values that are approximately zero add nothing.
bool ability_container_data_stat::add_item(int /*in_buff_type*/, int in_maker_team, int in_maker_unit_id,
                                           float in_value, int /*in_stat_add_type_force*/) {
  if (!items_) return false;
  if (util_mgr_format::is_approx_zero(in_value)) return false;
  if (find_item(in_maker_team)) return false;
  items_->push_back(std::make_unique<ability_container_data_stat_item>(in_maker_team, in_maker_unit_id));
  return true;
}

// Looks up by position in the list, not by team; a position outside the list gives null. The item
// remains owned by this entry, so the pointer must not be used after that item is removed.
const ability_container_data_stat_item* ability_container_data_stat::get_item(int in_position) const {
  if (!items_ || in_position < 0 || in_position >= static_cast<int>(items_->size())) return nullptr;
  return (*items_)[static_cast<std::size_t>(in_position)].get();
}

// Stops right after the erase, which invalidates the iterator; one match is enough because
// add_item keeps teams unique.
bool ability_container_data_stat::remove_item(int in_maker_team, int /*in_maker_unit_id*/) {
  if (!items_) return false;
  for (auto it = items_->begin(); it != items_->end(); ++it) {
    if (*it && (*it)->maker_team() == in_maker_team) {
      items_->erase(it);
      return true;
    }
  }
  return false;
}

// Merges by team: with team 0 here and teams 0 and 1 in the source, team 0 keeps its item and a
// new one is appended for team 1. Copying an entry into itself appends nothing, because each team
// is found, so the list being walked does not change.
bool ability_container_data_stat::copy(const ability_container_data_stat* in_src) {
  if (!in_src || !items_ || !in_src->items_ || in_src->items_->empty()) return false;
  for (const auto& s : *in_src->items_) {
    if (!s) continue;
    if (auto* own = find_item(s->maker_team())) {
      own->copy(s.get());
      continue;
    }
    auto c = std::make_unique<ability_container_data_stat_item>(s->maker_team(), s->maker_unit_id());
    c->clone(s.get());
    items_->push_back(std::move(c));
  }
  return true;
}

// --- container ----------------------------------------------------------------------------

bool ability_container::init() {
  // A repeated call replaces the table and discards what it held.
  items_ = std::make_unique<data_struct<int, entry_ptr>>();
  return true;
}

bool ability_container::reset() {
  if (!items_) return false;
  items_->reset();
  return true;
}

// -1 is the "no ability" index throughout this class. The pointer is borrowed from the shared
// entry in the table, so do not keep it across a remove, reset or clone.
const ability_container_data* ability_container::get_item(int in_index) const {
  if (in_index == -1 || !items_) return nullptr;
  return items_->get_item(in_index).get();
}

bool ability_container::add_item(int in_index, entry_ptr in_entry) {
  if (in_index == -1 || !in_entry || !items_) return false;
  return items_->add(in_index, std::move(in_entry));
}

// The cast doubles as a type check: a missing entry, or a stat or bool entry under this index,
// gives null.
const ability_stat_data* ability_container::get_ability_stat_data(int in_index) const {
  const auto* n = dynamic_cast<const ability_container_data_normal*>(get_item(in_index));
  return n ? n->data() : nullptr;
}

float ability_container::get_stat_value(int in_index) const {
  const auto* s = dynamic_cast<const ability_container_data_stat*>(get_item(in_index));
  return s ? s->value() : 0.0f;
}

// False covers three cases alike: no entry, an entry of another kind, and a bool entry that is not
// ok.
bool ability_container::get_bool_value(int in_index) const {
  const auto* b = dynamic_cast<const ability_container_data_bool*>(get_item(in_index));
  return b && b->is_ok();
}

bool ability_container::has_ability_bool(int in_index) const { return get_bool_value(in_index); }

bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        int in_buff_type, const ns_unit::unit* in_unit) {
  if (!in_data || !in_unit) return false;
  return refresh_ability(in_data, in_is_enable_global_buff, in_buff_type, in_unit->team(), in_unit->id());
}

// Adds an entry for ETC rows only. A row counts as global when it is flagged so or has a base
// index other than -1, and global rows need in_is_enable_global_buff: with a base index of 12 and
// the flag off, nothing is added and the result is false.
bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        int /*in_buff_type*/, int in_maker_team, int in_maker_unit_id) {
  if (!in_data) return false;
  // The row, not the passed data, decides the kind of effect, so an index without a row is
  // refused.
  const ability_data* row = ability_rows::find(in_data->index());
  if (!row) return false;
  const bool is_global = row->is_global_buff_without_global_index() || row->base_index() != -1;
  if (row->effect_type() == EFFECT_ETC && (in_is_enable_global_buff || !is_global))
    return init_item_using_etc(in_maker_team, in_maker_unit_id, in_data);
  return false;
}

bool ability_container::init_item_using_etc(int in_maker_team, int in_maker_unit_id,
                                            const ability_stat_data* in_data) {
  // An index already present is left alone, so the first maker stays recorded and a repeated
  // refresh returns false.
  if (!in_data || !items_ || items_->has_item(in_data->index())) return false;
  return add_item(in_data->index(), std::make_shared<ability_container_data_bool>(in_maker_team, in_maker_unit_id, true));
}

bool ability_container::remove_item(int in_index, const ns_unit::unit* in_maker_unit, bool in_is_force) {
  if (in_index == -1 || !items_ || !in_maker_unit) return false;
  return remove_item(in_index, in_maker_unit->team(), in_maker_unit->id(), in_is_force);
}

// in_is_force skips only the maker test; a negative maker id or a team of -1 is refused even then.
bool ability_container::remove_item(int in_index, int in_maker_team, int in_maker_id, bool in_is_force) {
  if (in_maker_id < 0 || in_maker_team == -1 || in_index == -1 || !items_) return false;
  // Holds a shared reference of its own, so the entry stays alive during the checks and the
  // removal below.
  const entry_ptr entry = items_->get_item(in_index);
  if (!entry) return false;
  if (!in_is_force && !entry->is_proper_maker(in_maker_team, in_maker_id)) return false;
  if (dynamic_cast<const ability_container_data_stat*>(entry.get())) return true;
  items_->remove(in_index);
  return true;
}

// Adds the source's stat and bool entries to what is here, without clearing first; normal entries
// are not carried over. With a unit list, an entry is taken only if its maker is in that list,
// while a null list lets all makers through. True means the source had entries to look at, not
// that one was copied.
bool ability_container::copy(const ability_container* in_src, const unit_list* in_target_unit_list) {
  if (!in_src || !in_src->items_ || in_src->items_->count() == 0 || !items_) return false;
  // The keys are read from a copy: copying from this container into itself
  // must not walk a list it changes.
  const std::vector<int> keys = in_src->items_->index_list();
  for (int key : keys) {
    if (key == -1) continue;
    const entry_ptr e = in_src->items_->get_item(key);
    if (!e) continue;
    if (in_target_unit_list) {
      // Team and unit id must both match, since the same id may occur in two teams. An empty list,
      // unlike a null one, matches nobody, so no entry is copied.
      bool found = false;
      for (const auto* u : *in_target_unit_list)
        if (u && u->team() == e->maker_team() && u->id() == e->maker_unit_id()) {
          found = true;
          break;
        }
      if (!found) continue;
    }
    if (const auto* s = dynamic_cast<const ability_container_data_stat*>(e.get())) {
      // A stat entry already under this key is merged by team, which keeps its present items;
      // otherwise the container gets a separate copy, so later changes to the source's item list
      // do not reach it.
      auto own = std::dynamic_pointer_cast<ability_container_data_stat>(items_->get_item(key));
      if (own)
        own->copy(s);
      else
        add_item(key, std::make_shared<ability_container_data_stat>(*s));
    } else if (dynamic_cast<const ability_container_data_bool*>(e.get())) {
      add_item(key, std::make_shared<ability_container_data_bool>(e->maker_team(), e->maker_unit_id(), true));
    }
  }
  return true;
}

// Replaces the contents with separate copies of all three entry kinds. The table is emptied before
// the source is looked at, so an empty or null source leaves this container empty and returns
// false, and in_src must be a different container.
bool ability_container::clone(const ability_container* in_src) {
  if (!items_) return false;
  items_->reset();
  if (!in_src || !in_src->items_ || in_src->items_->count() == 0) return false;
  for (int key : in_src->items_->index_list()) {
    const entry_ptr e = in_src->items_->get_item(key);
    if (!e) continue;
    // Each kind is rebuilt through its own copy constructor, because the base pointer alone does
    // not tell which type to create; a new entry kind needs a branch here.
    if (const auto* b = dynamic_cast<const ability_container_data_bool*>(e.get()))
      add_item(key, std::make_shared<ability_container_data_bool>(*b));
    else if (const auto* n = dynamic_cast<const ability_container_data_normal*>(e.get()))
      add_item(key, std::make_shared<ability_container_data_normal>(*n));
    else if (const auto* s = dynamic_cast<const ability_container_data_stat*>(e.get()))
      add_item(key, std::make_shared<ability_container_data_stat>(*s));
  }
  return true;
}

// Resolves the index to its row first, since the row's effect type decides where the number is
// stored.
float ability_container::get_ratio(int in_index, bool in_is_check_enable) const {
  if (in_index == -1) return 0.0f;
  const ability_data* row = ability_rows::find(in_index);
  return row ? get_ratio(row, in_is_check_enable) : 0.0f;
}

// Shared lookup for ratio and duration: with in_is_check_enable set, data that is not enabled for
// use is treated as if it were absent.
const ability_stat_data* ability_container::find_prob_data(int in_index, bool in_is_check_enable) const {
  const ability_stat_data* d = get_ability_stat_data(in_index);
  if (!d) return nullptr;
  if (in_is_check_enable && !d->is_enable_use()) return nullptr;
  return d;
}

// STAT_CHANGE rows read the stat entry and PROB rows the ratio in their stat data; other types
// give 0. The enable check applies to PROB rows only.
float ability_container::get_ratio(const ability_data* in_row, bool in_is_check_enable) const {
  if (!in_row) return 0.0f;
  if (in_row->effect_type() == EFFECT_STAT_CHANGE) return get_stat_value(in_row->index());
  if (in_row->effect_type() == EFFECT_PROB) {
    const ability_stat_data* d = find_prob_data(in_row->index(), in_is_check_enable);
    return d ? d->ratio() : 0.0f;
  }
  return 0.0f;
}

// Only PROB rows have a duration here, so 0 can mean another effect type, no entry, data that is
// not enabled, or a stored duration of zero.
float ability_container::get_duration(int in_index, bool in_is_check_enable) const {
  if (in_index == -1) return 0.0f;
  const ability_data* row = ability_rows::find(in_index);
  if (!row || row->effect_type() != EFFECT_PROB) return 0.0f;
  const ability_stat_data* d = find_prob_data(in_index, in_is_check_enable);
  return d ? d->duration() : 0.0f;
}

float ability_container::get_prob(int in_index) const {
  if (in_index == -1) return 0.0f;
  const ability_data* row = ability_rows::find(in_index);
  if (!row || row->effect_type() != EFFECT_PROB) return 0.0f;
  // Reads the data without the enable test, so the probability is reported even while the ability
  // is not enabled for use.
  const ability_stat_data* d = get_ability_stat_data(in_index);
  return d ? d->probability() : 0.0f;
}

}  // namespace ns_ability
