/*
 * Builds and runs the popups of a maze run, the clear result and the reward choice, plus the
 * current stage's label. Builders at the end create the object trees and wire references and
 * clicks; the components above them fill those parts when set_info or refresh is called. A cleared
 * stage arrives as one shared result, is spread over the trainer's line and the pet rows, and
 * closing the popup raises an event with the stage kind. A reward row merely raises an event when
 * clicked; the popup hears it, applies the reward or opens the pet choice.
 */
#include "game/scenes/maze/maze_popups.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/palette/palette.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/collection/party/party_info.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/maze/maze_survey.h"
#include "game/scenes/maze/scene_dungeon_maze.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_mgr.h"

CM_DECLARE_SEAM(ns_dungeon_maze::maze_survey_questions)

namespace ns_dungeon_maze {

namespace {

using E = dungeon_maze_enum;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;

using ns_ui::parts::txt;

// The search resumes behind the inserted text, so a replacement that itself contains the marker is
// not expanded again and cannot loop. The marker must not be empty, since an empty string is found
// at any position.
std::string replace_all(std::string in_s, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = in_s.find(in_from); at != std::string::npos; at = in_s.find(in_from, at + in_to.size()))
    in_s.replace(at, in_from.size(), in_to);
  return in_s;
}

// The numbers of the trainer's level-up, picked out in the value ink that
// reads on the message's cream panel.
constexpr const char* k_number_color = ns_palette::HEX_VALUE;
constexpr const char* ITEM_RESULT = "prefab/ui/popup/dungeon_maze/result/item";

std::string str_gain(int in_exp) { return std::string("+").append(util_mgr_format::instance().str_num(in_exp)); }

}  // namespace

// --- the trainer's line ----------------------------------------------------------------------------------------

bool obj_trainer_result::init() {
  // A second call returns false and changes nothing, so the gauge is not set up twice and a
  // level-up mark already shown by set_info is not hidden again.
  if (did_init_) return false;
  did_init_ = true;
  if (auto* g = gauge_exp_.get()) g->init();
  set_levelup_visible(false);
  return true;
}

bool obj_trainer_result::set_info(const ns_unit::trainer_data_result* in_result) {
  // Switched on first because an earlier call without a result may have hidden the line; a null
  // result hides it again below.
  owner().set_active(true);
  if (!in_result) {
    owner().set_active(false);
    return false;
  }
  // The portrait comes from the trainer's current record, whereas level and experience come from
  // the result, which holds the values of this clear.
  set_icon(ns_trainer::trainer_info_mgr_my::instance().index());
  set_lv(in_result->lv_new());
  set_exp(*in_result);
  set_levelup_visible(in_result->did_levelup());
  return true;
}

void obj_trainer_result::onClick() { game_mgr::instance().btn_click(true); }

bool obj_trainer_result::set_icon(int in_index) {
  auto* img = img_icon_.get();
  if (!img) return false;
  auto s = ns_trainer::trainer_mgr::instance().get_icon(in_index);
  if (s) img->set_sprite(std::move(s));
  return true;
}

bool obj_trainer_result::set_lv(int in_lv) {
  auto* t = txt_lv_.get();
  if (!t) return false;
  t->set_text(ns_unit::unit_mgr::str_lv(in_lv));
  return true;
}

bool obj_trainer_result::set_exp(const ns_unit::trainer_data_result& in_result) {
  auto* g = gauge_exp_.get();
  if (!g) return false;
  g->show();
  g->set_text(str_gain(in_result.exp_add()));
  // The text shows the gain of this clear, while the gauge shows how far the new total reaches
  // into its level, so the two need not match after a level-up. Without level data the gauge is
  // empty.
  const auto lv = ns_trainer::trainer_mgr::instance().make_level_data(in_result.exp_new());
  g->set_gauge(lv ? lv->progress_ratio() : 0.0f);
  return true;
}

bool obj_trainer_result::set_levelup_visible(bool in_visible) {
  auto* o = game_obj_levelup_.get();
  if (!o) return false;
  o->set_active(in_visible);
  return true;
}

