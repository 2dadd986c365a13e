/*
 * Loads, places and flies one side's skill objects. A request runs from make_item through the
 * factory's load to onLoadComplete, which instantiates the template and hands the item to
 * onItemMakeComplete, where it becomes the battle object or joins the status list. A request
 * refused at once returns false, while a load that fails later comes back through the failure
 * callback, so an awaited request is told of either outcome. The factory's pending list and the
 * controller's request_ and battle_latest_ tie late results to their requests by pointer identity,
 * so the same shared record has to travel the whole way.
 */
#include "game/battle/skill_obj/skill_obj_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_place.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/util_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data_view.h"

namespace ns_skill_obj {

namespace {
using obj_type = ns_skill::skill_enum::object_type;
using style_enum = ns_skill::skill_enum::style;
constexpr const char* LAYER_DEFAULT = "Default";

ns_unit::unit_play_data* play_data_of(const ns_unit::unit* in_unit) {
  return in_unit ? ns_unit::unit_play_data_view::data_of(in_unit->unit_play_data()) : nullptr;
}
}  // namespace

// --- factory ------------------------------------------------------------------------------

skill_obj_item_factory::skill_obj_item_factory(complete_callback in_complete_callback,
                                               failure_callback in_failure_callback)
    : factory_abstract(std::move(in_complete_callback)), failure_callback_(std::move(in_failure_callback)) {}

// An empty result means there is nothing to load, and make refuses on it. A row whose object file
// is "fire" gives "prefab/skill/fire".
std::string skill_obj_item_factory::get_path(const skill_obj_data& in_data) {
  auto row = in_data.skill_data();
  if (!row || row->filename_obj().empty()) return {};
  return std::string(PATH) + row->filename_obj();
}

bool skill_obj_item_factory::make(const skill_obj_data_ptr& in_data, int in_buff_id) {
  if (!in_data) return false;
  const std::string path = get_path(*in_data);
  if (path.empty()) return false;
  // The order of this list is a contract with onLoadComplete, which reads the request from slot 0
  // and the buff id from slot 1.
  obj_list list = util_mgr::instance().make_obj_list({obj(in_data), obj(static_cast<std::int32_t>(in_buff_id))});
  // Recorded before the load starts, so a load that ends inside make_internal already finds its
  // entry. A refused start takes the entry out again and reports through the return value, not
  // through the failure callback.
  pending_.emplace_back(path, in_data);
  if (make_internal(path, list, false, false)) return true;
  forget_pending(in_data.get());
  return false;
}

// Matches by record, not by path, because several requests may load the same template at once. A
// record that is not in the list changes nothing.
void skill_obj_item_factory::forget_pending(const skill_obj_data* in_data) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.second.get() == in_data; });
  if (it != pending_.end()) pending_.erase(it);
}

// The entry goes before the callback runs, so a callback that asks count_loading or starts another
// request sees the list without the failed one.
void skill_obj_item_factory::fail(const skill_obj_data_ptr& in_data) {
  if (!in_data) return;
  forget_pending(in_data.get());
  if (failure_callback_) failure_callback_(in_data);
}

void skill_obj_item_factory::onLoadFailed(const std::string& in_path, const std::string& in_reason) {
  factory_abstract::onLoadFailed(in_path, in_reason);
  // Loads of one path end in the order they started.
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == in_path; });
  if (it == pending_.end()) return;
  // Copied out of the list because fail erases the entry the iterator points at, and the request
  // has to outlive that.
  skill_obj_data_ptr data = it->second;
  fail(data);
}

