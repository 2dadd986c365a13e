// Seeded randomized stress of the object, component and routine core.
//
// Components act from inside their own callbacks (awake, on_enable, start,
// update, late_update, on_disable, on_destroy) and from inside their routines:
// they create, reparent, reorder, (de)activate and destroy random live objects
// (themselves and their ancestors included), add and remove components, start
// and stop routines, build templates and ask for scene loads. A model of what
// must hold is checked in every callback and after every frame; AddressSanitizer
// catches any callback that reaches freed memory.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "fixture.h"

using namespace engine;

namespace {

struct probe;

// What the model knows about one probe; kept outside the component so it
// outlives it.
struct probe_state {
  ref<probe> self;
  bool awoken = false;
  bool enabled = false;  // between on_enable and on_disable
  bool started = false;
  bool destroyed = false;
  bool freed = false;
};

struct expected_death {
  ref<game_object> obj;
  ref<component> comp;
  double at_time;           // < 0: at the end of the frame it was asked in
  std::uint64_t frame;      // the frame it was asked in
  bool slack;               // asked after the frame's destroys ran: one more frame
  std::string what;
};

struct world {
  runtime* rt = nullptr;
  std::mt19937 rng;
  unsigned seed = 0;
  std::vector<std::string> faults;
  std::deque<probe_state> probes;
  std::vector<ref<game_object>> objects;
  std::vector<routine_id> routine_ids;
  std::map<int, ref<probe>> live_frames;  // routine frames alive now, by serial
  std::vector<expected_death> deaths;
  int next_serial = 1;
  int next_name = 1;
  int depth = 0;
  int ops_this_frame = 0;
  bool in_end_of_frame = false;
  int scene_builds = 0;

  bool tracing = std::getenv("CM_STRESS_TRACE") != nullptr;
  std::deque<std::string> trace;
  void note(const std::string& line) {
    if (!tracing) return;
    trace.push_back(std::to_string(rt ? rt->time().frame_count : 0) + " d" + std::to_string(depth) + " " + line);
    if (trace.size() > 60) trace.pop_front();
  }
  void fault(const std::string& what) {
    if (tracing && faults.empty()) {
      for (const auto& t : trace) std::fprintf(stderr, "    trace %s\n", t.c_str());
      std::fprintf(stderr, "    FAULT %s\n", what.c_str());
    }
    if (faults.size() < 40) {
      std::ostringstream s;
      s << "seed " << seed << " frame " << (rt ? rt->time().frame_count : 0) << ": " << what;
      faults.push_back(s.str());
    }
  }
  unsigned pick(unsigned n) { return n == 0 ? 0 : static_cast<unsigned>(rng() % n); }
  bool chance(unsigned pct) { return pick(100) < pct; }
  std::string name() { return std::string("o").append(std::to_string(next_name++)); }

  game_object* random_object() {
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
      if (game_object* o = objects[pick(static_cast<unsigned>(objects.size()))].get()) return o;
    return nullptr;
  }
  probe* random_probe() {
    for (int tries = 0; tries < 8 && !probes.empty(); ++tries)
      if (probe* p = probes[pick(static_cast<unsigned>(probes.size()))].self.get()) return p;
    return nullptr;
  }
  std::size_t live_objects(bool active_only = false) const {
    std::size_t n = 0;
    for (const auto& o : objects) n += o && (!active_only || o->active_in_hierarchy()) ? 1 : 0;
    return n;
  }

  game_object* track(game_object* o) {
    if (o) objects.emplace_back(o);
    return o;
  }
  probe* add_probe(game_object* o, bool as_b = false);
  void populate(game_object* o);
  void act(ref<probe> self, unsigned pct, int ops);
  void op(ref<probe> self);
  void expect_dead_at_end(game_object* o, component* c, double at, const char* what) {
    deaths.push_back({ref<game_object>(o), ref<component>(c), at, rt->time().frame_count, in_end_of_frame, what});
  }
  void check_frame();
};

world* W = nullptr;

struct probe : component {
  int id;
  explicit probe(int i) : id(i) { W->probes[static_cast<std::size_t>(i)].self = ref<probe>(this); }
  ~probe() override {
    probe_state& s = st();
    s.freed = true;
    if (s.awoken && !s.destroyed) W->fault("probe " + std::to_string(id) + " freed after awake without on_destroy");
  }
  probe_state& st() const { return W->probes[static_cast<std::size_t>(id)]; }
  void bad(const char* what) const { W->fault("probe " + std::to_string(id) + ": " + what); }
  void common(const char* where) const {
    W->note("probe " + std::to_string(id) + " on " + owner().name() + ": " + where);
    if (st().destroyed) bad((std::string(where) + " after on_destroy").c_str());
    if (!alive() || !owner().alive()) bad((std::string(where) + " on a dead object").c_str());
  }