// --- a pet of the result ---------------------------------------------------------------------------------------

namespace result {

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* g = gauge_exp_.get()) g->init();
  set_levelup_visible(false);
  return true;
}

bool item::set_info(const ns_unit::unit_play_result_data* in_entry) {
  if (!in_entry) return false;
  // The result entry holds no pet, just a team and a list index, so the pet is looked up for the
  // current battle scene. The row must therefore be filled while that scene is still the current
  // one. Without a match the row stays as it was.
  const int scene_type = static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type());
  auto pet = ns_unit::pet::pet_mgr::instance().get_pet_info(scene_type, in_entry->team(), in_entry->list_index());
  if (!pet) return false;
  pet_info_ = pet;
  set_name(pet->name());
  set_unit(pet->pet_index(), pet->scale_offset());
  set_lv(pet->lv());
  set_property(pet->property());
  // Name, level and gauge are read from the pet as it is now, with the experience already added by
  // the clear; the gain and the level-up mark come from the entry.
  set_exp(*in_entry, *pet);
  set_levelup_visible(in_entry->did_levelup());
  return true;
}

void item::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  if (pet_info_) ns_unit::pet::pet_mgr::instance().show_overview(pet_info_);
}

bool item::set_lv(int in_lv) {
  auto* t = txt_lv_.get();
  if (!t) return false;
  t->set_text(util_mgr_format::instance().str_num(in_lv));
  return true;
}

bool item::set_property(int in_property) {
  auto* p = obj_property_.get();
  if (!p) return false;
  p->owner().set_active(true);
  if (p->set_info(in_property)) return true;
  p->owner().set_active(false);
  return false;
}

bool item::set_exp(const ns_unit::unit_play_result_data& in_entry, const ns_unit::pet::pet_info& in_pet) {
  auto* g = gauge_exp_.get();
  if (!g) return false;
  g->show();
  g->set_text(str_gain(in_entry.exp_add()));
  const auto lv = in_pet.get_level_data();
  g->set_gauge(lv ? lv->progress_ratio() : 0.0f);
  return true;
}

bool item::set_levelup_visible(bool in_visible) {
  auto* o = game_obj_levelup_.get();
  if (!o) return false;
  o->set_active(in_visible);
  return true;
}

}  // namespace result

// --- the result popup ------------------------------------------------------------------------------------------

bool dungeon_maze_result_win::init() {
  if (auto* t = obj_trainer_result_.get()) t->init();
  if (auto* l = pet_list_.get()) l->init();
  start_close_lock();
  return true;
}

bool dungeon_maze_result_win::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  // Counterpart of dungeon_maze_mgr::show_result_win: position 0 must hold this shared_ptr,
  // otherwise the null fallback ends the call before anything on screen changes.
  auto data = util_mgr::instance().convert_to_type<std::shared_ptr<dungeon_maze_data_result>>(in_args, 0, nullptr);
  if (!data) return false;
  // data_ keeps the result alive after the call, as the rows are built from a pointer into it. The
  // stage kind is copied for the event that hide raises.
  data_ = data;
  stage_type_ = data->stage_type();
  if (auto* t = txt_result_.get()) t->set_text(str_text_result(static_cast<int>(data->result())));
  // Without gained experience, null is passed and the trainer's line hides itself, leaving the pet
  // rows.
  if (auto* t = obj_trainer_result_.get())
    t->set_info(data->trainer_data_result().exp_add() > 0 ? &data->trainer_data_result() : nullptr);
  if (auto* l = pet_list_.get()) l->make_list(&data->pet_result_list());
  // The level-up message is requested before the survey question; each decides on its own whether
  // it has something to show, so a clear can bring both, one or neither.
  check_show_levelup_trainer_popup(data->trainer_data_result());
  check_show_survey();
  return true;
}

