/*
 * Opens, tracks and closes popups by index. A request waits in the frame timer, reaches on_show,
 * loads its template, and on_load_complete builds the popup and enters it in the lists. An index
 * sits in loading_index_list_ while its template loads and in items_ once built; real popups that
 * take part in the back key's order also join showing_index_list_, whose changes are passed to
 * back_key_stack. Closing goes through the popup's own hide, which comes back to remove_item when
 * the fade is over. Layer objects are cached by handle and looked up again when they are gone.
 */
#include "game/ui/popup/popup_mgr.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/trace/event_trace.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/back_key_stack.h"
#include "game/core/camera/camera_questions.h"
#include "game/ui/services/popup_particle_questions.h"

CM_DECLARE_SEAM(ns_popup::back_key_stack)

namespace ns_popup {

namespace {

bool contains(const std::vector<popup_enum::index>& v, popup_enum::index i) {
  return std::find(v.begin(), v.end(), i) != v.end();
}

// Removes the first match only, which is enough because neither list takes an index twice: on_show
// and add_showing_index check before they add, and move_to_top erases before it appends.
bool erase_one(std::vector<popup_enum::index>& v, popup_enum::index i) {
  auto it = std::find(v.begin(), v.end(), i);
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

// The loader of the running game; a game started without one gets one.
ns_loader::resource_loader* loader() {
  if (auto* l = ns_loader::resource_loader::instance()) return l;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  engine::game_object* o = rt->create_object("resource_loader");
  // Keeps the loader across scene changes, so one made here serves later scenes too.
  rt->dont_destroy_on_load(o);
  o->add_component<ns_loader::resource_loader>();
  return ns_loader::resource_loader::instance();
}

}  // namespace

popup_mgr& popup_mgr::instance() {
  static popup_mgr inst;
  return inst;
}

// Runs on the first call of instance(), possibly before a runtime exists. The cache then stays
// empty, and on_show and make_popup refresh it before they use a layer.
popup_mgr::popup_mgr() { refresh_layer(); }

// --- requests --------------------------------------------------------------------------

bool popup_mgr::show(popup_enum::index in_index, obj_list in_args) {
  auto& u = util_mgr::instance();
  // on_show reads these by position: 0 the index, 1 the arguments, 2 the layer. NONE as the layer
  // means the one in the popup's row.
  obj_list packed = u.make_obj_list({in_index, obj(std::move(in_args)), popup_enum::layer::NONE});
  const int delay = game_info_mgr::instance().is_pause() ? 0 : 1;
  // True means only that the request was queued. on_show may still drop it, for instance for an
  // undeclared index or a layer with no object.
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::POPUP_READY, delay, [this](const obj_list& l) { on_show(l); }, packed,
             false) == 1;
}

bool popup_mgr::show_using_params(popup_enum::index in_index, obj_arr in_params) {
  return show_using_params2(in_index, popup_enum::layer::NONE, std::move(in_params));
}

bool popup_mgr::show_using_params2(popup_enum::index in_index, popup_enum::layer in_layer, obj_arr in_params) {
  auto& u = util_mgr::instance();
  // The parameters are packed into a list of their own first, so slot 1 holds a nested list just
  // as in show.
  obj_list packed = u.make_obj_list({in_index, obj(u.make_obj_list(std::move(in_params))), in_layer});
  const int delay = game_info_mgr::instance().is_pause() ? 0 : 1;
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::POPUP_READY, delay, [this](const obj_list& l) { on_show(l); }, packed,
             false) == 1;
}

