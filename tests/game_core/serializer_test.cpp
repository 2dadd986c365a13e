// Saved records in the versioned binary format, and the JSON form of
// ordered dictionaries, big numbers and wrapped fields.
#include <gtest/gtest.h>
#include "log_capture.h"

#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/core/log.h"
#include "game/core/data_struct.h"
#include "game/core/game_enum.h"
#include "game/core/lang/lang_enum.h"
#include "game/core/records/util_serializer.h"

namespace {

// Version 1 held the account fields; version 2 added the capsules and flags.
struct settings_record : saved_record_interface {
  std::string uid, nickname;
  bool survey = false;
  std::int32_t capsules = 0;
  std::vector<std::string> flags;

  // This name goes into the header, and reading compares it with the name of the wanted type.
  std::string_view record_type() const override { return "test.settings"; }
  std::uint16_t record_version() const override { return 2; }
  // Fields carry no names in the payload, so their order here must match read_record exactly. A
  // new field goes at the end, with a higher version.
  void write_record(record_writer& out) const override {
    out.write_text(uid);
    out.write_text(nickname);
    out.write_bool(survey);
    out.write_i32(capsules);
    out.write_count(flags.size());
    for (const auto& f : flags) out.write_text(f);
  }
  // The version is the one stored with the bytes, not the one this class writes. Anything outside
  // 1 to 2 is refused before a field is read.
  bool read_record(record_reader& in, std::uint16_t version) override {
    if (version < 1 || version > 2) return false;
    uid = in.read_text();
    nickname = in.read_text();
    survey = in.read_bool();
    // A version 1 payload ends after the survey flag, so the capsules stay 0 and the flags stay
    // empty.
    if (version >= 2) {
      capsules = in.read_i32();
      // Each text takes at least the 4 bytes of its length, which lets the reader refuse a count
      // that the remaining bytes cannot hold.
      const std::size_t n = in.read_count(4);
      // Checking the reader on each round stops the loop at the first failed read instead of
      // adding more entries.
      for (std::size_t i = 0; i < n && in.ok(); ++i) flags.push_back(in.read_text());
    }
    // Failed reads are not checked one by one above; the reader remembers them and this result
    // reports them.
    return in.ok();
  }
};

// Shares the layout and version of its base and differs only in its name, so a refusal has to come
// from the name.
struct other_record : settings_record {
  std::string_view record_type() const override { return "test.other"; }
};

// Writes version 1 of the settings record (what an older build saved).
struct settings_record_v1 : settings_record {
  // The type name is inherited, so the current record accepts these bytes as its own and sees
  // version 1.
  std::uint16_t record_version() const override { return 1; }
  void write_record(record_writer& out) const override {
    out.write_text(uid);
    out.write_text(nickname);
    out.write_bool(survey);
  }
};

// Overwrites the 32-bit field at byte `at`.
void put_u32(engine::byte_buffer& b, std::size_t at, std::uint32_t v) {
  // Lowest byte first: 0x7ffffff0 is stored as f0 ff ff 7f.
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Every field differs from its default, so one that is lost on the way shows up. The nickname has
// multi-byte characters, and two flags take the list through more than one round.
settings_record sample() {
  settings_record r;
  r.uid = "1234567890123456";
  r.nickname = "미로탐험가";
  r.survey = true;
  r.capsules = 7;
  r.flags = {"intro", "advice_1"};
  return r;
}

}  // namespace

TEST(saved_record, round_trips_and_reads_an_older_version) {
  const settings_record r = sample();
  const auto bytes = util_serializer::ObjectToByteArraySerialize(&r);
  ASSERT_TRUE(bytes);
  // Bytes and text are separate overloads, so the buffer is passed as a view to pick the binary
  // one.
  const auto back = util_serializer::Deserialize<settings_record>(engine::byte_view(*bytes));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nickname, r.nickname);
  EXPECT_EQ(back->capsules, 7);
  EXPECT_EQ(back->flags, r.flags);

