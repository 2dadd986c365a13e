/*
 * Covers the JSON layer from text to typed values. Parsing returns a result with an error text
 * instead of throwing, and a document beyond the depth or element limits is refused. The getters
 * then read one field at a time and come back empty when it is missing or does not fit the type
 * asked for. Dumping gives compact text, with keys sorted for a plain value and in written order
 * for an ordered one.
 */
#include <gtest/gtest.h>

#include "engine/codec/json.h"

namespace {

TEST(Json, ParseReportsErrorsInsteadOfThrowing) {
  // Strict JSON only: a trailing comma, text after the document, a comment and empty input are
  // errors. Both parsers must refuse the same texts.
  const char* bad[] = {"", "{", "{\"a\": }", "[1, 2,]", "{\"a\": 1} trailing", "// comment\n{}", "nul"};
  for (const char* text : bad) {
    const auto r = engine::json::parse(text);
    EXPECT_FALSE(r.ok()) << text;
    EXPECT_NE(r.error.find("json"), std::string::npos);
    EXPECT_FALSE(engine::json::parse_ordered(text).ok()) << text;
  }
  const auto good = engine::json::parse(R"({"name": "캡슐", "n": 3})");
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.value["name"], "캡슐");
}

TEST(Json, OrderedKeepsInsertionOrder) {
  const auto r = engine::json::parse_ordered(R"({"zeta": 1, "alpha": 2, "mid": 3})");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(engine::json::dump(r.value), R"({"zeta":1,"alpha":2,"mid":3})");
  // The plain value sorts its keys, so code that needs the order of the source has to use
  // parse_ordered.
  EXPECT_EQ(engine::json::dump(engine::json::parse(R"({"zeta": 1, "alpha": 2})").value), R"({"alpha":2,"zeta":1})");
}

TEST(Json, DumpReplacesInvalidUtf8) {
  engine::json::value v = {{"s", std::string("ok\xff")}};
  // The byte FF never occurs in UTF-8. It becomes U+FFFD, which is EF BF BD, so one bad string
  // does not stop the whole document from being written.
  EXPECT_EQ(engine::json::dump(v), "{\"s\":\"ok\xEF\xBF\xBD\"}");
}

TEST(Json, TypedGettersRefuseMismatches) {
  const auto v = engine::json::parse(R"({"i": 7, "big": 5000000000, "neg": -1, "f": 1.5, "s": "x", "b": true})").value;
  EXPECT_EQ(engine::json::get<int>(v, "i"), 7);
  // A whole number may be read as a floating type, but 1.5 is not cut down to an int further on.
  EXPECT_EQ(engine::json::get<float>(v, "i"), 7.0f);
  EXPECT_EQ(engine::json::get<double>(v, "f"), 1.5);
  EXPECT_EQ(engine::json::get<std::string>(v, "s"), "x");
  EXPECT_EQ(engine::json::get<bool>(v, "b"), true);
  EXPECT_EQ(engine::json::get<long long>(v, "big"), 5000000000LL);
  // 5000000000 is above the largest 32-bit int, 2147483647, so the getter gives nothing rather
  // than a wrapped number. The same field fits a long long.
  EXPECT_FALSE(engine::json::get<int>(v, "big"));       // out of range
  EXPECT_FALSE(engine::json::get<unsigned>(v, "neg"));  // out of range
  EXPECT_FALSE(engine::json::get<int>(v, "f"));         // not whole
  EXPECT_FALSE(engine::json::get<int>(v, "s"));
  EXPECT_FALSE(engine::json::get<std::string>(v, "i"));
  // Numbers are not taken as truth values, so 7 does not read as true.
  EXPECT_FALSE(engine::json::get<bool>(v, "i"));
  EXPECT_FALSE(engine::json::get<int>(v, "missing"));
  // Looking up a name in an array gives nothing as well, so callers need not check for an object
  // first.
  EXPECT_FALSE(engine::json::get<int>(engine::json::value::array({1}), "i"));
  EXPECT_EQ(engine::json::get_or<int>(v, "missing", 42), 42);
}

}  // namespace

namespace {

// Documents from outside are bounded before anything is built: nesting (the
// writer and copies recurse) and the number of values (each costs far more
// than its bytes).
TEST(JsonLimits, DeepOrCrowdedDocumentsAreRefusedAndBoundedOnesRoundTrip) {
  // 10000 levels, far beyond the default limit of 128.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  auto r = engine::json::parse(deep);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("nesting deeper than 128"), std::string::npos) << r.error;

  // Exactly 128 levels, the deepest that is accepted; dumping and copying have to cope with that
  // depth.
  const std::string ok = std::string(128, '[') + std::string(128, ']');
  auto k = engine::json::parse(ok);
  ASSERT_TRUE(k) << k.error;
  EXPECT_EQ(engine::json::dump(k.value), ok);
  engine::json::value copy = k.value;
  EXPECT_EQ(copy, k.value);

  // 1000 empty objects in one array. The nesting is only 2 deep, so with these limits it is the
  // count, 1000 against 500, that gets the text refused.
  std::string crowd = "[";
  for (int i = 0; i < 1000; ++i) crowd += i ? ",{}" : "{}";
  crowd += "]";
  EXPECT_TRUE(engine::json::parse(crowd));
  EXPECT_FALSE(engine::json::parse(crowd, {.max_depth = 128, .max_elements = 500}));
  EXPECT_FALSE(engine::json::parse_ordered(crowd, {.max_depth = 128, .max_elements = 500}));

  // Brackets and commas inside strings are text, not structure.
  EXPECT_TRUE(engine::json::check_limits("[\"[[[[,,,,\\\"[[[[\"]", {.max_depth = 1, .max_elements = 1}).empty());
}

}  // namespace
