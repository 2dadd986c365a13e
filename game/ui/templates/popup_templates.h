// The templates of the interface's own popups, registered as code under the
// paths the popup table loads them by, drawn with the interface skin.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/factory.h"

namespace engine {
class runtime;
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

}  // namespace ns_ui