  const auto text = util_serializer::ObjectToStringSerialize(&r);
  const auto from_text = util_serializer::Deserialize<settings_record>(text);
  ASSERT_TRUE(from_text);
  EXPECT_EQ(from_text->uid, r.uid);

  // Only version 1 fields are set; the capsules must come back as the default of the current
  // record.
  settings_record_v1 old;
  old.uid = "u1";
  old.survey = true;
  const auto old_bytes = util_serializer::ObjectToByteArraySerialize(&old);
  const auto upgraded = util_serializer::Deserialize<settings_record>(engine::byte_view(*old_bytes));
  ASSERT_TRUE(upgraded);
  EXPECT_EQ(upgraded->uid, "u1");
  EXPECT_EQ(upgraded->capsules, 0);

  // No record gives no bytes or an empty text, and an empty text gives no record back.
  EXPECT_FALSE(util_serializer::ObjectToByteArraySerialize(nullptr));
  EXPECT_EQ(util_serializer::ObjectToStringSerialize(nullptr), "");
  EXPECT_FALSE(util_serializer::Deserialize<settings_record>(std::string_view()));
}

TEST(saved_record, rejects_other_types_versions_and_damaged_bytes) {
  const settings_record r = sample();
  const engine::byte_buffer good = *util_serializer::ObjectToByteArraySerialize(&r);
  // Header: magic 4, format 2, name length 2 + 13, version 2, length 4, crc 4.
  const std::size_t version_at = 4 + 2 + 2 + 13;
  // By these sizes the version starts at byte 21, the length at 23, the checksum at 27 and the
  // payload at 31.
  const std::size_t length_at = version_at + 2;
  const std::size_t payload_at = length_at + 8;

  struct kase {
    const char* what;
    engine::byte_buffer bytes;
  };
  // Each case spoils one thing in an otherwise good record. The loop below asks only that reading
  // fails and logs, whichever check catches it.
  std::vector<kase> bad;
  other_record other;
  bad.push_back({"record of another type", *util_serializer::ObjectToByteArraySerialize(&other)});
  {
    auto b = good;
    b[version_at] = 9;  // a version from a later build
    bad.push_back({"unknown version", b});
  }
  {
    auto b = good;
    // Byte 4 is the first one behind the magic, where the format version starts.
    b[4] = 9;
    bad.push_back({"unknown format", b});
  }
  // The header still states the full payload length, but 3 bytes of it are gone.
  bad.push_back({"truncated", engine::byte_buffer(good.begin(), good.end() - 3)});
  {
    auto b = good;
    // Bytes beyond the stated length are refused as well, not ignored.
    b.push_back(0);
    bad.push_back({"trailing byte", b});
  }
  {
    auto b = good;
    // One flipped bit turns the final '1' of "advice_1" into 'q'. All lengths still fit and the
    // text is still readable, so only the checksum can tell.
    b.back() ^= 0x40;
    bad.push_back({"payload changed", b});
  }
  {
    // A text length far beyond the bytes there, with the checksum fixed up
    // so the reader itself must catch it.
    auto b = good;
    // The payload opens with the length of the uid, which was 16 and now claims about two billion
    // bytes.
    put_u32(b, payload_at, 0x7ffffff0u);
    // The checksum covers the header from the format version on, then the
    // payload.
    uLong c = crc32(0L, Z_NULL, 0);
    // Starts at byte 4, behind the magic, and takes 23 bytes, up to but not including the checksum
    // at 27.
    c = crc32(c, b.data() + 4, static_cast<uInt>(length_at + 4 - 4));
    // Passing the running value on makes one checksum over both ranges, as if the checksum field
    // between them were not there.
    c = crc32(c, b.data() + payload_at, static_cast<uInt>(b.size() - payload_at));
    // The checksum follows the 4-byte payload length, so it lies at length_at + 4.
    put_u32(b, length_at + 4, static_cast<std::uint32_t>(c));
    bad.push_back({"length larger than the content", b});
  }
  // Five bytes are fewer than a header needs, so this must fail without reading past the end.
  bad.push_back({"not a record", engine::byte_buffer{'h', 'e', 'l', 'l', 'o'}});

  for (const auto& k : bad) {
    // A new capture for each case, so a line logged by an earlier one cannot satisfy the check.
    log_capture log;
    EXPECT_FALSE(util_serializer::Deserialize<settings_record>(engine::byte_view(k.bytes))) << k.what;
    EXPECT_TRUE(log.has_prefix("Deserialize error : ")) << k.what;
  }

  log_capture log;
  // The text form has to be decoded first, and a failure there is reported like a damaged record.
  EXPECT_FALSE(util_serializer::Deserialize<settings_record>(std::string_view("not base64!")));
  EXPECT_TRUE(log.has_prefix("Deserialize error : "));
}

