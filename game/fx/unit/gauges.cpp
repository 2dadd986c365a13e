/*
 * Turns health and mana values into bar fills and texts, and places model pieces in the sorting
 * order. The HUD gauges join pet_mgr's refreshes in add_event and leave them in remove_event; a
 * refresh for their own team updates bar and text, while reset reads the living unit directly. The
 * HP displays take the previous value beside the new one: equal values are shown at once,
 * different ones start a tween. ui_scene holds a unit's world bar and buff list and passes calls
 * on to whichever of them exists.
 */
#include "game/fx/unit/gauges.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_unit {

// The division runs in double, so large 64-bit values keep their precision until the final cast.
// For example 30 of 120 gives 0.25, and 150 of 120 is cut to 1.
float hp_ratio(std::int64_t in_hp, std::int64_t in_hp_max) {
  if (in_hp_max <= 0) return 0.0f;
  const float r = static_cast<float>(static_cast<double>(in_hp) / static_cast<double>(in_hp_max));
  return std::clamp(r, 0.0f, 1.0f);
}

// --- world bar --------------------------------------------------------------------------

void world_fill_bar::set_fill_amount(float v) {
  // The clamped value is stored before the renderer is looked up, so fill_amount() answers
  // correctly even for a bar that has nothing to draw with.
  fill_ = std::clamp(v, 0.0f, 1.0f);
  auto* r = renderer();
  if (!r) return;
  // The bar keeps its left edge: the drawn rectangle shrinks towards it.
  const float w = width * fill_;
  r->size = engine::vec2{w, height};
  r->set_alpha(fill_ > 0.0f ? 1.0f : 0.0f);
  auto p = owner().transform().local_position();
  // The shift is half of the missing width. With width 2 and fill 0.25, w is 0.5 and x becomes
  // -0.75, so a centred sprite spans -1 to -0.5 and its left edge stays at -1. The local x is
  // overwritten on each call, so an offset for the whole bar belongs on a parent object.
  p.x = -(width - w) * 0.5f;
  owner().transform().set_local_position(p);
}

// False means either a repeated call or a missing bar or sprite. The flag is set before the check,
// so a first call that fails is not tried again.
bool hp_gauge::init() {
  if (did_init_) return false;
  did_init_ = true;
  return img_gauge_ && sprite_my_team_ && sprite_enemy_team_;
}

// Without a renderer or a sprite for the side the bar is hidden rather than shown in the wrong
// colour. Any type other than ENEMY_TEAM gets the own team's sprite.
bool hp_gauge::set_type(int in_type) {
  if (!img_gauge_) return false;
  auto* r = img_gauge_->renderer();
  auto spr = get_sprite(in_type);
  if (!r || !spr) {
    img_gauge_->owner().set_active(false);
    return false;
  }
  r->set_sprite(spr);
  img_gauge_->owner().set_active(true);
  return true;
}

bool hp_gauge::set_ratio(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  if (!img_gauge_) return false;
  // The running fill must end first, or two tweens would write the same bar with different
  // targets.
  engine::tween_manager::of(rt()).kill_target(img_gauge_.get());
  const float ratio = hp_ratio(in_hp, in_hp_max);
  // The previous value only decides between setting and animating; it is not handed to the tween
  // as a starting point.
  if (in_hp == in_hp_prev) return set_ratio_internal(ratio);
  engine::tween::fill(img_gauge_.get(), ratio, ani_sec_);
  return true;
}

bool hp_gauge::set_ratio_internal(float in_ratio) {
  if (!img_gauge_) return false;
  img_gauge_->set_fill_amount(in_ratio);
  return true;
}

// --- two-layer bar ----------------------------------------------------------------------

bool hp_gauge_ani::init() {
  if (did_init_) return false;
  did_init_ = true;
  return img_gauge_ && img_gauge_real_;
}

// The result of set_ratio is dropped, so this is true even when the bar image is missing.
bool hp_gauge_ani::refresh(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  set_ratio(in_hp, in_hp_prev, in_hp_max);
  return true;
}

bool hp_gauge_ani::set_ratio_internal(engine::ui::image* in_img, float in_ratio) {
  if (!in_img) return false;
  in_img->set_fill_amount(in_ratio);
  return true;
}

// On a loss from 100 to 60 of 100, the real bar drops to 0.6 at once and the animated bar glides
// down after it. On a gain from 60 to 100 the animated bar rises first, and the real bar jumps to
// 1 when that tween completes.
bool hp_gauge_ani::set_ratio(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  const float ratio = hp_ratio(in_hp, in_hp_max);
  const bool ok = set_ratio_ani(in_hp, in_hp_prev, ratio);
  // A loss (or no change) shows on the real bar at once.
  if (in_hp_prev >= in_hp) set_ratio_internal(img_gauge_real_.get(), ratio);
  return ok;
}

