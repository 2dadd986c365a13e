/*
 * Puts the current language's font on text components and corrects their size and line spacing to
 * suit it. The managers hold the fonts and raise event_refresh through the delay timer; each
 * applier listens, clears its did_set_ flag and applies the font again. An application first
 * records the text's laid-out values, then asks the manager for the font, and last lets
 * refresh_setting derive the new values from the recorded ones.
 */
#include <cmath>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/ui/font/font_apply.h"
#include "game/ui/font/font_mgr.h"

namespace lib_font {

// --- managers -------------------------------------------------------------------

template <class Derived>
bool font_mgr_base<Derived>::dispatch_refresh(bool in_is_direct) {
  if (!event_refresh.has_listener()) return false;
  // The timer may run the callback a frame later, so it holds a ref and tests it: a manager
  // destroyed in between raises nothing.
  engine::ref<Derived> self(static_cast<Derived*>(this));
  return ns_delay_timer::delay_timer_helper::instance().dispatch_refresh(
      Derived::REFRESH_KEY,
      [self](const obj_list&) {
        if (self) self->event_refresh.raise();
      },
      nullptr, in_is_direct);
}

// The body of dispatch_refresh is visible only in this source file, so each manager type needs its
// own instantiation here to link.
template class font_mgr_base<font_auto_mgr>;
template class font_mgr_base<font_tmp_auto_mgr>;

namespace {
template <class M>
void fill_defaults(M& m) {
  // Both lists share one index, and init_type_items points Japanese at 0 and Chinese at 1, so the
  // order matters. Korean has no table entry, gets -1 and falls back to "ko".
  m.font_items = {"ja", "zh-CN"};
  m.line_spacing_offset_items = {0.0f, 0.0f};
  m.font_default_ = "ko";
  m.font_common_ = "en";
}
}  // namespace

void set_default_fonts(font_auto_mgr& in_mgr) { fill_defaults(in_mgr); }
void set_default_fonts(font_tmp_auto_mgr& in_mgr) { fill_defaults(in_mgr); }

// --- chat font selector -----------------------------------------------------------

bool font_select::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// The channel's language plays no part: every chat line uses the default font.
font font_select::find_font(int /*in_channel*/) const { return font_default; }
font font_select::find_font(lang_enum::lang_type /*in_lang_type*/) const { return font_default; }

// --- appliers ----------------------------------------------------------------------

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::recorded(Size v) {
  // The initial -1 counts as not recorded for either size type; for fractional sizes anything
  // below 1 does too.
  if constexpr (std::is_integral_v<Size>)
    return v > 0;
  else
    return v >= 1.0f;
}

template <class Mgr, class Size>
void font_apply_base<Mgr, Size>::awake() {
  // Applied one frame after creation, when the scene has set the text up.
  engine::ref<font_apply_base> self(this);
  // The ref is passed as a parameter, not captured: the closure is a temporary gone before the
  // routine resumes, while parameters live in the coroutine's frame.
  start_routine([](engine::ref<font_apply_base> s) -> engine::routine {
    co_await engine::next_frame();
    if (s) s->set_font();
  }(self));
}

template <class Mgr, class Size>
void font_apply_base<Mgr, Size>::on_enable() {
  SceneObjectCustomCallback::on_enable();
  set_font();
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::add_event() {
  Mgr* mgr = Mgr::instance();
  if (!mgr) return false;
  if (!SceneObjectCustomCallback::add_event()) return false;
  mgr->event_refresh.add(this, &font_apply_base::on_refresh);
  return true;
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  if (Mgr* mgr = Mgr::instance()) mgr->event_refresh.remove(this, &font_apply_base::on_refresh);
  return true;
}

template <class Mgr, class Size>
void font_apply_base<Mgr, Size>::on_refresh() {
  // An inactive text only loses its flag here; on_enable then applies the font when the text
  // returns.
  did_set_ = false;
  if (is_active_and_enabled()) set_font();
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::set_default_setting(engine::ui::text* in_text) {
  if (!in_text) return false;
  // Recorded once only. Reading the values again after a correction would add the offset twice, so
  // 24 would become 21 and then 18.
  if (!(line_spacing_default_ > 0.0f)) line_spacing_default_ = in_text->line_spacing();
  if (!recorded(font_size_default_)) {
    font_size_default_ = static_cast<Size>(in_text->font_size());
    font_size_default_max_ = static_cast<Size>(in_text->best_fit() ? in_text->best_fit_max() : in_text->font_size());
  }
  return true;
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::set_font() {
  Mgr* mgr = Mgr::instance();
  if (did_set_ || !mgr) return false;
  // Set before the remaining checks, so an attempt that ends early is not repeated until
  // on_refresh clears the flag.
  did_set_ = true;
  const auto lang = game_info_mgr::instance().lang_type();
  if (!need_change_kr && lang == lang_enum::lang_type::KR) return false;
  auto* txt = owner().template get_component<engine::ui::text>();
  if (!txt) return false;
  set_default_setting(txt);
  const font f = mgr->find_font(lang);
  if (f.empty()) return false;
  txt->set_language(f);
  return refresh_setting(txt);
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::set_font_common() {
  Mgr* mgr = Mgr::instance();
  auto* txt = owner().template get_component<engine::ui::text>();
  if (!mgr || !txt || mgr->font_common().empty()) return false;
  // The text has its font for this language: the first application (a
  // popup's texts are enabled after their popup has set them) leaves it.
  did_set_ = true;
  set_default_setting(txt);
  txt->set_language(mgr->font_common());
  return refresh_setting(txt);
}

template <class Mgr, class Size>
bool font_apply_base<Mgr, Size>::refresh_setting(engine::ui::text* in_text) {
  Mgr* mgr = Mgr::instance();
  if (!in_text || !mgr || in_text->language().empty()) return false;
  const font& f = in_text->language();
  if (line_spacing_default_ > 1.0f || convert_line_spacing)
    in_text->set_line_spacing(line_spacing_default_ + mgr->find_line_spacing_offset(f));
  // With the common font the offset is -3: a recorded size of 24 gives 21, and a best-fit maximum
  // of 30 gives 27. The best-fit minimum stays.
  const int off = mgr->get_font_size_offset(f);
  const Size size = static_cast<Size>(font_size_default_ + off);
  const Size size_max = static_cast<Size>(font_size_default_max_ + off);
  in_text->set_font_size(static_cast<float>(size));
  if (in_text->best_fit())
    in_text->set_best_fit(true, in_text->best_fit_min(), static_cast<int>(size_max));
  return true;
}

template class font_apply_base<font_auto_mgr, int>;
template class font_apply_base<font_tmp_auto_mgr, float>;

}  // namespace lib_font
