#include "game/battle/bullet/bullet_template.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/bullet/bullet_list.h"

namespace ns_bullet {

namespace {
struct bullet_look {
  int id;
  const char* sprite;
  engine::color tint;
  float size;  // world units across once the flight's scale of 2.4 is on
};
// The projectile kinds of "data_bullet": a straight spark, a curved dart
// that turns along its way, and a curved orb.
constexpr bullet_look k_looks[] = {
    {0, "fx_spark", {1.0f, 0.85f, 0.35f, 1.0f}, 0.45f},
    {1, "fx_burst", {0.45f, 0.8f, 1.0f, 1.0f}, 0.4f},
    {2, "fx_dot", {0.9f, 0.45f, 1.0f, 1.0f}, 0.35f},
};
}  // namespace

void register_templates(engine::runtime& rt) {
  for (const auto& look : k_looks) {
    rt.templates().add(bullet_factory::PATH + std::to_string(look.id), [look](engine::game_object& root) {
      engine::game_object* img = root.create_child("img");
      auto* sr = img->add_component<engine::sprite_renderer>();
      sr->spr = root.rt().resources().load<engine::sprite>(std::string("atlas/fx/") + look.sprite).asset;
      sr->tint = look.tint;
      sr->set_sorting_layer("Effect");
      sr->set_order_in_layer(30);
      const float across = sr->spr ? std::max(sr->spr->world_size().x, sr->spr->world_size().y) : 1.0f;
      const float s = across > 0.0f ? look.size / (2.4f * across) : 1.0f;
      img->transform().set_local_scale({s, s, 1.0f});
      root.add_component<bullet_img>();
    });
  }
}

}  // namespace ns_bullet
