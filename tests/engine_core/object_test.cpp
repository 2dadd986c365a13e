#include "fixture.h"

using namespace engine;
using strings = std::vector<std::string>;

using lifecycle = rt_fixture;

TEST_F(lifecycle, order_of_a_component_through_its_life) {
  game_object* go = rt->create_object("a");
  auto* r = go->add_component<recorder>(&log, "a");
  EXPECT_EQ(log, (strings{"a:awake", "a:enable"}));
  frames(2);
  EXPECT_EQ(log, (strings{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"}));
  log.clear();
  r->set_enabled(false);
  frames(1);
  go->set_active(false);
  r->set_enabled(true);  // object inactive: no enable yet
  EXPECT_EQ(log, (strings{"a:disable"}));
  go->set_active(true);
  rt->destroy(go);
  EXPECT_EQ(log, (strings{"a:disable", "a:enable"}));
  frames(1);  // updates still run this frame; destroyed at its end
  EXPECT_EQ(log, (strings{"a:disable", "a:enable", "a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(lifecycle, inactive_object_defers_awake_until_activated) {
  game_object* parent = rt->create_object("p");
  parent->set_active(false);
  game_object* child = parent->create_child("c");
  child->add_component<recorder>(&log, "c");
  frames(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child->active_self());
  EXPECT_FALSE(child->active_in_hierarchy());
  parent->set_active(true);
  EXPECT_EQ(log, (strings{"c:awake", "c:enable"}));
  rt->destroy_immediate(parent);
  EXPECT_EQ(log.back(), "c:destroy");
}

TEST_F(lifecycle, never_awoken_component_gets_no_destroy_call) {
  game_object* go = rt->create_object("a");
  go->set_active(false);
  go->add_component<recorder>(&log, "a");
  rt->destroy_immediate(go);
  EXPECT_TRUE(log.empty());
}

TEST_F(lifecycle, changes_made_from_another_components_update) {
  game_object* a = rt->create_object("a");
  game_object* b = rt->create_object("b");
  game_object* c = rt->create_object("c");
  auto* ra = a->add_component<recorder>(&log, "a");
  b->add_component<recorder>(&log, "b");
  auto* rc = c->add_component<recorder>(&log, "c");
  frames(1);
  log.clear();

  // During a's update: disable b's object, destroy c now, add a component to a.
  bool done = false;
  ra->on_update_fn = [&](recorder& self) {
    if (done) return;
    done = true;
    b->set_active(false);
    rt->destroy_immediate(rc);
    self.owner().add_component<recorder>(&log, "a2");
  };
  ref<recorder> c_ref(rc);
  frames(1);
  EXPECT_FALSE(c_ref);
  EXPECT_EQ(log, (strings{"a:update", "b:disable", "c:disable", "c:destroy", "a2:awake", "a2:enable", "a:late"}));
  log.clear();
  frames(1);  // the added component starts on the next frame, b stays out
  EXPECT_EQ(log, (strings{"a2:start", "a:update", "a2:update", "a:late", "a2:late"}));
}

TEST_F(lifecycle, every_start_runs_before_any_update) {
  rt->create_object("a")->add_component<recorder>(&log, "a");
  rt->create_object("b")->add_component<recorder>(&log, "b");
  log.clear();
  frames(1);
  EXPECT_EQ(log, (strings{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(lifecycle, destroy_with_delay_follows_scaled_time) {
  game_object* go = rt->create_object("a");
  ref<game_object> h(go);
  rt->destroy(go, 0.5f);
  rt->set_time_scale(0.0f);
  frames(60);
  EXPECT_TRUE(h);
  rt->set_time_scale(1.0f);
  frames(29);
  EXPECT_TRUE(h);
  frames(2);
  EXPECT_FALSE(h);
}

TEST_F(lifecycle, remove_component_and_get_by_type) {
  struct a_comp : component {};
  struct b_comp : a_comp {};
  game_object* root = rt->create_object("root");
  game_object* kid = root->create_child("kid");
  kid->add_component<b_comp>();
  EXPECT_EQ(root->get_component<a_comp>(), nullptr);
  EXPECT_NE(root->get_component_in_children<a_comp>(), nullptr);
  EXPECT_EQ(kid->get_component_in_parent<b_comp>(), kid->get_component<b_comp>());
  kid->set_active(false);
  EXPECT_EQ(root->get_component_in_children<a_comp>(), nullptr);
  EXPECT_NE(root->get_component_in_children<a_comp>(true), nullptr);
  EXPECT_TRUE(kid->remove_component<a_comp>());
  EXPECT_EQ(kid->get_component<b_comp>(), nullptr);  // reads as gone at once
  frames(1);
  EXPECT_TRUE(kid->components().empty());
}

// Depth first, an object's own components before its children's; the
// form that fills a caller's list empties it first and finds the same.
TEST_F(lifecycle, components_in_children_in_walk_order_into_a_kept_list) {
  struct a_comp : component {};
  struct b_comp : a_comp {};
  game_object* root = rt->create_object("root");
  game_object* first = root->create_child("first");
  game_object* deep = first->create_child("deep")->create_child("deeper");
  game_object* second = root->create_child("second");
  auto* in_deep = deep->add_component<b_comp>();
  auto* in_second = second->add_component<a_comp>();
  auto* in_first = first->add_component<a_comp>();
  EXPECT_EQ(root->get_component_in_children<a_comp>(), in_first);
  EXPECT_EQ(root->get_components_in_children<a_comp>(), (std::vector<a_comp*>{in_first, in_deep, in_second}));

  a_comp* stale = in_second;
  std::vector<a_comp*> kept{stale, stale, stale, stale};
  first->set_active(false);
  root->get_components_in_children<a_comp>(kept);
  EXPECT_EQ(kept, (std::vector<a_comp*>{in_second}));
  EXPECT_EQ(root->get_component_in_children<a_comp>(), in_second);
  root->get_components_in_children<a_comp>(kept, true);
  EXPECT_EQ(kept, root->get_components_in_children<a_comp>(true));
  EXPECT_EQ(kept, (std::vector<a_comp*>{in_first, in_deep, in_second}));
  second->set_active(false);
  EXPECT_EQ(root->get_component_in_children<a_comp>(), nullptr);
  EXPECT_EQ(root->get_component_in_children<a_comp>(true), in_first);
}

using handles = rt_fixture;

TEST_F(handles, read_empty_after_destroy_of_object_or_parent) {
  game_object* parent = rt->create_object("p");
  game_object* child = parent->create_child("c");
  auto* comp = child->add_component<component>();
  ref<game_object> hp(parent), hc(child);
  ref<component> hcomp(comp);
  rt->destroy(parent);
  EXPECT_TRUE(hc);  // until the end of the frame
  frames(1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hcomp);
  EXPECT_EQ(hcomp.get(), nullptr);
  EXPECT_TRUE(hcomp == nullptr);
}

TEST_F(handles, dereferencing_an_empty_handle_stops_the_process) {
  ref<game_object> h(rt->create_object("x"));
  rt->destroy_immediate(h.get());
  EXPECT_DEATH((void)h->name(), "destroyed handle");
}

using scenes = rt_fixture;

TEST_F(scenes, load_destroys_scene_objects_and_keeps_persistent_ones) {
  rt->register_scene("one", [](runtime& r) { r.create_object("from_one"); });
  rt->register_scene("two", [](runtime& r) { r.create_object("from_two"); });
  ASSERT_TRUE(rt->load_scene_now("one"));
  game_object* keep = rt->create_object("manager");
  keep->add_component<recorder>(&log, "m");
  rt->dont_destroy_on_load(keep);
  game_object* kid_of_keep = keep->create_child("kid");
  ref<game_object> one(rt->find("from_one")), hkeep(keep), hkid(kid_of_keep);
  ASSERT_TRUE(one);

  EXPECT_TRUE(rt->load_scene("two"));
  EXPECT_EQ(rt->active_scene(), "one");  // switches at the end of the frame
  frames(1);
  EXPECT_EQ(rt->active_scene(), "two");
  EXPECT_FALSE(one);
  EXPECT_TRUE(hkeep);
  EXPECT_TRUE(hkid);
  EXPECT_NE(rt->find("from_two"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "m:destroy"), 0);
  EXPECT_FALSE(rt->load_scene("missing"));
}

TEST_F(scenes, async_load_reports_progress_and_waits_for_activation) {
  rt->register_scene("next", [](runtime& r) { r.create_object("built"); });
  auto op = rt->load_scene_async("next");
  ASSERT_TRUE(op);
  op->allow_activation = false;
  bool completed = false;
  op->completed = [&](scene_load&) { completed = true; };
  float last = -1.0f;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->done());
  EXPECT_EQ(rt->find("built"), nullptr);
  op->allow_activation = true;
  frames(1);
  EXPECT_TRUE(op->done());
  EXPECT_TRUE(completed);
  EXPECT_NE(rt->find("built"), nullptr);
  EXPECT_EQ(rt->load_scene_async("nowhere"), nullptr);
}

using hierarchy = rt_fixture;

TEST_F(hierarchy, find_by_tag_name_and_path) {
  game_object* root = rt->create_object("ui");
  game_object* panel = root->create_child("panel");
  game_object* btn = panel->create_child("btn_ok");
  btn->set_tag("button");
  game_object* other = rt->create_object("other");
  other->set_tag("button");
  EXPECT_EQ(rt->find_with_tag("button"), btn);
  EXPECT_EQ(rt->find_all_with_tag("button").size(), 2u);
  EXPECT_EQ(root->find_child("panel/btn_ok"), btn);
  EXPECT_EQ(root->find_child("panel/missing"), nullptr);
  EXPECT_EQ(rt->find("/ui/panel/btn_ok"), btn);
  EXPECT_EQ(rt->find("btn_ok"), btn);
  panel->set_active(false);
  EXPECT_EQ(rt->find("btn_ok"), nullptr);  // finds see active objects only
  EXPECT_EQ(root->find_child("panel/btn_ok"), btn);  // child lookup sees all
  EXPECT_EQ(rt->find_with_tag("button"), other);
}

TEST_F(hierarchy, reparent_keeps_world_position_or_local_values) {
  game_object* a = rt->create_object("a");
  a->transform().set_local_position({10, 0, 0});
  a->transform().set_local_rotation(90.0f);
  a->transform().set_local_scale({2, 2, 1});
  game_object* b = rt->create_object("b");
  b->transform().set_position({10, 4, 0});
  b->set_parent(a, true);
  EXPECT_NEAR(b->transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(b->transform().position().y, 4.0f, 1e-4f);
  EXPECT_NEAR(b->transform().local_position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(b->transform().local_position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(b->transform().lossy_scale().x, 1.0f, 1e-5f);

  game_object* c = rt->create_object("c");
  c->transform().set_local_position({1, 0, 0});
  c->set_parent(a, false);
  EXPECT_NEAR(c->transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(c->transform().position().y, 2.0f, 1e-4f);

  a->set_parent(c);  // a cycle is refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->parent(), a);
}

TEST_F(hierarchy, sibling_order_and_moving_into_an_inactive_parent) {
  game_object* p = rt->create_object("p");
  game_object* x = p->create_child("x");
  game_object* y = p->create_child("y");
  y->set_as_first_sibling();
  EXPECT_EQ(p->child(0), y);
  EXPECT_EQ(x->sibling_index(), 1u);
  game_object* hidden = rt->create_object("hidden");
  hidden->set_active(false);
  x->add_component<recorder>(&log, "x");
  x->set_parent(hidden);
  EXPECT_FALSE(x->active_in_hierarchy());
  EXPECT_EQ(log.back(), "x:disable");
}

using templates = rt_fixture;

namespace {
struct wired : component {
  game_object* target = nullptr;
  bool saw_target_in_awake = false;
  void awake() override { saw_target_in_awake = target != nullptr; }
};
}  // namespace

TEST_F(templates, instantiate_builds_tree_and_awakes_after_wiring) {
  rt->templates().add("prefab/ui/popup/sample", [](game_object& root) {
    auto* w = root.add_component<wired>();
    w->target = root.create_child("body")->create_child("label");
  });
  game_object* parent = rt->create_object("layer");
  game_object* obj = rt->instantiate("prefab/ui/popup/sample", parent);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->name(), "sample");
  EXPECT_EQ(obj->parent(), parent);
  EXPECT_TRUE(obj->get_component<wired>()->saw_target_in_awake);
  EXPECT_EQ(obj->find_child("body/label"), obj->get_component<wired>()->target);
}

TEST_F(templates, missing_path_is_reported_not_fatal) {
  std::string error;
  EXPECT_EQ(rt->instantiate("prefab/none", nullptr, &error), nullptr);
  EXPECT_NE(error.find("prefab/none"), std::string::npos);

  bool called = false;
  rt->instantiate_async("prefab/none", nullptr, [&](game_object* o, const std::string& err) {
    called = true;
    EXPECT_EQ(o, nullptr);
    EXPECT_FALSE(err.empty());
  });
  EXPECT_FALSE(called);
  frames(1);
  EXPECT_TRUE(called);
}

namespace {
// Probes of distinct types, so a runtime can hold several at once.
template <int N>
struct service_probe {
  std::vector<std::string>* log;
  std::string id;
  ~service_probe() { log->push_back(id + ":gone"); }
};
struct uses_service : component {
  void on_destroy() override {
    // Scene objects may still reach services while they go.
    if (auto* s = rt().service<service_probe<0>>()) s->log->push_back("object:saw " + s->id);
  }
};
}  // namespace

TEST_F(lifecycle, services_outlive_objects_and_go_in_reverse_order) {
  rt->emplace_service<service_probe<0>>(&log, "first");
  rt->emplace_service<std::string>("plain");
  rt->emplace_service<service_probe<1>>(&log, "second");
  rt->emplace_service<service_probe<2>>(&log, "third");
  rt->create_object("o")->add_component<uses_service>();
  EXPECT_EQ(rt->service<service_probe<0>>()->id, "first");
  EXPECT_EQ(*rt->service<std::string>(), "plain");
  EXPECT_EQ(rt->service<int>(), nullptr);
  rt.reset();
  // Objects first (they still see the services), then the services, last
  // made first.
  EXPECT_EQ(log, (std::vector<std::string>{"object:saw first", "third:gone", "second:gone", "first:gone"}));
}
