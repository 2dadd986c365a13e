/*
 * Keeps the list of seen tutorials and moves it between the live list, a versioned record and the
 * server's JSON text. Both readers fill a separate saved_data and leave the live list alone;
 * load_from_save_data is the step that takes one over. Readers and loader share one list check and
 * push_data applies the same limits to a single index, so the live list holds no repeats and
 * nothing outside 0 to INDEX_LIMIT - 1.
 */
#include "game/scenes/tutorial/tutorial_info_mgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/core/log_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_tutorial {

namespace {

// Looks for each value only among those before it, so {3, 6, 3} fails at the second 3. An empty
// list passes.
bool is_valid_list(const std::vector<int>& in_items) {
  for (std::size_t i = 0; i < in_items.size(); ++i) {
    const int v = in_items[i];
    if (v < 0 || v >= tutorial_info_mgr::INDEX_LIMIT) return false;
    if (std::find(in_items.begin(), in_items.begin() + static_cast<std::ptrdiff_t>(i), v) !=
        in_items.begin() + static_cast<std::ptrdiff_t>(i))
      return false;
  }
  return true;
}

}  // namespace

void tutorial_info_mgr::saved_data::write_record(record_writer& out) const {
  out.write_count(items.size());
  for (int v : items) out.write_i32(v);
}

bool tutorial_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  const std::size_t n = in.read_count(4);
  // Distinct indexes below INDEX_LIMIT cannot number more than INDEX_LIMIT, so a larger count is
  // refused before the loop runs on it.
  if (!in.ok() || n > static_cast<std::size_t>(INDEX_LIMIT)) return false;
  items.clear();
  for (std::size_t i = 0; i < n; ++i) items.push_back(in.read_i32());
  return in.ok() && is_valid_list(items);
}

tutorial_info_mgr& tutorial_info_mgr::instance() {
  static tutorial_info_mgr inst;
  return inst;
}

bool tutorial_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

tutorial_info_mgr::saved_data tutorial_info_mgr::make_save_data() const {
  saved_data d;
  d.items = items_;
  return d;
}

bool tutorial_info_mgr::load_from_save_data(const saved_data* in_saved) {
  // Checked before the assignment, so a refused record leaves the current list as it was.
  if (!in_saved || !is_valid_list(in_saved->items)) return false;
  items_ = in_saved->items;
  return true;
}

std::string tutorial_info_mgr::save_to_str() {
  nlohmann::ordered_json j;
  if (items_.empty()) {
    j["items"] = nullptr;
  } else {
    nlohmann::ordered_json m = nlohmann::ordered_json::object();
    for (int v : items_) m[std::to_string(v)] = true;
    j["items"] = std::move(m);
  }
  return j.dump();
}

// An empty any means the text was refused, while a null "items" gives an empty saved_data, which
// is a valid result.
std::any tutorial_info_mgr::load_save_data_from_str(const std::string& in_str) {
  if (in_str.empty()) return {};
  const auto j = nlohmann::ordered_json::parse(in_str, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("items")) return {};
  saved_data d;
  const auto& items = j["items"];
  if (items.is_null()) return d;
  if (!items.is_object() || items.size() > static_cast<std::size_t>(INDEX_LIMIT)) return {};
  for (auto it = items.begin(); it != items.end(); ++it) {
    const std::string& key = it.key();
    // At most four digits keep stoi from overflowing; 9999 passes here and falls to the range
    // check below. "6" and "06" both become 6 and are refused there as a repeat.
    if (key.empty() || key.size() > 4 || key.find_first_not_of("0123456789") != std::string::npos) return {};
    if (!it.value().is_boolean()) return {};
    // An index marked false counts as not seen and is dropped.
    if (it.value().get<bool>()) d.items.push_back(std::stoi(key));
  }
  if (!is_valid_list(d.items)) {
    log_mgr::instance().log_error(TAG, "load_save_data_from_str error : tutorial indexes out of range");
    return {};
  }
  return d;
}

bool tutorial_info_mgr::save(bool in_is_direct, bool in_is_force) {
  return ns_save_data::request_save_local(SAVE_ID, SAVE_TYPE, in_is_direct, in_is_force);
}

bool tutorial_info_mgr::push_data(int in_index, bool in_need_save) {
  if (in_index < 0 || in_index >= INDEX_LIMIT || is_exist(in_index)) return false;
  items_.push_back(in_index);
  if (in_need_save) save(false, false);
  return true;
}

bool tutorial_info_mgr::is_exist(int in_index) const {
  return in_index >= 0 && std::find(items_.begin(), items_.end(), in_index) != items_.end();
}

}  // namespace ns_tutorial
