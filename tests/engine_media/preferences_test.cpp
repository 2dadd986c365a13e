/*
 * Values are written through one preferences object and read through a second on the same store,
 * so what the second reports can only have come from disk. Damage is done by writing over the
 * files directly, past the store, and last_error() tells a clean load from one that needed the
 * backup.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/preferences.h"
#include "temp_dir.h"

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // Must stay above store, which is built from its path.
  cm_test::temp_dir dir;
  engine::storage::file_store store{dir.path()};
};

TEST_F(PreferencesTest, TypedValuesSurviveSaveAndLoad) {
  engine::preferences p(store);
  EXPECT_TRUE(p.load());  // no file yet: empty, not an error
  EXPECT_TRUE(p.last_error().empty());
  p.set_int("volume_bgm", 7);
  p.set_float("ratio", 0.1f);
  p.set_string("nickname", "트레이너");
  p.set_int("gone", 1);
  p.remove("gone");
  ASSERT_TRUE(p.save());

  engine::preferences q(store);
  ASSERT_TRUE(q.load());
  EXPECT_EQ(q.get_int("volume_bgm"), 7);
  EXPECT_EQ(q.get_float("ratio"), 0.1f);  // exact float round trip
  EXPECT_EQ(q.get_string("nickname"), "트레이너");
  EXPECT_FALSE(q.has("gone"));
  EXPECT_TRUE(q.has("ratio"));
}

TEST_F(PreferencesTest, MismatchedTypesGiveTheFallback) {
  engine::preferences p(store);
  p.set_string("s", "12");
  p.set_float("f", 2.0f);
  p.set_int("i", 3);
  EXPECT_EQ(p.get_int("s", -1), -1);
  EXPECT_EQ(p.get_int("f", -1), -1);
  EXPECT_EQ(p.get_string("i", "none"), "none");
  EXPECT_EQ(p.get_float("i", -1.0f), 3.0f);  // whole numbers read as floats
  EXPECT_EQ(p.get_int("missing", 9), 9);
  // The key exists and holds a number, so the fallback 5 is not used: NaN reads back as 0.
  p.set_float("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(p.get_float("nan", 5.0f), 0.0f);
}

TEST_F(PreferencesTest, DamagedFileFallsBackToBackupOrReportsReason) {
  engine::preferences p(store);
  p.set_int("a", 1);
  ASSERT_TRUE(p.save());
  // The second save turns the a = 1 file into the backup, which is why the load below gives 1 and
  // not 2.
  p.set_int("a", 2);
  ASSERT_TRUE(p.save());
  { std::ofstream(store.path_of("preferences.json")) << "{\"a\": 2"; }  // cut short

  engine::preferences q(store);
  EXPECT_TRUE(q.load());
  EXPECT_EQ(q.get_int("a"), 1);
  EXPECT_FALSE(q.last_error().empty());

  { std::ofstream(store.path_of("preferences.json.bak")) << "[1, 2]"; }
  engine::preferences r(store);
  EXPECT_FALSE(r.load());
  EXPECT_NE(r.last_error().find("not a JSON object"), std::string::npos) << r.last_error();
  EXPECT_FALSE(r.has("a"));
}

}  // namespace
