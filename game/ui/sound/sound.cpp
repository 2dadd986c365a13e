#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "game/ui/sound/sound_bgm_mgr.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_sound {

namespace {

bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}

}  // namespace

// --- music player -------------------------------------------------------------

void sound_bgm_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
}

void sound_bgm_mgr::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

void sound_bgm_mgr::set_volume(float in_value) {
  // TODO(sound): apply the volume to the music source once playback exists.
  volume_ = std::clamp(in_value, 0.0f, 1.0f);
}

// --- effect player ------------------------------------------------------------

void sound_effect_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
}

void sound_effect_mgr::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

void sound_effect_mgr::set_volume(float in_value) {
  const float v = std::clamp(in_value, 0.0f, 1.0f);
  if (approximately(v, volume_)) return;
  volume_ = v;
}

bool sound_effect_mgr::play_effect(sound_enum::effect_type /*in_type*/, float /*in_volume*/, bool /*in_is_force*/) {
  // TODO(sound): play the loaded clip of the type; no clips are loaded yet.
  return false;
}

// --- facade -------------------------------------------------------------------

sound_helper& sound_helper::instance() {
  static sound_helper inst;
  return inst;
}

bool sound_helper::play_effect(sound_enum::effect_type in_type, float in_volume, bool in_is_force) {
  sound_effect_mgr* player = sound_effect_mgr::instance();
  return player ? player->play_effect(in_type, in_volume, in_is_force) : false;
}

bool sound_helper::play_effect_btn_click() { return play_effect(sound_enum::effect_type::BTN_CLICK); }

}  // namespace ns_sound
