/*
 * Plays animations on numbered tracks and poses a skeleton from them. Each track holds a current
 * entry with two chains: next_ leads to entries waiting their turn, mixing_from_ to entries still
 * fading out beneath it. update() moves time forward, starts due entries and ends finished mixes;
 * apply() then builds the pose from that state without advancing it. Callbacks are queued while
 * the state changes and delivered by drain(), so listeners see finished changes and may call back
 * in.
 */
#include "engine/motion/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/recycled_blocks.h"

namespace engine {
namespace {

// Bounds the passes walked in one update (a tiny looping animation under a
// huge delta); earlier passes are skipped.
constexpr long k_max_passes_per_update = 4096;

}  // namespace

// --- entries ------------------------------------------------------------------

float track_entry::animation_time() const {
  const float d = duration();
  // A zero length would make fmod return NaN. With a length of 1 and a track time of 2.5, a
  // looping entry shows 0.5 and a non-looping one holds its last frame at 1.
  if (d <= 0.0f) return 0.0f;
  if (loop) return static_cast<float>(std::fmod(track_time_, static_cast<double>(d)));
  return static_cast<float>(std::min(track_time_, static_cast<double>(d)));
}

float track_entry::mix_fraction() const {
  // 1 means the entry shows fully, so a zero mix duration cuts over at once and never divides.
  if (!mixing_from_ || mix_duration <= 0.0f) return 1.0f;
  return clamp01(mix_time_ / mix_duration);
}

// The pair is ordered: a mix set for walk to run says nothing about run to walk, which gets
// default_mix.
float animation_state_data::mix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? default_mix : it->second;
}

// --- state ----------------------------------------------------------------------

animation_state::animation_state(std::shared_ptr<const animation_state_data> data) : data_(std::move(data)) {}

// A null anim makes an empty entry, which poses nothing. The entry keeps only the raw pointer, so
// the animation must outlive it.
track_entry_ptr animation_state::make_entry(int track, const animation_data* anim, bool loop) {
  auto e = make_recycled<track_entry>();
  e->anim_ = anim;
  e->track_ = track;
  e->loop = loop;
  return e;
}

// Grows the track list on demand, so the track must not be negative; callers check first. Don't
// hold the reference across anything that may grow or clear tracks_.
track_entry_ptr& animation_state::slot(int track) {
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return tracks_[static_cast<std::size_t>(track)];
}

track_entry_ptr animation_state::current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

// The queued item shares ownership of the entry, keeping it alive for its callback even after its
// track has dropped it.
void animation_state::queue(pending::kind k, const track_entry_ptr& e, skeleton_event ev) {
  pending_.push_back({k, e, std::move(ev)});
}

void animation_state::drain() {
  // A listener that changes the state gets here again through a nested call; returning leaves its
  // new items to the outer loop, which delivers them in order.
  if (draining_) return;
  draining_ = true;
  // Index loop: callbacks may queue more.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, because a callback may append to pending_ and move its elements.
    const pending p = pending_[i];
    track_entry& e = *p.entry;
    auto call = [&](const animation_listener& l) {
      switch (p.k) {
        case pending::kind::start:
          if (l.start) l.start(e);
          break;
        case pending::kind::interrupt:
          if (l.interrupt) l.interrupt(e);
          break;
        case pending::kind::end:
          if (l.end) l.end(e);
          break;
        case pending::kind::complete:
          if (l.complete) l.complete(e);
          break;
        case pending::kind::event:
          if (l.event) l.event(e, p.ev);
          break;
      }
    };
    call(e.listener);
    call(listener);
  }
  pending_.clear();
  draining_ = false;
}

void animation_state::end_entry(const track_entry_ptr& e) {
  // ended_ lets an entry queue its end only once; an entry that never started gets no end
  // callback.
  if (!e || e->ended_) return;
  e->ended_ = true;
  if (e->started_) queue(pending::kind::end, e);
}

