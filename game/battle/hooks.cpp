#include "game/battle/hooks.h"

#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/core/hooks.h"
#include "game/fx/base/fx_hooks.h"
#include "game/units/skill/skill_data.h"

namespace ns_battle {

void install_hooks() {
  core_hooks::instance().is_battle_sleep_ing = [] { return battle_mgr::instance().is_sleep_ing(); };
  // A skill's buff type is its buff row's.
  ns_skill::skill_data::set_buff_type_source([](int in_buff_index) {
    return ns_buff::buff_mgr::instance().get_buff_type(in_buff_index);
  });
  // Effects, damage numbers and capsules are made under the battle contents.
  ns_fx::fx_hooks::instance().transform_contents = [] { return battle_mgr::instance().transform_contents(); };
}

}  // namespace ns_battle