void popup_mgr::on_show(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return;
  auto& u = util_mgr::instance();
  const auto index = u.convert_to_type<popup_enum::index>(in_obj_list, 0, popup_enum::index::NONE);
  if (index == popup_enum::index::NONE) return;
  const obj_list args = u.convert_to_type<obj_list>(in_obj_list, 1, nullptr);
  auto layer = u.convert_to_type<popup_enum::layer>(in_obj_list, 2, popup_enum::layer::NONE);

  const popup_info* row = util_popup_info_.get_item(index);
  if (!row) return;
  refresh_layer();
  if (layer == popup_enum::layer::NONE) layer = row->layer();
  // Checked before loading, so a popup with nowhere to go never starts a load or shows the
  // indicator.
  if (!get_layer_obj(layer)) return;

  // An open popup is refilled and shown without a fade instead of being built twice. This also
  // catches one that is fading out: show stops that fade, so the popup stays. Its place in the
  // lists does not change.
  if (popup* live = get_popup(index)) {
    live->set_info(args);
    live->show(false);
    return;
  }
  // A second request during the load is dropped together with its arguments; the popup opens with
  // those of the first.
  if (contains(loading_index_list_, index)) return;

  // Has to come before the load starts, because a callback may run before the load call returns,
  // and on_load_complete drops any template whose index is not listed.
  loading_index_list_.push_back(index);
  loading_helper::instance().show_indicator();
  ns_seam::ask<ns_camera::camera_questions>().stop_tween();

  // Must match the key register_popup used, "path/file". The file depends on the layout in use at
  // this moment.
  const std::string path = row->path() + "/" + row->filename();
  // The same three slots as the request, but the layer is now the resolved one, so
  // on_load_complete never has to consult the row.
  obj_list load_args = u.make_obj_list({index, obj(args), layer});
  ns_loader::resource_loader* l = loader();
  auto done = [this](const std::string& p, ns_loader::resource_loader::template_ptr t, const obj_list& a) {
    on_load_complete(p, std::move(t), a);
  };
  auto failed = [this, index](const std::string& p, const std::string& why) { on_load_failed(index, p, why); };
  bool started = false;
  if (l) {
    const bool direct = index == popup_enum::index::SERVER_EXCEPTION || index == popup_enum::index::INQUIRY ||
                        index == popup_enum::index::DISCONNECT;
    started = direct ? l->load_direct(path, done, load_args, failed) : l->load(path, done, load_args, failed);
    // A direct load that failed has already reported through `failed`.
    if (direct) started = true;
  }
  // Reached with no loader or when a normal load was refused. It takes back the indicator and the
  // loading mark set above.
  if (!started) on_load_failed(index, path, "no resource loader");
}

void popup_mgr::on_load_failed(popup_enum::index in_index, const std::string& in_path, const std::string& in_reason) {
  // A failed load must not leave the index marked as loading, or that popup
  // could never open again: clear the mark and say what went wrong.
  loading_helper::instance().hide_indicator();
  remove_loading_index(in_index);
  log_mgr::instance().log_error(TAG, "popup template \"" + in_path + "\" did not load: " + in_reason);
}

void popup_mgr::on_load_complete(const std::string& /*in_path*/,
                                 std::shared_ptr<const engine::object_template> in_item,
                                 const obj_list& in_obj_list) {
  // Balances show_indicator in on_show and comes before the early returns, so a dropped template
  // does not leave the indicator up.
  loading_helper::instance().hide_indicator();
  if (!in_item || !in_obj_list || in_obj_list->size() < 3) return;
  auto& u = util_mgr::instance();
  const auto index = u.convert_to_type<popup_enum::index>(in_obj_list, 0, popup_enum::index::NONE);
  const obj_list args = u.convert_to_type<obj_list>(in_obj_list, 1, nullptr);
  const auto layer = u.convert_to_type<popup_enum::layer>(in_obj_list, 2, popup_enum::layer::NONE);
  // Not on the loading list: hidden in the meantime, the template is dropped.
  if (!remove_loading_index(index)) return;
  // Null when the layer has gone since the request or the popup refused its arguments. Nothing has
  // been listed or traced yet, so there is nothing to undo.
  popup* p = make_popup(index, in_item.get(), args, layer);
  if (!p) return;
  p->show(true);
  add_showing_index(index);
  // Entries stand in the order the popups were opened, which is_front_popup_exist relies on. From
  // here on get_popup finds the popup.
  items_.add(index, engine::ref<popup>(p));
  ns_trace::popup_shown(static_cast<int>(index));
}

