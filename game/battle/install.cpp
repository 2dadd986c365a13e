#include "game/battle/install.h"

#include "game/battle/buff/buff_icon.h"
#include "game/battle/bullet/bullet_template.h"
#include "game/battle/capsule/capsule_template.h"
#include "game/battle/skill_obj/skill_obj_template.h"
#include "game/battle/skill_view/skill_widgets.h"

namespace ns_battle {

// The capture capsule, the skill objects, the skill widgets with the skill
// overview popup, and the matchup table popup.
void install(engine::runtime& rt) {
  ns_capsule::register_templates(rt);
  ns_bullet::register_templates(rt);
  ns_buff::register_templates(rt);
  ns_skill_obj::register_templates(rt);
  ns_skill::register_templates(rt);
}

}  // namespace ns_battle
