// The saved records as this version writes them, pinned by byte files under
// records/. Each file must read back into the values below, and writing those
// values must give the file's bytes again: a change of layout needs a new
// record version (and the old file must still load). The save file around
// the record is pinned the same way: its version 2 names the store and the
// group of writes; the files of version 1 still read.
//
// To add the file of a new record version: CM_WRITE_RECORD_FILES=1 runs this
// test once to write missing files; commit them.
#include "net_save_fixture.h"

#include <cstdlib>

#include "game/core/records/saved_record.h"

namespace {

using ns_save_data::save_file;

std::string read_pinned(const std::string& name) {
  std::ifstream in(std::filesystem::path(CM_RECORD_FILES_DIR) / name, std::ios::binary);
  EXPECT_TRUE(in) << "missing record file " << name;
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// `name` ("game_v1.bin") names three files: "<name>.bin", written in the
// first record format, and "<name>_format2.bin", in the second, both in a
// version-1 save file, must still read into the values; "<name>_file2.bin" is
// what this build writes for `store`, byte for byte (in the group of writes
// numbered 7, with the store alone).
template <class R>
void check_pinned(const std::string& name, const std::string& store, const R& values,
                  const std::function<void(const R&)>& expect) {
  const std::string stem = name.substr(0, name.size() - 4);
  const std::string before = stem + "_format2.bin", current = stem + "_file2.bin";
  const std::filesystem::path path = std::filesystem::path(CM_RECORD_FILES_DIR) / current;
  const engine::byte_buffer now = save_file::wrap(saved_record::encode(values), store, {7, {store}});
  if (!std::filesystem::exists(path) && std::getenv("CM_WRITE_RECORD_FILES")) {
    std::ofstream out(path, std::ios::binary);
    out << engine::to_string(now);
  }
  for (const std::string& file : {name, before, current}) {
    const std::string pinned = read_pinned(file);
    auto inner = save_file::unwrap(engine::as_bytes(pinned));
    ASSERT_TRUE(inner) << file << ": " << inner.error;
    R read;
    auto d = saved_record::decode(inner.value, read);
    ASSERT_TRUE(d) << file << ": " << d.error;
    expect(read);
  }
  EXPECT_EQ(saved_record::peek(engine::as_bytes(read_pinned(name))).format, 1) << name;
  for (const std::string& file : {name, before}) {
    const auto old = save_file::open(engine::as_bytes(read_pinned(file)));
    ASSERT_TRUE(old) << file;
    EXPECT_EQ(old.value.version, 1) << file;
    EXPECT_TRUE(old.value.store.empty()) << file;
  }
  EXPECT_EQ(engine::to_string(now), read_pinned(current)) << current << " is no longer written as pinned";
  const auto opened = save_file::open(engine::as_bytes(read_pinned(current)));
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened.value.store, store);
  EXPECT_EQ(opened.value.group.number, 7);
  EXPECT_EQ(opened.value.group.stores, std::vector<std::string>{store});
}

TEST(record_files, game_record) {
  game_info_mgr::saved_data v;
  v.uid = "uid-7";
  v.platform_id = "p-1";
  v.login_count = 12;
  v.nickname = "트레이너";
  v.sound_volume_bgm = 0.25f;
  v.sound_volume_effect = 0.5f;
  v.use_effect = false;
  v.use_damage = true;
  v.use_low_spec = false;
  v.use_sleep_mode = true;
  v.lang_type = lang_enum::lang_type::KR;
  v.did_review_popup_confirm = true;
  v.is_chat_hidden = false;
  v.did_survey = true;
  v.capsule_count = 42;
  v.did_show_advice_turn_1 = true;
  v.did_show_advice_wait = false;
  v.did_show_advice_capture = true;
  check_pinned<game_info_mgr::saved_data>("game_v1.bin", "game", v, [](const auto& r) {
    EXPECT_EQ(r.uid, "uid-7");
    EXPECT_EQ(r.platform_id, "p-1");
    EXPECT_EQ(r.login_count, 12);
    EXPECT_EQ(r.nickname, "트레이너");
    EXPECT_EQ(r.sound_volume_bgm, 0.25f);
    EXPECT_EQ(r.sound_volume_effect, 0.5f);
    EXPECT_FALSE(r.use_effect);
    EXPECT_TRUE(r.use_damage);
    EXPECT_FALSE(r.use_low_spec);
    EXPECT_TRUE(r.use_sleep_mode);
    EXPECT_EQ(r.lang_type, lang_enum::lang_type::KR);
    EXPECT_TRUE(r.did_review_popup_confirm);
    EXPECT_FALSE(r.is_chat_hidden);
    EXPECT_TRUE(r.did_survey);
    EXPECT_EQ(r.capsule_count, 42);
    EXPECT_TRUE(r.did_show_advice_turn_1);
    EXPECT_FALSE(r.did_show_advice_wait);
    EXPECT_TRUE(r.did_show_advice_capture);
  });
}

TEST(record_files, save_data_info_record) {
  ns_save_data::save_data_info_saved_data v;
  v.did_save_properly = false;
  v.did_save_properly_for_pick = true;
  check_pinned<ns_save_data::save_data_info_saved_data>("save_data_info_v1.bin", "save_data_info", v, [](const auto& r) {
    EXPECT_FALSE(r.did_save_properly);
    EXPECT_TRUE(r.did_save_properly_for_pick);
  });
}

TEST(record_files, user_record) {
  ns_user::user_saved_data v;
  v.goods = {{0, 1234567890123LL}, {1, 55}, {6, 3}, {13, -2}};
  check_pinned<ns_user::user_saved_data>("user_v1.bin", "user", v, [](const auto& r) {
    ASSERT_EQ(r.goods.size(), 4u);
    EXPECT_EQ(r.goods[0], (std::pair<int, std::int64_t>{0, 1234567890123LL}));
    EXPECT_EQ(r.goods[1], (std::pair<int, std::int64_t>{1, 55}));
    EXPECT_EQ(r.goods[2], (std::pair<int, std::int64_t>{6, 3}));
    EXPECT_EQ(r.goods[3], (std::pair<int, std::int64_t>{13, -2}));
  });
}

TEST(record_files, setting_record) {
  ns_setting::setting_saved_data v;
  v.is_mode_horizontal = true;
  check_pinned<ns_setting::setting_saved_data>("setting_v1.bin", "setting", v,
                                               [](const auto& r) { EXPECT_TRUE(r.is_mode_horizontal); });
}

TEST(record_files, play_record) {
  ns_record::record_saved_data v;
  v.play_time = 3600;
  v.hunt_monster_count = 70;
  v.hunt_boss_count = 2;
  v.did_buy_iap = true;
  check_pinned<ns_record::record_saved_data>("record_v1.bin", "record", v, [](const auto& r) {
    EXPECT_EQ(r.play_time, 3600);
    EXPECT_EQ(r.hunt_monster_count, 70);
    EXPECT_EQ(r.hunt_boss_count, 2);
    EXPECT_TRUE(r.did_buy_iap);
  });
}

}  // namespace