// Ends an entry and everything it was mixing from, newest first, cutting each link on the way. The
// caller must still clear its own pointer to the first entry.
void animation_state::end_chain(const track_entry_ptr& e) {
  track_entry_ptr f = e;
  while (f) {
    end_entry(f);
    track_entry_ptr next = f->mixing_from_;
    f->mixing_from_.reset();
    f = next;
  }
}

void animation_state::dispose_queue(track_entry_ptr e) {
  while (e) {
    e->ended_ = true;  // never started: no callbacks
    track_entry_ptr n = e->next_;
    e->next_.reset();
    e = n;
  }
}

void animation_state::set_current(int track, const track_entry_ptr& e, bool interrupt) {
  track_entry_ptr& cur = slot(track);
  if (cur && interrupt) queue(pending::kind::interrupt, cur);
  cur = e;
  // An entry with delay left sits in the slot unstarted; update() counts the delay down and queues
  // its start.
  if (e->delay_left_ <= 0.0) {
    e->started_ = true;
    queue(pending::kind::start, e);
  }
}

track_entry_ptr animation_state::set_animation(int track, const std::string& name, bool loop) {
  const animation_data* a = data_->skeleton()->find_animation(name);
  if (!a) return nullptr;
  return set_animation(track, a, loop);
}

track_entry_ptr animation_state::set_animation(int track, const animation_data* anim, bool loop) {
  if (track < 0) return nullptr;
  auto e = make_entry(track, anim, loop);
  track_entry_ptr cur = current(track);
  if (cur) {
    dispose_queue(cur->next_);
    cur->next_.reset();
    if (!cur->started_) {
      // Still waiting for its delay: it was never shown, drop it.
      e->mixing_from_ = cur->mixing_from_;
      cur->mixing_from_.reset();
      cur->ended_ = true;
      // With the slot emptied, set_current() below sees no current entry and queues no interrupt
      // for one that never started.
      slot(track).reset();
    } else if (cur->fresh_ && cur->mixing_from_) {
      // Replaced in the frame it was set: mix from what it was mixing from.
      queue(pending::kind::interrupt, cur);
      e->mixing_from_ = cur->mixing_from_;
      cur->mixing_from_.reset();
      // The replaced entry was never advanced, so it ends here and stays out of the mix chain. The
      // interrupt was queued just above, which is why the slot is cleared: set_current() would
      // queue a second one.
      end_entry(cur);
      slot(track).reset();
    } else {
      e->mixing_from_ = cur;
    }
    // Looked up from the entry really being mixed from, which the branches above may have changed
    // from the current one.
    if (e->mixing_from_) e->mix_duration = data_->mix(e->mixing_from_->animation_name(), e->animation_name());
  }
  set_current(track, e, current(track) != nullptr);
  // Listeners run here, so one of them may already have replaced e by the time it is returned.
  drain();
  return e;
}

track_entry_ptr animation_state::add_animation(int track, const std::string& name, bool loop, float delay) {
  const animation_data* a = data_->skeleton()->find_animation(name);
  if (!a) return nullptr;
  return add_animation(track, a, loop, delay);
}

track_entry_ptr animation_state::add_animation(int track, const animation_data* anim, bool loop, float delay) {
  if (track < 0) return nullptr;
  auto e = make_entry(track, anim, loop);
  track_entry_ptr cur = current(track);
  if (!cur) {
    // On an empty track the delay counts down in the state's time. Behind another entry it is
    // instead compared with that entry's track time.
    e->delay_ = std::max(0.0f, delay);
    e->delay_left_ = e->delay_;
    set_current(track, e, false);
    drain();
    return e;
  }
  track_entry_ptr last = cur;
  while (last->next_) last = last->next_;
  if (delay <= 0.0f) {
    // After the previous entry's first pass (an empty entry: after its mix).
    const float end = last->anim_ ? last->duration() : last->mix_duration;
    // For a 2 second animation, a delay of -0.5 starts the new entry at 1.5, overlapping the end
    // of the first pass.
    delay = std::max(0.0f, end + delay);
  }
  e->delay_ = delay;
  e->mix_duration = data_->mix(last->animation_name(), e->animation_name());
  last->next_ = e;
  return e;
}

