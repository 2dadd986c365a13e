/*
 * Shows a unit's buff icons, one per buff index, and recycles them through a shared pool. A list
 * looks for an icon it already holds, then for a pooled one, and then has the factory load a
 * template, whose finished icon comes back through a callback. Hiding runs the other way: the hide
 * clip ends, the icon switches itself off and raises its hide event, and the list drops it and
 * pushes it into the pool. The templates registered at the end use the same path prefix as the
 * factory.
 */
#include "game/battle/buff/buff_icon.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_mgr.h"
#include "game/fx/base/pool_helpers.h"
#include "game/units/unit/unit.h"

namespace ns_buff {

namespace {
// The member name of a buff index ("ATK_ADD"), or its number.
std::string buff_index_name(int in_index) {
  // Ordered by buff index, and the 6 in the range check must match the number of names. Index 2
  // gives "ATK_ADD", while 9 or -1 gives the number as text.
  static const char* names[] = {"DEF_ADD", "TIE_UP", "ATK_ADD", "ATK_SUB", "DEF_SUB", "HP_HEAL"};
  if (in_index >= 0 && in_index < 6) return names[in_index];
  return std::to_string(in_index);
}
}  // namespace

// --- icon -----------------------------------------------------------------------------------

void buff_abstract::awake() {
  init();
  set_rect();
}

bool buff_abstract::init() {
  // A second call keeps the existing model and its event subscribers. The model is made even
  // without a model object, and is then left uninitialised.
  if (model_) return true;
  model_ = std::make_unique<ns_model::model_skeleton>();
  if (auto* obj = model_obj.get()) model_->init(obj);
  return true;
}

void buff_abstract::set_rect() { rect_ = lib_area::rect_center(rect_offset.x, rect_offset.y, rect_size.x, rect_size.y); }

void buff_abstract::on_destroy() {
  // Raised before the base class tears down, so the list can still read the icon's buff index
  // while it removes the entry.
  event_destroyed.raise(this);
  SceneObjectCustomCallback::on_destroy();
}

bool buff_abstract::add_event() {
  // When the base class refuses, the subscription is left alone, so adding and removing stay
  // paired. Without this subscription no finished clip reaches onAniComplete(), and an animated
  // hide would not complete.
  if (!SceneObjectCustomCallback::add_event()) return false;
  if (model_) model_->event_complete.add(this, &buff_abstract::onAniComplete);
  return true;
}

bool buff_abstract::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  if (model_) model_->event_complete.remove(this, &buff_abstract::onAniComplete);
  return true;
}

void buff_abstract::dispose() {
  SceneObjectCustomCallback::dispose();
  if (model_) model_->dispose();
  buff_data_ = nullptr;
  // Just the hide event loses its listeners. The destroyed event keeps them, because on_destroy()
  // must still tell the list to forget this icon.
  event_hide.clear();
}

bool buff_abstract::is_same_index(int in_index) const { return buff_index() == in_index; }

// An icon still playing its hide clip counts as visible, which is why show_buff() follows this
// test with show_if_hiding().
bool buff_abstract::is_visible() const { return owner().active_in_hierarchy() && enabled(); }

bool buff_abstract::play_ani(const std::string& in_name, bool in_is_loop) {
  // Records the requested clip even if it can't be played. Callers then either ask for another
  // clip or, as in hide(), clear the name.
  current_ani_ = in_name;
  return model_ && model_->play(in_name, in_is_loop, true, true);
}

bool buff_abstract::resume_ani() { return model_ && model_->resume(); }
bool buff_abstract::stop_ani() { return model_ && model_->stop(); }

bool buff_abstract::show() {
  util_mgr_ui::instance().set_visible_obj(&owner(), true);
  // hide_internal() stops the model, so an icon coming back from the pool has to be resumed before
  // a clip is chosen. A model without a show clip goes straight to the looping normal one.
  resume_ani();
  if (!play_ani(ANI_SHOW, false)) play_ani(ANI_NORMAL, true);
  return true;
}

