#include "game/collection/skin/skin_info_mgr.h"

#include <nlohmann/json.hpp>

#include "game/collection/skin/skin_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"

namespace ns_skin {

using json = nlohmann::ordered_json;

namespace {
bool is_skin(int v) { return v > static_cast<int>(skin_enum::index::NONE) && v < static_cast<int>(skin_enum::index::END); }
}  // namespace

// --- saved record ------------------------------------------------------------------------------

void skin_info_mgr::saved_data::write_record(record_writer& out) const {
  out.write_count(items.size());
  for (const auto& s : items) {
    out.write_i32(static_cast<int>(s.index()));
    out.write_bool(s.is_new());
  }
  out.write_i32(static_cast<int>(select_skin_index));
}

bool skin_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  items.clear();
  // A skin takes 5 bytes: its index and its new mark.
  const std::size_t n = in.read_count(5);
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    const int index = in.read_i32();
    const bool is_new = in.read_bool();
    if (!is_skin(index)) {
      in.fail("skin index " + std::to_string(index) + " is not a skin");
      return false;
    }
    items.emplace_back(static_cast<skin_enum::index>(index), is_new);
  }
  select_skin_index = static_cast<skin_enum::index>(in.read_i32());
  return in.ok();
}

// --- routing ------------------------------------------------------------------------------------

skin_info_mgr* skin_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return &skin_info_mgr_enemy::instance();
  if (in_team == team_type::MY_TEAM) return &skin_info_mgr_my::instance();
  return nullptr;
}

int skin_info_mgr::get_have_count(team_type in_team) {
  auto* s = get_info_mgr(in_team);
  return s ? s->count() : 0;
}

skin_enum::index skin_info_mgr::get_select_skin_index(team_type in_team) {
  auto* s = get_info_mgr(in_team);
  return s ? s->select_skin_index() : skin_enum::index::NONE;
}

// --- store ------------------------------------------------------------------------------------

void skin_info_mgr::init() {
  select_skin_index_e_ = skin_enum::index::DEFAULT;
  init_items();
}

void skin_info_mgr::init_items() {
  items_ = std::make_unique<skin_items>();
  add_item(skin_enum::index::DEFAULT, true);
}

bool skin_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

bool skin_info_mgr::add_item(skin_enum::index in_skin, bool in_is_init) {
  if (in_skin == skin_enum::index::NONE || !items_) return false;
  if (items_->has_item(in_skin)) return true;
  items_->add(in_skin, std::make_shared<skin_info>(in_skin));
  if (!in_is_init && team_ == team_type::MY_TEAM) {
    save();
    skin_mgr::instance().dispatch_refresh(in_skin, false);
  }
  return true;
}

std::shared_ptr<skin_info> skin_info_mgr::get_item(skin_enum::index in_skin) const {
  if (in_skin == skin_enum::index::NONE || !items_) return nullptr;
  return items_->get_item(in_skin);
}

void skin_info_mgr::set_select_skin_index(skin_enum::index in_skin) {
  if (in_skin == select_skin_index_e_ || !is_exist(in_skin)) return;
  select_skin_index_e_ = in_skin;
  save();
  skin_mgr::instance().dispatch_select_succ(in_skin);
}

bool skin_info_mgr::check_exception() {
  if (is_exist(select_skin_index_e_)) return false;
  select_skin_index_e_ = skin_enum::index::DEFAULT;
  save();
  return true;
}

std::vector<skin_enum::index> skin_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<skin_enum::index>();
}

skin_info_mgr::saved_data skin_info_mgr::make_save_data() const {
  saved_data d;
  if (items_)
    for (auto k : items_->index_list())
      if (auto s = items_->get_item(k)) d.items.push_back(*s);
  d.select_skin_index = select_skin_index_e_;
  return d;
}

bool skin_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  items_ = std::make_unique<skin_items>();
  for (const auto& s : in_saved->items)
    if (s.index() != skin_enum::index::NONE) items_->add(s.index(), std::make_shared<skin_info>(s));
  // Every store owns DEFAULT, not new; a record without it gets it back.
  if (!items_->has_item(skin_enum::index::DEFAULT))
    items_->add(skin_enum::index::DEFAULT, std::make_shared<skin_info>(skin_enum::index::DEFAULT));
  select_skin_index_e_ = is_exist(in_saved->select_skin_index) ? in_saved->select_skin_index
                                                                : skin_enum::index::DEFAULT;
  return true;
}

json skin_info_mgr::saved_data::to_json() const {
  json list = json::array();
  for (const auto& s : items) list.push_back({{"index", static_cast<int>(s.index())}, {"is_new", s.is_new()}});
  json j;
  j["items"] = std::move(list);
  j["select_skin_index"] = static_cast<int>(select_skin_index);
  return j;
}

std::optional<skin_info_mgr::saved_data> skin_info_mgr::saved_data::from_json(const json& in, std::string& out_why) {
  saved_data d;
  if (auto it = in.find("items"); it != in.end() && !it->is_null()) {
    if (!it->is_array()) out_why = "\"items\" is not a list";
    for (const auto& e : it->is_array() ? *it : json::array()) {
      const auto idx = e.is_object() ? e.find("index") : e.end();
      const auto nw = e.is_object() ? e.find("is_new") : e.end();
      if (!e.is_object() || idx == e.end() || !idx->is_number_integer() || !is_skin(idx->get<int>()) ||
          (nw != e.end() && !nw->is_boolean())) {
        out_why = "an item is not a skin";
        break;
      }
      d.items.emplace_back(static_cast<skin_enum::index>(idx->get<int>()), nw != e.end() && nw->get<bool>());
    }
  }
  if (auto it = in.find("select_skin_index"); it != in.end()) {
    if (it->is_number_integer()) {
      d.select_skin_index = static_cast<skin_enum::index>(it->get<int>());
    } else {
      out_why = "\"select_skin_index\" is not a whole number";
    }
  }
  if (!out_why.empty()) return std::nullopt;
  return d;
}

// --- player's store ---------------------------------------------------------------------------

skin_info_mgr_my& skin_info_mgr_my::instance() {
  static skin_info_mgr_my inst;
  return inst;
}

skin_info_mgr_enemy& skin_info_mgr_enemy::instance() {
  static skin_info_mgr_enemy inst;
  return inst;
}

bool skin_info_mgr_my::is_new(skin_enum::index in_skin) const {
  auto s = get_item(in_skin);
  return s && s->is_new();
}

bool skin_info_mgr_my::set_view(skin_enum::index in_skin) {
  auto s = get_item(in_skin);
  if (!s || !s->is_new()) return false;
  s->set_is_new(false);
  save();
  skin_mgr::instance().dispatch_refresh(in_skin, false);
  return true;
}

bool skin_info_mgr_my::is_new_all() const {
  for (auto k : index_list())
    if (k != skin_enum::index::NONE && is_new(k)) return true;
  return false;
}

}  // namespace ns_skin
