/*
 * Builds a demo scene from data held in the code: a rig in JSON and a small texture painted at run
 * time. register_motion_sample hands build_scene to the runtime; build_scene then creates the
 * camera, ground, two figures, dust, a tweened box, particle effects and a canvas badge. art
 * paints the texture once and names its regions, and make_sample_figure parses the rig once and
 * binds it to those regions. Both results are cached and shared, so the figures and the badge use
 * the same skeleton data. The names in the JSON, the art table and the scene code have to agree.
 */
#include "engine/motion/motion_sample.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The demo rig. Limbs hang from their joints; the tail is a mesh weighted
// across two bones; the gem is an additive slot.
const char* k_figure_json = R"({
  "format": "cm-rig", "version": 1,
  "skeleton": { "name": "sample_critter" },
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 0.64 },
    { "name": "body", "parent": "hip", "y": 0.1, "length": 0.6 },
    { "name": "head", "parent": "body", "y": 0.8 },
    { "name": "arm_l", "parent": "body", "x": -0.42, "y": 0.4, "rotation": -120, "length": 0.5 },
    { "name": "arm_r", "parent": "body", "x": 0.42, "y": 0.4, "rotation": -60, "length": 0.5 },
    { "name": "leg_l", "parent": "hip", "x": -0.24, "y": -0.05, "rotation": -90, "length": 0.6 },
    { "name": "leg_r", "parent": "hip", "x": 0.24, "y": -0.05, "rotation": -90, "length": 0.6 },
    { "name": "tail1", "parent": "hip", "x": -0.35, "y": 0.1, "rotation": 160, "length": 0.4 },
    { "name": "tail2", "parent": "tail1", "x": 0.4, "rotation": -30, "length": 0.4 },
    { "name": "gem", "parent": "head", "y": 0.42 }
  ],
  "slots": [
    { "name": "tail", "bone": "tail1", "attachment": "tail" },
    { "name": "leg_l", "bone": "leg_l", "attachment": "limb", "color": "c8d8c0" },
    { "name": "arm_l", "bone": "arm_l", "attachment": "limb", "color": "c8d8c0" },
    { "name": "leg_r", "bone": "leg_r", "attachment": "limb" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eye_l", "bone": "head", "attachment": "eye_open" },
    { "name": "eye_r", "bone": "head", "attachment": "eye_open" },
    { "name": "arm_r", "bone": "arm_r", "attachment": "limb" },
    { "name": "gem", "bone": "gem", "attachment": "gem", "blend": "additive" }
  ],
  "skins": {
    "default": {
      "tail": { "tail": { "type": "mesh", "sprite": "tail",
        "uvs": [0,1, 0,0, 0.5,1, 0.5,0, 1,1, 1,0],
        "triangles": [0,1,2, 1,3,2, 2,3,4, 3,5,4],
        "weights": [
          [ { "bone": "tail1", "x": 0, "y": -0.12 } ],
          [ { "bone": "tail1", "x": 0, "y": 0.12 } ],
          [ { "bone": "tail1", "x": 0.4, "y": -0.09, "weight": 0.5 }, { "bone": "tail2", "x": 0, "y": -0.09, "weight": 0.5 } ],
          [ { "bone": "tail1", "x": 0.4, "y": 0.09, "weight": 0.5 }, { "bone": "tail2", "x": 0, "y": 0.09, "weight": 0.5 } ],
          [ { "bone": "tail2", "x": 0.45, "y": -0.03 } ],
          [ { "bone": "tail2", "x": 0.45, "y": 0.03 } ] ] } },
      "leg_l": { "limb": { "sprite": "limb", "x": 0.28, "rotation": 90, "width": 0.24, "height": 0.56 } },
      "leg_r": { "limb": { "sprite": "limb", "x": 0.28, "rotation": 90, "width": 0.24, "height": 0.56 } },
      "arm_l": { "limb": { "sprite": "limb", "x": 0.24, "rotation": 90, "width": 0.2, "height": 0.5 } },
      "arm_r": { "limb": { "sprite": "limb", "x": 0.24, "rotation": 90, "width": 0.2, "height": 0.5 } },
      "body": { "body": { "x": 0, "y": 0.3, "width": 1.0, "height": 0.84 } },
      "head": { "head": { "x": 0, "y": 0.18, "width": 0.7, "height": 0.7 } },
      "eye_l": { "eye_open": { "x": -0.14, "y": 0.22, "width": 0.16, "height": 0.16 },
                 "eye_closed": { "x": -0.14, "y": 0.2, "width": 0.16, "height": 0.05 } },
      "eye_r": { "eye_open": { "x": 0.14, "y": 0.22, "width": 0.16, "height": 0.16 },
                 "eye_closed": { "x": 0.14, "y": 0.2, "width": 0.16, "height": 0.05 } },
      "gem": { "gem": { "width": 0.3, "height": 0.3 } }
    }
  },
  "events": { "step": {}, "breath": { "float": 1 } },
  "animations": {
    "idle": {
      "duration": 1.2,
      "timelines": [
        { "type": "translate", "bone": "hip", "keys": [
          { "time": 0, "value": [0, 0], "curve": [0.4, 0, 0.6, 1] }, { "time": 0.6, "value": [0, 0.06], "curve": [0.4, 0, 0.6, 1] },
          { "time": 1.2, "value": [0, 0] } ] },
        { "type": "scale", "bone": "body", "keys": [
          { "time": 0, "value": [1, 1] }, { "time": 0.6, "value": [1.04, 0.97] }, { "time": 1.2, "value": [1, 1] } ] },
        { "type": "rotate", "bone": "arm_l", "keys": [
          { "time": 0, "value": 0 }, { "time": 0.6, "value": -12 }, { "time": 1.2, "value": 0 } ] },
        { "type": "rotate", "bone": "arm_r", "keys": [
          { "time": 0, "value": 0 }, { "time": 0.6, "value": 12 }, { "time": 1.2, "value": 0 } ] },
        { "type": "rotate", "bone": "head", "keys": [
          { "time": 0, "value": -4 }, { "time": 0.6, "value": 4 }, { "time": 1.2, "value": -4 } ] },
        { "type": "rotate", "bone": "tail1", "keys": [
          { "time": 0, "value": 0 }, { "time": 0.6, "value": -18 }, { "time": 1.2, "value": 0 } ] },
        { "type": "rotate", "bone": "tail2", "keys": [
          { "time": 0, "value": 0 }, { "time": 0.6, "value": 25 }, { "time": 1.2, "value": 0 } ] },
        { "type": "color", "slot": "gem", "keys": [
          { "time": 0, "value": "ffffffff" }, { "time": 0.6, "value": "ffffff50" }, { "time": 1.2, "value": "ffffffff" } ] },
        { "type": "attachment", "slot": "eye_l", "keys": [
          { "time": 0, "value": "eye_open" }, { "time": 1.0, "value": "eye_closed" }, { "time": 1.1, "value": "eye_open" } ] },
        { "type": "attachment", "slot": "eye_r", "keys": [
          { "time": 0, "value": "eye_open" }, { "time": 1.0, "value": "eye_closed" }, { "time": 1.1, "value": "eye_open" } ] },
        { "type": "event", "keys": [ { "time": 0.6, "name": "breath" } ] }
      ]
    },
    "walk": {
      "duration": 0.8,
      "timelines": [
        { "type": "translate", "bone": "hip", "keys": [
          { "time": 0, "value": [0, 0] }, { "time": 0.2, "value": [0, 0.08] }, { "time": 0.4, "value": [0, 0] },
          { "time": 0.6, "value": [0, 0.08] }, { "time": 0.8, "value": [0, 0] } ] },
        { "type": "rotate", "bone": "leg_l", "keys": [
          { "time": 0, "value": 28, "curve": [0.3, 0, 0.7, 1] }, { "time": 0.4, "value": -28, "curve": [0.3, 0, 0.7, 1] },
          { "time": 0.8, "value": 28 } ] },
        { "type": "rotate", "bone": "leg_r", "keys": [
          { "time": 0, "value": -28, "curve": [0.3, 0, 0.7, 1] }, { "time": 0.4, "value": 28, "curve": [0.3, 0, 0.7, 1] },
          { "time": 0.8, "value": -28 } ] },
        { "type": "rotate", "bone": "arm_l", "keys": [
          { "time": 0, "value": -30 }, { "time": 0.4, "value": 30 }, { "time": 0.8, "value": -30 } ] },
        { "type": "rotate", "bone": "arm_r", "keys": [
          { "time": 0, "value": 30 }, { "time": 0.4, "value": -30 }, { "time": 0.8, "value": 30 } ] },
        { "type": "rotate", "bone": "body", "keys": [ { "time": 0, "value": -6 } ] },
        { "type": "rotate", "bone": "tail1", "keys": [
          { "time": 0, "value": 10 }, { "time": 0.4, "value": -10 }, { "time": 0.8, "value": 10 } ] },
        { "type": "event", "keys": [ { "time": 0, "name": "step" }, { "time": 0.4, "name": "step" } ] }
      ]
    }
  }
})";