bool buff_abstract::show_if_hiding() {
  // Acts just on an icon that is on its way out. In any other state it changes nothing, so a buff
  // applied again does not restart the animation.
  if (current_ani_ != ANI_HIDE) return false;
  if (!play_ani(ANI_SHOW, false)) play_ani(ANI_NORMAL, true);
  return true;
}

// With a playable hide clip the icon stays on show until onAniComplete() finishes the job, and
// that path raises the event whatever in_is_dispatch says. The flag counts when the icon is hidden
// at once.
bool buff_abstract::hide(bool in_use_ani, bool in_is_dispatch) {
  if (in_use_ani && play_ani(ANI_HIDE, false)) return true;
  return hide_internal(in_is_dispatch);
}

bool buff_abstract::hide_internal(bool in_is_dispatch) {
  stop_ani();
  current_ani_.clear();
  util_mgr_ui::instance().set_visible_obj(&owner(), false);
  // Comes last because the list's handler pushes the icon into the pool, so it must already be
  // stopped and invisible.
  if (in_is_dispatch) event_hide.raise(this);
  return true;
}

// A finished hide clip completes the hiding, and any other clip leads into the looping normal one.
// The normal clip itself is ignored, so it is not restarted by its own completion.
void buff_abstract::onAniComplete(const std::string& in_name, bool /*in_is_loop*/) {
  if (in_name == ANI_HIDE)
    hide_internal(true);
  else if (in_name != ANI_NORMAL)
    play_ani(ANI_NORMAL, true);
}

bool buff_abstract::set_info(const buff_data* in_row) {
  // The row is kept as a pointer, not copied, so it must outlive its use here. A null row clears
  // it and returns false.
  buff_data_ = in_row;
  reset_model_pos(in_row ? in_row->anchor : -1);
  return in_row != nullptr;
}

// Moves the model child inside the icon's rectangle. The icon's own place on the unit is set
// separately by buff_factory::set_pos().
void buff_abstract::reset_model_pos(int in_anchor) {
  auto* obj = model_obj.get();
  if (!obj) return;
  const engine::vec2 p = util_transform::instance().calc_anchor(
      static_cast<util_transform::anchor>(in_anchor), rect_.center_x(), rect_.center_y(), rect_.width_half(),
      rect_.height_half());
  obj->transform().set_local_position({p.x, p.y, 0.0f});
}

bool buff_slow::set_ratio(float in_ratio) {
  auto* t = txt.get();
  // Written as a negated comparison so that NaN is refused along with zero and negative ratios. A
  // refused ratio leaves the earlier text in place.
  if (!(in_ratio > 0.0f) || !t) return false;
  t->set_text(std::string("-").append(util_mgr_format::instance().str_percent_after_convert(in_ratio, true, true, 1)));
  return true;
}

// --- pool -----------------------------------------------------------------------------------

buff_pool& buff_pool::instance() {
  static buff_pool inst;
  return inst;
}

void buff_pool::forget(buff_abstract* in_item) { ns_fx::pool_forget(this, in_item); }

// --- factory --------------------------------------------------------------------------------

bool buff_factory::make(int in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (in_buff_index < 0 || !in_unit) return false;
  const buff_data* row = buff_mgr::instance().get_data(in_buff_index);
  if (!row || row->filename.empty()) return false;
  // The order is fixed: index, unit, ratio. onLoadComplete() reads them back by position. The unit
  // goes in as an engine reference and is tested for null again when the load ends.
  obj_list values = util_mgr::instance().make_obj_list(
      {in_buff_index, obj_ref{std::any(engine::ref<ns_unit::unit>(in_unit))}, in_ratio});
  return make_internal(PATH + row->filename, values, false, false);
}