// Ends a load with either a finished item or a call to fail. Every early return after the request
// has been read goes through fail, which keeps the pending list right and lets a waiting battle go
// on.
void skill_obj_item_factory::onLoadComplete(const std::string& in_path,
                                            ns_loader::resource_loader::template_ptr in_item,
                                            const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  auto& um = util_mgr::instance();
  skill_obj_data_ptr data = um.convert_to_type<skill_obj_data_ptr>(in_obj_list, 0, nullptr);
  if (!data) {
    // Without its request nobody can be told; the oldest load of the path
    // is the one that ended.
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == in_path; });
    if (it != pending_.end()) fail(skill_obj_data_ptr(it->second));
    return;
  }
  if (!in_item || !in_obj_list || in_obj_list->size() < 2) return fail(data);
  const int buff_id = um.convert_to_int(in_obj_list, 1, 0);
  engine::game_object* parent = ns_battle::battle_mgr::instance().transform_contents();
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!parent || !rt) {
    CM_LOG_WARNING(TAG(), "no battle contents for " + in_path);
    return fail(data);
  }
  engine::game_object* made = rt->instantiate(*in_item, parent);
  if (!made) return fail(data);
  auto* item = made->get_component<skill_obj_item_abstract>();
  if (!item) {
    // The instance already hangs under the battle contents, so it has to be removed here or it
    // would stay in the scene without an owner.
    rt->destroy_immediate(made);
    CM_LOG_WARNING(TAG(), "no skill object component in " + in_path);
    return fail(data);
  }
  forget_pending(data.get());
  // The request is set before the buff id because the fallback in find_buff_id asks the item for
  // its unit. The completion callback comes last, so the controller receives an item that is fully
  // filled in.
  item->init();
  item->set_info(data);
  if (data->is_type_buff()) set_info_status(item, buff_id);
  dispatch_complete(item);
}

bool skill_obj_item_factory::set_info_status(skill_obj_item_abstract* in_item, int in_buff_id) const {
  auto* status = dynamic_cast<skill_obj_item_status*>(in_item);
  if (!status) return false;
  const int id = find_buff_id(status, in_buff_id);
  if (id < 0) return false;
  status->set_buff_id(id);
  return true;
}

// A negative id means the caller named no buff, as make_item_request does with -1; the unit's last
// buff id is taken then. Without a unit or play data the result is -1, and set_info_status leaves
// the item's id alone.
int skill_obj_item_factory::find_buff_id(const skill_obj_item_abstract* in_item, int in_buff_id) const {
  if (in_buff_id >= 0) return in_buff_id;
  const ns_unit::unit_play_data* play = play_data_of(in_item ? in_item->unit() : nullptr);
  return play ? play->buff_id_last() : -1;
}

// --- controller ---------------------------------------------------------------------------

skill_obj_controller::skill_obj_controller(int in_team) : team_(in_team) { init(); }

skill_obj_controller::~skill_obj_controller() = default;

// The callbacks hold a bare this. That holds up because the controller owns the factory and cannot
// be copied, so this pointer stays the right one for as long as the factory is there.
void skill_obj_controller::init() {
  if (did_init_) return;
  did_init_ = true;
  factory_ = std::make_unique<skill_obj_item_factory>(
      [this](skill_obj_item_abstract* in_item) { onItemMakeComplete(in_item); },
      [this](const skill_obj_data_ptr& in_data) { onItemMakeFailed(in_data); });
  items_status_.clear();
}

// Without a running runtime nothing is destroyed. Callers take the item out of their own fields
// themselves.
void skill_obj_controller::destroy_item(skill_obj_item_abstract* in_item) {
  if (!in_item) return;
  if (engine::runtime* rt = engine::runtime::current_or_null()) rt->destroy_immediate(&in_item->owner());
}

// Accepts only requests whose caster is on this side and whose skill has a table row. For a skill
// that is not a buff, the old battle object goes at once, before the new one has loaded, so there
// is none while the load runs. Buff requests leave the battle object alone.
bool skill_obj_controller::make_item(const skill_obj_data_ptr& in_data, int in_buff_id) {
  if (!in_data || !factory_ || !in_data->skill_info() || !in_data->skill_data()) return false;
  if (in_data->team_from() != team_) return false;
  if (!in_data->is_type_buff()) {
    dispose_item_battle();
    // Set before the factory starts, because onItemMakeComplete compares the arriving request with
    // it.
    battle_latest_ = in_data;
  }
  return factory_->make(in_data, in_buff_id);
}

