// Animation state: plays animations of one skeleton on numbered tracks.
//
// Each track has a current entry and a queue. set_animation replaces the
// current entry, crossfading from it over the mix duration (the per-pair mix
// of animation_state_data, else its default mix). add_animation queues an
// entry that starts `delay` seconds after the previous entry started, or,
// with a delay <= 0, when the previous entry ends its (first) pass, plus
// the delay. Higher tracks are applied over lower ones, each with its
// entry's alpha.
//
// Callbacks (per entry and state-wide): start (the entry becomes current),
// interrupt (another entry replaced it; it now mixes out), end (it will
// never be applied again), complete (after each full pass; once for a
// non-looping entry) and event. Events fire when the play head passes their
// key, exactly once per pass, also when one frame's delta spans a loop
// boundary (or several). Callbacks run after the state has changed, in
// order, and may call set_animation and friends.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/skeleton.h"

namespace engine {

struct skeleton_event {
  const event_data* data = nullptr;
  float time = 0.0f;  // animation time of the key
  int int_value = 0;
  float float_value = 0.0f;
  std::string string_value;
  const std::string& name() const { return data->name; }
};

class track_entry;
using track_entry_ptr = std::shared_ptr<track_entry>;

struct animation_listener {
  std::function<void(track_entry&)> start, interrupt, end, complete;
  std::function<void(track_entry&, const skeleton_event&)> event;
};

class track_entry {
 public:
  // Null for an empty entry (fades the track out).
  const animation_data* animation() const { return anim_; }
  std::string animation_name() const { return anim_ ? anim_->name : std::string(); }
  int track() const { return track_; }

  bool loop = false;
  // Playback speed of this entry (times the state's time scale).
  float time_scale = 1.0f;
  // Weight over the tracks below (track 0 over the setup pose).
  float alpha = 1.0f;
  // Crossfade time from the entry before it.
  float mix_duration = 0.0f;
  // While mixing in, attachment and draw-order keys of this entry apply once
  // the mix fraction reaches these (0: at once).
  float attachment_threshold = 0.0f;
  float draw_order_threshold = 0.0f;
  // Events of this entry still fire while it mixes out.
  bool events_while_mixing_out = true;
  animation_listener listener;

  // Seconds before it starts: for queued entries counted from the start of
  // the previous entry; for a first entry on a track, from now.
  float delay() const { return delay_; }
  // Seconds played (after any delay), all passes counted.
  double track_time() const { return track_time_; }
  // Time within the animation (wrapped for loops, held at the end otherwise).
  float animation_time() const;
  float duration() const { return anim_ ? anim_->duration : 0.0f; }
  int completed_passes() const { return passes_; }
  // Mix progress 0..1 while mixing from another entry (1 when not mixing).
  float mix_fraction() const;
  float mix_time() const { return mix_time_; }
  const track_entry_ptr& mixing_from() const { return mixing_from_; }
  const track_entry_ptr& next() const { return next_; }
  bool is_complete() const { return passes_ > 0; }
  bool ended() const { return ended_; }

 private:
  friend class animation_state;
  const animation_data* anim_ = nullptr;
  int track_ = 0;
  float delay_ = 0.0f;
  double delay_left_ = 0.0;
  double track_time_ = 0.0;
  bool fresh_ = true;  // has not advanced yet (keys at time 0 still due)
  float mix_time_ = 0.0f;
  int passes_ = 0;
  bool started_ = false;
  bool ended_ = false;
  track_entry_ptr mixing_from_;
  track_entry_ptr next_;
};

// Mix durations shared by the states of one rig.
class animation_state_data {
 public:
  explicit animation_state_data(std::shared_ptr<const skeleton_data> data) : data_(std::move(data)) {}
  const std::shared_ptr<const skeleton_data>& skeleton() const { return data_; }

  float default_mix = 0.0f;
  void set_mix(const std::string& from, const std::string& to, float duration) { mixes_[{from, to}] = duration; }
  float mix(const std::string& from, const std::string& to) const;

 private:
  std::shared_ptr<const skeleton_data> data_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

class animation_state {
 public:
  explicit animation_state(std::shared_ptr<const animation_state_data> data);

  const animation_state_data& data() const { return *data_; }
  float time_scale = 1.0f;
  animation_listener listener;

  // Null (and no change) for an unknown animation name.
  track_entry_ptr set_animation(int track, const std::string& name, bool loop);
  track_entry_ptr set_animation(int track, const animation_data* anim, bool loop);
  track_entry_ptr add_animation(int track, const std::string& name, bool loop, float delay = 0.0f);
  track_entry_ptr add_animation(int track, const animation_data* anim, bool loop, float delay = 0.0f);
  // Mixes the track out to the tracks below (or the setup pose).
  track_entry_ptr set_empty_animation(int track, float mix_duration);
  track_entry_ptr add_empty_animation(int track, float mix_duration, float delay = 0.0f);
  // Stops a track at once (no mixing); its entries end.
  void clear_track(int track);
  void clear_tracks();

  track_entry_ptr current(int track) const;
  int track_count() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by dt seconds (times time_scale), firing callbacks.
  void update(float dt);
  // Poses the skeleton: setup pose, then every track over it. Does not
  // update world transforms.
  void apply(skeleton& sk);

 private:
  struct pending {
    enum class kind { start, interrupt, end, complete, event } k;
    track_entry_ptr entry;
    skeleton_event ev;
  };

  track_entry_ptr make_entry(int track, const animation_data* anim, bool loop);
  track_entry_ptr& slot(int track);
  void set_current(int track, const track_entry_ptr& entry, bool interrupt);
  void end_entry(const track_entry_ptr& e);
  void end_chain(const track_entry_ptr& e);
  void dispose_queue(track_entry_ptr e);
  // Fires events and completes for the move of an entry's play head.
  void advance_entry(const track_entry_ptr& e, double dt, bool events);
  void update_mixing(const track_entry_ptr& e, float dt);
  void apply_entry(const track_entry& e, skeleton& sk, std::size_t depth);
  void queue(pending::kind k, const track_entry_ptr& e, skeleton_event ev = {});
  void drain();

  std::shared_ptr<const animation_state_data> data_;
  std::vector<track_entry_ptr> tracks_;
  std::vector<pending> pending_;
  bool draining_ = false;
  std::deque<skeleton_pose> scratch_;  // a deque: references stay valid as it grows
};

}  // namespace engine
