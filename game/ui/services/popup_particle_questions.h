// What the popup manager asks of the particles, which sit with the effects
// above the interface: every popup it makes carries the particle layer
// setting, so that the popup's particles draw on the popup's own sorting
// layer. The effects answer in ns_fx::install_answers; unanswered, a popup's
// particles keep the sorting layer of their template.
#pragma once

#include "engine/core/object.h"
#include "game/core/enums/popup_enum.h"

namespace ns_ui {

class popup_particle_questions {
 public:
  virtual ~popup_particle_questions() = default;
  // Attaches the layer setting to a new popup and applies the popup's layer.
  virtual void refresh_particle_layer(engine::game_object& /*in_popup*/, ns_popup::popup_enum::layer /*in_layer*/) {}
};

}  // namespace ns_ui