TEST(saved_record, counts_are_checked_before_reading) {
  record_writer w;
  w.write_count(1000000);  // claims a million texts
  w.write_text("only one");
  record_reader r(engine::byte_view(w.bytes()));
  // A million texts of at least 4 bytes need 4,000,000 bytes, but only 12 follow: a 4-byte length
  // and 8 letters. The count comes back as 0, so a loop over it does nothing, and the reader is
  // marked as failed.
  EXPECT_EQ(r.read_count(4), 0u);
  EXPECT_FALSE(r.ok());
}

namespace {
// The default of -1 cannot be mistaken for a pet that was read from JSON.
struct slot {
  int pet = -1;
};
// nlohmann finds this pair by argument lookup, so both must stay in the namespace of slot. They
// take ordered_json, the type that keeps members in the order they were added.
void to_json(nlohmann::ordered_json& j, const slot& s) { j = nlohmann::ordered_json{{"pet", s.pet}}; }
void from_json(const nlohmann::ordered_json& j, slot& s) { s.pet = j.at("pet").get<int>(); }

// Has no registered names, unlike lang_type, so its keys are numbers in either mode.
enum class flag_key : int { A = 0, B = 1, C = 2 };
}  // namespace

TEST(util_serializer, data_struct_keeps_key_order_and_leaves_out_nulls) {
  const json_serializer s;
  data_struct<int, int> counts;
  // Added as 3, 1, 2, so that sorting by key anywhere on the way would change the result.
  counts.add(3, 30);
  counts.add(1, 10);
  counts.add(2, 20);
  util_serializer::json out;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&out, &s, &counts));
  EXPECT_EQ(out.dump(), R"({"3":30,"1":10,"2":20})");
  const auto back = util_serializer::deserialize_data_struct<data_struct<int, int>>(&out, &s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->index_list(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back->get_item(1), 10);

  data_struct<int, int> empty;
  // Starts as 5 to show that an empty dictionary actively writes null and does not just leave the
  // output alone.
  util_serializer::json null_out = 5;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&null_out, &s, &empty));
  EXPECT_TRUE(null_out.is_null());
  const auto empty_back = util_serializer::deserialize_data_struct<data_struct<int, int>>(&null_out, &s);
  ASSERT_TRUE(empty_back);  // an empty container, never none
  EXPECT_EQ(empty_back->count(), 0);

  // Shared pointers are written as the objects they point to, and reading allocates new ones.
  data_struct<int, std::shared_ptr<slot>> slots;
  slots.add(4, std::make_shared<slot>(slot{12}));
  slots.add(0, std::make_shared<slot>(slot{13}));
  util_serializer::json slot_out;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&slot_out, &s, &slots));
  EXPECT_EQ(slot_out.dump(), R"({"4":{"pet":12},"0":{"pet":13}})");
  const auto slots_back = util_serializer::deserialize_data_struct<data_struct<int, std::shared_ptr<slot>>>(&slot_out, &s);
  EXPECT_EQ(slots_back->get_item(0)->pet, 13);

  data_struct<flag_key, bool> flags;
  flags.add(flag_key::C, true);
  flags.add(flag_key::A, false);
  util_serializer::json flag_out;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&flag_out, &s, &flags));
  EXPECT_EQ(flag_out.dump(), R"({"2":true,"0":false})");
  const auto flags_back = util_serializer::deserialize_data_struct<data_struct<flag_key, bool>>(&flag_out, &s);
  EXPECT_EQ(flags_back->index_list(), (std::vector<flag_key>{flag_key::C, flag_key::A}));

  // Without integer keys an enumeration key is written by its name and read
  // from its name or its number; one without names keeps its number.
  data_struct<lang_enum::lang_type, bool> langs;
  langs.add(lang_enum::lang_type::KR, true);
  langs.add(lang_enum::lang_type::ENG, false);
  util_serializer::json lang_out;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&lang_out, &s, &langs, false));
  EXPECT_EQ(lang_out.dump(), R"({"KR":true,"ENG":false})");
  // The same output is used again: the call replaces the earlier members instead of adding to
  // them.
  ASSERT_TRUE(util_serializer::serialize_data_struct(&lang_out, &s, &langs));
  EXPECT_EQ(lang_out.dump(), R"({"1":true,"0":false})");
  // Names, numbers and a mix of both within one object must all give the same keys in the same
  // order.
  for (const char* text : {R"({"KR":true,"ENG":false})", R"({"1":true,"0":false})", R"({"KR":true,"0":false})"}) {
    SCOPED_TRACE(text);
    const auto in = util_serializer::json::parse(text);
    const auto back = util_serializer::deserialize_data_struct<data_struct<lang_enum::lang_type, bool>>(&in, &s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->index_list(), (std::vector<lang_enum::lang_type>{lang_enum::lang_type::KR, lang_enum::lang_type::ENG}));
    EXPECT_TRUE(back->get_item(lang_enum::lang_type::KR));
  }
  const auto unknown = util_serializer::json::parse(R"({"KLINGON":true})");
  using lang_flags = data_struct<lang_enum::lang_type, bool>;
  // Called directly, a bad key throws. Only the whole-record calls turn such a failure into a log
  // line and an empty result.
  EXPECT_THROW(util_serializer::deserialize_data_struct<lang_flags>(&unknown, &s), std::invalid_argument);
  data_struct<game_enum::server_type, int> servers;
  servers.add(game_enum::server_type::KR, 3);
  ASSERT_TRUE(util_serializer::serialize_data_struct(&lang_out, &s, &servers, false));
  EXPECT_EQ(lang_out.dump(), R"({"KR":3})");
  ASSERT_TRUE(util_serializer::serialize_data_struct(&flag_out, &s, &flags, false));
  EXPECT_EQ(flag_out.dump(), R"({"2":true,"0":false})");

  // A container that holds a null value (the game's dictionary refuses
  // them, a hand-made one need not): the member is left out.
  struct with_null {
    // The writer needs no more than index_list and get_item, so any type with these two can stand
    // in for the dictionary. Key 2 is listed but has no value, and it must vanish completely
    // instead of appearing as null.
    std::vector<int> keys{1, 2, 3};
    const std::vector<int>& index_list() const { return keys; }
    std::shared_ptr<slot> get_item(int k) const { return k == 2 ? nullptr : std::make_shared<slot>(slot{k}); }
  } holes;
  util_serializer::json holes_out;
  ASSERT_TRUE(util_serializer::serialize_data_struct(&holes_out, &s, &holes));
  EXPECT_EQ(holes_out.dump(), R"({"1":{"pet":1},"3":{"pet":3}})");

  // A missing serializer or input is refused by the return value, without throwing.
  EXPECT_FALSE(util_serializer::serialize_data_struct(&out, nullptr, &counts));
  EXPECT_FALSE((util_serializer::deserialize_data_struct<data_struct<int, int>>(nullptr, &s)));
}

