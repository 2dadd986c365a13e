// A text drawn in the world (damage and gold numbers): laid out and
// rendered by the interface text engine, cached, and drawn as a sprite by
// a sprite_renderer on the same object, centred on the object's position.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_engine.h"

namespace ns_effect {

class world_text : public engine::component {
 public:
  // Set in the template.
  float font_size = 40.0f;        // font units
  float units_per_font_unit = 0.01f;  // world units per font unit
  float pixels_per_font_unit = 2.0f;  // texture resolution
  engine::ui::font_style style = engine::ui::font_style::bold;
  engine::ui::text_effect outline;

  void awake() override;
  void late_update() override { refresh(); }

  const std::string& text() const { return text_; }
  void set_text(const std::string& in_text);
  engine::color color() const;
  void set_color(engine::color in_color);
  float alpha() const { return color().a; }
  void set_alpha(float in_alpha);

  // Renders the texture when the text or its look changed.
  bool refresh();
  engine::sprite_renderer* renderer() const { return renderer_.get(); }

 private:
  engine::ref<engine::sprite_renderer> renderer_;
  std::string text_;
  std::string rendered_key_;
  std::optional<engine::ui::text_settings> rendered_settings_;  // what rendered_key_ was made of
  engine::color color_ = engine::color::white();
};

}  // namespace ns_effect