bool dungeon_maze_result_win::check_show_survey() {
  // Tested first, so that once the survey is done its provider is not asked at all; the && below
  // then keeps the question from opening while the survey is switched off.
  if (game_info_mgr::instance().did_survey()) return false;
  auto& survey = ns_seam::ask<maze_survey_questions>();
  return survey.is_survey_enable() && survey.show_survey_confirm_popup();
}

bool dungeon_maze_result_win::hide(bool in_use_tween, bool in_use_esc) {
  // When the base class refuses to close, nothing is reported. Otherwise the event goes out once,
  // since the flag stays set and a repeated hide does not raise it again.
  if (!ns_popup::popup::hide(in_use_tween, in_use_esc)) return false;
  if (!did_report_hide_) {
    did_report_hide_ = true;
    dungeon_maze_mgr::instance().dispatch_result_popup_hide_succ(stage_type_);
  }
  return true;
}

// Compares what the old and new trainer levels grant and lists just what grew, with the new value
// put in. Since it compares the two ends, a jump over several levels still gives a single line per
// benefit: a start level going from 1 to 3 reads 3, without mentioning 2. The text is empty when
// nothing grew or the new level is not positive.
std::string dungeon_maze_result_win::str_levelup_trainer_desc(int in_lv_prev, int in_lv_new) {
  if (in_lv_new <= 0) return {};
  const auto& f = util_mgr_format::instance();
  auto num = [&f](int v) { return util_mgr_format::instance().str_color(f.str_num(v), k_number_color); };
  std::vector<std::string> parts;
  using ns_party::party_mgr;
  const int count_prev = party_mgr::get_pet_start_count_dungeon_maze(in_lv_prev);
  const int count_new = party_mgr::get_pet_start_count_dungeon_maze(in_lv_new);
  if (count_new > count_prev) parts.push_back(replace_all(txt(maze_text::LEVELUP_TRAINER_EFFECT_1), "{0}", num(count_new)));
  const int size_prev = party_mgr::get_party_count_max_dungeon_maze(in_lv_prev);
  const int size_new = party_mgr::get_party_count_max_dungeon_maze(in_lv_new);
  if (size_new > size_prev) parts.push_back(replace_all(txt(maze_text::LEVELUP_TRAINER_EFFECT_2), "{0}", num(size_new)));
  const int lv_prev = dungeon_maze_mgr::get_pet_start_lv(in_lv_prev);
  const int lv_new = dungeon_maze_mgr::get_pet_start_lv(in_lv_new);
  if (lv_new > lv_prev) {
    auto& lang = util_lang::instance();
    std::string s = replace_all(txt(maze_text::LEVELUP_TRAINER_EFFECT_3), "{0}", num(lv_new));
    parts.push_back(replace_all(s, "{1}", lang.str_name_sub_type2(lang.get_name_sub_type_using_num(lv_new))));
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "\n\n") + p;
  return out;
}

bool dungeon_maze_result_win::check_show_levelup_trainer_popup(const ns_unit::trainer_data_result& in_result) {
  if (!in_result.did_levelup()) return false;
  const std::string desc = str_levelup_trainer_desc(in_result.lv_prev(), in_result.lv_new());
  // A level that brings no benefit gives an empty text and opens no message, though the trainer's
  // line still shows the level-up mark.
  if (desc.empty()) return false;
  return ns_popup::popup_mgr::instance().show_common_popup(txt(maze_text::LEVELUP_TRAINER), desc);
}

// --- the reward popup ------------------------------------------------------------------------------------------

namespace reward {

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  refresh();
  return true;
}

void item::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  // The row applies nothing itself. It raises its kind, and the popup decides whether a choice is
  // still open and what it is worth.
  dungeon_maze_mgr::instance().dispatch_reward_select(type_);
}

std::shared_ptr<const engine::sprite> item::get_sprite() const {
  switch (type_) {
    case E::reward_type::HP_ADD: return sprite_hp_add_;
    case E::reward_type::MP_ADD: return sprite_mp_add_;
    case E::reward_type::REBIRTH: return sprite_rebirth_;
    case E::reward_type::CAPSULE_ADD: return sprite_capsule_add_;
    default: return nullptr;
  }
}