// --- painting ---------------------------------------------------------------------------

struct canvas_px {
  // Texels are stored row by row as 32-bit values with alpha in the top byte, then red, green and
  // blue. They start at 0, which is fully transparent, and colour is not premultiplied by alpha.
  int w, h;
  std::vector<std::uint32_t> px;
  canvas_px(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height), 0u) {}

  // Blends a straight-alpha colour over a texel.
  void blend(int x, int y, color c) {
    // Clipping here lets the shape painters below run past the edge of the canvas. A source with
    // no alpha would change nothing, and skipping it also keeps oa above 0 for the division in
    // mix.
    if (x < 0 || y < 0 || x >= w || y >= h || c.a <= 0.0f) return;
    std::uint32_t& d = px[static_cast<std::size_t>(y * w + x)];
    const float da = static_cast<float>(d >> 24) / 255.0f;
    const float dr = static_cast<float>((d >> 16) & 255u) / 255.0f, dg = static_cast<float>((d >> 8) & 255u) / 255.0f,
                db = static_cast<float>(d & 255u) / 255.0f;
    // Standard source-over on straight alpha. The channels are weighted by their alphas and then
    // divided by the combined alpha. Half-transparent white over opaque black gives oa = 1 and
    // channels of 0.5, stored as 128. Over an empty texel da is 0, so the source colour is kept
    // whole and soft edges do not darken.
    const float oa = c.a + da * (1.0f - c.a);
    auto mix = [&](float s, float dd) { return oa > 0.0f ? (s * c.a + dd * da * (1.0f - c.a)) / oa : 0.0f; };
    auto u8 = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    d = (u8(oa) << 24) | (u8(mix(c.r, dr)) << 16) | (u8(mix(c.g, dg)) << 8) | u8(mix(c.b, db));
  }

  // An ellipse inside a texel rectangle, with a soft one-texel edge and an outline.
  void ellipse(int x0, int y0, int rw, int rh, color fill, color line, float line_px, float shade = 0.0f) {
    // The radii are half a texel short of the rectangle so that the soft rim fits inside it. A
    // 16-texel circle has radii of 7.5, and its outermost texel in a middle row gets roughly half
    // cover.
    const float cx = x0 + rw * 0.5f, cy = y0 + rh * 0.5f, ax = rw * 0.5f - 0.5f, ay = rh * 0.5f - 0.5f;
    for (int y = y0; y < y0 + rh; ++y) {
      for (int x = x0; x < x0 + rw; ++x) {
        const float dx = (x + 0.5f - cx) / ax, dy = (y + 0.5f - cy) / ay;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The distance is scaled by the smaller radius, so it is exact for circles and only
        // approximate for long ellipses. On the 24 by 56 limb a 2.5 outline is about 2.5 texels
        // wide at the sides but about 6 at the tips.
        const float edge = (1.0f - r) * std::min(ax, ay);  // texels inside the rim
        if (edge <= -0.5f) continue;
        const float cover = std::clamp(edge + 0.5f, 0.0f, 1.0f);
        color c = edge < line_px ? line : fill;
        if (edge >= line_px && shade > 0.0f) {
          // Light from the upper left.
          const float l = std::clamp(0.5f - 0.5f * (dx + dy) * 0.7f, 0.0f, 1.0f);
          // At the centre l is 0.5, so a shade of 1 mixes in 25 % white and then 15 % black.
          // Towards the upper left the white share grows to 50 % and the black share falls to 0.
          // The outline is left unshaded.
          c = color::lerp(c, color{1, 1, 1, 1}, shade * l * 0.5f);
          c = color::lerp(c, color{0, 0, 0, 1}, shade * (1.0f - l) * 0.3f);
        }
        // Cover goes into alpha rather than colour, so blend can mix the rim with whatever was
        // painted before.
        c.a *= cover;
        blend(x, y, c);
      }
    }
  }

  void glow(int x0, int y0, int size, color c) {
    const float r = size * 0.5f;
    for (int y = y0; y < y0 + size; ++y) {
      for (int x = x0; x < x0 + size; ++x) {
        const float dx = (x + 0.5f - x0 - r) / r, dy = (y + 0.5f - y0 - r) / r;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d >= 1.0f) continue;
        // Squaring makes the light fall off quickly: halfway out only a quarter of the alpha is
        // left, and it reaches 0 at the rim without a visible edge.
        const float f = (1.0f - d) * (1.0f - d);
        blend(x, y, c.with_alpha(c.a * f));
      }
    }
  }

  void box(int x0, int y0, int bw, int bh, color fill, color line, int line_px) {
    for (int y = y0; y < y0 + bh; ++y) {
      for (int x = x0; x < x0 + bw; ++x) {
        // A line_px of 0 makes no texel a rim, so the whole box takes the fill colour. A 32-texel
        // box with a 3-texel rim keeps a 26 by 26 interior.
        const bool rim = x < x0 + line_px || y < y0 + line_px || x >= x0 + bw - line_px || y >= y0 + bh - line_px;
        blend(x, y, rim ? line : fill);
      }
    }
  }
};