bool skill_obj_controller::make_item_request(const skill_obj_data_ptr& in_data) {
  // Stored before make_item, so that a load ending inside the call still finds the request it has
  // to finish. A refusal clears it again without raising the event.
  request_ = in_data;
  if (make_item(in_data, -1)) return true;
  request_.reset();
  return false;
}

// Ends the wait only for the very record that is awaited; other requests of this side, such as
// status objects, pass through without effect.
void skill_obj_controller::finish_request(const skill_obj_data* in_data) {
  if (!request_ || request_.get() != in_data) return;
  // Cleared before the event, so a listener may place the next awaited request without having it
  // wiped afterwards, and the same request cannot be reported twice.
  request_.reset();
  event_item_request_complete.raise(this);
}

bool skill_obj_controller::dispose_item_battle() {
  skill_obj_item_abstract* item = item_battle_.get();
  // The handle is cleared before the object is destroyed, so code that runs during the destruction
  // finds no battle object.
  item_battle_.reset();
  if (!item) return false;
  destroy_item(item);
  return true;
}

void skill_obj_controller::onItemMakeFailed(const skill_obj_data_ptr& in_data) {
  if (!in_data) return;
  // A newer battle request stays the latest when an older one fails.
  if (battle_latest_ == in_data) battle_latest_.reset();
  // The battle waits for this request: it ends without an object, so the
  // turn goes on.
  finish_request(in_data.get());
}

// Sorts the new item by its request: buffs join the status list, everything else becomes the
// battle object. The item is then placed, the general event raised and the awaited request
// finished, in that order, so listeners of both events find it in its place.
void skill_obj_controller::onItemMakeComplete(skill_obj_item_abstract* in_item) {
  if (!in_item) return;
  const skill_obj_data_ptr data = in_item->skill_obj_data();
  if (!data || !data->is_type_buff()) {
    // Say A is loading when B is requested: battle_latest_ is B, so A is destroyed when it
    // arrives. A is still finished, since the battle may be waiting for just that record.
    if (data && battle_latest_ && data != battle_latest_) {
      // A later request took its place while it loaded.
      destroy_item(in_item);
      finish_request(data.get());
      return;
    }
    if (item_battle_ && item_battle_.get() != in_item) destroy_item(item_battle_.get());
    item_battle_ = in_item;
  } else {
    auto* status = dynamic_cast<skill_obj_item_status*>(in_item);
    if (!status) {
      finish_request(data.get());
      return;
    }
    items_status_.emplace_back(status);
  }
  do_after_make(in_item);
  event_item_make_complete.raise(this);
  finish_request(data.get());
}

// Rotation updates are turned off because reset_pos lays the object level and update_rotation
// would turn it towards its target again; do_battle turns them back on. Status objects go on the
// side's team layer, the battle object on its skill layer.
void skill_obj_controller::do_after_make(skill_obj_item_abstract* in_item) {
  in_item->set_need_udpate_rotation(false);
  reset_pos(in_item);
  auto& lm = layer_mgr::instance();
  set_layer(in_item, in_item->is_type_buff() ? lm.get_layer_name_team(team_) : lm.get_layer_name_skill(team_));
}

// Places the item at the start point its unit and skill row give. Without a living unit or a row
// the item is not moved.
bool skill_obj_controller::reset_pos(skill_obj_item_abstract* in_item) {
  if (!in_item) return false;
  ns_unit::unit* u = in_item->unit();
  auto row = in_item->skill_data();
  if (!u || !row) return false;
  return reset_pos(in_item, find_skill_pos(u, static_cast<int>(row->style()), row->is_pos_root()));
}

bool skill_obj_controller::reset_pos(skill_obj_item_abstract* in_item, engine::vec3 in_position) {
  if (!in_item) return false;
  ns_unit::unit* u = in_item->unit();
  if (!u) return false;
  in_item->reset_pos(in_position);
  in_item->set_rotation(0.0f);
  const game_enum::dir dir = u->data() ? u->data()->target_dir() : game_enum::dir::NONE;
  // Mirrored whenever the unit's target direction differs from the direction the item is drawn in.
  // Without unit data the direction counts as NONE, which mirrors an item with another default.
  in_item->set_flip(dir != in_item->dir_default());
  return true;
}