// These are the amounts on display; for HP, MP and capsules, what is granted comes from the
// popup's own switch. Both must use the same constants, or the player gets something other than
// the row promises.
int item::get_value() const {
  switch (type_) {
    case E::reward_type::HP_ADD: return E::REWARD_VALUE_HP;
    case E::reward_type::MP_ADD: return E::REWARD_VALUE_MP;
    case E::reward_type::REBIRTH: return E::REWARD_VALUE_REBIRTH;
    case E::reward_type::CAPSULE_ADD: return E::REWARD_VALUE_CAPSULE;
    default: return -1;
  }
}

bool item::is_percent() const {
  return type_ == E::reward_type::HP_ADD || type_ == E::reward_type::MP_ADD || type_ == E::reward_type::REBIRTH;
}

std::string item::str_desc() const {
  const char* key = nullptr;
  switch (type_) {
    case E::reward_type::HP_ADD: key = maze_text::REWARD_HP; break;
    case E::reward_type::MP_ADD: key = maze_text::REWARD_MP; break;
    case E::reward_type::REBIRTH: key = maze_text::REWARD_REBIRTH; break;
    case E::reward_type::CAPSULE_ADD: key = maze_text::REWARD_CAPSULE; break;
    default: return {};
  }
  return replace_all(txt(key), "{0}", util_mgr_format::instance().str_num(get_value()));
}

// A value of 30 would read "+30%" for HP, MP or a revival and "+30" for capsules, which are
// counted in pieces. An unknown kind yields -1 and is shown as that, without plus or percent.
std::string item::str_value() const {
  const int v = get_value();
  if (v < 0) return "-1";
  const std::string s = std::string("+").append(util_mgr_format::instance().str_num(v));
  return is_percent() ? s + "%" : s;
}

bool item::refresh() {
  if (auto* img = img_icon_.get()) img->set_sprite(get_sprite());
  if (auto* t = txt_desc_.get()) t->set_text(str_desc());
  if (auto* t = txt_value_.get()) t->set_text(str_value());
  return true;
}

}  // namespace reward

bool dungeon_maze_reward_trainer_battle::init() {
  // Neither the back button nor a tap on the dark layer closes the popup; this class closes it
  // after a reward has been applied or a pet revived.
  set_is_hide_using_back_btn(false);
  set_is_hide_when_click_dark_layer(false);
  return true;
}

bool dungeon_maze_reward_trainer_battle::add_event() {
  ns_popup::popup::add_event();
  dungeon_maze_mgr::instance().event_reward_select.add(this, &dungeon_maze_reward_trainer_battle::onDungeonMazeRewardSelect);
  game_event_mgr::instance().event_action_reset.add(this, &dungeon_maze_reward_trainer_battle::onActionReset);
  // This event takes a callback, so the lambda holds a ref and tests it: a popup that is gone by
  // then is skipped. The returned key is needed to leave the event again.
  engine::ref<dungeon_maze_reward_trainer_battle> self(this);
  rebirth_key_ = ns_unit::pet::pet_mgr::instance().event_rebirth_succ.join([self] {
    if (auto* s = self.get()) s->onPetRebirthSucc();
  });
  return true;
}

bool dungeon_maze_reward_trainer_battle::remove_event() {
  ns_popup::popup::remove_event();
  dungeon_maze_mgr::instance().event_reward_select.remove(this,
                                                          &dungeon_maze_reward_trainer_battle::onDungeonMazeRewardSelect);
  game_event_mgr::instance().event_action_reset.remove(this, &dungeon_maze_reward_trainer_battle::onActionReset);
  ns_unit::pet::pet_mgr::instance().event_rebirth_succ.leave(rebirth_key_);
  rebirth_key_ = -1;
  return true;
}

bool dungeon_maze_reward_trainer_battle::set_info(const obj_list&) {
  // Opens the choice for this showing; a flag left over from an earlier one would block the rows.
  did_action_ = false;
  return true;
}

