// "fx_sheet": a battle moment headless, to judge the effects as a player
// sees them: two creatures on a battle background, their clash glows, an
// explosion, a particle burst, damage numbers (normal and critical), a gold
// number and the camera caught mid-shake. Lays out for 1280x720 and for
// 720x1280 (portrait keeps the field in the middle band).
#pragma once

namespace engine {
class runtime;
}

namespace app {

void register_fx_sheet(engine::runtime& rt);

}  // namespace app