bool hp_gauge_ani::set_ratio_ani(std::int64_t in_hp, std::int64_t in_hp_prev, float in_ratio) {
  if (!img_gauge_) return false;
  engine::tween_manager::of(rt()).kill_target(img_gauge_.get());
  if (in_hp == in_hp_prev) return set_ratio_internal(img_gauge_.get(), in_ratio);
  // The callback holds its own reference to the real bar and calls a static method, so it does not
  // need this gauge to be alive when the tween ends.
  engine::ref<engine::ui::image> real = img_gauge_real_;
  engine::tween::fill(img_gauge_.get(), in_ratio, ani_sec_)
      ->set_ease(engine::ease::in_out_cubic)
      .on_complete([real, in_ratio] { set_ratio_internal(real.get(), in_ratio); });
  return true;
}

// --- HUD gauges ------------------------------------------------------------------------

bool hp_gauge_hud::init() {
  if (did_init_) return false;
  did_init_ = true;
  // A missing gauge_ makes the only effective call fail, while a missing text is not reported
  // here; set_text checks for it later.
  if (!gauge_) return false;
  gauge_->init();
  return true;
}

bool hp_gauge_hud::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  // The listener holds a checked reference instead of a bare this, because pet_mgr keeps the
  // callback beyond this call.
  engine::ref<hp_gauge_hud> self(this);
  listen_key_ = pet::pet_mgr::instance().join_hp_refresh([self](int t, int hp, int prev, int max) {
    if (self) self->onPetHpRefresh(t, hp, prev, max);
  });
  return true;
}

// The key from add_event is needed to leave, so it is cleared only after leave_hp_refresh has used
// it.
bool hp_gauge_hud::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  pet::pet_mgr::instance().leave_hp_refresh(listen_key_);
  listen_key_ = -1;
  return true;
}

// Refreshes arrive for both sides, so the team filter picks this gauge's own. A hidden or disabled
// gauge skips them and does not catch up by itself; reset brings it to the current values.
void hp_gauge_hud::onPetHpRefresh(int in_team, int in_hp, int in_hp_prev, int in_hp_max) {
  if (!owner().active_in_hierarchy() || !enabled() || in_team != team_) return;
  set_gauge(in_hp, in_hp_prev, in_hp_max);
  set_text(in_hp, in_hp_prev, in_hp_max);
}

// Unlike a refresh, this applies the values without checking team or visibility.
bool hp_gauge_hud::set_info(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  set_gauge(in_hp, in_hp_prev, in_hp_max);
  set_text(in_hp, in_hp_prev, in_hp_max);
  return true;
}

// Passing the current HP as the previous one too makes bar and text show the values without
// animation. With no living unit on the team the display is left as it was.
bool hp_gauge_hud::reset() {
  unit* u = unit_mgr::instance().get_alive_unit(team_);
  if (!u) return false;
  set_gauge(u->hp(), u->hp(), u->hp_max());
  set_text(u->hp(), u->hp(), u->hp_max());
  return true;
}

bool hp_gauge_hud::set_gauge(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  if (!gauge_) return false;
  gauge_->owner().set_active(true);
  return gauge_->set_ratio(in_hp, in_hp_prev, in_hp_max);
}

bool hp_gauge_hud::set_text(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  if (!txt_hp_) return false;
  if (in_hp == in_hp_prev) return set_text_internal(in_hp, in_hp_max);
  engine::ref<hp_gauge_hud> self(this);
  // A count already running goes on alongside.
  engine::tween::counter(txt_hp_.get(), static_cast<int>(in_hp_prev), static_cast<int>(in_hp), 1.0f,
                         [self, in_hp_max](int v) {
                           if (self) self->set_text_internal(v, in_hp_max);
                         })
      ->set_delay(0.3f);
  return true;
}

bool hp_gauge_hud::set_text_internal(std::int64_t in_hp, std::int64_t in_hp_max) {
  if (!txt_hp_) return false;
  const auto& f = util_mgr_format::instance();
  txt_hp_->set_text(f.str_num(in_hp) + "/" + f.str_num(in_hp_max));
  return true;
}

bool mp_gauge_hud::init() {
  if (did_init_) return false;
  did_init_ = true;
  return img_fill_ && txt_;
}

bool mp_gauge_hud::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  engine::ref<mp_gauge_hud> self(this);
  listen_key_ = pet::pet_mgr::instance().join_mp_refresh([self](int t, int mp, int max) {
    if (self) self->onPetMpRefresh(t, mp, max);
  });
  return true;
}