track_entry_ptr animation_state::set_empty_animation(int track, float mix_duration) {
  auto e = set_animation(track, static_cast<const animation_data*>(nullptr), false);
  // Replaces the duration taken from the mix table. As the empty entry poses nothing, the track
  // fades out to whatever the lower tracks left.
  if (e) e->mix_duration = mix_duration;
  return e;
}

track_entry_ptr animation_state::add_empty_animation(int track, float mix_duration, float delay) {
  auto e = add_animation(track, static_cast<const animation_data*>(nullptr), false, delay);
  if (e) e->mix_duration = mix_duration;
  return e;
}

void animation_state::clear_track(int track) {
  track_entry_ptr cur = current(track);
  if (!cur) return;
  dispose_queue(cur->next_);
  cur->next_.reset();
  end_chain(cur);
  slot(track).reset();
  drain();
}

void animation_state::clear_tracks() {
  const bool was = draining_;
  // Also covers a call from within a listener: the flag then stays set, and the drain already
  // running delivers the callbacks. Clearing tracks_ before draining keeps animations that
  // listeners set in response.
  draining_ = true;  // one drain at the end
  for (int t = 0; t < track_count(); ++t) clear_track(t);
  draining_ = was;
  tracks_.clear();
  drain();
}

void animation_state::advance_entry(const track_entry_ptr& e, double dt, bool events) {
  const double old = e->track_time_;
  const double now = old + std::max(0.0, dt);
  e->track_time_ = now;
  const bool fresh = e->fresh_;
  e->fresh_ = false;
  // A fresh entry goes on even when no time has passed, so its keys at time 0 still fire. Empty
  // entries stop here and never queue complete.
  if (!e->anim_ || (now <= old && !fresh)) return;

  const animation_data& a = *e->anim_;
  const double d = a.duration;
  const auto& all_events = data_->skeleton()->events();
  // The window excludes the old time and includes the new one, so a key exactly on an update's
  // boundary fires once. Only a fresh entry includes its starting time.
  auto due = [&](double t) { return (fresh ? t >= 0.0 : t > old) && t <= now; };
  auto fire_pass = [&](double base) {
    if (!events) return;
    for (const timeline_data& tl : a.timelines) {
      if (tl.type != timeline_type::event) continue;
      for (const event_key& k : tl.events) {
        if (!due(base + static_cast<double>(k.time))) continue;
        skeleton_event ev;
        ev.data = &all_events[static_cast<std::size_t>(k.event)];
        ev.time = k.time;
        ev.int_value = k.int_value;
        ev.float_value = k.float_value;
        ev.string_value = k.string_value;
        queue(pending::kind::event, e, std::move(ev));
      }
    }
  };

  // A looping animation of zero length is handled here too, as the pass arithmetic below divides
  // by d.
  if (!e->loop || d <= 0.0) {
    fire_pass(0.0);
    if (e->passes_ == 0 && now >= d) {
      e->passes_ = 1;
      queue(pending::kind::complete, e);
    }
    return;
  }
  // With d = 1, going from 0.9 to 2.1 walks passes 0 to 2: the rest of pass 0, all of pass 1 and
  // the start of pass 2, with complete queued at 1 and 2.
  long first = fresh ? 0 : static_cast<long>(std::floor(old / d));
  const long last = static_cast<long>(std::floor(now / d));
  if (last - first > k_max_passes_per_update) first = last - k_max_passes_per_update;
  for (long k = first; k <= last; ++k) {
    const double base = static_cast<double>(k) * d;
    fire_pass(base);
    const double end = base + d;
    if (end > old && end <= now) {
      ++e->passes_;
      queue(pending::kind::complete, e);
    }
  }
}

void animation_state::update_mixing(const track_entry_ptr& e, float dt) {
  track_entry_ptr f = e->mixing_from_;
  if (!f) return;
  // The oldest entries advance first. Each plays at its own time_scale, while the mix itself runs
  // in the state's time.
  update_mixing(f, dt);
  // The flag silences only event keys; complete is still queued for an entry fading out.
  advance_entry(f, static_cast<double>(dt) * f->time_scale, f->events_while_mixing_out);
  e->mix_time_ += dt;
  if (e->mix_time_ >= e->mix_duration) {
    // Ends the whole chain below, including older mixes that had not finished.
    end_chain(f);
    e->mixing_from_.reset();
  }
}

