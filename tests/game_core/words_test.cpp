// Forbidden words and the fixed enum converters.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/core/convert/converters.h"
#include "game/core/lang/lang_forbidden.h"

TEST(lang_forbidden, masks_the_first_listed_word_everywhere) {
  auto& mgr = ns_lang_forbidden::lang_forbidden_mgr::instance();
  auto& table = ns_lang_forbidden::local_data::instance();
  // The word table is shared, so it is emptied before the test and again at the end to keep these
  // words out of other tests.
  table.dispose();
  EXPECT_TRUE(mgr.is_empty());
  EXPECT_EQ(mgr.check_str("anything goes"), "anything goes");

  const engine::text_asset rows(R"({"infos":[{"s":"abc"},{"s":"XY"},{"s":"ell"},{"s":"나쁜"}]})");
  ASSERT_TRUE(table.load_data(&rows));
  EXPECT_FALSE(mgr.is_empty());
  // The order of the table decides, not the order in the text: "abc" is listed before "XY" and is
  // masked alone, although "xy" stands first. A text with a hit comes back in upper case; one
  // without a hit, as below, keeps its case.
  EXPECT_EQ(mgr.check_str("xy abc xy"), "XY *** XY");
  EXPECT_EQ(mgr.check_str("clean words"), "clean words");
  EXPECT_EQ(mgr.find_str("hello"), "ELL");
  // One star per character, not per byte: the two syllables take six bytes in UTF-8 but give two
  // stars.
  EXPECT_EQ(mgr.check_str("정말 나쁜 말"), "정말 ** 말");
  EXPECT_EQ(mgr.find_str(""), "");
  table.dispose();
}

TEST(converters, pairs_and_missing_pairs) {
  using lang = lang_enum::lang_type;
  using ch = ns_chat::chat_enum::channel;
  auto& chat = converter_chat_channel_lang_mgr::instance();
  EXPECT_EQ(chat.get_channel(lang::ZH_TW), ch::CN);
  EXPECT_EQ(chat.get_channel(lang::ZH_CN), ch::CN);
  // Two languages share this channel, so the way back can name only one of them.
  EXPECT_EQ(chat.get_lang_type(ch::CN), lang::ZH_TW);
  EXPECT_EQ(chat.get_channel(lang::NONE), ch::NONE);

  auto& stat = converter_ability_stat_mgr::instance();
  EXPECT_EQ(stat.get_stat_type(84), 8);       // CRITICAL_RATIO_ADD_X -> CRITICAL_RATIO
  EXPECT_EQ(stat.get_stat_type(6), 8);
  // Both 84 and 6 lead to stat 8, so the reverse lookup cannot give back 6.
  EXPECT_EQ(stat.get_ability_type(8), 84);    // the later pair wins
  EXPECT_EQ(stat.get_stat_type(1), -1);

  auto& ads = converter_ad_timer_mgr::instance();
  EXPECT_EQ(ads.get_timer_type(13), ns_timer::timer_enum::type::NONE);  // TROPHY_PICK_AGAIN
  EXPECT_EQ(ads.get_ad_index(ns_timer::timer_enum::type::AD_COOLTIME_FAIRY_STARSTONE), 6);
  EXPECT_EQ(converter_bullet_damage_mgr::instance().get_damage_type(58), 25);

  // The empty converters answer -1, also for 0.
  EXPECT_EQ(converter_ability_skill_mgr::instance().get_skill_index(0), -1);
  EXPECT_EQ(converter_cooltime_ability_mgr::instance().get_cooltime_type(0), -1);
  EXPECT_EQ(converter_damage_effect_mgr::instance().get_effect_type(0), -1);
  EXPECT_EQ(converter_effect_particle_mgr::instance().get_particle_type(0), -1);
  EXPECT_EQ(converter_skill_effect_mgr::instance().get_skill_index(0), -1);
  EXPECT_EQ(converter_bullet_sound_effect_mgr::instance().get_effect_type(0), -1);
  EXPECT_EQ(converter_damage_sound_effect_mgr::instance().get_damage_type(0), -1);
  EXPECT_EQ(converter_skill_sound_efect_mgr::instance().get_effect_type(0), -1);

  auto& labels = converter_lang_asset_mgr::instance();
  EXPECT_EQ(labels.get_asset_label(lang::NONE), "");
  EXPECT_EQ(labels.get_lang_type("lang_tai"), lang::THAI);
  // Labels are matched with their exact case; an unknown one gives NONE.
  EXPECT_EQ(labels.get_lang_type("LANG_TAI"), lang::NONE);
}