// One texture and the named regions cut from it. Each sprite is created with the same texture
// pointer, so all of them draw from a single image.
struct sample_art {
  std::shared_ptr<texture> tex;
  std::map<std::string, std::shared_ptr<sprite>> sprites;
};

const sample_art& art() {
  // A function-local static is built on the first call and lives until the program ends, so
  // callers may keep references to the result. Changing a painted position below also means
  // changing the matching rectangle in the add calls.
  static const sample_art a = [] {
    sample_art s;
    canvas_px c(256, 128);
    const color skin{0.45f, 0.78f, 0.55f, 1.0f}, dark{0.12f, 0.25f, 0.18f, 1.0f};
    c.ellipse(0, 0, 100, 84, skin, dark, 3.0f, 1.0f);                  // body
    // The head's rectangle overlaps the smoke's by 10 by 6 texels, at x 160 to 169 and y 64 to 69.
    // Both shapes are round and leave that corner empty, so neither sprite shows part of the
    // other.
    c.ellipse(100, 0, 70, 70, skin, dark, 3.0f, 1.0f);                 // head
    c.ellipse(170, 0, 24, 56, skin, dark, 2.5f, 0.8f);                 // limb
    c.ellipse(194, 0, 16, 16, {1, 1, 1, 1}, dark, 1.5f);               // eye
    // The pupil must be painted after the white, since blend lays each shape over the earlier
    // ones. Its offset of 4 centres 8 texels in 16.
    c.ellipse(198, 4, 8, 8, {0.05f, 0.05f, 0.1f, 1}, {0.05f, 0.05f, 0.1f, 1}, 0.0f);
    c.box(194, 20, 16, 5, dark, dark, 0);                              // closed eye
    for (int x = 0; x < 64; ++x) {                                     // tail: a tapering stripe pattern
      // Bands are 8 texels wide and start with the darker green; two dark rows edge the strip at
      // top and bottom. The texels form a plain 64 by 24 rectangle, and the narrowing comes from
      // the mesh vertices in the rig, whose half-height goes from 0.12 to 0.09 to 0.03.
      const color band = (x / 8) % 2 ? skin : color{0.3f, 0.6f, 0.4f, 1.0f};
      for (int y = 0; y < 24; ++y) c.blend(x, 90 + y, (y < 2 || y > 21) ? dark : band);
    }
    c.glow(64, 88, 32, {1.0f, 0.55f, 0.95f, 1.0f});                    // gem
    // A bright core over the glow: the offset of 8 on both axes centres 16 texels in the 32-texel
    // region.
    c.ellipse(72, 96, 16, 16, {1.0f, 0.85f, 1.0f, 1.0f}, {1, 1, 1, 1}, 0.0f);
    c.glow(96, 88, 32, {1.0f, 1.0f, 1.0f, 1.0f});                      // spark
    c.box(128, 88, 32, 32, {0.95f, 0.7f, 0.25f, 1}, {0.4f, 0.22f, 0.05f, 1}, 3);  // box
    c.glow(160, 64, 64, {0.8f, 0.8f, 0.85f, 0.8f});                     // smoke
    c.box(224, 64, 8, 8, {1, 1, 1, 1}, {1, 1, 1, 1}, 0);                 // solid
    // The texel buffer is moved into the texture, so all painting has to be finished by this
    // point. The width and height are plain ints and stay readable.
    s.tex = std::make_shared<texture>(c.w, c.h, std::move(c.px));
    auto add = [&](const char* name, irect r) {
      s.sprites[name] = std::make_shared<sprite>(s.tex, r, vec2{0.5f, 0.5f}, borders{}, 100.0f, name);
    };
    add("body", {0, 0, 100, 84});
    add("head", {100, 0, 70, 70});
    add("limb", {170, 0, 24, 56});
    add("eye_open", {194, 0, 16, 16});
    add("eye_closed", {194, 20, 16, 5});
    add("tail", {0, 90, 64, 24});
    add("gem", {64, 88, 32, 32});
    add("spark", {96, 88, 32, 32});
    add("box", {128, 88, 32, 32});
    add("smoke", {160, 64, 64, 64});
    // One texel inside the 8 by 8 white block on each side, so a filtered lookup at the sprite's
    // edge still meets white instead of an empty neighbour.
    add("solid", {225, 65, 6, 6});
    return s;
  }();
  return a;
}

