/*
 * Builds the tutorial overlay on request and turns the manager's events into what the player sees.
 * The controller makes the overlay from a template under the tagged canvas, reports back to the
 * manager, and destroys it when the tutorial ends. The overlay root joins the manager's events and
 * passes them to the mask, the talk boxes and the guide arrow. Input flows the other way: a tap on
 * the mask asks the manager for the next step, and the skip button asks for the skip question.
 */
#include "game/scenes/tutorial/tutorial_overlay.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/fx/unit/unit_ui.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_tutorial {

namespace {
tutorial_mgr& mgr() { return tutorial_mgr::instance(); }
void warn_missing(const char* in_tag, const char* in_what) {
  log_mgr::instance().log_warning(in_tag, std::string(in_what) + " is missing");
}
}  // namespace

// ---- controller ----

void tutorial_controller::awake() {
  if (template_path_.empty()) warn_missing(TAG, "the overlay template");
}

void tutorial_controller::on_destroy() {
  SceneObjectCustomCallback::on_destroy();
  tutorial_ui_ = nullptr;
  // Both tests are needed: while the overlay is being built no index is set yet, so
  // is_playing_anything is false although the pause already holds. Without this end the pause
  // would outlast the scene.
  if (mgr().is_playing_anything() || mgr().current_state() == tutorial_mgr::state::INIT_ING) mgr().end(false);
}

bool tutorial_controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  mgr().event_tutorial_ui_init.add(this, &tutorial_controller::onTutorialUiInit);
  mgr().event_end.add(this, &tutorial_controller::onTutorialEnd);
  return true;
}

bool tutorial_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  mgr().event_tutorial_ui_init.remove(this, &tutorial_controller::onTutorialUiInit);
  mgr().event_end.remove(this, &tutorial_controller::onTutorialEnd);
  return true;
}

// Reuses a living overlay, otherwise makes one. Any fault ends the tutorial from inside the
// manager's event, which start recognises by the END state on return.
void tutorial_controller::onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force) {
  if (!tutorial_ui_) {
    const char* fault = nullptr;
    engine::game_object* canvas = rt().find_with_tag("tutorial");
    engine::game_object* made = nullptr;
    if (template_path_.empty() || !rt().templates().has(template_path_)) fault = "the overlay template is missing";
    else if (!canvas) fault = "no object is tagged tutorial";
    else if (!(made = rt().instantiate(template_path_, canvas))) fault = "the overlay could not be made";
    tutorial_ui* ui = made ? made->get_component<tutorial_ui>() : nullptr;
    if (made && !ui) fault = "the overlay template has no tutorial_ui";
    if (fault) {
      log_mgr::instance().log(TAG, fault);
      // An object made from a template without the tutorial_ui component would stay on the canvas
      // with nobody holding it, so it is removed before the tutorial ends.
      if (made) rt().destroy(made);
      mgr().end(false);
      return;
    }
    tutorial_ui_ = ui;
  }
  mgr().init_tutorial_ui_complete(in_index, in_is_force);
}

void tutorial_controller::onTutorialEnd(tutorial_enum::index, bool) {
  // Destroyed with its object, so the next tutorial begins with a newly made overlay and no
  // leftover mask alpha.
  if (auto* ui = tutorial_ui_.get()) rt().destroy(&ui->owner());
  tutorial_ui_ = nullptr;
}

// ---- mask ----

void tutorial_mask_item::awake() { rect_transform_ = owner().get_component<engine::ui::rect_transform>(); }

float tutorial_mask_item::alpha() const {
  auto* img = owner().get_component<engine::ui::image>();
  return img ? img->alpha() : 0.0f;
}

void tutorial_mask_item::reset() { fading_ = false; }

// Fades only with a positive duration, a from_alpha of 0 or more and an image; otherwise the
// target alpha applies at once. It fails only when the object has no rectangle.
bool tutorial_mask_item::set_info(float x, float y, float width, float height, float to_alpha, float from_alpha,
                                  float duration) {
  // An item made hidden has not woken yet: take its rectangle now.
  if (!rect_transform_) rect_transform_ = owner().get_component<engine::ui::rect_transform>();
  if (!rect_transform_) return false;
  owner().set_active(true);
  rect_transform_->set_anchored_position({x, y});
  rect_transform_->set_size_delta({width, height});
  // Stops a fade from an earlier call, which would otherwise keep overwriting the alpha set below.
  reset();
  auto* img = owner().get_component<engine::ui::image>();
  if (duration > 0 && from_alpha >= 0 && img) {
    fading_ = true;
    from_ = from_alpha;
    to_ = to_alpha;
    duration_ = duration;
    time_ = 0;
    img->set_alpha(from_alpha);
  } else if (img) {
    img->set_alpha(to_alpha);
  }
  return true;
}