popup* popup_mgr::make_popup(popup_enum::index in_index, const engine::object_template* in_template,
                             const obj_list& in_args, popup_enum::layer in_layer) {
  if (in_index == popup_enum::index::NONE || !in_template) return nullptr;
  // The scene may have changed while the template loaded, so the layers are looked up again.
  refresh_layer();
  engine::game_object* layer_obj = get_layer_obj(in_layer);
  if (!layer_obj) return nullptr;
  engine::game_object* o = layer_obj->rt().instantiate(*in_template, layer_obj);
  if (!o) return nullptr;
  auto* p = o->get_component<popup>();
  // The template must carry a popup component on its root object. If that is absent or refuses the
  // arguments, the new object is disposed of here, as nobody else holds it.
  if (!p || !p->set_info(in_args)) {
    util_mgr::instance().dispose(o);
    return nullptr;
  }
  // Set only once the arguments are accepted, so a refused popup goes with index NONE and
  // on_destroy does not trace the hiding of a popup that was never traced as shown.
  p->set_base_info(in_index, in_layer);
  ns_seam::ask<ns_ui::popup_particle_questions>().refresh_particle_layer(*o, in_layer);
  return p;
}

// --- ready-made dialogs ------------------------------------------------------------------

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) {
  return show_common_popup(in_str_title, in_str_desc, nullptr, nullptr, nullptr, nullptr, true, false);
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                  logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list_ok,
                                  logic::enums::callback_with_obj in_callback_cancel, obj_list in_obj_list_cancel,
                                  bool in_is_hide_using_back_btn, bool in_use_close_btn) {
  // A dialog without a description is refused; an empty title is let through.
  if (in_str_desc.empty()) return false;
  // Arguments go by position: title, description, the confirm callback and its list, the cancel
  // callback and its list, the back key flag, the close button flag. Changing the order means
  // changing what reads it.
  return show_using_params(popup_enum::index::COMMON_POPUP,
                           {in_str_title, in_str_desc, obj(std::move(in_callback_ok)), obj(std::move(in_obj_list_ok)),
                            obj(std::move(in_callback_cancel)), obj(std::move(in_obj_list_cancel)),
                            in_is_hide_using_back_btn, in_use_close_btn});
}

bool popup_mgr::show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                          logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list_ok,
                                          logic::enums::callback_with_obj in_callback_cancel,
                                          obj_list in_obj_list_cancel, const std::string& in_str_btn_confirm,
                                          bool in_is_hide_using_back_btn) {
  if (in_str_desc.empty()) return false;
  // Slots 0 to 5 match the common popup, but slot 6 is the button's label and slot 7 the back key
  // flag, so the two lists are not interchangeable.
  return show_using_params(popup_enum::index::COMMON_CONFIRM_POPUP,
                           {in_str_title, in_str_desc, obj(std::move(in_callback_ok)), obj(std::move(in_obj_list_ok)),
                            obj(std::move(in_callback_cancel)), obj(std::move(in_obj_list_cancel)),
                            in_str_btn_confirm, in_is_hide_using_back_btn});
}

bool popup_mgr::show_exit_popup(logic::enums::callback in_callback_yes) {
  if (!in_callback_yes) return false;
  // Works as a toggle: asking again while the dialog is open closes it and drops the new callback.
  // False here therefore does not mean that something failed.
  if (is_show(popup_enum::index::EXIT_CONFIRM)) {
    hide(popup_enum::index::EXIT_CONFIRM, true, false);
    return false;
  }
  auto& lm = lang_mgr::instance();
  return show_exit_popup(lm.get_text("EXIT"), lm.get_text("EXIT_CONFIRM"), lm.get_text("EXIT"),
                         std::move(in_callback_yes));
}

bool popup_mgr::show_exit_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                const std::string& in_str_btn_yes, logic::enums::callback in_callback_yes) {
  if (!in_callback_yes) return false;
  // The last slot is an empty callback, so only the yes button's action is supplied.
  return show_using_params(popup_enum::index::EXIT_CONFIRM,
                           {in_str_title, in_str_desc, in_str_btn_yes, obj(std::move(in_callback_yes)),
                            obj(logic::enums::callback())});
}

// --- closing ------------------------------------------------------------------------------