bool skill_obj_controller::set_layer(skill_obj_item_abstract* in_item, const std::string& in_layer) const {
  if (!in_item || in_layer.empty()) return false;
  return layer_mgr::instance().set_layer_recursive(&in_item->owner(), in_layer);
}

bool skill_obj_controller::reset_item_buff() {
  for (auto& s : items_status_)
    if (s) destroy_item(s.get());
  items_status_.clear();
  return true;
}

// Rebuilds the status objects from the unit's buff list. The old ones are gone even when there is
// no unit or play data and the result is false. True means the list was walked, not that each
// object was made: a single refusal is passed over, and items join items_status_ as their loads
// end.
bool skill_obj_controller::refresh_item_buff() {
  if (!reset_item_buff()) return false;
  ns_unit::unit* u = unit();
  const ns_unit::unit_play_data* play = play_data_of(u);
  if (!u || !play) return false;
  for (const auto& b : play->buff_list()) {
    // A buff is shown only with a valid id and skill, turns left and a probability above zero.
    if (!b || b->id() < 0 || !b->skill_info() || b->skill_info()->index() < 0 || b->turn_remain() <= 0 ||
        b->prob() <= 0.0f)
      continue;
    make_item(std::make_shared<skill_obj_data>(b->skill_info(), u), b->id());
  }
  return true;
}

bool skill_obj_controller::remove_item_buff(int in_buff_id) {
  if (in_buff_id < 0) return false;
  for (auto it = items_status_.begin(); it != items_status_.end(); ++it) {
    if (!*it || (*it)->buff_id() != in_buff_id) continue;
    // The pointer is kept because erase destroys the handle. The loop has to end here, as the
    // iterator is no longer valid; the first match is the one removed.
    skill_obj_item_status* s = it->get();
    items_status_.erase(it);
    destroy_item(s);
    return true;
  }
  return false;
}

std::vector<skill_obj_item_status*> skill_obj_controller::items_status() const {
  std::vector<skill_obj_item_status*> out;
  for (const auto& s : items_status_)
    if (s) out.push_back(s.get());
  return out;
}

// A share of the way between the two sides, added to the ratio the callers ask for. At the halfway
// ratio 0.5 a particle aims at 0.55, a unit at 0.4 and a line at 0.5.
float skill_obj_controller::get_move_offset() const {
  const skill_obj_item_abstract* item = item_battle_.get();
  if (!item) return 0.0f;
  if (item->obj_type() == obj_type::PARTICLE) return 0.05f;
  if (item->obj_type() == obj_type::UNIT) return -0.1f;
  return 0.0f;
}

// Interpolates between the two sides' skill positions, 0 being this side and 1 the target's. With
// x at -2 and 2, a ratio of 0.55 gives -2 + 4 * 0.55 = 0.2. If either side has no position record,
// the battle object's present position is returned, so a move leads nowhere.
engine::vec3 skill_obj_controller::calc_move_pos(float in_ratio) const {
  const auto mine = team_position(team_);
  const auto theirs = team_position(team_target_battle());
  if (!mine || !theirs) return position_battle();
  // The offset can push the sum out of range: a unit asked for ratio 0 comes in with -0.1 and is
  // held at its own side's position.
  const float r = std::clamp(in_ratio, 0.0f, 1.0f);
  const engine::vec3 a = mine->pos_unit_base_skill, b = theirs->pos_unit_base_skill;
  return {a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r, a.z + (b.z - a.z) * r};
}

// A short advance before the clash. With the offsets added, a particle goes to 0.15 and a unit to
// 0, while a line reaches to the middle at 0.5.
bool skill_obj_controller::do_ready_after_start(float in_duration) {
  skill_obj_item_abstract* item = item_battle_.get();
  if (!item) return false;
  const float step = item->obj_type() == obj_type::LINE ? 0.5f : 0.1f;
  return item->move(calc_move_pos(get_move_offset() + step), in_duration, false);
}

