/*
 * Keeps the trophies of each side, answers questions about them and moves them to and from the
 * saved record. A trophy holds just its index and level; name, cap and ability are looked up
 * through the table on each call. Adding and removing go through one side's store, which changes
 * its items first and then asks for a refresh or a save where wanted. Loading and saving pass
 * through saved_data, whose write and read must keep the same field order.
 */
#include "game/economy/trophy/trophy_info.h"

#include "game/economy/trophy/trophy_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"

namespace ns_trophy {

// --- one owned trophy ---------------------------------------------------------------------

std::shared_ptr<::ns_trophy::trophy_data> trophy_info::trophy_data() const { return local_data::instance().get_data_using_index(index_); }

int trophy_info::lv_max() const {
  const auto d = trophy_data();
  return d && d->lv_max() > 0 ? d->lv_max() : -1;
}

bool trophy_info::is_lv_max() const {
  const int m = lv_max();
  // Without a cap m is -1, and the m > 0 test keeps a level 1 trophy from passing as 1 >= -1.
  return m > 0 && lv_ >= m;
}

std::string trophy_info::name() const {
  const auto d = trophy_data();
  return d ? d->name() : std::string();
}

bool trophy_info::is_valid() const {
  const auto d = trophy_data();
  return d && d->is_valid();
}

std::unique_ptr<ns_ability::ability_stat_data> trophy_info::ability() const {
  const auto d = trophy_data();
  if (!d || !d->is_valid()) return nullptr;
  return trophy_mgr::instance().calc_ability(d.get(), lv_);
}

bool trophy_info::check_exception() {
  const auto d = trophy_data();
  if (!d || d->lv_max() < 1) return false;
  // With a cap of 10, level 12 is logged and becomes 10; nothing is saved here.
  if (lv_ > d->lv_max()) {
    ns_log::log_connect_mgr::instance().debug_log("trophy_lv max exception. idx " + std::to_string(index_) +
                                                   " current " + std::to_string(lv_) + " new " +
                                                   std::to_string(d->lv_max()));
    lv_ = d->lv_max();
  }
  return true;
}

// --- the saved record -----------------------------------------------------------------

void trophy_info_mgr::saved_data::write_record(record_writer& out) const {
  out.write_count(items.size());
  for (const auto& t : items) {
    out.write_i32(t.index());
    out.write_i32(t.lv());
  }
  out.write_i32(record_lv);
}

// A false return can leave items partly filled, so the record is usable only when this returns
// true.
bool trophy_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  const std::size_t n = in.read_count(8);
  items.clear();
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    const int index = in.read_i32();
    const int lv = in.read_i32();
    if (index < 0 || lv < 1) {
      in.fail("a trophy with a negative index or a level below 1");
      return false;
    }
    items.emplace_back(index, lv);
  }
  record_lv = in.read_i32();
  return in.ok();
}

// --- a side's store ---------------------------------------------------------------------------

trophy_info_mgr* trophy_info_mgr::get_info_mgr(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM: return &trophy_info_mgr_my::instance();
    case team_type::ENEMY_TEAM: return &trophy_info_mgr_enemy::instance();
    default: return nullptr;
  }
}

info_ptr trophy_info_mgr::get_item(team_type in_team, int in_trophy_index) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_item(in_trophy_index) : nullptr;
}

// Also called from the base constructor, where an override in a derived class would not be
// reached.
void trophy_info_mgr::init() {
  items_.reset();
  record_lv_ = 0;
}

bool trophy_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

trophy_info_mgr::saved_data trophy_info_mgr::make_save_data() const {
  saved_data d;
  for (int index : items_.index_list())
    if (auto t = items_.get_item(index)) d.items.push_back(*t);
  d.record_lv = record_lv_;
  return d;
}

// Null leaves the store as it was. Otherwise the old trophies are replaced by new objects, so an
// info_ptr fetched earlier no longer belongs to the store.
bool trophy_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  items_.reset();
  // The first entry of an index wins: with (5, level 2) and then (5, level 7), trophy 5 stays at
  // level 2.
  for (const auto& t : in_saved->items)
    if (!items_.has_item(t.index())) items_.add(t.index(), std::make_shared<trophy_info>(t));
  record_lv_ = in_saved->record_lv;
  return true;
}

info_ptr trophy_info_mgr::get_item(int in_trophy_index) const {
  return in_trophy_index < 0 ? nullptr : items_.get_item(in_trophy_index);
}

int trophy_info_mgr::get_level(int in_trophy_index) const {
  const auto t = get_item(in_trophy_index);
  return t ? t->lv() : -1;
}

bool trophy_info_mgr::is_lv_max(int in_trophy_index) const {
  const auto t = get_item(in_trophy_index);
  return t && t->is_lv_max();
}

bool trophy_info_mgr::add_item(int in_trophy_index, bool in_is_save, bool in_need_process) {
  if (in_trophy_index < 0 || items_.has_item(in_trophy_index)) return false;
  items_.add(in_trophy_index, std::make_shared<trophy_info>(in_trophy_index));
  if (in_need_process) trophy_mgr::instance().dispatch_refresh(in_trophy_index, true, false);
  if (in_is_save) save(false, false);
  return true;
}

// Raises no refresh, unlike add_item; an info_ptr still held elsewhere keeps the removed trophy
// alive.
bool trophy_info_mgr::remove_item(int in_trophy_index, bool in_is_save) {
  if (in_trophy_index < 0 || !items_.has_item(in_trophy_index)) return false;
  items_.remove(in_trophy_index);
  if (in_is_save) save(false, false);
  return true;
}

bool trophy_info_mgr::is_have_all() const {
  const auto& table = local_data::instance();
  if (!table.index_list()) return true;
  for (int pos : *table.index_list()) {
    const auto d = table.get_data_using_index(pos);
    // Checks row by row instead of comparing counts, since add_item accepts an index that has no
    // valid row.
    if (d && d->is_valid() && !items_.has_item(d->index())) return false;
  }
  return true;
}

// Takes any value, also a lower one, and asks for a save each time.
void trophy_info_mgr::set_record_lv(int in_lv) {
  record_lv_ = in_lv;
  save(false, false);
}

trophy_info_mgr_my& trophy_info_mgr_my::instance() {
  static trophy_info_mgr_my inst;
  return inst;
}

trophy_info_mgr_enemy& trophy_info_mgr_enemy::instance() {
  static trophy_info_mgr_enemy inst;
  return inst;
}

}  // namespace ns_trophy