skeleton_renderer* add_figure(runtime& rt, const char* name, vec2 at, const char* anim) {
  game_object* o = rt.create_object(name);
  o->transform().set_position({at.x, at.y, 0.0f});
  auto* r = o->add_component<skeleton_renderer>();
  r->set_sorting_layer("Default");
  r->default_mix = 0.2f;
  r->start_animation = anim;
  r->set_data(make_sample_figure());
  return r;
}

void build_scene(runtime& rt) {
  // The layers are set before any object is made, because the renderers below refer to them by
  // name. A new layer name used in this scene has to be added here too.
  sorting_layers::set({"Background", "Default", "Effect"});
  game_object* cam = rt.create_object("Main Camera");
  cam->set_tag("MainCamera");
  auto* c = cam->add_component<camera>();
  c->orthographic_size = 3.6f;
  c->background = color::from_rgba8(34, 38, 52);

  // Ground.
  game_object* ground = rt.create_object("ground");
  // With its centre at y = -2.9 and a height of 1.4, the ground spans -3.6 to -2.2. The figures
  // stand at -2.32, which puts their feet slightly below its upper edge.
  ground->transform().set_position({0.0f, -2.9f, 0.0f});
  auto* g = ground->add_component<sprite_renderer>();
  g->set_sorting_layer("Background");
  // The sprite is plain white, so the tint alone decides the colour. at throws for a name that art
  // did not add, so a misspelt name fails here instead of drawing nothing.
  g->spr = art().sprites.at("solid");
  g->size = vec2{12.8f, 1.4f};
  g->tint = color::from_rgba8(58, 66, 82);

  // Figures: one walking; one idling, mirrored and tinted.
  skeleton_renderer* walker = add_figure(rt, "walker", {-1.6f, -2.32f}, "walk");
  skeleton_renderer* idler = add_figure(rt, "idler", {1.4f, -2.32f}, "idle");
  idler->flip_x = true;
  idler->tint = {1.0f, 0.85f, 0.7f, 1.0f};
  // The 1.2 second idle cycle takes 1.5 seconds at this rate.
  idler->time_scale = 0.8f;
  // A puff at each step of the walker's feet.
  game_object* dust = rt.create_object("dust");
  auto* dust_ps = dust->add_component<particle_system>();
  dust_ps->play_on_awake = false;
  dust_ps->random_seed = 11;
  // With no steady rate, the dust comes only from the emit_at call in the walker's listener.
  dust_ps->rate_over_time = 0.0f;
  dust_ps->start_lifetime = min_max::between(0.4f, 0.7f);
  dust_ps->start_speed = min_max::between(0.2f, 0.6f);
  dust_ps->start_size = min_max::between(0.15f, 0.3f);
  dust_ps->start_color = color{0.75f, 0.75f, 0.8f, 0.7f};
  dust_ps->use_color_over_lifetime = true;
  dust_ps->color_over_lifetime = gradient::line({1, 1, 1, 1}, {1, 1, 1, 0});
  // The listener passes a world position to emit_at, and world space keeps the puffs where they
  // were made.
  dust_ps->space = simulation_space::world;
  dust_ps->play();
  auto* dust_r = dust->add_component<particle_renderer>();
  dust_r->spr = art().sprites.at("smoke");
  ref<particle_system> dust_ref(dust_ps);
  ref<skeleton_renderer> walker_ref(walker);
  // The handles are captured by value and tested at each event, so the listener does nothing once
  // either object is gone. The test on the name keeps other rig events, such as breath, from
  // raising dust.
  walker->state()->listener.event = [dust_ref, walker_ref](track_entry&, const skeleton_event& ev) {
    if (ev.name() != "step" || !dust_ref || !walker_ref) return;
    const auto foot = walker_ref->bone_world_position("leg_l");
    // The bone's position is its joint at the top of the leg, so the foot is estimated by going
    // 0.55 straight down, close to the limb's reach of 0.56. The swing of the leg is ignored. At
    // the start of the walk this gives -1.73 - 0.55 = -2.28, just under the ground's upper edge.
    if (foot) dust_ref->emit_at({foot->x, foot->y - 0.55f}, 4);
  };

  // A box on a path, turning and pulsing (caught mid-flight).
  game_object* box = rt.create_object("box");
  box->transform().set_position({-5.4f, 1.2f, 0.0f});
  auto* bs = box->add_component<sprite_renderer>();
  bs->spr = art().sprites.at("box");
  bs->size = vec2{0.6f, 0.6f};
  bs->set_sorting_layer("Effect");
  const std::vector<vec3> path = {{-4.2f, 2.6f, 0}, {-2.6f, 1.4f, 0}, {-1.0f, 2.7f, 0}, {0.6f, 1.6f, 0}};
  // The three tweens drive different properties of the box, so they can run together. The sine
  // ease slows the box at both ends of the path, where yoyo turns it back.
  tween::path(box, path, 1.6f)->set_ease(ease::in_out_sine).set_loops(-1, loop_type::yoyo);
  // A full turn ends at the angle it began with, so restarting shows no jump, and the linear ease
  // keeps the speed even across the restart.
  tween::rotate(box, 360.0f, 1.6f)->set_ease(ease::linear).set_loops(-1, loop_type::restart);
  // One pulse lasts a quarter of the 1.6 second path. The out_back ease carries the scale about 10
  // % of the change past its target before it settles.
  tween::scale(box, 1.4f, 0.4f)->set_ease(ease::out_back).set_loops(-1, loop_type::yoyo);
  // The path drawn faintly behind it.
  game_object* trail = rt.create_object("path");
  auto* line = trail->add_component<line_renderer>();
  // Repeats the box's start position followed by the four path points. The two lists are separate,
  // so a change to the path has to be made in both places.
  line->points = {{-5.4f, 1.2f}, {-4.2f, 2.6f}, {-2.6f, 1.4f}, {-1.0f, 2.7f}, {0.6f, 1.6f}};
  line->width = 0.04f;
  line->start_color = line->end_color = {1.0f, 1.0f, 1.0f, 0.25f};
  line->set_sorting_layer("Background");

  // A burst of sparks with a smoke plume behind it.
  game_object* fx = rt.create_object("burst");
  fx->transform().set_position({4.4f, 0.6f, 0.0f});
  auto* sparks = fx->add_component<particle_system>();
  sparks->random_seed = 5;
  sparks->duration = 1.5f;
  sparks->looping = true;
  sparks->rate_over_time = 0.0f;
  // Each 1.5 second cycle releases 70 sparks at the start and 30 at 0.75, and the zero rate adds
  // none between. Sparks live at most 1.1 seconds, so the first burst is gone before the cycle
  // repeats, while the second can still overlap the next one.
  sparks->bursts = {{0.0f, 70}, {0.75f, 30}};
  sparks->shape.type = emitter_shape::kind::circle;
  sparks->shape.radius = 0.15f;
  sparks->start_lifetime = min_max::between(0.6f, 1.1f);
  sparks->start_speed = min_max::between(1.5f, 3.8f);
  sparks->start_size = min_max::between(0.3f, 0.6f);
  sparks->start_color = min_max_color::between({1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f});
  sparks->gravity = {0.0f, -3.0f};
  sparks->use_color_over_lifetime = true;
  // Times are fractions of a spark's life. At 0.3, halfway to the second key, the colour is {1,
  // 0.8, 0.65, 0.9}; after that it reddens and fades to nothing.
  sparks->color_over_lifetime = gradient{{0.0f, {1, 1, 1, 1}}, {0.6f, {1, 0.6f, 0.3f, 0.8f}}, {1.0f, {1, 0.3f, 0.1f, 0}}};
  sparks->use_size_over_lifetime = true;
  sparks->size_over_lifetime = curve::line(0, 1, 1, 0.3f);
  auto* sr = fx->add_component<particle_renderer>();
  sr->spr = art().sprites.at("spark");
  sr->blend = blend_mode::additive;
  sr->set_sorting_layer("Effect");
  // The smoke shares the Effect layer, so this order is what sets the sparks apart from it.
  sr->set_order_in_layer(1);

  game_object* smoke = fx->create_child("smoke");
  // The offset is relative to the burst, which puts the plume at (4.4, 0.3) in the world and lets
  // it follow if the burst is moved.
  smoke->transform().set_local_position({0.0f, -0.3f, 0.0f});
  auto* sm = smoke->add_component<particle_system>();
  sm->random_seed = 9;
  // At 14 particles a second with a mean life of 1.5 seconds, about 21 are alive once the plume is
  // steady.
  sm->rate_over_time = 14.0f;
  sm->prewarm = true;
  sm->duration = 2.0f;
  sm->shape.type = emitter_shape::kind::cone;
  sm->shape.radius = 0.25f;
  sm->shape.angle = 15.0f;
  sm->start_lifetime = min_max::between(1.2f, 1.8f);
  sm->start_speed = min_max::between(0.6f, 1.0f);
  sm->start_size = min_max::between(0.4f, 0.7f);
  sm->start_rotation = min_max::between(0.0f, 360.0f);
  sm->angular_velocity = min_max::between(-40.0f, 40.0f);
  sm->start_color = color{0.75f, 0.75f, 0.82f, 0.6f};
  sm->use_color_over_lifetime = true;
  // Alpha starts and ends at 0, so puffs neither pop in nor vanish suddenly. It peaks at a fifth
  // of the life, while the size curve below keeps growing from 0.6 to 1.6.
  sm->color_over_lifetime = gradient{{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
  sm->use_size_over_lifetime = true;
  sm->size_over_lifetime = curve::line(0, 0.6f, 1, 1.6f);
  auto* smr = smoke->add_component<particle_renderer>();
  smr->spr = art().sprites.at("smoke");
  smr->set_sorting_layer("Effect");

  // The same rig as an interface graphic in the lower-left corner.
  ui::event_system::install(rt);
  game_object* canvas_obj = rt.create_object("Canvas");
  ui::ensure_rect_transform(*canvas_obj);
  auto* cv = canvas_obj->add_component<ui::canvas>();
  cv->set_sort_order(10);
  game_object* badge = canvas_obj->create_child("badge");
  auto* brt = ui::ensure_rect_transform(*badge);
  brt->set(vec2{0, 0}, vec2{0, 0}, vec2{0.5f, 0.0f}, vec2{110, 20}, vec2{160, 200});
  auto* sg = badge->add_component<skeleton_graphic>();
  // The rig is about 2.1 units tall up to the top of the gem, so this scale makes the badge figure
  // about 148 units high.
  sg->units_per_skeleton_unit = 70.0f;
  sg->start_animation = "idle";
  sg->set_data(make_sample_figure());
  sg->raycast_target = false;
  // Fades in over the first half second.
  sg->set_alpha(0.0f);
  // The cast selects the fade overload that takes a ui::graphic. Alpha is set to 0 first so that
  // the fade covers the whole range; with out_quad it is already 0.75 after a quarter of a second.
  tween::fade(static_cast<ui::graphic*>(sg), 1.0f, 0.5f)->set_ease(ease::out_quad);
}

}  // namespace

// Returns the shared rig, parsing it on the first successful call. Later calls give the same
// object, so a change made through one pointer shows in every figure. A failed parse returns null
// and is not cached, so the next call tries again.
std::shared_ptr<skeleton_data> make_sample_figure() {
  static std::shared_ptr<skeleton_data> cached;
  if (cached) return cached;
  std::string error;
  auto d = skeleton_data::parse(k_figure_json, error);
  if (!d) return nullptr;
  const auto& a = art();
  // Looks names up in the painted art and gives null for one it does not know. Capturing a by
  // reference is sound because it refers to the static inside art, which outlives this call.
  d->resolve_sprites([&a](const std::string& name) -> std::shared_ptr<const sprite> {
    auto it = a.sprites.find(name);
    return it == a.sprites.end() ? nullptr : it->second;
  });
  // Stored only after the sprites are bound, so a cached rig has already been through
  // resolve_sprites.
  cached = d;
  return d;
}

// Passes build_scene as a callback under the scene's name, so this must run before that scene is
// asked for.
void register_motion_sample(runtime& rt) { rt.register_scene("motion_sample", build_scene); }

}  // namespace engine