namespace {
struct party_record {
  data_struct<int, int> levels;
  BBNumber gold;
  int wrapped = 0;
};
// The shape the wrapped-field calls work with: value() for writing and a constructor from a 32-bit
// integer for reading.
struct wrapped_int {
  std::int32_t v;
  explicit wrapped_int(std::int32_t x) : v(x) {}
  std::int32_t value() const { return v; }
};
// The record's converter: the dictionary and the big number through the
// value writers.
struct party_converter : json_converter<party_record> {
  // Indexing with a new name first creates the member as null and then hands it to the writer. If
  // the writer refuses, null remains, so the results can be ignored here and the text is still
  // valid JSON. The members appear in the order of these calls.
  void write_json(json& out, const json_serializer& s, const party_record& r) const override {
    out = json::object();
    util_serializer::serialize_data_struct(&out["levels"], &s, &r.levels);
    util_serializer::serialize_value_infinity(&out["gold"], &s, &r.gold);
    const wrapped_int w(r.wrapped);
    util_serializer::serialize_encrypt_obj_int(&out["wrapped"], &s, &w);
  }
  // A missing member makes at() throw, and DeserializeJson turns what is thrown here into a logged
  // failure. A null dictionary is read as an empty one, so the pointer can be followed for a
  // record whose levels were refused.
  std::shared_ptr<party_record> read_json(const json& in, const json_serializer& s) const override {
    auto r = std::make_shared<party_record>();
    auto levels = util_serializer::deserialize_data_struct<data_struct<int, int>>(&in.at("levels"), &s);
    // Walks the keys in stored order, which the copy then keeps.
    for (int k : levels->index_list()) r->levels.add(k, levels->get_item(k));
    r->gold = util_serializer::deserialize_value_infinity(&in.at("gold"), &s);
    r->wrapped = util_serializer::deserialize_encrypt_obj_int<wrapped_int>(&in.at("wrapped"), &s)->value();
    return r;
  }
};
}  // namespace