void tutorial_mask_item::update() {
  if (!fading_) return;
  auto* img = owner().get_component<engine::ui::image>();
  if (!img) {
    fading_ = false;
    return;
  }
  time_ += game_mgr::instance().time_elapsed_origin();
  // Fading starts only with a duration above 0, so the division never meets zero. From 0 to 0.5
  // over 0.5 s, after 0.2 s k is 0.4 and the alpha 0.2. The cap at 1 makes a long frame land
  // exactly on the target.
  const float k = std::min(time_ / duration_, 1.0f);
  img->set_alpha(from_ + (to_ - from_) * k);
  if (k >= 1.0f) fading_ = false;
}

bool tutorial_mask::init() {
  if (did_init_) return false;
  did_init_ = true;
  for (auto* item : {item_left_, item_top_, item_right_, item_bottom_, item_circle_})
    if (!item) warn_missing(TAG, "a mask item");
  return true;
}

void tutorial_mask::reset() {
  for (auto* item : {item_left_, item_top_, item_right_, item_bottom_, item_circle_}) {
    if (!item) continue;
    item->reset();
    item->owner().set_active(false);
  }
  touch_enable_type_ = tutorial_enum::mask_touch_type::NONE;
}

// Leaves a hole by laying four strips around the rectangle and the circle item over it. x and y
// count from the top left with y downwards, while the items take an upward y, hence the minus
// signs.
bool tutorial_mask::set_info(float x, float y, float width, float height, float to_alpha, float from_alpha,
                             float duration) {
  auto* rt_self = owner().get_component<engine::ui::rect_transform>();
  const engine::rect r = rt_self ? rt_self->local_rect() : engine::rect{};
  const float W = r.w, H = r.h;
  // A strip without area is hidden instead of placed, as happens on the left when the hole touches
  // that edge at x = 0.
  auto place = [&](tutorial_mask_item* item, float px, float py, float pw, float ph) {
    if (!item) return;
    if (pw <= 0 || ph <= 0) {
      item->reset();
      item->owner().set_active(false);
      return;
    }
    item->set_info(px, py, pw, ph, to_alpha, from_alpha, duration);
  };
  // No rectangle means no hole: the top item alone covers the whole mask. The reset also sets the
  // touch mode to NONE, so a script that wants taps on a full cover has to enable them after
  // setting the mask.
  if (x <= 0 && y <= 0 && width <= 0 && height <= 0) {
    reset();
    place(item_top_, 0, 0, W, H);
    return true;
  }
  place(item_circle_, x, -y, width, height);
  // For a mask of 720 by 1280 and a hole at 100, 200 of 300 by 80: the top strip is 200 high, the
  // left one 100 wide, the right one starts at 400 and is 320 wide, and the bottom one starts 280
  // down and is 1000 high.
  place(item_top_, 0, 0, W, y);
  place(item_left_, 0, -y, x, height);
  place(item_right_, x + width, -y, W - (x + width), height);
  place(item_bottom_, 0, -(y + height), W, H - (y + height));
  return true;
}

void tutorial_mask::advance() {
  // Closed before the advance is requested: another tap during the short delay would make
  // next_step complete the pending move and queue one more, skipping a step. Each step that waits
  // for a tap must enable it again.
  touch_enable_type_ = tutorial_enum::mask_touch_type::NONE;
  ns_sound::sound_helper::instance().play_effect_talk_click();
  mgr().next_step(0.01f, nullptr);
}

void tutorial_mask::onClick() {
  if (touch_enable_type_ == tutorial_enum::mask_touch_type::ALL) advance();
}

void tutorial_mask::onCircleClick() {
  if (touch_enable_type_ == tutorial_enum::mask_touch_type::CENTER) advance();
}

void tutorial_mask::update() {
  // The enter key counts as a tap on the mask, not on the circle, so it advances in ALL mode and
  // does nothing in CENTER mode.
  if (touch_enable_type_ != tutorial_enum::mask_touch_type::NONE && util_input::instance().is_enter_click()) onClick();
}

// ---- talk boxes ----

bool talk::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!txt_name_) warn_missing(TAG, "the name text");
  if (!txt_desc_) warn_missing(TAG, "the message text");
  if (txt_name_) txt_name_->set_text("");
  if (txt_desc_) txt_desc_->set_text("");
  ani_name_ = ANI_NAME_NORMAL;
  if (unit_) {
    // The figure's rig loads after the box first shows: it takes the pose
    // asked for meanwhile once it is ready.
    const engine::ref<talk> self(this);
    // The callback may run after the box is gone, so it holds an engine ref that it tests, not a
    // bare this. It reads ani_name_ when it runs and so plays the latest pose.
    unit_->event_init_complete.add(this, [self] {
      if (self && self->unit_) self->unit_->ani_play(self->ani_name_, true);
    });
    unit_->ani_play(ani_name_, true);
  }
  return true;
}

