// The load answer of the server copy as a hostile or broken server sends it:
// packed records that unpack to far more than any real one, JSON that costs
// far more than its size, and the cost of reading twelve records in a frame.
#include "net_save_fixture.h"

#include "engine/codec/json.h"
#include "game/core/records/saved_record.h"
#include "game/core/text/util_string.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/scenes/core/scene_mgr.h"

namespace {

using ns_save_data::save_data_connect_mgr;
using ns_save_data::save_data_mgr;

// A record of its own for the maze slot (no store of this build fills it),
// counting how often its text is parsed and applied.
struct counted_record : saved_record_interface {
  int value = 0;
  std::string_view record_type() const override { return "counted_record"; }
  std::uint16_t record_version() const override { return 1; }
  void write_record(record_writer& out) const override { out.write_i32(value); }
  bool read_record(record_reader& in, std::uint16_t) override {
    value = in.read_i32();
    return in.ok();
  }
};

class counted_store final : public ns_save_data::save_data_interface {
 public:
  int value = 0;
  int parses = 0;
  int applied = 0;
  void init() override { value = 0; }
  bool reset() override { return true; }
  std::string save_to_str() override { return "{\"value\":" + std::to_string(value) + "}"; }
  bool load_from_str(const std::string& in_str, bool s) override { return load_from_parsed(load_save_data_from_str(in_str), s); }
  std::any load_save_data_from_str(const std::string& in_str) override {
    ++parses;
    auto j = engine::json::parse(in_str);
    if (!j) return {};
    auto v = engine::json::get<int>(j.value, "value");
    return v ? std::any(*v) : std::any();
  }
  bool load_from_parsed(const std::any& in_record, bool) override {
    const int* v = std::any_cast<int>(&in_record);
    if (!v) return false;
    value = *v;
    ++applied;
    return true;
  }
  std::optional<engine::byte_buffer> save_to_data() override {
    counted_record r;
    r.value = value;
    return saved_record::encode(r);
  }
  bool load_from_data(engine::byte_view in_bytes, bool) override {
    counted_record r;
    if (!saved_record::decode(in_bytes, r)) return false;
    value = r.value;
    return true;
  }
  bool save(bool, bool) override { return false; }
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }
};

class server_answer : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    // The counted record stands in for the maze's record, in its place.
    mgr()->init();
    mgr()->init_item(type::DUNGEON_MAZE, &store_, "dungeon_maze");
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::index::LOGIN_M);
    ASSERT_EQ(mgr()->get_item(type::DUNGEON_MAZE), &store_);
  }
  // A load answer (result, login count, save time, db state "use the
  // server's copy") with the given (name, packed) rows.
  static std::vector<std::string> answer(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<std::string> f = {"load_ans", "1", "0", "2026-01-01", "2"};
    for (const auto& [n, p] : rows) {
      f.push_back(n);
      f.push_back(p);
    }
    f.push_back("end");
    return f;
  }
  void deliver(const std::vector<std::string>& in_fields) {
    auto& c = save_data_connect_mgr::instance();
    c.load(false);  // no server: marks the request as sent
    c.onLoadAns(std::make_shared<const std::vector<std::string>>(in_fields));
  }
  // The text "[{},{},...]" of `n` empty objects.
  static std::string empty_objects(std::size_t n) {
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i) s += i ? ",{}" : "{}";
    return s + "]";
  }

  counted_store store_;
};

TEST_F(server_answer, a_packed_record_bomb_is_refused_before_it_unpacks_and_nothing_is_applied) {
  // 16 MiB of empty objects packs into a few tens of kilobytes.
  const std::string bomb = util_string::instance().compress(empty_objects((16u << 20) / 3));
  ASSERT_LT(bomb.size(), 64u * 1024u);
  auto unpacked = util_string::instance().decompress(bomb, save_data_mgr::MAX_SERVER_RECORD_BYTES);
  EXPECT_FALSE(unpacked);
  EXPECT_NE(unpacked.error.find("length field"), std::string::npos) << "refused by its length, before inflating";

  error_lines errors;
  deliver(answer({{"user", util_string::instance().compress("{\"goods\":{\"0\":9}}")}, {"pet", bomb}}));
  steps(4);
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 0) << "a refused answer applies nothing";
  EXPECT_TRUE(errors.has("record pet refused")) << "the reason is logged";
}

TEST_F(server_answer, json_that_costs_far_more_than_its_size_is_refused_unparsed) {
  // 300 KiB: under the size cap, but 100,000 values and more.
  const std::string objects = empty_objects(110'000);
  ASSERT_LT(objects.size(), save_data_mgr::MAX_SERVER_RECORD_BYTES);
  std::string deep(5000, '[');
  deep += std::string(5000, ']');
  for (const std::string* text : std::vector<const std::string*>{&objects, &deep}) {
    error_lines errors;
    deliver(answer({{"dungeon_maze", util_string::instance().compress(*text)}}));
    steps(3);
    EXPECT_EQ(store_.parses, 0) << "checked before the parser built anything";
    EXPECT_EQ(store_.applied, 0);
    EXPECT_TRUE(errors.has("record dungeon_maze refused"));
  }
}

TEST_F(server_answer, each_record_is_parsed_once_one_record_a_frame_after_the_answer) {
  deliver(answer({{"dungeon_maze", util_string::instance().compress("{\"value\":7}")},
                  {"user", util_string::instance().compress("{\"goods\":{\"0\":9}}")},
                  {"no_such_record", util_string::instance().compress("{}")}}));
  EXPECT_EQ(store_.parses, 0) << "nothing is unpacked or parsed in the frame the answer arrives";
  step();
  EXPECT_EQ(store_.parses, 1);
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 0) << "applied only once every record parsed";
  steps(4);
  EXPECT_EQ(store_.value, 7);
  EXPECT_EQ(store_.parses, 1) << "applying a parsed record does not parse it again";
  EXPECT_EQ(store_.applied, 1);
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 9);
}

}  // namespace
