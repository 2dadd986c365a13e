// Scenes the screenshot tool knows by itself: render checks built from the
// baked atlases (they need no game code).
#pragma once

namespace engine {
class runtime;
}

namespace shot {

// Registers "render_demo" (sprites, nine-slices, materials, a line) and
// "render_split" (two cameras, one through a render texture), and the
// interface template "prefab/render/demo_panel".
void register_demo_scenes(engine::runtime& rt);

}  // namespace shot