bool dungeon_maze_reward_trainer_battle::is_listening() const {
  // Shared gate of the three handlers: an event that comes while the popup is hidden, disabled or
  // already clicked is ignored.
  return owner().active_in_hierarchy() && enabled() && !did_click();
}

void dungeon_maze_reward_trainer_battle::onDungeonMazeRewardSelect(int in_reward_type) {
  if (!is_listening() || did_action_) return;
  const auto type = static_cast<E::reward_type>(in_reward_type);
  int value = 0;
  switch (type) {
    case E::reward_type::HP_ADD: value = E::REWARD_VALUE_HP; break;
    case E::reward_type::MP_ADD: value = E::REWARD_VALUE_MP; break;
    case E::reward_type::CAPSULE_ADD: value = E::REWARD_VALUE_CAPSULE; break;
    case E::reward_type::REBIRTH:
      // Set before the pet choice opens, so no other reward can be taken meanwhile. The popup
      // stays open: onActionReset frees the choice again, and onPetRebirthSucc completes it.
      did_action_ = true;
      ns_unit::pet::pet_mgr::instance().show_rebirth_select();
      return;
    default: ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE"); return;
  }
  // The flag is set after success alone. If HP or MP reaches no living pet, take_reward returns
  // false and the player can still pick another row.
  if (!dungeon_maze_mgr::instance().take_reward(type, value)) return;
  did_action_ = true;
  hide(true);
}

void dungeon_maze_reward_trainer_battle::onActionReset() {
  if (!is_listening()) return;
  did_action_ = false;
}

void dungeon_maze_reward_trainer_battle::onPetRebirthSucc() {
  if (!is_listening()) return;
  // Set again in case a reset had cleared it. The reward helper's do_rebirth raises no reward
  // event, unlike take_reward, so this handler raises it before closing.
  did_action_ = true;
  game_event_mgr::instance().dispatch_reward_select_succ();
  hide(true);
}

// --- the stage label -------------------------------------------------------------------------------------------

bool obj_name_dungeon_maze::init() {
  if (did_init_) return false;
  did_init_ = true;
  return set_stage();
}

bool obj_name_dungeon_maze::refresh() {
  set_stage();
  return true;
}

bool obj_name_dungeon_maze::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  dungeon_maze_mgr::instance().event_stage_refresh.add(this, &obj_name_dungeon_maze::onDungeonMazeStageRefresh);
  return true;
}

bool obj_name_dungeon_maze::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  dungeon_maze_mgr::instance().event_stage_refresh.remove(this, &obj_name_dungeon_maze::onDungeonMazeStageRefresh);
  return true;
}

void obj_name_dungeon_maze::onDungeonMazeStageRefresh() {
  if (!owner().active_in_hierarchy() || !enabled()) return;
  // A lost battle ends the run, which sets the stage back to the first; the
  // header keeps the stage the run was lost at through the defeat talk and
  // the ranking that follow.
  for (const auto* scene : rt().find_components<ns_scene_dungeon_maze::scene_dungeon_maze>())
    if (scene->current_state_type() == static_cast<int>(ns_scene_control::state_type::FAIL)) return;
  set_stage();
}

bool obj_name_dungeon_maze::set_stage() {
  auto* t = txt_stage_.get();
  if (!t) return false;
  // The long form with the scene's name: stage 20 reads as that name followed by 2-10.
  t->set_text(dungeon_maze_mgr::instance().str_stage(dungeon_maze_info_mgr::instance().current_stage(), false));
  return true;
}

obj_name_dungeon_maze* make_stage_label(engine::game_object& in_hud, bool in_is_portrait) {
  engine::ui::text* t = ns_skin::text(in_hud, "stage_name",
                                      {anchor_preset::top_center, {0, in_is_portrait ? -30.0f : -30.0f}, {420, 44}, true},
                                      "", 30.0f, ns_skin::gold);
  t->raycast_target = false;
  // Gold over the maze's walls and arches reads by the palette's ink rim.
  auto* rim = t->owner().add_component<engine::ui::outline>();
  rim->set_effect_color(ns_palette::outline);
  rim->set_effect_distance({2.0f, -2.0f});
  auto* label = t->owner().add_component<obj_name_dungeon_maze>();
  // The text must be set before init, which writes the stage at once; without it set_stage finds
  // nothing to fill, and a second init is refused.
  label->txt_stage_ = engine::ref<engine::ui::text>(t);
  label->init();
  return label;
}