void animation_state::update(float delta) {
  const float dt = delta * time_scale;
  for (std::size_t t = 0; t < tracks_.size(); ++t) {
    track_entry_ptr cur = tracks_[t];
    if (!cur) continue;
    double d = static_cast<double>(dt) * cur->time_scale;
    if (!cur->started_) {
      // The delay counts in the state's time; the rest plays at the entry's speed.
      cur->delay_left_ -= dt;
      if (cur->delay_left_ > 0.0) continue;
      // With 0.1 of delay left, a step of 0.25 and a time_scale of 2, the entry plays 0.3 in its
      // first update.
      d = -cur->delay_left_ * cur->time_scale;
      cur->delay_left_ = 0.0;
      cur->started_ = true;
      queue(pending::kind::start, cur);
    }
    update_mixing(cur, dt);
    advance_entry(cur, d, true);
    // Queued entries whose time has come, carrying the time left over.
    while (cur->next_ && cur->track_time_ >= static_cast<double>(cur->next_->delay_)) {
      track_entry_ptr next = cur->next_;
      cur->next_.reset();
      const double over = cur->track_time_ - static_cast<double>(next->delay_);
      // Turns the excess back into the state's time, since the next entry may run at another
      // speed. At a time_scale of 2, an excess of 0.5 is 0.25 of real time; a stopped entry
      // carries nothing over.
      const double over_real = cur->time_scale > 0.0f ? over / cur->time_scale : 0.0;
      next->mixing_from_ = cur;
      queue(pending::kind::interrupt, cur);
      tracks_[t] = next;
      next->started_ = true;
      queue(pending::kind::start, next);
      next->mix_time_ = static_cast<float>(over_real);
      if (next->mix_time_ >= next->mix_duration) {
        end_chain(cur);
        next->mixing_from_.reset();
      }
      // May carry the new entry past its own successor's delay, so the loop can run through
      // several short entries in one update.
      advance_entry(next, over_real * next->time_scale, true);
      cur = next;
    }
  }
  // Held back until all tracks are updated, so no listener can change tracks_ during the loop.
  drain();
}

void animation_state::apply_entry(const track_entry& e, skeleton& sk, std::size_t depth) {
  const bool mixing = e.mixing_from_ && e.mix_fraction() < 1.0f;
  const bool weighted = e.alpha < 1.0f;
  while (scratch_.size() < depth + 2) scratch_.emplace_back();
  // Each nesting level uses two scratch poses, hence the step of 2 in depth. Both references are
  // used after the nested call may have grown scratch_, so its container must keep references
  // valid when it grows.
  skeleton_pose& below = scratch_[depth];
  skeleton_pose& from = scratch_[depth + 1];
  if (mixing || weighted) sk.capture(below);
  if (mixing) {
    apply_entry(*e.mixing_from_, sk, depth + 2);
    sk.capture(from);
    // Both sides of the mix must start from the same pose left by the lower tracks; otherwise the
    // old entry's values would leak into bones the new one does not key.
    sk.restore(below);
  }
  if (e.anim_) apply_animation(*e.anim_, sk, e.animation_time());
  if (mixing) sk.blend_from(from, e.mix_fraction(), e.attachment_threshold, e.draw_order_threshold);
  // Alpha comes last, so it weighs the finished mix against the lower tracks.
  if (weighted) sk.blend_from(below, e.alpha);
}

void animation_state::apply(skeleton& sk) {
  // Tracks are laid over each other in index order, so higher ones win. Starting from the setup
  // pose keeps the previous frame's values from lingering where nothing is keyed.
  sk.set_to_setup_pose();
  for (const auto& e : tracks_) {
    if (!e || !e->started_) continue;
    apply_entry(*e, sk, 0);
  }
}

}  // namespace engine
