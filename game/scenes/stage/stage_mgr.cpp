/*
 * Keeps the player's current region and stage and applies the rules for a cleared or lost battle.
 * A clear raises the stage, gives experience to the pets that fought and hands a result object to
 * the popup manager. Position changes go out as events, and subscribed labels then read the
 * position back and rewrite their text. Two singletons call each other: the info manager owns the
 * data, the stage manager the rules and events. Region entries can be added only while their table
 * exists; init and check_exception create it.
 */
#include "game/scenes/stage/stage_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/pet/pet_info.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_stage {

namespace {
using team_type = ns_team::team_enum::team_type;
}

// --- stage_info ------------------------------------------------------------------------------------------------

bool stage_info::reset_pet_random() {
  pet_random_list_.clear();
  return true;
}

// The same pet may appear more than once; only the level, the index and the room left in the list
// are checked.
bool stage_info::add_pet_random(int in_pet_index, int in_lv) {
  if (in_lv <= 0 || in_pet_index < 0) return false;
  if (static_cast<int>(pet_random_list_.size()) >= stage_enum::PET_RANDOM_COUNT_MAX) return false;
  pet_random_list_.emplace_back(in_pet_index, in_lv);
  return true;
}

// --- stage_info_mgr --------------------------------------------------------------------------------------------

void stage_info_mgr::saved_data::write_record(record_writer& out) const {
  // The order of the two writes must match the reads in read_record, as the fields carry no names.
  out.write_i32(current_region);
  out.write_i32(current_stage);
}

bool stage_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  // Another version is refused before any field is touched. A record that ends too early is
  // noticed only by ok() at the end, when the fields are already overwritten, so callers must go
  // by the return value.
  if (version != RECORD_VERSION) return false;
  current_region = in.read_i32();
  current_stage = in.read_i32();
  return in.ok();
}

stage_info_mgr& stage_info_mgr::instance() {
  static stage_info_mgr inst;
  return inst;
}

// Drops all region entries and sets the position directly, not through the setters, so no refresh
// event goes out.
void stage_info_mgr::init() {
  items_ = std::make_unique<data_struct<int, std::shared_ptr<stage_info>>>();
  current_region_ = stage_enum::REGION_DEFAULT;
  current_stage_ = stage_enum::STAGE_START;
}

bool stage_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

std::string stage_info_mgr::save_to_str() {
  nlohmann::ordered_json j;
  j["current_region"] = -1;
  j["current_stage"] = -1;
  return j.dump();
}

