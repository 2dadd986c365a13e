// Per-language fonts: which font each language takes, the size and spacing
// corrections, when an applier touches its text; the language label and the
// nickname and user-id lines.
#include "toolkit_fixture.h"

#include "engine/ui/text.h"
#include "game/core/util_mgr.h"
#include "game/ui/font/font_apply.h"
#include "game/ui/text/text_widgets.h"

namespace {

using L = lang_enum::lang_type;

// Checks which font the manager picks for a language and how an applier puts that font, with its
// size and spacing corrections, on a text. The fixture fills a manager with the default fonts, and
// the tests set the current language before adding an applier, because adding it to an active
// object applies the font at once. Where a component needs fields set first, its object is made
// inactive, filled in and then activated. The last tests use the same pattern for the label,
// nickname and user-id components.
struct font_fixture : toolkit_fixture {
  lib_font::font_auto_mgr* mgr = nullptr;
  void SetUp() override {
    toolkit_fixture::SetUp();
    engine::game_object* obj = rt->create_object("font_auto_mgr");
    mgr = obj->add_component<lib_font::font_auto_mgr>();
    lib_font::set_default_fonts(*mgr);
  }
  // Best fit runs from 10 to best_max, so a test can watch the size correction on both the plain
  // size and the upper limit.
  engine::ui::text* make_text(float size, int best_max, float spacing = 1.0f) {
    engine::game_object& cv = canvas();
    auto* t = engine::ui::factory::make_text(cv, "txt", {}, "Hello", size);
    t->set_best_fit(true, 10, best_max);
    t->set_line_spacing(spacing);
    return t;
  }
};

TEST_F(font_fixture, each_language_takes_its_font) {
  EXPECT_EQ(mgr->find_font(L::JP), "ja");
  EXPECT_EQ(mgr->find_font(L::ZH_CN), "zh-CN");
  EXPECT_EQ(mgr->find_font(L::ZH_TW), "zh-CN");
  EXPECT_EQ(mgr->find_font(L::ENG), mgr->font_default());
  EXPECT_EQ(mgr->find_font(L::KR), mgr->font_default());
  for (L l : {L::GER, L::FR, L::POR, L::SPN, L::THAI, L::VIET, L::NONE}) EXPECT_EQ(mgr->find_font(l), mgr->font_common());
  // This -3 is what turns size 30 into 27 wherever a later test ends up with the common font.
  EXPECT_EQ(mgr->get_font_size_offset(mgr->font_common()), -3);
  EXPECT_EQ(mgr->get_font_size_offset(mgr->font_default()), 0);
  EXPECT_EQ(mgr->get_font_size_offset("ja"), 0);
  EXPECT_EQ(mgr->get_font_size_offset(""), 0);
  // With one listed font the Chinese texts fall back to the common font.
  mgr->font_items = {"ja"};
  EXPECT_EQ(mgr->find_font(L::ZH_CN), mgr->font_common());
  // An index past the list gives an empty name, an unlisted name gives index -1, and a spacing
  // index out of range gives 0, so callers get neutral values instead of a failure.
  EXPECT_EQ(mgr->get_font(5), "");
  EXPECT_EQ(mgr->get_font_index("zh-CN"), -1);
  EXPECT_EQ(mgr->get_line_spacing_offset(7), 0.0f);
}

TEST_F(font_fixture, german_sizes_shrink_by_three_english_and_korean_stay) {
  struct row {
    L lang;
    float size;
    int max;
  };
  // German takes the common font: 30 - 3 = 27 and 36 - 3 = 33. English and Korean take the default
  // font, whose offset is 0, so both numbers stay.
  for (const row& r : {row{L::GER, 27.0f, 33}, row{L::ENG, 30.0f, 36}, row{L::KR, 30.0f, 36}}) {
    // Must come before the applier is added. The checks follow with no frame between, so the
    // applier reads the language while it is being added.
    game_info_mgr::instance().set_lang_type(r.lang);
    engine::ui::text* t = make_text(30.0f, 36);
    auto* applier = t->owner().add_component<lib_font::font_auto>();
    EXPECT_TRUE(applier->did_set());
    EXPECT_EQ(t->font_size(), r.size) << static_cast<int>(r.lang);
    EXPECT_EQ(t->best_fit_max(), r.max) << static_cast<int>(r.lang);
    EXPECT_EQ(t->language(), mgr->find_font(r.lang));
    // A second application in the same language changes nothing.
    EXPECT_FALSE(applier->set_font());
  }
}

TEST_F(font_fixture, line_spacing_follows_the_font_only_when_asked) {
  game_info_mgr::instance().set_lang_type(L::JP);
  // Japanese takes "ja", whose offset is the 0.25 at index 0. A text at spacing 1.0 keeps it,
  // while one at 1.5 becomes 1.5 + 0.25 = 1.75.
  mgr->line_spacing_offset_items = {0.25f, 0.0f};
  engine::ui::text* plain = make_text(30.0f, 36, 1.0f);
  plain->owner().add_component<lib_font::font_auto>();
  EXPECT_EQ(plain->line_spacing(), 1.0f);
  engine::ui::text* wide = make_text(30.0f, 36, 1.5f);
  wide->owner().add_component<lib_font::font_auto>();
  EXPECT_EQ(wide->line_spacing(), 1.75f);
}

TEST_F(font_fixture, korean_keeps_the_laid_out_font_until_a_refresh) {
  game_info_mgr::instance().set_lang_type(L::KR);
  engine::ui::text* t = make_text(30.0f, 36);
  // A marker that is none of the fonts in play, so any write by the applier shows.
  t->set_language("layout");
  auto* applier = t->owner().add_component<lib_font::font_auto>();
  EXPECT_EQ(t->language(), "ko");
  // Now one that keeps its font in Korean.
  engine::ui::text* kept = make_text(30.0f, 36);
  kept->set_language("layout");
  engine::game_object& obj = kept->owner();
  // On an active object the applier would set the font before need_change_kr could be cleared.
  obj.set_active(false);
  auto* keep = obj.add_component<lib_font::font_auto>();
  keep->need_change_kr = false;
  obj.set_active(true);
  EXPECT_EQ(kept->language(), "layout");
  // The applier counts as done even though it left the font alone.
  EXPECT_TRUE(keep->did_set());
  // A language change reaches it only through the refresh (one frame later).
  game_info_mgr::instance().set_lang_type(L::GER);
  frames(2);
  EXPECT_EQ(kept->language(), "layout");
  // The dispatch reports success at once, but the text still has its old font until frames have
  // run.
  EXPECT_TRUE(mgr->dispatch_refresh(false));
  EXPECT_EQ(kept->language(), "layout");
  frames(2);
  EXPECT_EQ(kept->language(), "en");
  // 30 - 3 = 27: the correction is taken once from the laid-out size.
  EXPECT_EQ(kept->font_size(), 27.0f);
  EXPECT_EQ(t->language(), "en");
  (void)applier;
}

TEST_F(font_fixture, the_common_font_helpers_reach_the_applier_of_their_kind_of_text) {
  engine::game_object* obj = rt->create_object("font_tmp_auto_mgr");
  auto* tmp = obj->add_component<lib_font::font_tmp_auto_mgr>();
  lib_font::set_default_fonts(*tmp);
  game_info_mgr::instance().set_lang_type(L::ENG);
  ASSERT_NE(mgr->font_common(), mgr->font_default());
  auto& u = util_mgr::instance();
  engine::ui::text* plain = make_text(30.0f, 36);
  plain->owner().add_component<lib_font::font_auto>();
  engine::ui::text* rich = make_text(30.0f, 36);
  // Both texts are the same engine type. The applier added here is what makes this one count as
  // rich.
  rich->owner().add_component<lib_font::font_tmp_auto>();
  engine::ui::text* bare = make_text(30.0f, 36);
  // Each helper asks only its own kind of applier.
  EXPECT_FALSE(u.set_font_tmp_common(plain));
  EXPECT_FALSE(u.set_font_common(rich));
  EXPECT_EQ(plain->language(), mgr->font_default());
  EXPECT_EQ(rich->language(), tmp->font_default());
  EXPECT_TRUE(u.set_font_common(plain));
  EXPECT_EQ(plain->language(), mgr->font_common());
  // The language is still English, yet the size drops from 30 to 27: the correction belongs to the
  // font, not to the language.
  EXPECT_EQ(plain->font_size(), 27.0f);
  EXPECT_TRUE(u.set_font_tmp_common(rich));
  EXPECT_EQ(rich->language(), tmp->font_common());
  EXPECT_EQ(rich->font_size(), 27.0f);
  // No applier, or no text: nothing to ask.
  EXPECT_FALSE(u.set_font_common(bare));
  EXPECT_FALSE(u.set_font_tmp_common(bare));
  EXPECT_FALSE(u.set_font_common(nullptr));
  EXPECT_FALSE(u.set_font_tmp_common(nullptr));
}

TEST_F(font_fixture, language_label_decorates_a_text_given_before_it_wakes) {
  engine::game_object& cv = canvas();
  auto* t = engine::ui::factory::make_text(cv, "label", {}, "", 20.0f);
  engine::game_object& obj = t->owner();
  // Inactive, so that the text, decoration and alpha below are only stored until the object wakes.
  obj.set_active(false);
  auto* label = obj.add_component<ns_text::text_common>();
  label->add_type = ns_text::ADD_TYPE::BRACKET_SOFT;
  label->set_text("Lv");
  label->set_alpha(0.5f);
  obj.set_active(true);
  // Waking writes the stored text with its brackets. The set_text call after waking writes the
  // bare "Lv", so the decoration belongs to the stored text only.
  EXPECT_EQ(t->get_text(), util_mgr::instance().str_bracket("Lv"));
  EXPECT_FLOAT_EQ(label->alpha(), 0.5f);
  label->set_text("Lv");
  EXPECT_EQ(t->get_text(), "Lv");
  // A negative alpha is ignored and the earlier 0.5 stays.
  label->set_alpha(-1.0f);
  EXPECT_FLOAT_EQ(label->alpha(), 0.5f);

  // Without a reserved text it shows its language key's text.
  auto* t2 = engine::ui::factory::make_text(cv, "label2", {}, "", 20.0f);
  t2->owner().set_active(false);
  t2->owner().add_component<ns_text::text_common>()->str_lang = "GAME_TITLE";
  t2->owner().set_active(true);
  EXPECT_EQ(t2->get_text(), "Capsule Maze");
}

TEST_F(font_fixture, viewers_hide_without_a_value_and_copy_the_plain_id) {
  engine::game_object& cv = canvas();
  auto& info = game_info_mgr::instance();
  info.set_nickname("");
  auto* nick_txt = engine::ui::factory::make_text(cv, "nick", {}, "", 20.0f);
  nick_txt->owner().set_active(false);
  nick_txt->owner().add_component<ns_text::nickname_viewer>()->txt = nick_txt;
  nick_txt->owner().set_active(true);
  // With an empty nickname the viewer switches off its own object while waking.
  EXPECT_FALSE(nick_txt->owner().active_self());

  info.set_uid("1234567812345678");
  auto* uid_txt = engine::ui::factory::make_text(cv, "uid", {}, "", 20.0f);
  uid_txt->owner().set_active(false);
  auto* viewer = uid_txt->owner().add_component<ns_text::uid_viewer>();
  viewer->txt = uid_txt;
  uid_txt->owner().set_active(true);
  EXPECT_EQ(uid_txt->get_text(), "User ID : " + info.uid_seperate() + "(test)");
  viewer->onCopyClick();
  // The clipboard gets the stored id, without the label, the separators or the suffix that the
  // line on screen has.
  EXPECT_EQ(input->clipboard(), "1234567812345678");
  EXPECT_FALSE(lang_mgr::instance().get_text("COPY_NOTICE").empty());

  set_lang(L::KR);
  viewer->refresh();
  // rfind with position 0 matches only at the start, so this tests the prefix. The refresh is what
  // rewrites the line after the language change.
  EXPECT_EQ(uid_txt->get_text().rfind("유저 ID : ", 0), 0u);
}

}  // namespace