bool popup_mgr::hide(popup_enum::index in_index, bool in_use_tween, bool in_use_esc) {
  if (in_index == popup_enum::index::NONE) return false;
  // Cancels a load in progress: without the mark, on_load_complete drops the template. The result
  // is still false in that case, as there is no live popup to hide.
  remove_loading_index(in_index);
  popup* p = get_popup(in_index);
  if (!p) return false;
  return p->hide(in_use_tween, in_use_esc);
}

bool popup_mgr::hide_all(bool in_is_only_real_popup, bool in_is_only_showing_index,
                         popup_enum::index in_except_index) {
  if (items_.count() == 0) return false;
  // Targets are gathered first because a hide without a fade, as during a pause, removes its entry
  // from items_ at once and would disturb the loop. With A and C real, B not, and C excepted, a
  // hide of real popups only collects just A.
  std::vector<popup_enum::index> targets;
  for (popup_enum::index i : items_.index_list()) {
    if (i == popup_enum::index::NONE || i == in_except_index) continue;
    if (in_is_only_real_popup && !util_popup_info_.is_real_popup(i)) continue;
    if (in_is_only_showing_index && !util_popup_info_.is_showing_index_list_add_enable(i)) continue;
    targets.push_back(i);
  }
  for (popup_enum::index i : targets) hide(i, true, false);
  // True says that some popup was listed, even if the filters left nothing to hide.
  return true;
}

bool popup_mgr::remove_item(popup_enum::index in_index) {
  bool destroyed = false;
  // The popup is found through items_, so it has to be disposed of before its entry is removed.
  // Both lists are cleaned even when the popup is already gone, and false then tells hide_internal
  // to dispose of its own object.
  if (popup* p = get_popup(in_index)) {
    util_mgr::instance().dispose(&p->owner());
    destroyed = true;
  }
  items_.remove(in_index);
  remove_showing_index(in_index);
  return destroyed;
}

bool popup_mgr::reset() {
  // Requests still waiting for their frame are dropped, so they cannot open a popup after the
  // reset.
  ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::POPUP_READY);
  // Entries whose popup is gone, for example with its scene, are collected first and removed
  // afterwards, since removing changes the list being walked. Live popups keep their entries.
  std::vector<popup_enum::index> gone;
  for (popup_enum::index i : items_.index_list())
    if (!get_popup(i)) gone.push_back(i);
  for (popup_enum::index i : gone) items_.remove(i);
  // The back key is told of each popup before the list is cleared, so its stack does not keep
  // indexes that are no longer here.
  for (popup_enum::index i : showing_index_list_) ns_seam::ask<back_key_stack>().popup_left(i);
  showing_index_list_.clear();
  return true;
}

// --- queries --------------------------------------------------------------------------------

popup* popup_mgr::get_popup(popup_enum::index in_index) const {
  popup* p = items_.get_item(in_index).get();
  // A popup waiting to be destroyed counts as gone, so a new request for the same index builds a
  // fresh one instead of refilling it. One that is merely fading out still counts as present.
  if (!p || p->destroy_pending() || p->owner().destroy_pending()) return nullptr;
  return p;
}

bool popup_mgr::is_show(popup_enum::index in_index) const { return get_popup(in_index) != nullptr; }

bool popup_mgr::is_show(popup_enum::layer in_layer) const {
  const engine::game_object* o = get_layer_obj(in_layer);
  // Counts the objects under the layer, whoever put them there, so it does not depend on items_.
  return o && o->child_count() > 0;
}

bool popup_mgr::is_show_anything() const {
  // Goes through items_, so a real popup that stays out of the back key's list counts here.
  // is_show_anything_except walks showing_index_list_ and passes over such a popup.
  for (popup_enum::index i : items_.index_list())
    if (util_popup_info_.is_real_popup(i)) return true;
  return false;
}

bool popup_mgr::is_show_anything_except(const std::vector<popup_enum::index>& in_indexes) const {
  for (popup_enum::index i : showing_index_list_) {
    if (i == popup_enum::index::NONE || contains(in_indexes, i)) continue;
    if (util_popup_info_.is_real_popup(i)) return true;
  }
  return false;
}