bool talk::set_info(const std::string& in_message, const std::string& in_name, const engine::sprite* in_picture,
                    tutorial_enum::UNIT_ANI_TYPE in_ani_type) {
  if (txt_name_) txt_name_->set_text(in_name);
  if (txt_desc_) txt_desc_->set_text(in_message);
  set_pic(in_picture);
  // The pose is stored as well as played, because the callback from init reads it if the rig
  // becomes ready later.
  switch (in_ani_type) {
    case tutorial_enum::UNIT_ANI_TYPE::TOUGH: ani_name_ = ANI_NAME_TOUGH; break;
    case tutorial_enum::UNIT_ANI_TYPE::ANGRY: ani_name_ = ANI_NAME_ANGRY; break;
    default: ani_name_ = ANI_NAME_NORMAL; break;
  }
  if (unit_) unit_->ani_play(ani_name_, true);
  return true;
}

bool talk_simple::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!txt_desc_) warn_missing("ns_tutorial.talk_simple", "the message text");
  return true;
}

bool talk_simple::set_info(const std::string& in_message) {
  if (txt_desc_) txt_desc_->set_text(in_message);
  return true;
}

bool talk_bubble::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!sprite_renderer_) warn_missing("ns_tutorial.talk_bubble", "the renderer");
  return true;
}
void talk_bubble::show() { owner().set_active(true); }
void talk_bubble::hide() { owner().set_active(false); }

bool tuto_chat_bubble::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!txt_) warn_missing("ns_tutorial.tuto_chat_bubble", "the text");
  if (!speech_canvas_group_) warn_missing("ns_tutorial.tuto_chat_bubble", "the speech group");
  if (!game_obj_btn_) warn_missing("ns_tutorial.tuto_chat_bubble", "the button");
  return true;
}

void tuto_chat_bubble::onClick() {
  game_event_mgr::instance().dispatch_do_action();
  ns_sound::sound_helper::instance().play_effect_talk_click();
  // Either the speech alone fades out over 0.3 s while the bubble's object stays active, or the
  // whole bubble disappears at once. The button goes first, so a fading speech takes no second
  // click.
  if (hide_speech_only_when_click_) {
    fade_left_ = 0.3f;
    if (game_obj_btn_) game_obj_btn_->set_active(false);
  } else {
    hide();
  }
}

void tuto_chat_bubble::update() {
  // A negative fade_left_ means no fade is running. The alpha is the share of time left: with 0.15
  // s to go it is 0.5. When the time is used up the value returns to -1 and the group stays active
  // at alpha 0.
  if (fade_left_ < 0 || !speech_canvas_group_) return;
  fade_left_ -= game_mgr::instance().time_elapsed_origin();
  speech_canvas_group_->alpha = std::max(fade_left_, 0.0f) / 0.3f;
  if (fade_left_ <= 0) fade_left_ = -1.0f;
}

void tuto_chat_bubble::show() { owner().set_active(true); }
void tuto_chat_bubble::hide() { owner().set_active(false); }

void tuto_chat_bubble::show_speech() {
  // Cancels a running fade, which would otherwise pull the alpha down again on the next update.
  fade_left_ = -1.0f;
  if (speech_canvas_group_) {
    speech_canvas_group_->alpha = 1.0f;
    speech_canvas_group_->owner().set_active(true);
  }
  if (game_obj_btn_) game_obj_btn_->set_active(true);
}

void tuto_chat_bubble::hide_speech() {
  if (speech_canvas_group_) speech_canvas_group_->owner().set_active(false);
  if (game_obj_btn_) game_obj_btn_->set_active(false);
}

std::string tuto_chat_bubble::text() const { return txt_ ? txt_->get_text() : std::string(); }
void tuto_chat_bubble::set_text(const std::string& in_text) {
  if (txt_) txt_->set_text(in_text);
}

// ---- overlay root ----

void tutorial_ui::awake() { init(); }

bool tutorial_ui::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!mask_) warn_missing(TAG, "the mask");
  if (!game_obj_arrow_) warn_missing(TAG, "the guide arrow");
  if (!game_obj_btn_skip_) warn_missing(TAG, "the skip button");
  if (mask_) mask_->init();
  if (talk_simple_) talk_simple_->init();
  if (talk_btm_left_) talk_btm_left_->init();
  if (talk_btm_right_) talk_btm_right_->init();
  // The events must be joined before the manager plays step 0, since the reset and the script's
  // first requests arrive through them.
  add_event();
  reset(false);
  return true;
}

