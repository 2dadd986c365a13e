// Internal bookkeeping shared by the render module's sources.
#pragma once

namespace engine::render_detail {

// Serials of live renderers: GPU textures made by a renderer that has since
// been destroyed were freed with it and must not be touched again.
unsigned register_renderer();
void unregister_renderer(unsigned serial);
bool renderer_alive(unsigned serial);

}  // namespace engine::render_detail