// Starts the clash from where the side's unit stands. The object is put there before the move,
// because a particle measures its distance and speed from its current position. The result tells
// whether the clash was started, not whether the item accepted the move.
bool skill_obj_controller::do_battle(float in_duration) {
  skill_obj_item_abstract* item = item_battle_.get();
  if (!item) return false;
  const auto own = team_position(item->team());
  if (!own) return false;
  item->set_need_udpate_rotation(true);
  reset_pos(item, own->pos_unit_base);
  item->move(calc_move_pos(get_move_offset() + 0.5f), in_duration, true);
  set_layer(item, LAYER_DEFAULT);
  return true;
}

bool skill_obj_controller::move_ratio(float in_ratio, float in_duration, bool in_is_battle_move) {
  return move_item(calc_move_pos(get_move_offset() + in_ratio), in_duration, in_is_battle_move);
}

bool skill_obj_controller::move_item(engine::vec3 in_target, float in_duration, bool in_is_battle_move) {
  skill_obj_item_abstract* item = item_battle_.get();
  return item && item->move(in_target, in_duration, in_is_battle_move);
}

bool skill_obj_controller::do_lose() {
  skill_obj_item_abstract* item = item_battle_.get();
  return item && item->do_lose();
}

bool skill_obj_controller::set_layer_skill_item_battle() {
  return set_layer(item_battle_.get(), layer_mgr::instance().get_layer_name_skill(team_));
}

// Listeners are dropped before the battle object goes, so nothing is reported to them from here
// on. Status objects are not touched; reset_item_buff removes those.
void skill_obj_controller::dispose() {
  event_item_make_complete.clear();
  event_item_request_complete.clear();
  dispose_item_battle();
}

// The battle queries below start from this record. Without a battle object they answer null, -1 or
// a zero position, so callers need no check of their own.
skill_obj_data_ptr skill_obj_controller::skill_obj_data_battle() const {
  return item_battle_ ? item_battle_->skill_obj_data() : nullptr;
}
ns_skill::skill_info* skill_obj_controller::skill_info_battle() const {
  auto d = skill_obj_data_battle();
  return d ? d->skill_info() : nullptr;
}
int skill_obj_controller::skill_index_battle() const {
  auto d = skill_obj_data_battle();
  return d ? d->skill_index() : -1;
}
int skill_obj_controller::team_target_battle() const {
  auto d = skill_obj_data_battle();
  return d ? d->team_target() : -1;
}
ns_unit::unit* skill_obj_controller::unit_target_battle() const {
  auto d = skill_obj_data_battle();
  return d ? d->unit_target() : nullptr;
}
engine::vec3 skill_obj_controller::position_battle() const {
  return item_battle_ ? item_battle_->position() : engine::vec3{};
}
engine::vec3 skill_obj_controller::position_target_battle() const {
  return item_battle_ ? item_battle_->position_target() : engine::vec3{};
}
// An object alone is not enough: its skill and the skill's table row must be there too.
bool skill_obj_controller::is_valid_battle() const {
  auto d = skill_obj_data_battle();
  return d && d->skill_info() && d->skill_data();
}
int skill_obj_controller::property_battle() const {
  auto d = skill_obj_data_battle();
  auto row = d ? d->skill_data() : nullptr;
  return row ? row->property() : -1;
}
// Asked anew at each call and never stored, so the answer follows a change of the side's living
// unit.
ns_unit::unit* skill_obj_controller::unit() const { return ns_unit::unit_mgr::instance().get_alive_unit(team_); }
int skill_obj_controller::style_battle() const { return item_battle_ ? item_battle_->style() : -1; }
bool skill_obj_controller::is_style_unit_battle() const {
  const int s = style_battle();
  return s == static_cast<int>(style_enum::BOOSTER) || s == static_cast<int>(style_enum::SLASH);
}
int skill_obj_controller::obj_type_battle() const {
  return item_battle_ ? static_cast<int>(item_battle_->obj_type()) : -1;
}

}  // namespace ns_skill_obj
