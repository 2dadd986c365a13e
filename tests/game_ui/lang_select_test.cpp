// The language select: one item per language with a text table, each under
// its own name, in order with the current one marked,
// the same language refused by a toast, a confirmed change stored and the
// game restarted through the login scene.
#include "ui_fixture.h"

#include <optional>
#include <set>
#include <string>

#include "game/core/palette/palette.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/lang_select/lang_select.h"
#include "tests/game_core/scene_stub.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;
using L = lang_enum::lang_type;

// Builds the language select under the popup layer with English current, then taps its items. A
// tap on the current language leads to a toast, and a tap on another one opens the common
// confirmation. Confirming stores the language in the shared game info and asks for a scene
// change, which the stub records for the test to read. The panel is filled by set_info before it
// is shown, so the current language has to be set before that.
struct lang_select_fixture : ui_fixture {
  ns_lang_select::lang_select* p = nullptr;
  std::optional<cm_test::scene_stub> scenes;  // records the scene changes
  void SetUp() override {
    ui_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(L::ENG);
    scenes.emplace();
    engine::game_object* o = rt_->instantiate(ns_lang_select::lang_select::PATH, rt_->find_with_tag("popup_common"));
    p = o ? o->get_component<ns_lang_select::lang_select>() : nullptr;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->set_info(nullptr));
    p->show(false);
    step(2);
  }
  // The game info is a singleton that outlives the test, and the confirm test leaves Korean in it,
  // so English is put back. The scene stub goes before the base tears down.
  void TearDown() override {
    scenes.reset();
    game_info_mgr::instance().set_lang_type(L::ENG);
    ui_fixture::TearDown();
  }
  // Items stand in enum order, so the language value is the index. at() throws for a language that
  // has no item.
  ns_lang_select::list_language* item(L l) { return p->list_->items.at(static_cast<std::size_t>(l)); }
};

TEST_F(lang_select_fixture, each_offered_language_once_under_its_own_name_and_only_the_current_one_selected) {
  const auto& items = p->list_->items;
  ASSERT_EQ(items.size(), 2u);
  std::set<std::string> names;
  int selected = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->lang_type(), static_cast<L>(i));
    // The name is read from the normal node even for the selected item, whose normal node is
    // inactive but still holds its text.
    const std::string name = items[i]->obj_normal_->txt->get_text();
    EXPECT_FALSE(name.empty());
    // insert reports false for a name already in the set, which is how a duplicate shows up.
    EXPECT_TRUE(names.insert(name).second) << "two languages named " << name;
    const bool sel = items[i]->obj_select_->owner().active_self();
    EXPECT_NE(sel, items[i]->obj_normal_->owner().active_self());
    selected += sel ? 1 : 0;
  }
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(item(L::ENG)->obj_select_->owner().active_self());
  EXPECT_EQ(item(L::ENG)->obj_normal_->txt->get_text(), lang_mgr::instance().get_text("LANG_ENG"));
  EXPECT_EQ(item(L::KR)->obj_normal_->txt->get_text(), lang_mgr::instance().get_text("LANG_KOR"));
  // A language without a text table has no name to offer.
  EXPECT_EQ(lang_mgr::instance().str_lang(L::JP), "");
  EXPECT_FALSE(lang_mgr::is_offered(L::VIET));
  // A rebuild replaces the items.
  p->set_info(nullptr);
  step();
  // A rebuild that appended would leave four items.
  EXPECT_EQ(p->list_->items.size(), 2u);
}

TEST_F(lang_select_fixture, the_current_language_is_refused_by_a_toast) {
  click(&item(L::ENG)->owner());
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  auto* t = rt_->find_with_tag("notice")->find_child("notice/txt_desc");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->get_component<engine::ui::text>()->get_text(), lang_mgr::instance().get_text("LANG_SELECT_SAME_NOTICE"));
}

TEST_F(lang_select_fixture, taps_while_a_list_scrolls_are_ignored) {
  game_info_mgr::instance().set_is_scrolling(true);
  // Calls the handler directly, so the scrolling flag alone decides the outcome. The flag is
  // shared state and is cleared again before the frames run.
  item(L::KR)->onClick();
  game_info_mgr::instance().set_is_scrolling(false);
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
}

TEST_F(lang_select_fixture, cancel_keeps_the_language_and_confirm_stores_it_and_restarts) {
  click(&item(L::KR)->owner());
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  auto* desc = pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/txt_desc");
  // The message carries a colour tag with the palette's value.
  EXPECT_NE(desc->get_component<engine::ui::text>()->get_text().find(std::string("<color=") + ns_palette::HEX_VALUE + ">"), std::string::npos);
  // Closing this way counts as cancel: the language stays, the panel stays open and no scene
  // change is recorded.
  pm().hide(I::COMMON_CONFIRM_POPUP, true, true);
  step(20);
  EXPECT_EQ(game_info_mgr::instance().lang_type(), L::ENG);
  EXPECT_TRUE(p->owner().active_in_hierarchy());
  EXPECT_TRUE(scenes->changes.empty());
  click(&item(L::KR)->owner());
  step(20);
  click(pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/btn_confirm"));
  step(20);
  EXPECT_EQ(game_info_mgr::instance().lang_type(), L::KR);
  // Exactly one change over both rounds, so the cancelled round added none and the confirmed one
  // did not ask twice.
  ASSERT_EQ(scenes->changes.size(), 1u);
  EXPECT_EQ(scenes->changes[0], ns_scene::scene_enum::index::LOGIN_M);
}

}  // namespace