TEST(util_serializer, whole_records_stay_well_formed_and_failures_are_logged) {
  const party_converter conv;
  party_record r;
  r.levels.add(5, 50);
  r.levels.add(2, 20);
  r.gold = BBNumber(2.5e6);
  r.wrapped = 42;
  const auto text = util_serializer::ObjectToJsonSerialize(&r, &conv);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, R"({"levels":{"5":50,"2":20},"gold":"2.5M","wrapped":42})");
  const auto back = util_serializer::DeserializeJson<party_record>(*text, &conv);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->levels.index_list(), (std::vector<int>{5, 2}));
  EXPECT_EQ(back->gold, BBNumber(2.5e6));
  EXPECT_EQ(back->wrapped, 42);

  // A negative key refuses the dictionary but the record stays valid JSON.
  party_record neg;
  neg.levels.add(1, 10);
  // The valid key 1 is already in, yet the result is null and not a dictionary with one entry: it
  // is written whole or not at all.
  neg.levels.add(-3, 30);
  const auto neg_text = util_serializer::ObjectToJsonSerialize(&neg, &conv);
  ASSERT_TRUE(neg_text);
  EXPECT_EQ(*neg_text, R"({"levels":null,"gold":"0","wrapped":0})");
  EXPECT_TRUE(util_serializer::DeserializeJson<party_record>(*neg_text, &conv));

  {
    // Empty text counts as having no record and logs nothing, while broken JSON below is an error
    // and does.
    log_capture log;
    EXPECT_FALSE(util_serializer::DeserializeJson<party_record>("", &conv));
    EXPECT_TRUE(log.lines.empty());
  }
  {
    log_capture log;
    EXPECT_FALSE(util_serializer::DeserializeJson<party_record>("{\"levels\":", &conv));
    EXPECT_TRUE(log.has_prefix("DeserializeJson error : "));
  }
  {
    log_capture log;
    // This is well-formed JSON, but "x" is no integer key, so the failure comes from inside the
    // converter.
    EXPECT_FALSE(util_serializer::DeserializeJson<party_record>(R"({"levels":{"x":1},"gold":"1","wrapped":1})", &conv));
    EXPECT_TRUE(log.has_prefix("DeserializeJson error : "));
  }
  EXPECT_FALSE(util_serializer::ObjectToJsonSerialize<party_record>(nullptr, &conv));
}