void buff_factory::onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                                  const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // Three values are packed by make(), so a shorter list can't be read.
  if (!in_item || !in_obj_list || in_obj_list->size() < 3) return;
  auto& u = util_mgr::instance();
  const int buff_index = u.convert_to_type<int>(in_obj_list, 0, -1);
  ns_unit::unit* unit = u.convert_to_type<engine::ref<ns_unit::unit>>(in_obj_list, 1, nullptr).get();
  const float ratio = u.convert_to_type<float>(in_obj_list, 2, 0.0f);
  const buff_data* row = buff_mgr::instance().get_data(buff_index);
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!row || !unit || !rt) return;
  // Created as a child of the unit's object, so the local position given by set_pos() is relative
  // to the unit.
  engine::game_object* obj = rt->instantiate(*in_item, &unit->owner());
  if (!obj) return;
  auto* icon = obj->get_component<buff_abstract>();
  if (!icon) {
    // A template without an icon component is removed at once, or an empty object would stay
    // attached to the unit.
    rt->destroy_immediate(obj);
    return;
  }
  icon->set_info(row);
  icon->set_ratio(ratio);
  obj->set_name("buff_" + buff_index_name(buff_index));
  set_pos(icon, unit, -1);
  // Handed over last, so the list receives an icon that already has its row, ratio, name and
  // position.
  dispatch_complete(icon);
}

// A position code of -1 means the icon's own show_pos(). Without a collider rectangle on the unit
// the icon is not moved.
bool buff_factory::set_pos(buff_abstract* in_item, const ns_unit::unit* in_unit, int in_pos_code) {
  if (!in_item || !in_unit || !in_unit->rect_using_collider()) return false;
  const int code = in_pos_code == -1 ? in_item->show_pos() : in_pos_code;
  const auto& r = *in_unit->rect_using_collider();
  const engine::vec2 p = util_transform::instance().calc_pos(static_cast<util_transform::anchor>(code), 0.0f,
                                                             r.bottom() + r.center_y(), r.width_half(),
                                                             r.height_half());
  in_item->owner().transform().set_local_position({p.x, p.y, 0.0f});
  return true;
}

// --- one unit's icons ---------------------------------------------------------------------

void buff_list::init() {
  // The callback captures this list, so the list must stay at its address for as long as the
  // factory lives.
  factory_ = std::make_unique<buff_factory>([this](buff_abstract* i) { onMakeComplete(i); });
  items_ = std::make_unique<data_struct<int, buff_abstract*>>();
}

// Icons may outlive the list, so it takes its handlers off those it still holds; a later event
// would otherwise call into a destroyed object.
buff_list::~buff_list() {
  if (items_)
    for (int k : std::vector<int>(items_->index_list()))
      if (auto* b = items_->get_item(k)) {
        b->event_hide.remove(this, &buff_list::onHide);
        b->event_destroyed.remove(this, &buff_list::onItemDestroyed);
      }
}

// The ratio is refreshed in every accepted case. A listed icon that is visible just has a running
// hide turned back, and an inactive one is shown in full.
bool buff_list::show_buff(int in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (in_buff_index < 0 || !in_unit) return false;
  if (buff_abstract* b = get_buff(in_buff_index)) {
    b->set_ratio(in_ratio);
    if (b->is_visible())
      b->show_if_hiding();
    else
      b->show();
    return true;
  }
  return init_buff(in_buff_index, in_unit, in_ratio);
}

bool buff_list::init_buff(int in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (!factory_ || !items_ || !in_unit) return false;
  const buff_data* row = buff_mgr::instance().get_data(in_buff_index);
  // A show_pos of -1 in the row marks a buff that gets no icon.
  if (!row || row->show_pos == -1) return false;
  if (buff_abstract* pooled = pop(in_buff_index)) {
    pooled->owner().set_parent(&in_unit->owner(), false);
    // Placed again because the pooled icon may last have belonged to a unit with a different
    // collider.
    buff_factory::set_pos(pooled, in_unit, -1);
    pooled->show();
    pooled->set_ratio(in_ratio);
    return add_buff(pooled);
  }
  return factory_->make(in_buff_index, in_unit, in_ratio);
}

// The icon stays listed while its hide clip runs, so showing the same buff in that time finds it
// and turns it back.
bool buff_list::hide_buff(int in_buff_index) {
  buff_abstract* b = get_buff(in_buff_index);
  if (!b) return false;
  return b->hide(true, true);
}

buff_abstract* buff_list::get_buff(int in_buff_index) const {
  if (in_buff_index < 0 || !items_) return nullptr;
  return items_->get_item(in_buff_index);
}