// --- templates -------------------------------------------------------------------------------------------------

namespace {

using ns_ui::parts::make_label;

using ns_scene::make_exp_gauge;

// Returns the object rather than the text, because its users switch the whole mark, outline
// included, on and off with set_active.
engine::game_object* make_levelup_mark(engine::game_object& in_parent, const engine::ui::factory::placement& in_p) {
  auto* t = ns_skin::text(in_parent, "levelup", in_p, txt(maze_text::LEVELUP), 22.0f, ns_skin::gold);
  t->raycast_target = false;
  t->set_style(engine::ui::font_style::bold);
  // Gold on the cream panel reads only with the palette's ink outline.
  ns_ui::parts::add_ink_outline(t);
  return &t->owner();
}

void build_result_item(engine::game_object& root) {
  auto* it = root.add_component<result::item>();
  auto& b = ns_scene::build_result_row(root, *it)->owner();
  auto* btn = b.add_component<engine::ui::button>();
  ns_ui::parts::bind(btn, it, &result::item::onClick);
  it->game_obj_levelup_ = engine::ref<engine::game_object>(
      make_levelup_mark(b, {anchor_preset::bottom_center, {0, 40}, {160, 26}, true}));
}

void build_result(engine::game_object& root, bool in_is_landscape) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<dungeon_maze_result_win>();
  const float w = in_is_landscape ? 1100.0f : 680.0f;
  // Room for the largest party: one row of six in landscape, two rows of
  // three in portrait.
  const float h = in_is_landscape ? 600.0f : 860.0f;
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, w, h, title);
  ns_scene::pass_taps_to_dark_layer(panel);
  title->set_text(txt(maze_text::CLEAR_ENG));
  p->txt_result_ = engine::ref<engine::ui::text>(title);
  // The trainer's line: the portrait, then the level (and the level-up
  // mark at the right) over the gauge, all within the line.
  const float line_w = w - 80;
  auto* line = ns_skin::panel(panel, "trainer", {anchor_preset::top_center, {0, -90}, {line_w, 110}, true}, "panel_inner");
  line->raycast_target = false;
  auto& l = line->owner();
  auto* tr = l.add_component<obj_trainer_result>();
  auto* icon = ns_skin::panel(l, "img_icon", {anchor_preset::middle_left, {24, 0}, {90, 90}, true}, "frame_portrait");
  icon->raycast_target = false;
  tr->img_icon_ = engine::ref<engine::ui::image>(icon);
  tr->txt_lv_ =
      engine::ref<engine::ui::text>(make_label(l, "txt_lv", {anchor_preset::middle_left, {140, 20}, {200, 34}, true},
                                               26, ns_skin::ink, text_anchor::middle_left, ""));
  tr->gauge_exp_ =
      engine::ref<gauge>(make_exp_gauge(l, {anchor_preset::middle_left, {140, -22}, {line_w - 140 - 24, 28}, true}));
  tr->game_obj_levelup_ = engine::ref<engine::game_object>(
      make_levelup_mark(l, {anchor_preset::middle_right, {-24, 20}, {180, 30}, true}));
  p->obj_trainer_result_ = engine::ref<obj_trainer_result>(tr);
  // The pets, in rows.
  p->pet_list_ = engine::ref<ns_scene::result_list>(
      ns_scene::make_result_grid(panel, {anchor_preset::stretch_all, {0, -60}, {-80, -330}, true}, ITEM_RESULT));
  auto* msg = ns_skin::text(panel, "close_msg", {anchor_preset::bottom_center, {0, 30}, {w - 80, 34}, true},
                            txt(maze_text::RESULT_CLOSE_MSG), 22.0f, ns_palette::ink_soft);
  msg->raycast_target = false;
  p->game_obj_close_msg_ = engine::ref<engine::game_object>(&msg->owner());
}

