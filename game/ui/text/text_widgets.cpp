/*
 * Feeds text components from the language table and the player's own data. A label collects its
 * text and alpha until init() finds the text component, then decorates and writes them, and
 * dispose() puts it back into the collecting state. The style preset works once, on creation,
 * while the nickname and id lines fill themselves on creation and share one copy routine.
 */
#include "game/ui/text/text_widgets.h"

#include "engine/ui/rich_text.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"

namespace ns_text {

// --- language label ---------------------------------------------------------------

std::string text_common_base::text() const { return txt_ ? txt_->get_text() : std::string{}; }

void text_common_base::set_text(const std::string& in_str) {
  if (!did_init_) {
    // An empty string counts as nothing stored, so init() then falls back to the text of str_lang.
    reserved_str_ = in_str;
    return;
  }
  util_mgr::instance().set_text(txt_.get(), in_str, "");
}

float text_common_base::alpha() const { return txt_ ? txt_->color().a : 0.0f; }

void text_common_base::set_alpha(float in_alpha) {
  // The stored alpha starts at -1, so init() can pass it here unchecked and the text keeps its own
  // alpha.
  if (in_alpha < 0.0f) return;
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  if (!txt_) return;
  engine::color c = txt_->color();
  c.a = in_alpha;
  txt_->set_color(c);
}

// True only for the call that does the work. Without a text component the flag stays false and the
// stored values remain, so a later call can try again.
bool text_common_base::init() {
  if (did_init_) return false;
  txt_ = owner().get_component<engine::ui::text>();
  if (!txt_) return false;
  // Has to come before set_alpha() below, which would otherwise only store the value again.
  did_init_ = true;
  auto& u = util_mgr::instance();
  std::string s = !reserved_str_.empty() ? reserved_str_ : lang_mgr::instance().get_text(str_lang);
  switch (add_type) {
    case ADD_TYPE::APOSTROPHE: s = u.str_apostrophe(s); break;
    case ADD_TYPE::LINE: s = u.str_line(s); break;
    case ADD_TYPE::BRACKET_SOFT: s = u.str_bracket(s); break;
    case ADD_TYPE::BRACKET_HARD: s = u.str_bracket_hard(s); break;
    case ADD_TYPE::BRACKET_LINE: s = u.str_bracket_line(s); break;
    case ADD_TYPE::NONE: break;
  }
  u.set_text(txt_.get(), s, "");
  set_alpha(reserved_alpha_);
  return true;
}

// The stored text and alpha are kept, so another init() applies them again.
void text_common_base::dispose() {
  txt_.reset();
  did_init_ = false;
}

// --- style preset ---------------------------------------------------------------------

void text_setting::awake() {
  auto* t = owner().get_component<engine::ui::text>();
  if (!t) return;
  // Replaced before use because the size is also the upper bound of the best fit: 0 becomes 20 and
  // the text fits between 2 and 20.
  if (font_size <= 0) font_size = 20;
  t->raycast_target = false;
  t->set_style(font_style);
  t->set_font_size(static_cast<float>(font_size));
  t->set_best_fit(true, 2, font_size);
  // An outline already on the object keeps its own colour and distance; an existing plain shadow
  // below is restyled.
  if (use_outline && !owner().get_component<engine::ui::outline>()) {
    auto* o = owner().add_component<engine::ui::outline>();
    o->set_effect_color({0.0f, 0.0f, 0.0f, 1.0f});
    o->set_effect_distance({1.0f, -1.0f});
  }
  if (use_shadow) {
    engine::ui::shadow* sh = nullptr;
    // An outline is also a kind of shadow, so the search can return the one added above. Without
    // the cast it would be restyled as the drop shadow.
    for (auto* c : owner().get_components<engine::ui::shadow>())
      if (!dynamic_cast<engine::ui::outline*>(c)) sh = c;
    if (!sh) sh = owner().add_component<engine::ui::shadow>();
    sh->set_effect_color({0.0f, 0.0f, 0.0f, 0.5f});
    sh->set_effect_distance({2.0f, -2.0f});
  }
}

// --- viewers ------------------------------------------------------------------------------

namespace {

void copy_and_notice(engine::runtime& rt, const std::string& in_value) {
  if (auto* in = engine::input::find(rt)) in->set_clipboard(in_value);
  // The click gate is passed for its sound; the copy happens in any case.
  game_mgr::instance().btn_click(true, false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("COPY_NOTICE"));
}

}  // namespace

void nickname_viewer::refresh() {
  const std::string& nick = game_info_mgr::instance().nickname();
  // This only hides: a later call with a nickname writes the text but does not activate the object
  // again.
  if (nick.empty()) {
    owner().set_active(false);
    return;
  }
  // The nickname is escaped so that markup characters in it show as plain text; the copy button
  // takes it unescaped.
  util_mgr::instance().set_text(txt, lang_mgr::instance().get_text("NICKNAME") + " : " + engine::ui::escape_rich_text(nick), "");
}

void nickname_viewer::onCopyClick() { copy_and_notice(rt(), game_info_mgr::instance().nickname()); }

void uid_viewer::refresh() {
  const std::string id = game_info_mgr::instance().uid_seperate();
  if (id.empty()) {
    owner().set_active(false);
    return;
  }
  util_mgr::instance().set_text(txt, lang_mgr::instance().get_text("USER_ID") + " : " + id + "(test)", "");
}

void uid_viewer::onCopyClick() { copy_and_notice(rt(), game_info_mgr::instance().uid()); }

}  // namespace ns_text
