// The templates of the interface's own popups, registered as code under the
// paths the popup table loads them by, drawn with the interface skin.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/core/handle.h"
#include "engine/ui/factory.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
class runtime;
}
class gauge;

namespace ns_popup {
class popup;
}

namespace ns_ui {

void register_popup_templates(engine::runtime& rt);

// Pieces the templates and the sample screen share.
namespace skin {
// A sprite of the interface skin atlas, or none when it is not baked.
std::shared_ptr<const engine::sprite> sprite(const std::string& in_name);
// The text language code for the settings language ("ko" or "en").
std::string text_language();
// A button drawn with the skin's "<in_kind>_normal/_pressed/_disabled"
// sprites (green, red, blue, yellow, purple) and a centred label.
engine::ui::button* make_button(engine::game_object& in_parent, const std::string& in_name,
                                const engine::ui::factory::placement& in_place, const std::string& in_kind,
                                const std::string& in_label, float in_font_size = 28.0f);
}  // namespace skin

// The pieces of the dialogs, for the templates of other dialogs.
namespace parts {
// The popup's full-screen root, with the dark background when `in_dim`.
void make_root(engine::game_object& in_root, bool in_dim);
// A centred dialog panel "panel" with its title plate; returns the panel.
engine::game_object& make_dialog_panel(engine::game_object& in_root, float in_w, float in_h,
                                       engine::ui::text*& out_title);
// The dialog panel as above, titled `in_title`, with the close button that
// closes `in_popup`.
engine::game_object& make_closing_panel(engine::game_object& in_root, float in_w, float in_h, ns_popup::popup* in_popup,
                                        const std::string& in_title);
// The rect "parts" of a tabbed dialog where the tabs' parts stand: `in_w`
// wide, filling the panel of height `in_panel_h` but for `in_top` above and
// `in_bottom` below.
engine::game_object& make_parts_area(engine::game_object& in_panel, float in_w, float in_panel_h, float in_top,
                                     float in_bottom);
// The message "txt_desc" filling the panel between its title and buttons.
engine::ui::text* make_desc(engine::game_object& in_panel, float in_top, float in_bottom);
// The text of a language key in the current language.
std::string txt(const char* in_key);
// A text that catches no pointer, showing `in_content`.
engine::ui::text* make_label(engine::game_object& in_parent, const std::string& in_name,
                             const engine::ui::factory::placement& in_p, float in_size, engine::color in_color,
                             engine::ui::text_anchor in_align = engine::ui::text_anchor::middle_center,
                             const std::string& in_content = {});
// The label of a skin button.
engine::ui::text* label_of(engine::ui::button* in_button);
// The palette's ink outline around a pale text on a coloured fill, a screen
// pixel wide however small the window draws the interface.
void add_ink_outline(engine::ui::text* in_text);

// A horizontal gauge on the skin's frame: the experience fill and a white
// "count/max" text over it.
::gauge* make_gauge(engine::game_object& in_parent, const std::string& in_name,
                    const engine::ui::factory::placement& in_p);
// The round close button "btn_close" at the panel's top right.
engine::ui::button* make_close_button(engine::game_object& in_panel);
// A sliced skin panel.
engine::ui::image* make_panel(engine::game_object& in_parent, const std::string& in_name,
                              const engine::ui::factory::placement& in_p, const char* in_sprite = "panel_main");

// A click of the button calls `in_fn` on the component while it lives.
template <class P>
void bind(engine::ui::button* in_button, P* in_target, void (P::*in_fn)()) {
  engine::ref<P> self(in_target);
  in_button->on_click.add_listener([self, in_fn] {
    if (auto* s = self.get()) (s->*in_fn)();
  });
}
}  // namespace parts

}  // namespace ns_ui