std::any stage_info_mgr::load_save_data_from_str(const std::string& in_str) {
  if (in_str.empty()) return {};
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next line tests.
  const auto j = nlohmann::json::parse(in_str, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {};
  return saved_data{};
}

stage_info_mgr::saved_data stage_info_mgr::make_save_data() const { return saved_data{}; }

bool stage_info_mgr::save(bool in_is_direct, bool in_is_force) {
  // The stage type is not registered: the request finds no record and writes nothing.
  return ns_save_data::request_save_local(SAVE_ID, SAVE_TYPE, in_is_direct, in_is_force);
}

std::shared_ptr<stage_info> stage_info_mgr::add_item(int in_region) {
  if (in_region < 0 || !items_) return nullptr;
  // Adding a known region returns its entry unchanged, so its random pets are not drawn again.
  if (auto existing = items_->get_item(in_region)) return existing;
  auto item = std::make_shared<stage_info>(in_region);
  items_->add(in_region, item);
  save(false, false);
  stage_mgr::instance().refresh_pet_random(item.get(), false);
  return item;
}

std::shared_ptr<stage_info> stage_info_mgr::get_item(int in_region) const {
  if (in_region < 0 || !items_) return nullptr;
  return items_->get_item(in_region);
}

std::vector<int> stage_info_mgr::index_list() const { return items_ ? items_->index_list() : std::vector<int>{}; }

void stage_info_mgr::set_current_region(int in_region) {
  // A negative or unchanged region ends here, without a save or an event. Otherwise the field is
  // set before the event, because listeners read it back from this object.
  if (in_region < 0 || in_region == current_region_) return;
  current_region_ = in_region;
  save(false, false);
  stage_mgr::instance().dispatch_region_refresh();
}

void stage_info_mgr::set_current_stage(int in_stage) {
  // Stages count from 1, so 0 is refused as well as negative values.
  if (in_stage <= 0 || in_stage == current_stage_) return;
  current_stage_ = in_stage;
  save(false, false);
  stage_mgr::instance().dispatch_stage_refresh();
}

bool stage_info_mgr::check_exception() {
  // Only a missing table is created; existing entries stay, unlike in init.
  if (!items_) items_ = std::make_unique<data_struct<int, std::shared_ptr<stage_info>>>();
  return true;
}

// --- stage_data_result -----------------------------------------------------------------------------------------

bool stage_data_result::add_unit_result_data(int in_list_index, int in_exp_add) {
  // The first entry for a list index stays; a second one for it is refused and its experience is
  // not added.
  if (get_unit_result_data(in_list_index)) return false;
  ns_unit::unit_play_result_data d(team_type::MY_TEAM, in_list_index);
  d.init();
  d.set_exp_add(in_exp_add);
  unit_result_list_.push_back(d);
  return true;
}

// The pointer leads into this object's own list, so it must not be kept longer than the result
// itself.
const ns_unit::unit_play_result_data* stage_data_result::get_unit_result_data(int in_list_index) const {
  if (in_list_index < 0) return nullptr;
  for (const auto& d : unit_result_list_)
    if (d.list_index() == in_list_index) return &d;
  return nullptr;
}

// --- the rules -------------------------------------------------------------------------------------------------

bool util_result::set_clear() {
  auto& r = stage_info_mgr::instance();
  // A region that is already clear gives no further stage, experience or result popup.
  if (r.is_current_region_clear()) return false;
  // Also fires the stage event, so labels show the new stage before the experience is handed out.
  r.set_current_stage(r.current_stage() + 1);
  auto result = std::make_shared<stage_data_result>(ns_battle::battle_enum::battle_result::WIN);
  if (auto* team = ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM)) {
    for (int i = 0; i < team->unit_play_data_count(); ++i) {
      auto* d = team->get_unit_play_data_using_order(i);
      // Units that did not fight are passed over, as are those without a pet below; neither
      // appears in the result.
      if (!d || !d->did_battle()) continue;
      auto pet = d->pet_info();
      if (!pet) continue;
      // Each kill adds to the fixed clear amount: 3 kills give 3 times PET_EXP_ADD_KILL plus
      // PET_EXP_ADD_CLEAR, no kills give PET_EXP_ADD_CLEAR alone.
      const int kills = d->kill_count();
      const int exp = kills <= 0 ? stage_enum::PET_EXP_ADD_CLEAR
                                 : stage_enum::PET_EXP_ADD_KILL * kills + stage_enum::PET_EXP_ADD_CLEAR;
      pet->set_exp(pet->exp() + exp);
      result->add_unit_result_data(d->list_index(), exp);
    }
  }
  return stage_mgr::instance().show_result(std::move(result));
}

// A loss leaves region and stage as they are, so the same stage can be played again; only a boss
// battle plays the losing sound.
bool util_result::set_fail() {
  if (stage_info_mgr::instance().is_current_boss_battle()) ns_sound::sound_helper::instance().play_effect_result_lose();
  return true;
}

bool util_pet_random_refresh::refresh(stage_info* in_stage_info, bool) {
  if (!in_stage_info) return set_fail(result::FAIL_UNKNOWN);
  // Must come before the loop, since add_pet_random refuses new pets once the list is full. The
  // loop then fills every place with a level 1 pet.
  in_stage_info->reset_pet_random();
  for (int i = 0; i < stage_enum::PET_RANDOM_COUNT_MAX; ++i)
    in_stage_info->add_pet_random(random_pet_index(in_stage_info->region()), 1);
  in_stage_info->set_pet_random_refresh_time(-1);
  stage_info_mgr::instance().save(false, false);
  return true;
}