bool mp_gauge_hud::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  pet::pet_mgr::instance().leave_mp_refresh(listen_key_);
  listen_key_ = -1;
  return true;
}

// Mana refreshes carry no previous value, so the gauge goes straight to the new amount.
void mp_gauge_hud::onPetMpRefresh(int in_team, int in_mp, int in_mp_max) {
  if (!owner().active_in_hierarchy() || !enabled() || in_team != team_) return;
  set_gauge(in_mp, in_mp_max);
}

bool mp_gauge_hud::reset() {
  unit* u = unit_mgr::instance().get_alive_unit(team_);
  if (!u) return false;
  return set_gauge(u->mp(), u->mp_max());
}

bool mp_gauge_hud::set_gauge(std::int64_t in_mp, std::int64_t in_mp_max) {
  if (!img_fill_) return false;
  // This shows the gauge's own object, but a refresh returns early while it is inactive. A hidden
  // gauge therefore comes back through reset or set_info, not through a refresh.
  owner().set_active(true);
  img_fill_->set_fill_amount(hp_ratio(in_mp, in_mp_max));
  const auto& f = util_mgr_format::instance();
  if (txt_) txt_->set_text(f.str_num(in_mp) + "/" + f.str_num(in_mp_max));
  return true;
}

// --- per-unit display --------------------------------------------------------------------

std::function<std::unique_ptr<buff_list_abstract>()>& ui_scene::buff_list_maker() {
  // One maker serves all ui_scene objects and is handed out by reference so that it can be
  // assigned. A scene asks it during init, so a maker installed later does not change lists that
  // already exist.
  static std::function<std::unique_ptr<buff_list_abstract>()> maker;
  return maker;
}

// Only the buff list is disposed here; the world bar's object is destroyed by dispose().
ui_scene::~ui_scene() {
  if (buff_list_) buff_list_->dispose();
}

// The constructor runs this once. On a further call the old list is disposed before its
// replacement is made.
void ui_scene::init() {
  if (buff_list_) buff_list_->dispose();
  auto& make = buff_list_maker();
  buff_list_ = make ? make() : nullptr;
}

bool ui_scene::init_hp_gauge(int in_type, engine::game_object* in_bar) {
  return init_hp_gauge(in_type, in_bar ? in_bar->get_component<hp_gauge>() : nullptr);
}

bool ui_scene::init_hp_gauge(int in_type, hp_gauge* in_bar) {
  if (!in_bar) return false;
  in_bar->init();
  // The result is ignored on purpose of keeping the bar: even one that set_type has hidden is
  // stored and can be shown by set_hp_gauge_visible.
  in_bar->set_type(in_type);
  hp_gauge_ = engine::ref<hp_gauge>(in_bar);
  return true;
}

bool ui_scene::refresh_hp_gauge(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) {
  return hp_gauge_ && hp_gauge_->set_ratio(in_hp, in_hp_prev, in_hp_max);
}

bool ui_scene::set_hp_gauge_visible(bool in_is_visible) {
  if (!hp_gauge_) return false;
  hp_gauge_->owner().set_active(in_is_visible);
  return true;
}

// Destroys the whole object that carries the bar, not just the component. Both members are
// cleared, so a second call or the destructor finds nothing left to release.
void ui_scene::dispose() {
  if (hp_gauge_) hp_gauge_->rt().destroy(&hp_gauge_->owner());
  hp_gauge_ = {};
  if (buff_list_) buff_list_->dispose();
  buff_list_.reset();
}

// --- sorting parts -------------------------------------------------------------------------

bool unit_layer::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* d = owner().get_component<engine::drawable>()) renderer_ = engine::ref<engine::drawable>(d);
  init_order();
  return true;
}

// An order of 0 or more set beforehand wins over the renderer's. The renderer's value has to be
// read before refresh_order first changes it, or the base would be counted into the piece's own
// order.
bool unit_layer::init_order() {
  if (order_ >= 0 || !renderer_) return false;
  order_ = renderer_->order_in_layer();
  return true;
}

// The sum always starts from the stored order_, so repeated calls do not add up: a piece of order
// 3 gets 103 for base 100 and then 203 for base 200.
bool unit_layer::refresh_order(int in_base_order) {
  if (in_base_order < 0 || !renderer_) return false;
  renderer_->set_order_in_layer(in_base_order + order_);
  return true;
}

std::string unit_layer::layer_name() const { return renderer_ ? renderer_->sorting_layer() : std::string(); }

void unit_layer::set_layer_name(const std::string& in_name) {
  if (!renderer_ || in_name.empty()) return;
  renderer_->set_sorting_layer(in_name);
}

}  // namespace ns_unit
