/*
 * Runs coroutines as stacks of frames, one stack for each started routine, with the innermost
 * routine on top. Each co_await leaves a wait or a child in the promise and suspends;
 * resume_routine() then pushes the child or arms the wait, and step_routines() resumes the top
 * once that wait is over. Stopping only marks an entry. Marked entries are destroyed when
 * routine_depth_ is back to 0, because the list and the frames may be in use further up the call
 * stack.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/lent_vector.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

using promise = routine::promise_type;

namespace {

routine_wait make_wait(routine_wait::kind k, long long frames = 0, double seconds = 0.0,
                       std::function<bool()> pred = {}) {
  routine_wait w;
  w.k = k;
  w.frames = frames;
  w.seconds = seconds;
  w.pred = std::move(pred);
  return w;
}

}  // namespace

promise::suspend_with promise::await_transform(wait_frames w) {
  wait = make_wait(routine_wait::kind::frames, w.n);
  return {};
}

promise::suspend_with promise::await_transform(wait_seconds w) {
  wait = make_wait(routine_wait::kind::seconds, 0, w.s);
  return {};
}

promise::suspend_with promise::await_transform(wait_realtime w) {
  wait = make_wait(routine_wait::kind::realtime, 0, w.s);
  return {};
}

promise::suspend_with promise::await_transform(wait_until w) {
  wait = make_wait(routine_wait::kind::until, 0, 0.0, std::move(w.pred));
  return {};
}

promise::suspend_with promise::await_transform(wait_while w) {
  wait = make_wait(routine_wait::kind::while_true, 0, 0.0, std::move(w.pred));
  return {};
}

promise::suspend_with promise::await_transform(routine&& r) {
  // The wait stays at kind none, since the child's end is what lets the parent go on. Awaiting an
  // empty routine leaves child null, so the parent suspends and goes on at the next pass.
  wait = {};
  child = r.release();
  return {};
}

// --- scheduler (runtime) ---------------------------------------------------------

routine_id runtime::start_routine(routine r, component* owner) {
  if (!r.valid()) return 0;
  // On refusal r still owns its frame and destroys it on return, without the body having run.
  if (owner && (!owner->alive() || !owner->owner_->active_in_hierarchy_ || owner->destroy_pending_)) {
    CM_ENGINE_WARNING("engine", "a routine cannot start on an inactive or destroyed object: " +
                                 (owner->alive() ? owner->name() : std::string("?")));
    return 0;
  }
  routine_entry e;
  e.id = next_routine_id_++;
  e.owner = ref<component>(owner);
  // Tells a routine that never had an owner from one whose owner is gone; the handle is null in
  // both cases.
  e.owned = owner != nullptr;
  e.stack.push_back(r.release());
  routines_.push_back(std::move(e));
  const routine_id id = routines_.back().id;
  // Run to the first wait now. Entries may be added while it runs, so find it by id.
  ++routine_depth_;
  for (auto& en : routines_) {
    if (en.id == id) {
      resume_routine(en);
      // Leave at once: the list may have grown during the resume, which makes en and the loop's
      // iterators stale.
      break;
    }
  }
  --routine_depth_;
  if (routine_depth_ == 0) {
    std::erase_if(routines_, [this](routine_entry& en) {
      if (!en.stopped || en.running) return false;
      destroy_routine_entry(en);
      return true;
    });
  }
  // The routine may already have run to its end and been erased.
  return id;
}

void runtime::arm_wait(routine::promise_type& p) {
  routine_wait& w = p.wait;
  w.armed = true;
  w.since_frame = time_.frame_count;
  if (w.k == routine_wait::kind::seconds) w.target = time_.time + w.seconds;
  if (w.k == routine_wait::kind::realtime) w.target = time_.realtime_since_startup + w.seconds;
}

bool runtime::wait_done(const routine_wait& w) const {
  // Time waits and predicates need a later frame, even with 0 seconds. Armed in frame 10 at time
  // 2.0, a wait of 0.5 s ends in the first frame from 11 on whose time is at least 2.5.
  const bool later_frame = time_.frame_count > w.since_frame;
  switch (w.k) {
    case routine_wait::kind::none:
      return true;
    case routine_wait::kind::frames:
      return time_.frame_count >= w.since_frame + static_cast<unsigned long long>(w.frames);
    case routine_wait::kind::seconds:
      return later_frame && time_.time >= w.target;
    case routine_wait::kind::realtime:
      return later_frame && time_.realtime_since_startup >= w.target;
    case routine_wait::kind::until:
      // With an empty predicate this wait never ends, while the opposite wait below ends on the
      // next frame.
      return later_frame && w.pred && w.pred();
    case routine_wait::kind::while_true:
      return later_frame && !(w.pred && w.pred());
  }
  return true;
}

bool runtime::resume_routine(routine_entry& e) {
  // Note: `e` may move if routines_ grows while the coroutine runs; keep its id
  // and look it up again after each resume.
  const routine_id id = e.id;
  auto find = [this, id]() -> routine_entry* {
    for (auto& en : routines_)
      if (en.id == id) return &en;
    return nullptr;
  };
  routine_entry* cur = &e;
  cur->running = true;
  while (true) {
    auto h = cur->stack.back();
    h.resume();
    cur = find();
    if (!cur) return false;
    auto& p = h.promise();
    // An exception in a nested routine ends the whole stack; it is not passed on to the awaiting
    // parent.
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& ex) {
        CM_ENGINE_ERROR("engine", std::string("a routine ended with an exception: ") + ex.what());
      } catch (...) {
        CM_ENGINE_ERROR("engine", "a routine ended with an exception");
      }
      p.error = nullptr;
      cur->stopped = true;
    }
    // Checked before the child is taken: a child left in the promise is destroyed together with
    // its parent's frame.
    if (cur->stopped) break;
    if (h.done()) {
      // A finished coroutine stays suspended at its end, so its promise could be read above; the
      // frame is freed only here.
      h.destroy();
      cur->stack.pop_back();
      if (cur->stack.empty()) {
        cur->stopped = true;
        break;
      }
      continue;  // the parent goes on in the same frame
    }
    if (p.child) {
      cur->stack.push_back(p.child);
      p.child = {};
      continue;  // a nested routine starts at once
    }
    arm_wait(p);
    break;
  }
  cur->running = false;
  return true;
}

void runtime::step_routines() {
  ++routine_depth_;
  // Only routines that existed when the pass began; look each up by id since
  // the list may grow (and move) while routines run.
  lent_vector<routine_id> ids;
  for (auto& e : routines_) ids->push_back(e.id);
  // New entries go to the end and none are erased during the pass, so ids and entries keep the
  // same order. With ids 4, 7, 9, finding 7 at index 1 starts the search for 9 at index 2.
  std::size_t hint = 0;
  for (routine_id id : *ids) {
    routine_entry* e = nullptr;
    for (std::size_t i = hint; i < routines_.size(); ++i)
      if (routines_[i].id == id) {
        e = &routines_[i];
        hint = i + 1;
        break;
      }
    if (!e || e->stopped) continue;
    if (e->owned) {
      component* c = e->owner.get();
      // Leaving the active hierarchy ends the routine for good; activating the object again does
      // not bring it back. Merely disabling the component is not checked here.
      if (!c || c->destroy_pending_ || !c->owner_->active_in_hierarchy_) {
        e->stopped = true;
        continue;
      }
    }
    if (!wait_done(e->stack.back().promise().wait)) continue;
    e->stack.back().promise().wait = {};
    resume_routine(*e);
  }
  --routine_depth_;
  if (routine_depth_ == 0) {
    std::erase_if(routines_, [this](routine_entry& en) {
      if (!en.stopped || en.running) return false;
      destroy_routine_entry(en);
      return true;
    });
  }
}

void runtime::destroy_routine_entry(routine_entry& e) {
  // Innermost first, as a nested routine may refer to locals of the one awaiting it.
  while (!e.stack.empty()) {
    e.stack.back().destroy();
    e.stack.pop_back();
  }
}

void runtime::stop_routine(routine_id id) {
  for (auto& e : routines_)
    if (e.id == id) e.stopped = true;
  if (routine_depth_ == 0) {
    std::erase_if(routines_, [this](routine_entry& en) {
      if (!en.stopped || en.running) return false;
      destroy_routine_entry(en);
      return true;
    });
  }
}

void runtime::stop_routines_of(const component* owner) {
  if (!owner) return;
  bool any = false;
  for (auto& e : routines_) {
    // Entries whose owner no longer exists are stopped along the way, whichever owner was asked
    // for.
    if (e.owned && (e.owner.get() == owner || !e.owner)) {
      e.stopped = true;
      any = true;
    }
  }
  if (any && routine_depth_ == 0) {
    std::erase_if(routines_, [this](routine_entry& en) {
      if (!en.stopped || en.running) return false;
      destroy_routine_entry(en);
      return true;
    });
  }
}

// Leaves out stopped entries that still wait to be erased.
std::size_t runtime::running_routine_count() const {
  std::size_t n = 0;
  for (const auto& e : routines_)
    if (!e.stopped) ++n;
  return n;
}

}  // namespace engine
