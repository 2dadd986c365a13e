// The registry of data tables. A table joins it when it is made (the table
// base does that) and leaves it when destroyed; a table's source file names
// it with CM_REGISTER_LOCAL_DATA so that the table is made at program start.
// Start-up loads the tables it names (ns_core::login_table_names) through
// it, and the language reset refreshes every registered table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace local_json_data {

class local_data_base;

class local_data_registry {
 public:
  static constexpr const char* TAG = "local_json_data.local_data_registry";
  static local_data_registry& instance();

  // Every table alive, in the order they were made.
  const std::vector<local_data_base*>& tables() const { return tables_; }
  // The table of that bare name ("data_lang_forbidden"); null when none.
  local_data_base* find(std::string_view in_filename_addr) const;

  // Loads the named tables, in that order, that have a file and hold no
  // rows yet (a table loaded before is left as it is; a name no table has
  // is passed over). Each table that does not load is logged through
  // log_mgr and the rest still load; true when every one loaded.
  bool load(const std::vector<std::string>& in_filename_addrs);
  // Rebuilds the language texts of every table.
  void reset_str_all();

 private:
  friend class local_data_base;
  local_data_registry() = default;
  void add(local_data_base* in_table);
  void remove(local_data_base* in_table);

  std::vector<local_data_base*> tables_;
};

// Makes the table at program start, so that it is registered before
// start-up walks the registry.
template <class table_T>
struct local_data_registration {
  local_data_registration() { table_T::instance(); }
};

}  // namespace local_json_data

// In the table's source file, at namespace scope: CM_REGISTER_LOCAL_DATA(ns_x::local_data);
#define CM_LOCAL_DATA_CONCAT_INNER(a, b) a##b
#define CM_LOCAL_DATA_CONCAT(a, b) CM_LOCAL_DATA_CONCAT_INNER(a, b)
#define CM_REGISTER_LOCAL_DATA(table_T)                                                        \
  namespace {                                                                                  \
  const ::local_json_data::local_data_registration<table_T> CM_LOCAL_DATA_CONCAT(cm_local_data_registration_, \
                                                                                __LINE__){};   \
  }