bool tutorial_ui::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& m = mgr();
  m.event_tutorial_ui_reset.add(this, &tutorial_ui::onReset);
  m.event_mask_set.add(this, &tutorial_ui::onMaskSet);
  m.event_mask_touch_enable.add(this, &tutorial_ui::onMaskTouchEnable);
  m.event_talk_show.add(this, &tutorial_ui::onTalkShow);
  m.event_guide_show.add(this, &tutorial_ui::onGuideShow);
  return true;
}

bool tutorial_ui::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = mgr();
  m.event_tutorial_ui_reset.remove(this, &tutorial_ui::onReset);
  m.event_mask_set.remove(this, &tutorial_ui::onMaskSet);
  m.event_mask_touch_enable.remove(this, &tutorial_ui::onMaskTouchEnable);
  m.event_talk_show.remove(this, &tutorial_ui::onTalkShow);
  m.event_guide_show.remove(this, &tutorial_ui::onGuideShow);
  return true;
}

bool tutorial_ui::is_live() const { return owner().active_in_hierarchy(); }

// Runs through the manager's reset event before every step, so each step starts with a full mask,
// no arrow, no talk box and no taps accepted. The skip button follows what the script allows.
void tutorial_ui::reset(bool in_is_skip_enable) {
  if (!is_live()) return;
  if (mask_) mask_->set_touch_enable_type(tutorial_enum::mask_touch_type::NONE);
  // Covers everything at the present darkness: the from value of -1 falls back to the current
  // alpha and the negative duration rules out a fade.
  onMaskSet(0, 0, 0, 0, current_mask_alpha_, -1, -1);
  if (game_obj_arrow_) game_obj_arrow_->set_active(false);
  if (talk_simple_) talk_simple_->owner().set_active(false);
  if (talk_btm_left_) talk_btm_left_->owner().set_active(false);
  if (talk_btm_right_) talk_btm_right_->owner().set_active(false);
  if (game_obj_btn_skip_) game_obj_btn_skip_->set_active(in_is_skip_enable);
}

void tutorial_ui::onMaskSet(float x, float y, float w, float h, float to_alpha, float from_alpha, float duration) {
  if (!is_live() || !mask_) return;
  // A from_alpha of 0 or less means starting at the current alpha, and a negative to_alpha means
  // keeping it. At a current 0.5, a call with to 0, from -1 and duration 1 fades from 0.5 to 0.
  if (from_alpha <= 0) from_alpha = current_mask_alpha_;
  if (to_alpha < 0) to_alpha = current_mask_alpha_;
  from_alpha = std::clamp(from_alpha, 0.0f, 1.0f);
  to_alpha = std::clamp(to_alpha, 0.0f, 1.0f);
  // Stored after the fallbacks have read the old value. It is the target, not the alpha reached so
  // far, so a mask set in mid-fade starts from the earlier target.
  current_mask_alpha_ = to_alpha;
  mask_->owner().set_active(true);
  mask_->set_info(x, y, w, h, to_alpha, from_alpha, duration);
}

void tutorial_ui::onMaskTouchEnable(tutorial_enum::mask_touch_type in_type) {
  if (is_live() && mask_) mask_->set_touch_enable_type(in_type);
}

// Normal talk has a box at the bottom left and one at the bottom right; with TOP nothing is shown.
// The simple box ignores side, name and pose.
void tutorial_ui::onTalkShow(const std::string& in_text, tutorial_enum::msg_type in_type, const std::string& in_name,
                             const engine::sprite*, tutorial_enum::talk_dir in_dir,
                             tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type) {
  if (!is_live()) return;
  if (in_type == tutorial_enum::msg_type::NORMAL) {
    talk* box = in_dir == tutorial_enum::talk_dir::BTM_LEFT    ? talk_btm_left_
                : in_dir == tutorial_enum::talk_dir::BTM_RIGHT ? talk_btm_right_
                                                               : nullptr;
    if (!box) return;
    // Switched on here because the reset before each step hides the boxes.
    box->owner().set_active(true);
    box->set_info(in_text, in_name, nullptr, in_unit_ani_type);
  } else if (in_type == tutorial_enum::msg_type::SIMPLE && talk_simple_) {
    talk_simple_->owner().set_active(true);
    talk_simple_->set_info(in_text);
  }
}

void tutorial_ui::onGuideShow(float x, float y) {
  if (!is_live() || !game_obj_arrow_) return;
  if (auto* r = game_obj_arrow_->get_component<engine::ui::rect_transform>()) r->set_anchored_position({x, y});
  game_obj_arrow_->set_active(true);
}

void tutorial_ui::onSkipClick() {
  // The question opens only if the game accepts the click; a further accepted click while it is
  // open closes it again.
  if (game_mgr::instance().btn_click(true, false)) mgr().skip_confirm();
}

}  // namespace ns_tutorial
