/*
 * Keeps plain pointers to the live tables, which add and remove themselves through their base
 * class. Loading by name and refreshing texts both walk this one list.
 */
#include "game/core/json/local_data_registry.h"

#include <algorithm>
#include <string>

#include "game/core/json/local_data_abstract.h"
#include "game/core/log_mgr.h"

namespace local_json_data {

local_data_registry& local_data_registry::instance() {
  static local_data_registry inst;
  return inst;
}

// Runs inside the base constructor, when the derived table does not exist yet: store the pointer,
// but call no virtual method on it.
void local_data_registry::add(local_data_base* in_table) {
  if (in_table && std::find(tables_.begin(), tables_.end(), in_table) == tables_.end()) tables_.push_back(in_table);
}

void local_data_registry::remove(local_data_base* in_table) {
  tables_.erase(std::remove(tables_.begin(), tables_.end(), in_table), tables_.end());
}

local_data_base* local_data_registry::find(std::string_view in_filename_addr) const {
  for (local_data_base* t : tables_)
    if (t->filename_addr() == in_filename_addr) return t;
  return nullptr;
}

bool local_data_registry::load(const std::vector<std::string>& in_filename_addrs) {
  bool ok = true;
  for (const std::string& name : in_filename_addrs) {
    local_data_base* t = find(name);
    if (!t || !t->has_file() || t->item_count() > 0) continue;
    if (!t->load_data(false)) {
      log_mgr::instance().log_error(TAG, "data table \"" + t->filename() + "\" could not be loaded");
      ok = false;
    }
  }
  return ok;
}

void local_data_registry::reset_str_all() {
  // Walks a copy, since a reset_str() that makes a new table would grow tables_ and invalidate the
  // loop.
  const std::vector<local_data_base*> tables = tables_;
  for (local_data_base* t : tables) t->reset_str();
}

}  // namespace local_json_data
