/*
 * Plays the music and the sound effects. Callers use sound_helper, which picks a track or tests
 * whether battle sounds may be heard, then hands over to the single music player or effect player;
 * each of these sends clips through its own audio_source to the engine's audio service. Music is
 * loaded on request and starts in the load callback, while effect clips are listed by
 * fill_from_index and given to the effect player by load, so the first has to run before the
 * second. The current group and type tell what the music player is on, and stop_bgm clears them to
 * let the next request through.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/codec/json.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "game/core/convert/converters.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/core/game_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/bgm_data.h"
#include "game/ui/sound/sound_bgm_mgr.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/sound/sound_loader.h"
#include "game/ui/sleep_mode/sleep_mode.h"

namespace ns_sound {

namespace {

using bgm = sound_enum::bgm_type;
using group = sound_enum::group_type;
using effect = sound_enum::effect_type;

// Text for the trace event in start_bgm; a group without a case of its own comes out as "NONE".
const char* group_name(group in_group) {
  switch (in_group) {
    case group::NORMAL: return "NORMAL";
    case group::BATTLE_BOSS: return "BATTLE_BOSS";
    case group::WORLDMAP: return "WORLDMAP";
    case group::DUNGEON_ORDEAL_LOBBY: return "DUNGEON_ORDEAL_LOBBY";
    case group::PVP: return "PVP";
    case group::TITLE: return "TITLE";
    default: return "NONE";
  }
}

bool approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

// First instance stays and survives scene loads; a later copy goes.
template <class T>
bool keep_first(T* self, engine::ref<T>& slot) {
  // The whole owner object is destroyed, not just the component. The false tells awake to return
  // before it sets anything up on the copy.
  if (slot && slot.get() != self) {
    self->rt().destroy(&self->owner());
    return false;
  }
  slot = self;
  self->rt().dont_destroy_on_load(&self->owner());
  return true;
}

}  // namespace

// --- audio source ---------------------------------------------------------------------

engine::audio* audio_source::device() const {
  // Looked up on each call, so no pointer to the service is kept that could go stale. A source
  // made without a runtime uses the current one.
  engine::runtime* rt = rt_ ? rt_ : engine::runtime::current_or_null();
  return rt ? rt->service<engine::audio>() : nullptr;
}

void audio_source::set_volume(float in_volume) {
  volume_ = std::clamp(in_volume, 0.0f, 1.0f);
  // channel_ is -1 while no play holds a channel; the new volume is then only stored and used by
  // the next play.
  if (engine::audio* a = device(); a && clip_ && channel_ >= 0) a->set_sound_volume(channel_, *clip_, volume_);
}

bool audio_source::play() {
  if (!clip_) return false;
  // Also resets channel_, so a play without an audio service does not keep the number of an
  // earlier one.
  stop();
  playing_ = true;
  ++play_count_;
  if (engine::audio* a = device()) {
    engine::sound_play how;
    how.volume = volume_;
    how.force = true;
    // The slot holds the clip as const while the cast hands play_sound a pointer to a non-const
    // clip.
    channel_ = a->play_sound(std::const_pointer_cast<engine::sound_clip>(clip_), how);
  }
  return true;
}

void audio_source::stop() {
  // The channel is stopped only while it still sounds this clip; once the clip has ended, the
  // number may belong to another sound.
  if (engine::audio* a = device(); a && clip_ && channel_ >= 0 && a->sound_playing(channel_, *clip_))
    a->stop_sound(channel_);
  channel_ = -1;
  playing_ = false;
}

// Reports what was last asked for, not what the mixer does: it stays true after the clip has run
// out, until stop is called.
bool audio_source::is_playing() const { return playing_; }

// The channel is not remembered, so a later set_volume cannot reach this play. A source volume of
// 0.5 and a scale of 0.4 give 0.2.
bool audio_source::play_one_shot(const clip_ptr& in_clip, float in_scale) {
  if (!in_clip) return false;
  ++one_shot_count_;
  if (engine::audio* a = device()) {
    engine::sound_play how;
    how.volume = volume_ * in_scale;
    a->play_sound(std::const_pointer_cast<engine::sound_clip>(in_clip), how);
  }
  return true;
}

void audio_source::stop_one_shots() {
  engine::audio* a = device();
  if (!a) return;
  const bool keep = clip_ && channel_ >= 0 && a->sound_playing(channel_, *clip_);
  for (int ch = 0; ch < 64; ++ch)
    if (!(keep && ch == channel_)) a->stop_sound(ch);
}

// --- music table ------------------------------------------------------------------------

bgm_data_mgr& bgm_data_mgr::instance() {
  static bgm_data_mgr inst;
  return inst;
}

bgm_data_mgr::bgm_data_mgr() {
  add_item(bgm::NORMAL_1, group::NORMAL);
  add_item(bgm::BATTLE_BOSS_1, group::BATTLE_BOSS);
  add_item(bgm::WORLDMAP, group::WORLDMAP);  // no file: refused
  add_item(bgm::TITLE, group::TITLE);
}

// The two battle types share one file but stay separate rows, each with its own group. An empty
// name means there is no file, and add_item refuses such a type, so the WORLDMAP group has no
// track to choose.
std::string bgm_data_mgr::filename_of(bgm in_type) {
  switch (in_type) {
    case bgm::NORMAL_1:
    case bgm::BATTLE_BOSS_1: return "battle";
    case bgm::TITLE: return "title";
    default: return {};
  }
}

bool bgm_data_mgr::add_item(bgm in_bgm_type, group in_group_type) {
  if (in_bgm_type == bgm::NONE || in_group_type == group::NONE) return false;
  std::string name = filename_of(in_bgm_type);
  if (name.empty()) return false;
  // A type added again replaces its row in place and leaves order_ alone, so no type is listed
  // twice and its position stays the same.
  for (auto& r : rows_)
    if (r.type() == in_bgm_type) {
      r = bgm_data(in_group_type, in_bgm_type, std::move(name));
      return true;
    }
  rows_.emplace_back(in_group_type, in_bgm_type, std::move(name));
  order_.push_back(in_bgm_type);
  return true;
}

const bgm_data* bgm_data_mgr::get_item(bgm in_type) const {
  if (in_type == bgm::NONE) return nullptr;
  for (const auto& r : rows_)
    if (r.type() == in_type) return &r;
  return nullptr;
}

std::string bgm_data_mgr::get_filename(bgm in_type) const {
  const bgm_data* d = get_item(in_type);
  return d ? d->filename() : std::string{};
}

int bgm_data_mgr::get_group_count(group in_group_type) const {
  if (in_group_type == group::NONE) return 0;
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                        [&](const bgm_data& r) { return r.group_type() == in_group_type; }));
}

// --- music player ------------------------------------------------------------------------

void sound_bgm_mgr::awake() {
  // A copy leaves here without an audio source, since its owner is already being destroyed.
  if (!keep_first(this, instance_)) return;
  if (!audio_source_) audio_source_ = std::make_unique<audio_source>(&rt());
}

void sound_bgm_mgr::on_destroy() {
  if (audio_source_) audio_source_->stop();
  // Only the holder of the slot clears it; the end of a refused copy must not unhook the living
  // player.
  if (instance_.get() == this) instance_.reset();
}

// resume only sets a flag, and the restart happens here on the next update. The clip begins from
// its start, not from where pause cut it.
void sound_bgm_mgr::update() {
  if (!is_resume_reserved_) return;
  is_pause_ = false;
  is_resume_reserved_ = false;
  if (audio_source_) audio_source_->play();
}

// True means that a load was requested, not that music sounds: the track starts later in
// on_load_complete. Writing the volume test as !(volume_ > 0) also refuses a NaN.
bool sound_bgm_mgr::play_bgm(bgm in_type, group in_group_type, bool in_is_force) {
  if (in_type == bgm::NONE || in_group_type == group::NONE || !audio_source_ || is_pause_ || !(volume_ > 0.0f) ||
      ns_sleep_mode::is_shown())
    return false;
  // Asking for the current track again does nothing unless forced, so the music does not jump back
  // to its start.
  if (!in_is_force && current_bgm_type_ != bgm::NONE && in_type == current_bgm_type_) return false;
  const std::string name = bgm_data_mgr::instance().get_filename(in_type);
  if (name.empty()) return false;
  auto* loader = ns_loader::resource_loader::instance();
  if (!loader) return false;
  engine::ref<sound_bgm_mgr> self(this);
  // Type and group travel with the request in slots 0 and 1, because the current fields change
  // only when the clip arrives. The callback tests its ref since the player may be gone by then.
  return loader->load_sound(
      "sound/bgm/" + name,
      [self](const std::string&, ns_loader::resource_loader::clip_ptr in_item, const obj_list& in_list) {
        if (self) self->on_load_complete(in_item, in_list);
      },
      util_mgr::instance().make_obj_list({obj(static_cast<int>(in_type)), obj(static_cast<int>(in_group_type))}));
}

void sound_bgm_mgr::on_load_complete(const clip_ptr& in_clip, const obj_list& in_obj_list) {
  // A null clip or a short list leaves the current track and its state untouched.
  if (!in_obj_list || in_obj_list->size() < 2 || !in_clip) return;
  auto& u = util_mgr::instance();
  const auto type = static_cast<bgm>(u.convert_to_int(in_obj_list, 0, static_cast<int>(bgm::NORMAL_1)));
  const auto grp = static_cast<group>(u.convert_to_int(in_obj_list, 1, static_cast<int>(group::NORMAL)));
  // A clip nobody can play any more is simply let go (the cache frees it).
  if (type == bgm::NONE || grp == group::NONE || !audio_source_) return;
  // Both fields are set before start_bgm, whose trace event and repeat routine read them.
  current_group_type_ = grp;
  current_bgm_type_ = type;
  audio_source_->set_clip(in_clip);
  // The volume may have dropped to 0 during the load; start_bgm then refuses, and stop_bgm clears
  // the fields just set and lets the clip go.
  if (!start_bgm()) stop_bgm(FADE_DURATION);
}

bool sound_bgm_mgr::start_bgm() {
  if (!audio_source_ || !audio_source_->clip() || !(volume_ > 0.0f)) return false;
  audio_source_->set_volume(volume_);
  audio_source_->stop();
  audio_source_->play();
  ns_trace::emit("bgm", [this] {
    return engine::json::ordered{{"group", group_name(current_group_type_)},
                                 {"type", static_cast<int>(current_bgm_type_)},
                                 {"file", bgm_data_mgr::instance().get_filename(current_bgm_type_)},
                                 {"playing", audio_source_->is_playing()}};
  });
  // Ends a fade still under way and the repeat timer of the previous track. A surviving fade would
  // turn the new track down and then drop its clip.
  stop_all_routines();
  const float wait = audio_source_->clip()->length() + sound_enum::TIME_OFFSET;
  start_routine([](engine::ref<sound_bgm_mgr> self, float in_wait) -> engine::routine {
    co_await engine::wait_seconds(in_wait);
    if (!self) co_return;
    // Copied first because stop_bgm sets both to NONE. That clearing is needed too:
    // sound_helper::play_bgm refuses a group that is still current. The old type is passed as the
    // exception, so a group with several tracks moves to another one and a group with one track
    // repeats it.
    const group g = self->current_group_type_;
    const bgm t = self->current_bgm_type_;
    self->stop_bgm(FADE_DURATION);
    sound_helper::instance().play_bgm(g, t);
  }(engine::ref<sound_bgm_mgr>(this), wait));
  return true;
}

// The stop comes before the clip is dropped, because audio_source::stop needs the clip to
// recognise its channel. The volume is set back last, as a fade has turned it down and the next
// play must start at full setting.
void sound_bgm_mgr::stop_now() {
  if (!audio_source_) return;
  audio_source_->stop();
  audio_source_->set_clip(nullptr);
  audio_source_->set_volume(volume_);
}

// A duration of zero or less cuts the music at once; otherwise a routine lowers the volume frame
// by frame and then calls stop_now.
bool sound_bgm_mgr::stop_bgm(float fade_duration) {
  stop_all_routines();
  if (!(fade_duration > 0.0f)) {
    stop_now();
  } else {
    start_routine([](engine::ref<sound_bgm_mgr> self, float in_duration) -> engine::routine {
      if (!self || !self->audio_source_ || !self->audio_source_->clip()) co_return;
      // The fade begins at the source's present volume, so a track already turned down does not
      // jump up first.
      const float start_volume = self->audio_source_->volume();
      float elapsed = 0.0f;
      while (true) {
        co_await engine::next_frame();
        if (!self || !self->audio_source_) co_return;
        elapsed += game_mgr::instance().time_elapsed();
        // Leaving before the volume is computed keeps the factor above zero. From 0.8 with a
        // duration of 2 seconds, 0.5 seconds in gives 0.8 × (1 - 0.25) = 0.6.
        if (elapsed >= in_duration) break;
        self->audio_source_->set_volume(start_volume * (1.0f - elapsed / in_duration));
      }
      self->stop_now();
    }(engine::ref<sound_bgm_mgr>(this), fade_duration));
  }
  // Cleared at once although the fade may still be sounding, so a request for the same group is
  // accepted without waiting for its end.
  current_group_type_ = group::NONE;
  current_bgm_type_ = bgm::NONE;
  return true;
}

// The clip stays in its slot for update to start again after resume, and until then play_bgm
// refuses new tracks.
bool sound_bgm_mgr::pause() {
  is_pause_ = true;
  if (audio_source_) audio_source_->stop();
  return true;
}

bool sound_bgm_mgr::resume() {
  is_resume_reserved_ = true;
  return true;
}

void sound_bgm_mgr::set_volume(float in_value) {
  if (!audio_source_ || approximately(in_value, volume_)) return;
  const float prev = volume_;
  volume_ = std::clamp(in_value, 0.0f, 1.0f);
  audio_source_->set_volume(volume_);
  // Only crossing zero does more than change the level. Going to 0 stops the track and drops its
  // clip, so going from 0 to 0.3 has to ask for music again through the event, while 0.3 to 0.6
  // just gets louder.
  if (!(volume_ > 0.0f)) {
    stop_bgm(FADE_DURATION);
  } else if (!(prev > 0.0f)) {
    game_event_mgr::instance().dispatch_bgm_set();
  }
}

// --- effect player ----------------------------------------------------------------------

void sound_effect_mgr::awake() {
  if (!keep_first(this, instance_)) return;
  if (!audio_source_) audio_source_ = std::make_unique<audio_source>(&rt());
  effect_items_ = std::make_unique<data_struct<effect, clip_ptr>>();
  effect_use_items_ = std::make_unique<data_struct<effect, int>>();
}

void sound_effect_mgr::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

bool sound_effect_mgr::add_effect(effect in_type, clip_ptr in_clip) {
  // The first clip of a type wins; a later one for the same type is refused, not swapped in.
  if (!audio_source_ || !effect_items_ || in_type == effect::NONE || !in_clip || effect_items_->has_item(in_type))
    return false;
  return effect_items_->add(in_type, std::move(in_clip));
}

clip_ptr sound_effect_mgr::get_effect(effect in_type) const {
  return effect_items_ ? effect_items_->get_item(in_type) : nullptr;
}

// Sums the plays in use over the types: two of one and three of another count as 5 against the
// total limit.
int sound_effect_mgr::total_playing_effect_count() const {
  if (!effect_use_items_) return 0;
  int n = 0;
  for (effect t : effect_use_items_->index_list()) n += effect_use_items_->get_item(t);
  return n;
}

int sound_effect_mgr::effect_use_count(effect in_type) const {
  return effect_use_items_ ? effect_use_items_->get_item(in_type) : 0;
}

bool sound_effect_mgr::add_effect_use_item(effect in_type, bool in_is_force) {
  if (!effect_use_items_) return false;
  // The count already includes the play being asked for, hence the > below: with a limit of 3 the
  // third play passes and the fourth is refused. A forced play ignores the limit but is still
  // counted.
  const int count = effect_use_items_->has_item(in_type) ? effect_use_items_->get_item(in_type) + 1 : 1;
  const int limit = in_type == effect::GOLD_PICK ? MAX_GOLD_PICK_COUNT : MAX_SAME_EFFECT_COUNT;
  if (!in_is_force && count > limit) return false;
  effect_use_items_->add(in_type, count);
  return true;
}

bool sound_effect_mgr::sub_effect_use_item(effect in_type) {
  if (!effect_use_items_ || !effect_use_items_->has_item(in_type)) return false;
  // The floor keeps a release from taking the count below zero, which would hide other plays from
  // the total.
  effect_use_items_->add(in_type, std::max(0, effect_use_items_->get_item(in_type) - 1));
  return true;
}

void sound_effect_mgr::reset_effect_use_items() {
  if (effect_use_items_) effect_use_items_->reset();
}

bool sound_effect_mgr::play_effect(effect in_type, float in_volume, bool in_is_force) {
  // The last test looks at the volume that would be heard, so a play scaled to silence takes no
  // slot from an audible one.
  if (!audio_source_ || !effect_use_items_ || is_pause_ || !(volume_ > 0.0f) ||
      ns_sleep_mode::is_shown() || !(volume_ * in_volume > 0.0f))
    return false;
  clip_ptr clip = get_effect(in_type);
  if (!clip) return false;
  // This play is not counted yet, so >= is right here, unlike the test in add_effect_use_item. It
  // comes first, so a play refused by the total does not use up a slot of its type.
  if (!in_is_force && total_playing_effect_count() >= MAX_TOTAL_EFFECT_COUNT) return false;
  if (!add_effect_use_item(in_type, in_is_force)) return false;
  audio_source_->set_volume(volume_);
  audio_source_->play_one_shot(clip, in_volume);
  // The slot is given back by a timer of clip length plus TIME_OFFSET, not by a report from the
  // mixer, so the counts work the same without sound.
  start_routine([](engine::ref<sound_effect_mgr> self, effect in_t, float in_wait) -> engine::routine {
    co_await engine::wait_seconds(in_wait);
    if (self) self->sub_effect_use_item(in_t);
  }(engine::ref<sound_effect_mgr>(this), in_type, clip->length() + sound_enum::TIME_OFFSET));
  return true;
}

bool sound_effect_mgr::stop_effect() {
  // The routines go together with the counts: a release timer left over from before would later
  // subtract from plays started after the reset.
  stop_all_routines();
  reset_effect_use_items();
  return true;
}

void sound_effect_mgr::pause() {
  is_pause_ = true;
  if (audio_source_) audio_source_->stop_one_shots();
}

void sound_effect_mgr::resume() { is_pause_ = false; }

void sound_effect_mgr::set_volume(float in_value) {
  // Clamped before the comparison, so 1.5 at full volume counts as no change. Effects already
  // sounding keep their level; the new one applies from the next play.
  const float v = std::clamp(in_value, 0.0f, 1.0f);
  if (approximately(v, volume_)) return;
  volume_ = v;
  if (audio_source_) audio_source_->set_volume(v);
}

// --- effect loader ---------------------------------------------------------------------------

void sound_loader::awake() { keep_first(this, instance_); }

void sound_loader::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

bool sound_loader::load() {
  // Without a music player nothing is marked as loaded, so the call can be repeated later. After a
  // successful load further calls return false.
  if (did_load_ || !sound_bgm_mgr::instance()) return false;
  did_load_ = true;
  sound_effect_mgr* player = sound_effect_mgr::instance();
  // The two lists run in parallel, type and clip at the same index. The size test covers lists of
  // different length, and entries without a type or clip are passed over.
  for (std::size_t i = 0; i < effect_type_items.size(); ++i) {
    if (effect_type_items[i] == effect::NONE || i >= effect_items.size() || !effect_items[i]) continue;
    if (player) player->add_effect(effect_type_items[i], effect_items[i]);
  }
  return true;
}

// Returns how many effects were added; a missing or malformed index is logged and gives 0. The
// clips only wait in the two lists until load passes them on.
int sound_loader::fill_from_index() {
  auto& res = rt().resources();
  auto index = res.load<engine::text_asset>("sound/effect/index.json");
  if (!index) {
    log_mgr::instance().log_error(TAG, "no effect index: " + index.error);
    return 0;
  }
  auto parsed = engine::json::parse(index.asset->text());
  if (!parsed || !parsed.value.is_object()) {
    log_mgr::instance().log_error(TAG, "the effect index is not a JSON object: " + parsed.error);
    return 0;
  }
  int found = 0;
  for (const auto& [key, name] : parsed.value.items()) {
    char* end = nullptr;
    // The key must be a whole decimal number below effect::END: "12" passes that form, while
    // "12a", an empty key and "-1" are skipped. The end pointer shows whether all of the text was
    // read.
    const long id = std::strtol(key.c_str(), &end, 10);
    if (end == key.c_str() || *end != '\0' || id < 0 || id >= static_cast<long>(effect::END) || !name.is_string())
      continue;
    const std::string file = name.get<std::string>();
    // Plain names only: the index must not reach outside the effect folder.
    if (file.empty() || file.find_first_of("/\\.") != std::string::npos) continue;
    auto clip = res.load<engine::sound_clip>("sound/effect/" + file);
    // One clip that fails to load is left out and the rest of the index goes on.
    if (!clip) continue;
    // Type and clip are added together, only after all checks have passed, so that the lists stay
    // in step for load.
    effect_type_items.push_back(static_cast<effect>(id));
    effect_items.push_back(clip.asset);
    ++found;
  }
  return found;
}

// --- facade ---------------------------------------------------------------------------------

sound_helper& sound_helper::instance() {
  static sound_helper inst;
  return inst;
}

std::vector<bgm> sound_helper::make_bgm_list(group in_group_type, bgm in_except_bgm_type) const {
  auto& table = bgm_data_mgr::instance();
  // The exception counts only when the group has more than one track. With a single track, leaving
  // it out would empty the list and the music would end after one play.
  const bool several = table.get_group_count(in_group_type) > 1;
  std::vector<bgm> out;
  for (bgm t : table.index_list()) {
    const bgm_data* d = table.get_item(t);
    if (!d || d->group_type() != in_group_type) continue;
    if (several && t == in_except_bgm_type) continue;
    out.push_back(t);
  }
  return out;
}

bgm sound_helper::find_bgm(group in_group_type, bgm in_except_type) const {
  const auto list = make_bgm_list(in_group_type, in_except_type);
  if (list.empty()) return bgm::NONE;
  // The result is used directly as an index, so the code relies on random_value leaving out its
  // upper bound: three tracks give 0, 1 or 2.
  const int pos = util_mgr::instance().random_value(0, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(pos)];
}

bool sound_helper::play_bgm(group in_group_type, bgm in_except_type) {
  sound_bgm_mgr* player = sound_bgm_mgr::instance();
  // A group that is already current keeps its track, so callers may ask again freely. The group
  // counts as current until stop_bgm clears it.
  if (in_group_type == group::NONE || !player || player->current_group_type() == in_group_type) return false;
  const bgm t = find_bgm(in_group_type, in_except_type);
  if (t == bgm::NONE) return false;
  return player->play_bgm(t, in_group_type, false);
}

// Passes the given track straight to the player, without the test for the current group and
// without a random choice.
bool sound_helper::play_bgm(bgm in_bgm_type, group in_group_type, bool in_is_force) {
  sound_bgm_mgr* player = sound_bgm_mgr::instance();
  return player ? player->play_bgm(in_bgm_type, in_group_type, in_is_force) : false;
}

bool sound_helper::stop_bgm() {
  sound_bgm_mgr* player = sound_bgm_mgr::instance();
  return player ? player->stop_bgm(sound_bgm_mgr::FADE_DURATION) : false;
}

bool sound_helper::play_effect(effect in_type, float in_volume, bool in_is_force) {
  sound_effect_mgr* player = sound_effect_mgr::instance();
  return player ? player->play_effect(in_type, in_volume, in_is_force) : false;
}

// Battle sounds stay quiet while the sleep screen, the full menu or a full or reward popup covers
// the fight.
bool sound_helper::is_battle_effect_enable() const {
  if (!sound_effect_mgr::instance()) return false;
  if (ns_sleep_mode::is_shown()) return false;
  if (game_info_mgr::instance().is_full_menu_show()) return false;
  auto& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::layer::POPUP_FULL) ||
      popups.is_show(ns_popup::popup_enum::layer::POPUP_REWARD))
    return false;
  return true;
}

bool sound_helper::play_gated(effect in_type, float in_volume) {
  if (!is_battle_effect_enable()) return false;
  return play_effect(in_type, in_volume);
}

// Interface sounds go straight to play_effect and so are heard over menus and popups; the battle
// sounds from GOLD_PICK on pass through play_gated.
bool sound_helper::play_effect_btn_click() { return play_effect(effect::BTN_CLICK); }
bool sound_helper::play_effect_levelup() { return play_effect(effect::LEVELUP); }
bool sound_helper::play_effect_hero_levelup() { return play_effect(effect::HERO_LEVELUP); }
bool sound_helper::play_effect_constellation_levelup() { return play_effect(effect::CONSTELLATION_LEVELUP); }
bool sound_helper::play_effect_alarm() { return play_effect(effect::ALARM); }
bool sound_helper::play_effect_reward() { return play_effect(effect::REWARD); }
bool sound_helper::play_effect_equip() { return play_effect(effect::EQUIP); }
bool sound_helper::play_effect_talk_click() { return play_effect(effect::TALK_CLICK); }
bool sound_helper::play_effect_pick_base() { return play_effect(effect::PICK_BASE); }
bool sound_helper::play_effect_pick_a() { return play_effect(effect::PICK_A); }
bool sound_helper::play_effect_pick_s() { return play_effect(effect::PICK_S); }
bool sound_helper::play_effect_pick_chest_start() { return play_effect(effect::PICK_CHEST_START); }
bool sound_helper::play_effect_pick_chest_hammer() { return play_effect(effect::PICK_CHEST_HAMMER); }
bool sound_helper::play_effect_gold_pick() { return play_gated(effect::GOLD_PICK); }
bool sound_helper::play_effect_monster_kill() { return play_gated(effect::MONSTER_KILL); }
bool sound_helper::play_effect_result_win() { return play_gated(effect::RESULT_WIN); }
bool sound_helper::play_effect_result_lose() { return play_gated(effect::RESULT_LOSE); }

bool sound_helper::play_effect_attack(effect in_type) {
  if (in_type == effect::NONE) return false;
  // Each attack draws its own volume, so a row of equal hits does not sound uniform.
  const float v = util_mgr::instance().random_value(VOLUME_ATTACK_MIN, VOLUME_ATTACK_MAX);
  return play_gated(in_type, v);
}

bool sound_helper::play_effect_attack_hero() {
  // The gate is tested before a type is drawn, so the play below needs no second test.
  if (!is_battle_effect_enable()) return false;
  const effect t = get_random_attack_type();
  return t == effect::NONE ? false : play_effect(t);
}

bool sound_helper::play_effect_hurt(effect in_type) {
  if (in_type == effect::NONE) return false;
  const float v = util_mgr::instance().random_value(VOLUME_HURT_MIN, VOLUME_HURT_MAX);
  return play_gated(in_type, v);
}

bool sound_helper::play_effect_hurt(int in_damage_type) {
  // The table turns a damage type into an effect number; a result equal to NONE is refused by the
  // overload called next.
  const int t = converter_damage_sound_effect_mgr::instance().get_effect_type(in_damage_type);
  return play_effect_hurt(static_cast<effect>(t));
}

bool sound_helper::play_effect_hurt_hero(bool /*in_is_critical*/) { return play_effect_hurt(get_random_hurt_type_hero()); }

