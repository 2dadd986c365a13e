/*
 * Registers the popup, language selection and toolkit templates with the runtime; it makes no
 * objects itself.
 */
#include "game/ui/setup/ui_install.h"

#include "game/ui/setup/toolkit_install.h"

#include "engine/core/runtime.h"
#include "game/ui/lang_select/lang_select.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui {

void install(engine::runtime& rt) {
  register_popup_templates(rt);
  ns_lang_select::register_lang_select_template(rt);
  register_toolkit_content(rt);
}

}  // namespace ns_ui
