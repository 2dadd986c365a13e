#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "tests/support/temp_dir.h"

using namespace engine;

struct resources_fixture : rt_fixture {
  std::filesystem::path dir;
  void SetUp() override {
    rt_fixture::SetUp();
    dir = tmp.path();
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "table.json") << R"({"infos":[]})";
    rt->resources().set_roots({dir});
  }
  void TearDown() override { rt_fixture::TearDown(); }
  cm_test::unique_temp_dir tmp{"cm_res"};
};

TEST_F(resources_fixture, text_assets_by_path_cached_and_released) {
  auto a = rt->resources().load<text_asset>("data/table");
  ASSERT_TRUE(a) << a.error;
  EXPECT_EQ(a.asset->text(), R"({"infos":[]})");
  EXPECT_EQ(a.asset->path(), "data/table");
  auto b = rt->resources().load<text_asset>("data/table");
  EXPECT_EQ(a.asset, b.asset);
  EXPECT_EQ(rt->resources().release_unused(), 0u);
  a.asset.reset();
  b.asset.reset();
  EXPECT_GE(rt->resources().release_unused(), 1u);
}

TEST_F(resources_fixture, missing_and_escaping_paths_are_errors) {
  for (const char* p : {"data/none", "../etc/passwd", "/etc/passwd", ""}) {
    auto r = rt->resources().load<text_asset>(p);
    EXPECT_FALSE(r) << p;
    EXPECT_FALSE(r.error.empty()) << p;
  }
}

TEST_F(resources_fixture, async_load_completes_next_frame) {
  std::string got, err;
  auto op = rt->resources().load_async<text_asset>("data/table", [&](load_result<text_asset> r) {
    if (r) got = r.asset->text();
  });
  auto bad = rt->resources().load_async<text_asset>("data/none", [&](load_result<text_asset> r) { err = r.error; });
  EXPECT_FALSE(op->done());
  frames(1);
  EXPECT_TRUE(op->done());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_FALSE(got.empty());
  EXPECT_TRUE(bad->done());
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(bad->error(), err);
}