int util_pet_random_refresh::random_pet_index(int) const {
  // The only candidate of every region.
  static constexpr int candidates[] = {0};
  // Taken from the array, so a longer candidate list needs no change here. The drawn index has to
  // stay below n: with one candidate only 0 is valid.
  const int n = static_cast<int>(std::size(candidates));
  return candidates[util_mgr::instance().random_value(0, n)];
}

// Returns false so that refresh can report and leave in one statement.
bool util_pet_random_refresh::set_fail(result) {
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

stage_mgr& stage_mgr::instance() {
  static stage_mgr inst;
  return inst;
}

stage_mgr::stage_mgr()
    : util_gold_(std::make_unique<util_gold>()),
      util_result_(std::make_unique<util_result>()),
      util_bg_(std::make_unique<util_bg>()),
      util_pet_random_refresh_(std::make_unique<util_pet_random_refresh>()) {}

bool stage_mgr::set_clear() { return util_result_ && util_result_->set_clear(); }

bool stage_mgr::set_fail() {
  if (!util_result_) return false;
  util_result_->set_fail();
  return true;
}

// Takes over the caller's share of the result and passes it to the popup wrapped in an object
// list; without a result no popup is asked for.
bool stage_mgr::show_result(std::shared_ptr<stage_data_result> in_result) {
  if (!in_result) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::STAGE_RESULT,
                                              util_mgr::instance().make_obj_list({obj(std::move(in_result))}));
}

bool stage_mgr::show_retry() {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::STAGE_RETRY, nullptr);
}

std::string stage_mgr::str_region(int in_region) const {
  if (in_region < 0) return {};
  // The text key is built from the number, so region 3 looks up REGION_3 and every region in play
  // needs such an entry.
  return lang_mgr::instance().get_text("REGION_" + std::to_string(in_region));
}

// Region 2, stage 5 gives the text of REGION_2, a dash and the formatted 5. A negative region or a
// stage below 1 gives an empty string.
std::string stage_mgr::str_region_stage(int in_region, int in_stage) const {
  if (in_region < 0 || in_stage <= 0) return {};
  return str_region(in_region) + "-" + util_mgr::instance().str_num(in_stage);
}

int stage_mgr::find_bg_index(int in_region) const {
  if (in_region < 0 || !util_bg_) return -1;
  return util_bg_->find_bg_index(in_region);
}

bool stage_mgr::refresh_pet_random(stage_info* in_stage_info, bool) {
  return util_pet_random_refresh_ && util_pet_random_refresh_->refresh(in_stage_info, false);
}

// --- obj_stage -------------------------------------------------------------------------------------------------

bool obj_stage::init() {
  // Runs once. The flag is set before the text is, so a label without its text component returns
  // false here and can later be filled only through refresh or an event.
  if (did_init_) return false;
  did_init_ = true;
  return set_stage();
}

bool obj_stage::refresh() { return set_stage(); }

bool obj_stage::add_event() {
  // The base class decides first; if it refuses, nothing is subscribed here.
  if (!SceneObjectCustomCallback::add_event()) return false;
  stage_mgr::instance().event_region_refresh.add(this, &obj_stage::onRefresh);
  stage_mgr::instance().event_stage_refresh.add(this, &obj_stage::onRefresh);
  return true;
}

bool obj_stage::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  // Object and method must be the same pair as in add_event for the subscription to be found.
  stage_mgr::instance().event_region_refresh.remove(this, &obj_stage::onRefresh);
  stage_mgr::instance().event_stage_refresh.remove(this, &obj_stage::onRefresh);
  return true;
}

void obj_stage::onRefresh() {
  // A hidden or disabled label skips the event and keeps its old text until refresh or a later
  // event reaches it while active.
  if (owner().active_in_hierarchy() && enabled()) set_stage();
}

bool obj_stage::set_stage() {
  auto* t = txt_stage_.get();
  if (!t) return false;
  const auto& r = stage_info_mgr::instance();
  t->set_text(stage_mgr::instance().str_region_stage(r.current_region(), r.current_stage()));
  return true;
}

}  // namespace ns_stage