bool buff_list::reset() {
  if (!items_ || items_->count() == 0) return false;
  for (int k : std::vector<int>(items_->index_list())) {
    buff_abstract* b = items_->get_item(k);
    if (!b) continue;
    // Hidden without the event, because onHide() would remove the entry and push the icon a second
    // time during this loop.
    b->hide_internal(false);
    push(b);
  }
  items_->reset();
  return true;
}

// Drops the factory and leaves the icons alone. Afterwards init_buff() refuses new ones, while
// those already listed can still be shown and hidden.
void buff_list::dispose() {
  if (factory_) factory_->dispose();
  factory_.reset();
}

void buff_list::onMakeComplete(buff_abstract* in_item) {
  if (!in_item) return;
  in_item->show();
  add_buff(in_item);
}

bool buff_list::add_buff(buff_abstract* in_item) {
  if (!in_item || !items_) return false;
  in_item->event_hide.add(this, &buff_list::onHide);
  in_item->event_destroyed.add(this, &buff_list::onItemDestroyed);
  return items_->add(in_item->buff_index(), in_item);
}

void buff_list::onHide(buff_abstract* in_item) {
  if (!in_item || !items_) return;
  items_->remove(in_item->buff_index());
  push(in_item);
}

void buff_list::onItemDestroyed(buff_abstract* in_item) {
  // The pointer is compared as well as the index, so a different icon listed under the same buff
  // is not removed by mistake.
  if (items_ && in_item && items_->get_item(in_item->buff_index()) == in_item) items_->remove(in_item->buff_index());
  buff_pool::instance().forget(in_item);
}

bool buff_list::push(buff_abstract* in_item) {
  if (!in_item) return false;
  // Both handlers come off before pooling, since the icon may next serve another unit's list.
  // add_buff() attaches them again.
  in_item->event_hide.remove(this, &buff_list::onHide);
  in_item->event_destroyed.remove(this, &buff_list::onItemDestroyed);
  return buff_pool::instance().push(in_item);
}

buff_abstract* buff_list::pop(int in_buff_index) {
  // Null if the pool has nothing for this index or the item is of another type; init_buff() then
  // loads a new icon.
  return dynamic_cast<buff_abstract*>(buff_pool::instance().pop(in_buff_index));
}

// --- templates ------------------------------------------------------------------------------

void register_templates(engine::runtime& rt) {
  struct look {
    const char* file;
    engine::color tint;
  };
  static const look looks[] = {
      {"buff_def_up", {0.35f, 0.65f, 1.0f, 1.0f}},   {"buff_bind", {0.75f, 0.75f, 0.75f, 1.0f}},
      {"buff_atk_up", {1.0f, 0.45f, 0.3f, 1.0f}},    {"buff_atk_down", {0.6f, 0.3f, 0.9f, 1.0f}},
      {"buff_def_down", {0.3f, 0.8f, 0.55f, 1.0f}},
  };
  for (const auto& l : looks) {
    // The key must equal PATH plus the row's filename, as built in buff_factory::make(). The look
    // is captured by value, so the builder does not depend on the loop variable.
    rt.templates().add(std::string(buff_factory::PATH) + l.file, [l](engine::game_object& root) {
      engine::game_object* model = root.create_child("model");
      auto* sr = model->add_component<engine::sprite_renderer>();
      sr->spr = root.rt().resources().load<engine::sprite>("atlas/fx/fx_dot").asset;
      sr->tint = l.tint;
      sr->set_sorting_layer("Effect");
      sr->set_order_in_layer(30);
      // About a fifth of a unit across.
      const float across = sr->spr ? std::max(sr->spr->world_size().x, sr->spr->world_size().y) : 1.0f;
      // Scales by the longer side: a sprite 0.5 across gets 0.4 and ends up 0.2 wide. Without a
      // sprite 1.0 is assumed, and a size of zero keeps the scale at 1 and avoids a division by
      // zero.
      const float s = across > 0.0f ? 0.2f / across : 1.0f;
      model->transform().set_local_scale({s, s, 1.0f});
      auto* icon = root.add_component<buff_normal>();
      icon->model_obj = engine::ref<engine::game_object>(model);
      icon->rect_size = {0.3f, 0.3f};
    });
  }
}

}  // namespace ns_buff