  void awake() override {
    common("awake");
    if (st().awoken) bad("awake twice");
    if (!owner().active_in_hierarchy()) bad("awake on an inactive object");
    st().awoken = true;
    W->act(ref<probe>(this), 15, 1);
  }
  void on_enable() override {
    common("on_enable");
    if (!st().awoken) bad("on_enable before awake");
    if (st().enabled) bad("on_enable twice in a row");
    if (!is_active_and_enabled()) bad("on_enable while not active and enabled");
    st().enabled = true;
    W->act(ref<probe>(this), 15, 1);
  }
  void on_disable() override {
    common("on_disable");
    if (!st().enabled) bad("on_disable without on_enable");
    st().enabled = false;
    W->act(ref<probe>(this), 15, 1);
  }
  void start() override {
    common("start");
    if (st().started) bad("start twice");
    if (!st().enabled) bad("start while disabled");
    if (!is_active_and_enabled()) bad("start while not active and enabled");
    st().started = true;
    W->act(ref<probe>(this), 20, 1);
  }
  void frame_call(const char* where) {
    common(where);
    if (!st().started) bad((std::string(where) + " before start").c_str());
    if (!st().enabled) bad((std::string(where) + " while disabled (no on_enable)").c_str());
    if (!is_active_and_enabled()) bad((std::string(where) + " while not active and enabled").c_str());
    W->act(ref<probe>(this), 25, 2);
  }
  void update() override { frame_call("update"); }
  void late_update() override { frame_call("late_update"); }
  void on_destroy() override {
    common("on_destroy");
    if (!st().awoken) bad("on_destroy without awake");
    if (st().enabled) bad("on_destroy while still enabled (no on_disable)");
    st().destroyed = true;
    W->act(ref<probe>(this), 20, 1);
  }
};

// A second type, so that remove_component<T> has something to find.
struct probe_b : probe {
  using probe::probe;
};

probe* world::add_probe(game_object* o, bool as_b) {
  const int id = static_cast<int>(probes.size());
  probes.emplace_back();
  return as_b ? o->add_component<probe_b>(id) : o->add_component<probe>(id);
}

void world::populate(game_object* o) {
  ref<game_object> r(o);
  const unsigned n = pick(3);
  for (unsigned i = 0; i < n && r; ++i) add_probe(r.get(), chance(25));
}

// Guards a routine frame: registered while the frame exists.
struct frame_guard {
  int serial;
  frame_guard(int s, ref<probe> owner) : serial(s) { W->live_frames[s] = owner; }
  ~frame_guard() { W->live_frames.erase(serial); }
  frame_guard(const frame_guard&) = delete;
  frame_guard& operator=(const frame_guard&) = delete;
};

bool resumed_ok(const ref<probe>& owner, int id, const char* where) {
  if (!owner) {
    W->fault("routine of probe " + std::to_string(id) + " resumed after its owner was freed (" + where + ")");
    return false;
  }
  if (W->probes[static_cast<std::size_t>(id)].destroyed) {
    W->fault("routine of probe " + std::to_string(id) + " resumed after on_destroy");
    return false;
  }
  if (!owner->owner().active_in_hierarchy()) {
    W->fault("routine of probe " + std::to_string(id) + " resumed while its object is inactive");
    return false;
  }
  return true;
}

routine probe_routine(ref<probe> owner, int id, int serial, int level, std::shared_ptr<routine_id> my_id) {
  frame_guard guard(serial, owner);
  const unsigned steps = 1 + W->pick(6);
  for (unsigned i = 0; i < steps; ++i) {
    switch (W->pick(level < 2 ? 6 : 5)) {
      case 0:
        co_await next_frame();
        break;
      case 1:
        co_await wait_frames(1 + W->pick(3));
        break;
      case 2:
        co_await wait_seconds(0.01 * W->pick(5));
        break;
      case 3: {
        runtime* r = W->rt;
        const std::uint64_t until = r->time().frame_count + 1 + W->pick(3);
        co_await wait_until([r, until] { return r->time().frame_count >= until; });
        break;
      }
      case 4:
        co_await wait_realtime(0.02);
        break;
      default:
        co_await probe_routine(owner, id, W->next_serial++, level + 1, nullptr);
        break;
    }
    if (!resumed_ok(owner, id, "after a wait")) co_return;
    W->act(owner, 30, 2);
    if (!owner) co_return;  // an op destroyed the owner: the frame is about to go
    if (W->chance(8)) {
      if (my_id && *my_id != 0 && W->chance(50))
        owner->stop_routine(*my_id);
      else
        owner->stop_all_routines();
      co_await next_frame();
      W->fault("routine of probe " + std::to_string(id) + " ran on after it was stopped");
      co_return;
    }
  }
}

void start_random_routine(probe* p) {
  ref<probe> r(p);
  const bool can = p->owner().active_in_hierarchy() && !p->destroy_pending();
  auto my_id = std::make_shared<routine_id>(0);
  const int serial = W->next_serial++;
  const routine_id id = p->start_routine(probe_routine(r, p->id, serial, 0, my_id));
  *my_id = id;
  if (!can && id != 0) W->fault("a routine started on an inactive or destroyed component");
  if (id != 0) W->routine_ids.push_back(id);
}

void world::act(ref<probe> self, unsigned pct, int ops) {
  if (depth >= 4 || ops_this_frame >= 120) return;
  ++depth;
  for (int i = 0; i < ops && self; ++i)
    if (chance(pct)) op(self);
  --depth;
}

// One random operation, done on behalf of `self` (which it may destroy).
void world::op(ref<probe> self) {
  ++ops_this_frame;
  auto pick_object = [this, &self]() -> game_object* {
    if (self && chance(30)) {
      game_object* o = &self->owner();
      // Sometimes an ancestor instead.
      while (o->parent() && chance(40)) o = o->parent();
      return o;
    }
    return random_object();
  };
  auto pick_probe = [this, &self]() -> probe* { return self && chance(30) ? self.get() : random_probe(); };
  const bool crowded = live_objects() > 120;

  const unsigned which = pick(22);
  note("op " + std::to_string(which) + (self ? " by probe " + std::to_string(self->id) : std::string()));
  switch (which) {
    case 0:
      if (!crowded) populate(track(rt->create_object(name())));
      break;
    case 1:
      if (game_object* o = pick_object(); o && !crowded) populate(track(o->create_child(name())));
      break;
    case 2:
      if (game_object* o = pick_object()) add_probe(o, chance(30));
      break;
    case 3:
      if (probe* p = pick_probe()) {
        rt->destroy(p);
        expect_dead_at_end(nullptr, p, -1.0, "deferred component destroy");
      }
      break;
    case 4:
      if (probe* p = pick_probe()) {
        ref<probe> h(p);
        rt->destroy_immediate(p);
        if (h) fault("a component outlived destroy_immediate");
      }
      break;
    case 5:
      if (game_object* o = pick_object()) {
        rt->destroy(o);
        expect_dead_at_end(o, nullptr, -1.0, "deferred object destroy");
      }
      break;
    case 6:
      if (game_object* o = pick_object()) {
        const float delay = 0.01f * static_cast<float>(1 + pick(8));
        rt->destroy(o, delay);
        expect_dead_at_end(o, nullptr, rt->time().time + delay, "delayed object destroy");
      }
      break;
    case 7:
      if (game_object* o = pick_object(); o && chance(60)) {
        ref<game_object> h(o);
        rt->destroy_immediate(o);
        if (h) fault("an object outlived destroy_immediate");
      }
      break;
    case 8:
    case 9:
      if (game_object* o = pick_object()) o->set_active(!o->active_self() || chance(20));
      break;
    case 10:
    case 11:
      if (game_object* o = pick_object()) {
        game_object* to = nullptr;
        const unsigned how = pick(10);
        if (how < 2) {
          to = nullptr;
        } else if (how < 4) {
          // A descendant or the object itself: must be refused.
          to = o;
          while (to->child_count() > 0 && chance(70)) to = to->child(pick(static_cast<unsigned>(to->child_count())));
        } else {
          to = random_object();
        }
        const bool cycle = to && (to == o || to->is_child_of(o));
        game_object* before = o->parent();
        ref<game_object> h(o);
        o->set_parent(to, chance(50));
        if (cycle && h && h->parent() != before) fault("set_parent made a cycle or moved on a refused call");
      }
      break;
    case 12:
      if (game_object* o = pick_object()) {
        const std::size_t n = o->parent() ? o->parent()->child_count() : rt->root_count();
        o->set_sibling_index(pick(static_cast<unsigned>(n + 2)));
      }
      break;
    case 13:
      if (probe* p = pick_probe()) p->set_enabled(!p->enabled() || chance(20));
      break;
    case 14:
    case 15:
      if (probe* p = pick_probe()) start_random_routine(p);
      break;
    case 16:
      if (!routine_ids.empty()) rt->stop_routine(routine_ids[pick(static_cast<unsigned>(routine_ids.size()))]);
      break;
    case 17:
      if (probe* p = pick_probe()) p->stop_all_routines();
      break;
    case 18:
      if (!crowded) {
        game_object* parent = chance(50) ? pick_object() : nullptr;
        track(rt->instantiate(chance(80) ? "stress/crate" : "stress/missing", parent));
      }
      break;
    case 19:
      if (chance(25)) {
        rt->load_scene(chance(50) ? "alpha" : "beta");
      } else if (chance(30)) {
        if (game_object* o = pick_object()) rt->dont_destroy_on_load(o);
      } else if (!crowded && chance(40)) {
        game_object* parent = chance(50) ? pick_object() : nullptr;
        rt->instantiate_async("stress/crate", parent, [this](game_object* o, const std::string&) { track(o); });
      }
      break;
    case 20:
      if (game_object* o = pick_object()) {
        probe_b* b = o->get_component<probe_b>();
        if (o->remove_component<probe_b>() != (b != nullptr)) fault("remove_component disagrees with get_component");
        if (b) expect_dead_at_end(nullptr, b, -1.0, "remove_component");
      }
      break;
    default:
      if (rt->time().time_scale > 0.0f && chance(10))
        rt->set_time_scale(chance(50) ? 0.0f : 0.5f);
      else
        rt->set_time_scale(1.0f);
      break;
  }
}

// After a frame: the hierarchy, the probes and the routines agree with the model.
void world::check_frame() {
  // Destroys asked after the frame's destroys ran (from the scene switch)
  // are still pending until the end of the next frame.
  std::set<const void*> late;
  for (const auto& d : deaths)
    if (d.slack && d.frame == rt->time().frame_count) late.insert(d.obj ? static_cast<const void*>(d.obj.get()) : d.comp.get());
  std::set<const game_object*> seen;
  std::size_t count = 0;
  auto rec = [&](auto&& self_fn, const game_object* o, const game_object* parent) -> void {
    ++count;
    if (count > 100000) return;  // a cycle; reported below
    seen.insert(o);
    if (o->parent() != parent) fault("a child's parent pointer is wrong");
    const bool want_active = o->active_self() && (!parent || parent->active_in_hierarchy());
    if (o->active_in_hierarchy() != want_active) fault("active_in_hierarchy disagrees with active_self and parent");
    if (o->destroy_pending() && !late.count(o)) fault("an object marked for destroy is still in the hierarchy after the frame");
    for (const auto& c : o->components()) {
      if (c->destroy_pending() && !late.count(c.get())) fault("a component marked for destroy is still attached after the frame");
      if (auto* p = dynamic_cast<const probe*>(c.get())) {
        const probe_state& s = p->st();
        if (p->destroy_pending()) continue;  // stays as it was until its destroy
        const bool on = o->active_in_hierarchy() && p->enabled();
        if (on && (!s.awoken || !s.enabled)) fault("probe " + std::to_string(p->id) + " active and enabled but not enabled by on_enable");
        if (!on && s.enabled) fault("probe " + std::to_string(p->id) + " inactive or disabled but no on_disable");
      }
    }
    for (std::size_t i = 0; i < o->child_count(); ++i) self_fn(self_fn, o->child(i), o);
  };
  for (std::size_t i = 0; i < rt->root_count(); ++i) rec(rec, rt->root(i), nullptr);
  if (count > 100000) fault("the hierarchy has a cycle");
  if (count != rt->object_count()) fault("object_count disagrees with a traversal");
  for (const auto& h : objects)
    if (h && !seen.count(h.get())) fault("a live object is not reachable from any root");

  for (const auto& s : probes) {
    if (s.freed != !s.self) fault("a probe handle disagrees with its destruction");
    if (s.destroyed && !s.freed) fault("a probe got on_destroy but was not freed by the end of the frame");
  }
  for (const auto& [serial, owner] : live_frames) {
    if (!owner) fault("a routine frame outlived its owner");
    else if (!owner->owner().active_in_hierarchy()) fault("a routine frame outlived its owner's deactivation");
  }

  const std::uint64_t frame = rt->time().frame_count;
  std::erase_if(deaths, [&](const expected_death& d) {
    const bool gone = !d.obj.get() && !d.comp.get();
    if (gone) return true;
    bool due;
    if (d.at_time < 0.0)
      due = frame >= d.frame + (d.slack ? 1 : 0);
    else
      due = rt->time().time >= d.at_time && frame > d.frame;
    if (due) {
      // Delayed destroys come due at the end of the frame whose time reaches them.
      fault(d.what + " asked in frame " + std::to_string(d.frame) + " did not happen");
      return true;
    }
    return false;
  });
  std::erase_if(objects, [](const ref<game_object>& h) { return !h; });
}

struct stress : ::testing::TestWithParam<unsigned> {};

TEST_P(stress, random_operations_from_inside_callbacks_keep_the_lifecycle_sound) {
  world w;
  W = &w;
  w.seed = GetParam();
  w.rng.seed(w.seed);
  log::set_sink([](log::level, std::string_view, std::string_view) {});
  {
    auto clock_owner = std::make_unique<manual_clock>();
    manual_clock* clock = clock_owner.get();
    runtime rt(std::move(clock_owner));
    w.rt = &rt;
    rt.templates().add("stress/crate", [](game_object& root) {
      W->track(&root);
      W->populate(&root);
      game_object* lid = W->track(root.create_child("lid"));
      W->populate(lid);
      if (W->chance(30)) lid->set_active(false);
      if (W->chance(30)) W->populate(W->track(lid->create_child("hinge")));
    });
    for (const char* scene : {"alpha", "beta"}) {
      rt.register_scene(scene, [](runtime& r) {
        ++W->scene_builds;
        // Everything of the old scene is gone; only persistent trees remain.
        for (std::size_t i = 0; i < r.root_count(); ++i)
          if (!r.root(i)->persistent()) W->fault("a scene object survived a scene load");
        for (int i = 0; i < 3; ++i) W->populate(W->track(r.create_object(W->name())));
      });
    }
    rt.add_system(phase::end_of_frame, 0, [](runtime&) { W->in_end_of_frame = true; });
    rt.load_scene_now("alpha");

    for (int frame = 0; frame < 300; ++frame) {
      // Keep a population to work on, built from outside any callback.
      while (w.live_objects() < 12 || w.live_objects(true) < 8) {
        ref<game_object> o(w.track(rt.create_object(w.name())));
        w.populate(o.get());
        if (game_object* p = w.random_object(); o && p && p != o.get() && w.chance(50)) o->set_parent(p);
      }
      w.ops_this_frame = 0;
      w.in_end_of_frame = false;
      clock->advance(w.chance(10) ? 0.05 : 1.0 / 60.0);
      rt.step();
      if (w.depth != 0) w.fault("op depth leaked");
      w.check_frame();
    }
    if (w.scene_builds < 2) w.fault("no scene load happened; the run does not cover scene changes");
  }
  w.rt = nullptr;
  for (const auto& s : w.probes) {
    if (!s.freed) w.fault("a probe outlived the runtime");
    if (s.awoken && !s.destroyed) w.fault("an awoken probe never got on_destroy");
  }
  if (!w.live_frames.empty()) w.fault("routine frames outlived the runtime");
  log::reset_sink();
  W = nullptr;

  std::ostringstream all;
  for (const auto& f : w.faults) all << "  " << f << "\n";
  EXPECT_TRUE(w.faults.empty()) << all.str();
  EXPECT_GT(w.probes.size(), 20u);  // the run did exercise components
}

INSTANTIATE_TEST_SUITE_P(seeds, stress, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u));

}  // namespace
