// The interface skin as templates use it: sprites of the common atlas by
// name, the palette, and small builders for the recurring pieces (texts
// with the per-language font applier, sliced panels).
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/factory.h"

namespace ns_skin {

using engine::ui::factory::placement;

// A sprite of the common atlas ("atlas/common_new/<name>"); null when the
// atlas is not baked.
std::shared_ptr<const engine::sprite> sprite(const std::string& in_name);
// A picture of the background atlas ("atlas/bg/<name>").
std::shared_ptr<const engine::sprite> bg_sprite(const std::string& in_name);

// The palette of the skin.
inline const engine::color ink{0.16f, 0.18f, 0.26f, 1.0f};
inline const engine::color paper{0.98f, 0.97f, 0.93f, 1.0f};
inline const engine::color muted{0.45f, 0.48f, 0.56f, 1.0f};
inline const engine::color night{0.10f, 0.12f, 0.20f, 1.0f};
inline const engine::color gold{1.0f, 0.83f, 0.35f, 1.0f};

// A text that takes the font of the current language.
engine::ui::text* text(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                       const std::string& in_content, float in_size, engine::color in_color,
                       engine::ui::text_anchor in_align = engine::ui::text_anchor::middle_center);
// A sliced skin image.
engine::ui::image* panel(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                         const std::string& in_sprite, engine::color in_color = engine::color::white());
// A skin button (btn_<colour>_normal/pressed/disabled) with a label child "label".
engine::ui::button* button(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                           const std::string& in_colour, const std::string& in_label, float in_size = 24.0f);

placement full();

// An object of a registered template made under the parent, its anchors at
// the point `in_anchor` of the parent and its pivot at `in_position` from
// there; null when no module registered the template.
engine::game_object* place_template(engine::game_object& in_parent, const std::string& in_path, engine::vec2 in_anchor,
                                    engine::vec2 in_position);

}  // namespace ns_skin
