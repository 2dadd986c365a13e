// Template loading, factories and pools; a failed load no longer blocks
// its path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/scene_helpers/loading_indicator.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/seam/seam.h"
#include "core_fixture.h"

namespace {
// An empty marker: finding it on an object proves that the template's build function ran.
struct made_thing : engine::component {};

// Makes one object per template and hands it out.
class thing_factory : public ns_factory::factory_abstract<engine::game_object*> {
 public:
  explicit thing_factory(complete_callback cb) : factory_abstract(std::move(cb)) {}
  const char* TAG() const override { return "thing_factory"; }
  // Returns whether the request was accepted, not whether the load worked; with direct false the
  // outcome comes through the two handlers below.
  bool make(const std::string& path, bool direct) { return make_internal(path, nullptr, direct, true); }
  int failures = 0;

 protected:
  // Runs the base handling first, then builds the object and passes it to the callback given to
  // the constructor.
  void onLoadComplete(const std::string& p, ns_loader::resource_loader::template_ptr t, const obj_list& l) override {
    factory_abstract::onLoadComplete(p, t, l);
    dispatch_complete(engine::runtime::current().instantiate(*t));
  }
  void onLoadFailed(const std::string& p, const std::string& why) override {
    factory_abstract::onLoadFailed(p, why);
    ++failures;
  }
};

// The pool matches items by index alone, so no game object is needed and the pool test runs
// without an engine.
struct pooled : ns_pool::pool_item {
  int index;
  explicit pooled(int i) : index(i) {}
  bool is_same_index(int i) const override { return i == index; }
  engine::game_object* get_game_obj() override { return nullptr; }
};

// The base SetUp has to come first because it provides the runtime used here. The loader is
// created after it, so each test starts with one loader and one known template.
struct loader_fixture : core_fixture {
  ns_loader::resource_loader* loader = nullptr;
  void SetUp() override {
    core_fixture::SetUp();
    rt_->templates().add("prefab/test/thing", [](engine::game_object& root) { root.add_component<made_thing>(); });
    loader = rt_->create_object("loader")->add_component<ns_loader::resource_loader>();
  }
};
}  // namespace

TEST_F(loader_fixture, frame_stepped_loads_refuse_a_second_request_until_done) {
  std::vector<engine::game_object*> made;
  thing_factory f([&](engine::game_object* o) { made.push_back(o); });
  EXPECT_TRUE(f.make("prefab/test/thing", false));
  // The path is still marked from the first request, so the second is turned down rather than
  // queued: one frame later there is one object, not two.
  EXPECT_FALSE(f.make("prefab/test/thing", false));
  EXPECT_TRUE(made.empty());
  frames(1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->get_component<made_thing>());
  EXPECT_TRUE(f.make("prefab/test/thing", false));
  frames(1);
  EXPECT_EQ(made.size(), 2u);

  // Direct loads are not marked: two in one frame make two objects.
  EXPECT_TRUE(f.make("prefab/test/thing", true));
  EXPECT_TRUE(f.make("prefab/test/thing", true));
  // No frame passes between the direct calls and this check, so direct loads deliver before they
  // return: 2 + 2 = 4.
  EXPECT_EQ(made.size(), 4u);
}

TEST_F(loader_fixture, a_failed_load_reports_and_clears_its_mark) {
  struct counted_indicator final : ns_loader::loading_indicator {
    // The count lives in the test because the indicator itself is handed over to the scoped
    // answer.
    int* hidden;
    explicit counted_indicator(int* in_hidden) : hidden(in_hidden) {}
    bool hide_indicator() override { return ++*hidden > 0; }
  };
  int hidden = 0;
  ns_seam::scoped_answer<ns_loader::loading_indicator> indicator(std::make_unique<counted_indicator>(&hidden));
  std::vector<engine::game_object*> made;
  thing_factory f([&](engine::game_object* o) { made.push_back(o); });
  // Even a path with no template is accepted; the failure shows up a frame later, and until then
  // the path counts as loading.
  EXPECT_TRUE(f.make("prefab/test/missing", false));
  EXPECT_TRUE(f.is_loading("prefab/test/missing"));
  frames(1);
  EXPECT_EQ(f.failures, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(f.is_loading("prefab/test/missing"));
  // The template arrives later (a download, say): the retry goes through.
  rt_->templates().add("prefab/test/missing", [](engine::game_object&) {});
  EXPECT_TRUE(f.make("prefab/test/missing", false));
  frames(1);
  // Only the retry reaches the callback; the failed load delivered nothing, not even a null.
  EXPECT_EQ(made.size(), 1u);

  // The generic lambda fits any callback signature, so what is refused here is the empty path, and
  // on the next line the missing callback.
  EXPECT_FALSE(loader->load("", [](auto&&...) {}));
  EXPECT_FALSE(loader->load("prefab/test/thing", nullptr));
}

TEST_F(loader_fixture, a_second_loader_removes_itself) {
  auto* second = rt_->create_object("loader2")->add_component<ns_loader::resource_loader>();
  (void)second;
  // The removal is checked after a frame has passed. The whole object has to go, not just its
  // component, and instance() must still name the first loader.
  frames(1);
  EXPECT_EQ(ns_loader::resource_loader::instance(), loader);
  EXPECT_EQ(rt_->find("loader2"), nullptr);
}

TEST(pool, pops_the_last_of_an_index_and_refuses_duplicates) {
  ns_pool::pool_abstract pool;
  pooled a(1), b(1), c(2);
  EXPECT_EQ(pool.pop_last(), nullptr);
  EXPECT_TRUE(pool.push(&a));
  EXPECT_TRUE(pool.push(&b));
  EXPECT_TRUE(pool.push(&c));
  EXPECT_FALSE(pool.push(&a));
  EXPECT_FALSE(pool.push(nullptr));
  EXPECT_EQ(pool.count(), 3);
  // Items a and b share index 1 and the later push wins, which leaves a and c. Popping the last
  // then gives c, so dispose() has only a to drop.
  EXPECT_EQ(pool.pop(1), &b);
  EXPECT_EQ(pool.pop(3), nullptr);
  EXPECT_EQ(pool.get_item(5), nullptr);
  EXPECT_EQ(pool.pop_last(), &c);
  // The items are locals of this test, so the pool only holds pointers and must not delete them.
  // It stays usable after dispose().
  pool.dispose();
  EXPECT_EQ(pool.count(), 0);
  EXPECT_TRUE(pool.push(&c));
}
