// Argument lists: a missing list or index gives the caller's default, an
// empty or unconvertible element the type's zero value.
#include <gtest/gtest.h>

#include "game/core/util_mgr.h"

namespace {

enum class color_kind { NONE = -1, RED = 0, BLUE = 1, END = 2 };

util_mgr& u() { return util_mgr::instance(); }

TEST(arg_list, missing_index_gives_caller_default_and_empty_element_gives_zero) {
  const obj_list two = u().make_obj_list({obj(), std::string("abc")});
  const obj_list none;
  // Missing list or index: the caller's default.
  EXPECT_EQ(u().convert_to_type<int>(two, 2, 7), 7);
  EXPECT_EQ(u().convert_to_type<int>(two, -1, 7), 7);
  EXPECT_EQ(u().convert_to_type<int>(none, 0, 7), 7);
  EXPECT_EQ(u().convert_to_type<std::string>(none, 0, "d"), "d");
  // Empty element: the type's zero value, not the default.
  EXPECT_EQ(u().convert_to_type<int>(two, 0, 7), 0);
  EXPECT_FALSE(u().convert_to_type<bool>(two, 0, true));
  EXPECT_EQ(u().convert_to_type<float>(two, 0, 7.0f), 0.0f);
  EXPECT_EQ(u().convert_to_type<engine::vec2>(two, 0, engine::vec2(1, 1)), engine::vec2());
  EXPECT_EQ(u().convert_to_type<color_kind>(two, 0, color_kind::BLUE), color_kind::RED);
  EXPECT_EQ(u().convert_to_type<std::shared_ptr<int>>(two, 0, std::make_shared<int>(3)), nullptr);
  // An element that does not convert: zero as well; the one-value path gives the default.
  EXPECT_EQ(u().convert_to_type<int>(two, 1, 7), 0);
  EXPECT_EQ(u().convert_to_int(std::string_view("abc"), 7), 7);
}

TEST(arg_list, text_fields_and_numbers_convert_by_the_standard_rules) {
  const str_arr fields = {"1", "2", "true", " 42 ", "1.5", "-3"};
  EXPECT_TRUE(u().convert_to_bool(fields, 0));
  EXPECT_FALSE(u().convert_to_bool(fields, 1));
  EXPECT_FALSE(u().convert_to_bool(fields, 2));  // not a whole number
  EXPECT_FALSE(u().convert_to_bool(fields, 9));  // missing
  EXPECT_FALSE(u().convert_to_bool(std::string_view("x")));
  EXPECT_EQ(u().convert_to_int(fields, 3), 42);
  EXPECT_EQ(u().convert_to_int(fields, 4), 0);  // a decimal point is not a whole number
  EXPECT_EQ(u().convert_to_float(fields, 4), 1.5f);
  EXPECT_EQ(u().convert_to_long(fields, 5), -3);
  EXPECT_EQ(u().convert_to_float(fields, 9), -1.0f);

  const obj_list l = u().make_obj_list({std::int32_t(5), std::int64_t(3'000'000'000LL), 2.5, color_kind::BLUE});
  EXPECT_EQ(u().convert_to_long(l, 0), 5);
  EXPECT_EQ(u().convert_to_float(l, 0), 5.0f);
  EXPECT_EQ(u().convert_to_int(l, 1), 0);  // out of 32-bit range on the element path
  EXPECT_EQ(u().convert_to_type<int>(obj(std::int64_t(3'000'000'000LL)), 9), 9);
  EXPECT_EQ(u().convert_to_int(l, 2), 2);  // ties to even
  EXPECT_EQ(u().convert_to_type<color_kind>(l, 3, color_kind::NONE), color_kind::BLUE);
  EXPECT_EQ(u().convert_to_type<std::string>(l, 0, ""), "5");
}

TEST(arg_list, whole_number_texts_take_one_sign_and_digits_only) {
  struct c { const char* in; std::int64_t out; };
  for (const c& t : {c{"+5", 5}, c{"-5", -5}, c{" \t7\n", 7}, c{"+-5", 9}, c{"-+5", 9}, c{"--5", 9}, c{"- 5", 9},
                     c{"+", 9}, c{"", 9}, c{"5x", 9}, c{"0x5", 9}, c{"1e3", 9}, c{"9223372036854775808", 9}})
    EXPECT_EQ(u().convert_to_long(std::string_view(t.in), 9), t.out) << '"' << t.in << '"';
}

TEST(arg_list, float_to_long_rounds_half_to_even) {
  struct c { float in; std::int64_t out; };
  for (const c& t : {c{2.5f, 2}, c{3.5f, 4}, c{-2.5f, -2}, c{-3.5f, -4}, c{2.4f, 2}, c{-2.6f, -3}, c{0.5f, 0}})
    EXPECT_EQ(u().convert_to_long(t.in), t.out) << t.in;
}

TEST(arg_list, builders_keep_empty_elements_and_give_none_for_nothing) {
  EXPECT_EQ(u().make_obj_list({}), nullptr);
  const obj_list l = u().make_obj_list({obj(), 1});
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->size(), 2u);
  EXPECT_TRUE((*l)[0].is_empty());
  EXPECT_EQ(u().make_obj_list_generic<int>({}), nullptr);
  EXPECT_TRUE(u().is_enum_proper(color_kind::END));
  EXPECT_FALSE(u().is_enum_proper(static_cast<color_kind>(3)));
}

TEST(arg_list, color_channels_are_scaled_to_unit_range) {
  const engine::color c = u().convert_to_color(0x7F'FF'80'00);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
}

}  // namespace