void build_reward(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<dungeon_maze_reward_trainer_battle>();
  (void)p;
  engine::ui::text* title = nullptr;
  // Four rows under the title, the whole panel within a landscape screen.
  auto& panel = ns_ui::parts::make_dialog_panel(root, 680, 640, title);
  title->set_text(txt(maze_text::REWARD_TRAINER_BATTLE_TITLE));
  // The order here is the order of the rows on screen, top to bottom. The loop below runs to 4, so
  // its bound must follow a change in this list.
  const E::reward_type kinds[] = {E::reward_type::HP_ADD, E::reward_type::MP_ADD, E::reward_type::REBIRTH,
                                  E::reward_type::CAPSULE_ADD};
  for (int i = 0; i < 4; ++i) {
    // Rows are 116 high at steps of 128, which leaves 12 between them: they sit at -96, -224, -352
    // and -480. A fifth at -608 would run past the 640 high panel.
    auto* b = ns_skin::panel(panel, "item", {anchor_preset::top_center, {0, -96.0f - i * 128.0f}, {600, 116}, true},
                             "panel_inner");
    auto& o = b->owner();
    auto* btn = o.add_component<engine::ui::button>();
    auto* it = o.add_component<reward::item>();
    it->type_ = kinds[i];
    it->sprite_hp_add_ = ns_skin::sprite("reward_hp_add");
    it->sprite_mp_add_ = ns_skin::sprite("reward_mp_add");
    it->sprite_rebirth_ = ns_skin::sprite("reward_rebirth");
    it->sprite_capsule_add_ = ns_skin::sprite("reward_capsule_add");
    ns_ui::parts::bind(btn, it, &reward::item::onClick);
    // The icon, what the reward does, and how much, left to right.
    auto* icon = ns_skin::panel(o, "img_icon", {anchor_preset::middle_left, {28, 0}, {96, 96}, true}, "white");
    icon->raycast_target = false;
    it->img_icon_ = engine::ref<engine::ui::image>(icon);
    auto* desc = make_label(o, "txt_desc", {anchor_preset::middle_left, {140, 0}, {300, 100}, true}, 24, ns_skin::ink,
                            text_anchor::middle_left, "");
    // Longer texts, as some languages need, shrink from 24 down to 16 to stay inside the box.
    desc->set_best_fit(true, 16, 24);
    it->txt_desc_ = engine::ref<engine::ui::text>(desc);
    it->txt_value_ = engine::ref<engine::ui::text>(make_label(o, "txt_value",
                                                              {anchor_preset::middle_right, {-24, 0}, {120, 60}, true},
                                                              34, ns_skin::ink, text_anchor::middle_right, ""));
    // Runs after the kind, sprites and references are in place, since refresh skips parts that are
    // not set and would leave them empty.
    it->refresh();
  }
}

}  // namespace

void register_maze_popup_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // The key must be the same one that build_result hands to the result grid, which makes its rows
  // from this template.
  t.add(ITEM_RESULT, build_result_item);
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  ns_popup::register_popup(
      rt,
      {I::DUNGEON_MAZE_RESULT_WIN, "prefab/ui/popup/dungeon_maze/result", "dungeon_maze_result_p",
       "dungeon_maze_result_m", L::RESULT},
      [](engine::game_object& r) { build_result(r, true); }, [](engine::game_object& r) { build_result(r, false); });
  // Off the shown list: the back key leaves the reward choice alone.
  ns_popup::register_popup(rt,
                           {I::DUNGEON_MAZE_REWARD_TRAINER_BATTLE, "prefab/ui/popup/dungeon_maze/reward",
                            "dungeon_maze_reward_trainer_battle", "dungeon_maze_reward_trainer_battle", L::POPUP_BTM,
                            true, false},
                           build_reward);
}

}  // namespace ns_dungeon_maze
