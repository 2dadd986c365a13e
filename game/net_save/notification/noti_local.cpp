/*
 * Keeps the player's choice of wanted notification kinds and passes scheduling requests to the
 * platform's services. These are two separate paths: the info manager owns the saved choices, and
 * the scene object talks to the device without consulting them, so a caller that wants the choice
 * respected asks is_using before it sends. The helper reaches the scene object through its static
 * reference and reports false while there is none. The record is written in a binary and a JSON
 * form, both built from the same item list.
 */
#include "game/net_save/notification/noti_local.h"

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/core/log_mgr.h"

namespace lib_noti {

namespace {

using kind = noti_local_enum::type;

// END is a bound and not a kind: 0 and 1 pass, -1 and 2 do not.
bool is_kind(int v) { return v >= static_cast<int>(kind::OFFLINE) && v < static_cast<int>(kind::END); }

// Platform services when the runtime has none (a build without a store).
engine::platform::services& fallback_services() {
  static engine::platform::services s;
  return s;
}

}  // namespace

// --- record -------------------------------------------------------------------------

void noti_local_saved_data::write_record(record_writer& out) const {
  // The count goes first because read_record needs it to know how many pairs follow. The order
  // within a pair must match there too.
  out.write_count(static_cast<std::size_t>(items.count()));
  for (const auto k : items.index_list()) {
    out.write_i32(static_cast<std::int32_t>(k));
    out.write_bool(items.get_item(k));
  }
}

bool noti_local_saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != 1) return false;
  items.reset();
  const std::size_t n = in.read_count(5);
  for (std::size_t i = 0; i < n && in.ok(); ++i) {
    const int k = in.read_i32();
    const bool v = in.read_bool();
    // Tested before the add, so a pair cut off halfway is not stored. Pairs read earlier stay in
    // items even though the result is false.
    if (!in.ok()) break;
    items.add(static_cast<kind>(k), v);
  }
  return in.ok();
}

nlohmann::ordered_json noti_local_saved_data::to_json() const {
  if (items.count() == 0) return nullptr;
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto k : items.index_list()) j[std::to_string(static_cast<int>(k))] = items.get_item(k);
  return j;
}

std::optional<noti_local_saved_data> noti_local_saved_data::from_json(const nlohmann::ordered_json& j,
                                                                    std::string& /*out_why*/) {
  noti_local_saved_data d;
  // Null is what to_json writes for an empty list, so it reads back as an empty record and not as
  // an error.
  if (j.is_null()) return d;
  if (!j.is_object()) return std::nullopt;
  for (const auto& [key, value] : j.items()) {
    // Nine characters at most keep std::stoi below in range: the largest key, 999999999, fits a
    // 32-bit int.
    if (!value.is_boolean() || key.empty() || key.size() > 9) return std::nullopt;
    std::size_t i = key[0] == '-' ? 1 : 0;
    // Refuses a lone "-", which has no digit for std::stoi to convert.
    if (i == key.size()) return std::nullopt;
    for (; i < key.size(); ++i)
      if (key[i] < '0' || key[i] > '9') return std::nullopt;
    d.items.add(static_cast<kind>(std::stoi(key)), value.get<bool>());
  }
  return d;
}

// --- manager of the record ------------------------------------------------------------

noti_local_info_mgr& noti_local_info_mgr::instance() {
  static noti_local_info_mgr inst;
  return inst;
}

void noti_local_info_mgr::init() {
  items_.reset();
  // Only OFFLINE gets an entry. GOLD_SAFE has none, and is_using still answers true for it.
  items_.add(kind::OFFLINE, true);
}

bool noti_local_info_mgr::reset() {
  init();
  return save(true, true);
}

bool noti_local_info_mgr::set_using(type in_type, bool in_is_using, bool in_is_save) {
  if (in_type == kind::NONE) return false;
  items_.add(in_type, in_is_using);
  if (in_is_save) save(false, false);
  return true;
}

bool noti_local_info_mgr::is_using(type in_type) const {
  if (in_type == kind::NONE) return false;
  // Looks for the entry first, so a kind the player never set counts as wanted and not as switched
  // off.
  return items_.has_item(in_type) ? items_.get_item(in_type) : true;
}

noti_local_info_mgr::saved_data noti_local_info_mgr::make_save_data() const {
  saved_data d;
  d.items = items_;
  return d;
}

bool noti_local_info_mgr::load_from_save_data(const saved_data* in_data) {
  // Null and an empty record both mean that nothing was saved, and the defaults take their place.
  if (!in_data || in_data->items.count() == 0) {
    init();
    return true;
  }
  items_ = in_data->items;
  return true;
}

// --- the notification center -----------------------------------------------------------

void noti_local_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    // Destroys the whole owning object, not just this component, and returns before init, so a
    // later copy never sets up the notification center.
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
  init();
}

void noti_local_mgr::on_destroy() {
  // A later copy is destroyed while the first still lives; without this comparison it would clear
  // the reference to the first.
  if (instance_.get() == this) instance_.reset();
}

engine::platform::services* noti_local_mgr::platform() const {
  engine::runtime* r = engine::runtime::current_or_null();
  // The runtime's services win; the fallback means the result is never null, so callers use it
  // without a test.
  if (auto* s = r ? r->service<engine::platform::services>() : nullptr) return s;
  return &fallback_services();
}

bool noti_local_mgr::init() {
  if (did_init_) return false;
  did_init_ = true;
  init_noti_center();
  return true;
}

bool noti_local_mgr::init_noti_center() {
  // One channel, "default" ("noti"); the badge starts cleared. The stand-in
  // has neither a channel list nor a badge, so there is nothing to fail.
  return platform() != nullptr;
}

engine::routine noti_local_mgr::check_permission() {
  did_get_permission_ = platform()->request_notification_permission();
  co_await engine::next_frame();
}

bool noti_local_mgr::send(type in_type, std::int64_t in_time_span_ticks) {
  if (in_type == kind::NONE || !is_kind(static_cast<int>(in_type))) return false;
  engine::platform::local_notification n;
  n.id = static_cast<int>(in_type);
  // One second is 10,000,000 ticks: a span of 36,000,000,000 ticks becomes 3600 seconds.
  n.delay_seconds = static_cast<double>(in_time_span_ticks) / 1e7;
  platform()->schedule_notification(n);
  return true;
}

bool noti_local_mgr::cancel(type in_type) {
  // Looser than send: any identifier from 0 up is passed on, even one at or beyond END.
  if (static_cast<int>(in_type) < 0) return false;
  platform()->cancel_notification(static_cast<int>(in_type));
  return true;
}

bool noti_local_mgr::cancel_all() {
  platform()->cancel_all_notifications();
  return true;
}

noti_local_helper& noti_local_helper::instance() {
  static noti_local_helper inst;
  return inst;
}

bool noti_local_helper::send(noti_local_enum::type in_type, std::int64_t in_time_span_ticks) {
  auto* m = noti_local_mgr::instance();
  return m && m->send(in_type, in_time_span_ticks);
}

bool noti_local_helper::cancel(noti_local_enum::type in_type) {
  auto* m = noti_local_mgr::instance();
  return m && m->cancel(in_type);
}

bool noti_local_helper::cancel_all() {
  auto* m = noti_local_mgr::instance();
  return m && m->cancel_all();
}

}  // namespace lib_noti