bool popup_mgr::is_front_popup_exist(popup_enum::index in_index) const {
  const auto& l = items_.index_list();
  auto it = std::find(l.begin(), l.end(), in_index);
  // True if something was opened after this popup. With A, B and C in the list, B gives true,
  // while C, being last, and an index not listed give false.
  return it != l.end() && it + 1 != l.end();
}

popup_enum::index popup_mgr::last_showing_index() const {
  return showing_index_list_.empty() ? popup_enum::index::NONE : showing_index_list_.back();
}

bool popup_mgr::is_hide_enable_when_click(popup_enum::index in_index) const {
  popup* p = get_popup(in_index);
  return p && p->is_hide_when_click_dark_layer();
}

bool popup_mgr::is_hide_using_back_btn(popup_enum::index in_index) const {
  popup* p = get_popup(in_index);
  return p && p->is_hide_using_back_btn();
}

bool popup_mgr::move_to_top(popup_enum::index in_index) {
  popup* p = get_popup(in_index);
  if (!p) return false;
  p->owner().set_as_last_sibling();
  // Moving A in the list A, B gives B, A, and popup_shown is sent again so the back key's stack
  // puts A on top as well. A popup outside this list only moves among its siblings.
  if (erase_one(showing_index_list_, in_index)) {
    showing_index_list_.push_back(in_index);
    ns_seam::ask<back_key_stack>().popup_shown(in_index);
  }
  return true;
}

// --- layers and lists ---------------------------------------------------------------------------

void popup_mgr::refresh_layer() {
  engine::runtime* rt = engine::runtime::current_or_null();
  using L = popup_enum::layer;
  for (L l : {L::RESULT, L::POPUP_BTM, L::POPUP_FULL, L::POPUP, L::POPUP_TOP, L::POPUP_REWARD, L::POPUP_COMMON,
              L::NOTICE, L::MENU, L::SLEEP}) {
    engine::game_object* cached = layer_items_.get_item(l).get();
    // A living layer object is kept without a search. One destroyed with its scene is looked up by
    // tag again, and its entry is removed if none is found.
    if (cached && !cached->destroy_pending()) continue;
    engine::game_object* found = rt ? rt->find_with_tag(popup_enum::layer_tag(l)) : nullptr;
    if (found) layer_items_.add(l, engine::ref<engine::game_object>(found));
    else layer_items_.remove(l);
  }
}

engine::game_object* popup_mgr::get_layer_obj(popup_enum::layer in_layer) const {
  // HUD is not among the layers cached above and takes no popups, so a request for it ends in
  // on_show.
  if (in_layer == popup_enum::layer::HUD || in_layer == popup_enum::layer::NONE) return nullptr;
  engine::game_object* o = layer_items_.get_item(in_layer).get();
  if (o && !o->destroy_pending()) return o;
  engine::runtime* rt = engine::runtime::current_or_null();
  const char* tag = popup_enum::layer_tag(in_layer);
  // Covers a layer object that appeared after the last refresh. The method is const, so the find
  // is not cached; an empty tag is not searched for.
  return rt && *tag ? rt->find_with_tag(tag) : nullptr;
}

bool popup_mgr::add_showing_index(popup_enum::index in_index) {
  if (!util_popup_info_.is_real_popup(in_index) || !util_popup_info_.is_showing_index_list_add_enable(in_index))
    return false;
  // Keeps one entry for each index, so popup_shown is sent once when a popup joins.
  if (contains(showing_index_list_, in_index)) return false;
  showing_index_list_.push_back(in_index);
  ns_seam::ask<back_key_stack>().popup_shown(in_index);
  return true;
}

bool popup_mgr::remove_showing_index(popup_enum::index in_index) {
  // An index that never joined, such as that of a toast, stops here, so popup_left is sent only
  // for popups the back key was told about.
  if (!erase_one(showing_index_list_, in_index)) return false;
  ns_seam::ask<back_key_stack>().popup_left(in_index);
  return true;
}

// The result matters to on_load_complete: true means the load is still wanted, false that the
// popup was hidden in the meantime.
bool popup_mgr::remove_loading_index(popup_enum::index in_index) { return erase_one(loading_index_list_, in_index); }

}  // namespace ns_popup