bool sound_helper::play_effect_skill(int in_skill_index) {
  if (in_skill_index < 0) return false;
  const int t = converter_skill_sound_efect_mgr::instance().get_effect_type(in_skill_index);
  // Tested before the cast, because a negative table result stands for no usable effect.
  if (t < 0) return false;
  return play_gated(static_cast<effect>(t));
}

effect sound_helper::get_random_hurt_type_hero() const {
  // The hurt sounds must follow HURT_1 without gaps in the enum, since the drawn number is simply
  // added: 2 gives the second value after HURT_1.
  const int r = util_mgr::instance().random_value(0, 5);
  return static_cast<effect>(static_cast<int>(effect::HURT_1) + r);
}

effect sound_helper::get_effect_hit_bump(int in_property) const {
  // Properties 0 to 11 are added to HIT_BUMP_NORMAL, so the enum must keep their order: 0 gives
  // HIT_BUMP_NORMAL itself and 3 the third value after it. -1 means no sound, and anything outside
  // the range falls back to the normal one.
  if (in_property < -1 || in_property > 11) return effect::HIT_BUMP_NORMAL;
  if (in_property == -1) return effect::NONE;
  return static_cast<effect>(static_cast<int>(effect::HIT_BUMP_NORMAL) + in_property);
}

}  // namespace ns_sound
