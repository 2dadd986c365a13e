/*
 * Keeps typed settings in one in-memory JSON object and moves it to and from disk through a file
 * store. Setters and removals change only memory until save() writes the whole object, and load()
 * replaces whatever memory held. values_ is an object at all times, which the keyed access in the
 * setters relies on.
 */
#include "engine/media/preferences.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The file must hold one JSON object.
bool check_object(std::string_view data, std::string& reason) {
  // With exceptions turned off, bad input gives a discarded value instead of a throw.
  const auto v = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  if (v.is_discarded()) {
    reason = "not JSON";
    return false;
  }
  if (!v.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  return true;
}

}  // namespace

preferences::preferences(storage::file_store store, std::string file_name)
    : store_(std::move(store)), file_name_(std::move(file_name)) {}

bool preferences::load() {
  values_ = nlohmann::json::object();
  last_error_.clear();
  const storage::read_result r = store_.read(file_name_, check_object);
  if (r.ok()) {
    // This parse cannot fail, as check_object has already accepted the same bytes.
    values_ = nlohmann::json::parse(r.data, nullptr, false);
    // The load still succeeds, but last_error_ tells why the main file was not used.
    if (r.from_backup) last_error_ = r.error;
    return true;
  }
  if (r.status == storage::read_status::missing) return true;
  last_error_ = r.error;
  return false;
}

storage::write_result preferences::save() const {
  // Invalid UTF-8 in a string is replaced in the output; by default dump() would throw. The check
  // is applied to the file being replaced, so a damaged one is moved aside and does not become the
  // backup.
  return store_.write(file_name_, values_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace),
                      check_object);
}

bool preferences::has(std::string_view key) const { return values_.contains(key); }

void preferences::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void preferences::clear() { values_ = nlohmann::json::object(); }

int preferences::get_int(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  // The parser stores non-negative whole numbers as unsigned, while set_int() stores signed ones,
  // so both forms occur. A stored 3000000000 exceeds 2147483647 and gives the fallback, as does
  // 3.0, which is no integer.
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : fallback;
  }
  const auto i = it->get<std::int64_t>();
  return std::in_range<int>(i) ? static_cast<int>(i) : fallback;
}

float preferences::get_float(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_number()) return fallback;
  const double d = it->get<double>();
  // Written as a negated <= so that NaN fails too. A stored 1e300 gives the fallback, since
  // converting it to float would be undefined.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return fallback;
  return static_cast<float>(d);
}

std::string preferences::get_string(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void preferences::set_int(std::string_view key, int value) { values_[std::string(key)] = value; }

void preferences::set_float(std::string_view key, float value) {
  // JSON has no NaN or infinity; such a value would be written as null.
  if (!std::isfinite(value)) value = 0.0f;
  // Stored widened to double, so 0.1f appears in the file as 0.10000000149011612 and get_float()
  // narrows it back to the same float.
  values_[std::string(key)] = value;
}

void preferences::set_string(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

}  // namespace engine
