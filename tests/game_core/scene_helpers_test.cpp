// Layout rectangles, anchor points, layers, interface helpers, materials and
// animation helpers on a headless runtime.
#include <gtest/gtest.h>

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/scene_helpers/scroll_obj.h"
#include "game/core/scene_helpers/sort_filter.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "core_fixture.h"

using engine::vec2;
using engine::vec3;
using logic::enums;

TEST(util_transform, anchor_points_and_root_scale) {
  auto& t = util_transform::instance();
  // The first pair is the centre and the second the distance to the edges. Right bottom of (0, 0)
  // with (2, 1) is (2, -1), and the anchor form gives the same offset with its signs turned.
  EXPECT_EQ(t.calc_pos(enums::ANCHOR_PRESET::RIGHT_BOTTOM, 0, 0, 2, 1), vec2(2, -1));
  EXPECT_EQ(t.calc_anchor(enums::ANCHOR_PRESET::RIGHT_BOTTOM, 0, 0, 2, 1), vec2(-2, 1));
  EXPECT_EQ(t.calc_pos(enums::ANCHOR_PRESET::LEFT_TOP, 1, 1, 2, 1), vec2(-1, 2));
  // Presets that name no point give the zero vector, not the centre (1, 1).
  EXPECT_EQ(t.calc_pos(enums::ANCHOR_PRESET::NONE, 1, 1, 2, 1), vec2());
  EXPECT_EQ(t.calc_pos(enums::ANCHOR_PRESET::END, 1, 1, 2, 1), vec2());
  // The offset is the reciprocal of the scale, with 0 answered as 0 to avoid a division by zero.
  EXPECT_EQ(t.calc_scale_root_offset(0.0f), 0.0f);
  EXPECT_EQ(t.calc_scale_root_offset(4.0f), 0.25f);

  auto& layers = layer_mgr::instance();
  // Layer names match by exact case. Unknown names give -1 and out-of-range numbers an empty text,
  // so neither lookup fails on bad input.
  EXPECT_EQ(layers.get_sorting_layer_index("Default"), 9);
  EXPECT_EQ(layers.get_sorting_layer_index("default"), -1);
  EXPECT_EQ(layers.get_sorting_layer_index("hp_gauge"), 29);
  EXPECT_EQ(layers.get_layer_name(30), "");
  EXPECT_EQ(layers.get_layer_name(ns_popup::popup_enum::layer::POPUP_REWARD), "popup_reward");
  EXPECT_EQ(layers.get_layer_name(static_cast<ns_popup::popup_enum::layer>(11)), "");
  EXPECT_EQ(layers.get_layer_name_team(1), "team_enemy");
  EXPECT_EQ(layers.get_layer_name_bg_team(-1), "");

  // Some kinds have no text or no stat number; callers must expect an empty text or -1 even for a
  // declared enumerator.
  EXPECT_EQ(ns_sort::sort_mgr::instance().str_type(ns_sort::sort_enum::type::STAT_CRITICAL_RATIO), "");
  EXPECT_EQ(ns_sort::sort_mgr::instance().get_stat_index(ns_sort::sort_enum::type::STAT_CRITICAL_PROB), -1);
  EXPECT_EQ(ns_sort::sort_mgr::instance().get_stat_index(ns_sort::sort_enum::type::STAT_HP), 4);
  EXPECT_EQ(ns_filter::filter_mgr::instance().str_type(ns_filter::filter_enum::type::PVP), "");
}

TEST(shader_helper, named_properties) {
  auto& sh = ns_shader::shader_helper_ssu::instance();
  auto model = lib_material::material::sprite_shader();
  auto plain = lib_material::material::intensity();
  // This material lacks the named property, so the set is refused just as for a null material.
  EXPECT_FALSE(sh.set_value_float(plain.get(), "_HologramFade", 1.0f));
  EXPECT_FALSE(sh.set_value_float(nullptr, "_HologramFade", 1.0f));
  // One call stores the colour and also turns the effect's fade up to 1.
  EXPECT_TRUE(sh.set_strong_tint(model.get(), 1, 0, 0, 1, 1.7f));
  EXPECT_EQ(sh.get_value_float(model.get(), "_StrongTintFade"), 1.0f);
  EXPECT_EQ(model->effects().strong_tint, engine::color(1, 0, 0, 1));
  EXPECT_TRUE(sh.set_alpha_dissolve(model.get(), 0.25f));
  // The helper takes the visible share and the material stores the dissolved one: 0.25 visible is
  // 0.75 dissolved. After the reset nothing is dissolved and the helper reads 1.
  EXPECT_FLOAT_EQ(model->effects().dissolve, 0.75f);
  EXPECT_TRUE(sh.reset(model.get()));
  EXPECT_TRUE(model->effects().is_plain());
  EXPECT_EQ(sh.get_alpha_dissolve(model.get()), 1.0f);
}

namespace {
// Adds an 800 by 600 interface root to the core fixture. The base set-up has to run first because
// it provides the runtime that creates the objects.
struct scene_fixture : core_fixture {
  engine::game_object* root = nullptr;
  void SetUp() override {
    core_fixture::SetUp();
    root = rt_->create_object("root");
    engine::ui::ensure_rect_transform(*root)->set_size_delta({800, 600});
  }
  // Objects made here have a layout rectangle from the start, which the layout helpers need.
  engine::game_object* child(engine::game_object* parent, const char* name) {
    auto* o = rt_->create_object(name, parent);
    engine::ui::ensure_rect_transform(*o);
    return o;
  }
};
}  // namespace

TEST_F(scene_fixture, layout_rectangle_helpers) {
  auto& u = util_rect_transform::instance();
  auto* panel = child(root, "panel");
  auto* r = u.get_rect_transform(panel);
  ASSERT_TRUE(r);
  r->set_size_delta({200, 100});
  // A size of 0 leaves that side as it was, so only the height changes and the width stays 200.
  EXPECT_TRUE(u.set_size(r, 0, 40));
  EXPECT_EQ(u.calc_size(r), vec2(200, 40));
  r->transform().set_local_scale({2, 1, 1});
  // The width includes the object's own scale: 200 x 2 = 400.
  EXPECT_EQ(u.get_width(panel), 400.0f);
  EXPECT_TRUE(u.set_right(r, 20));
  // The right margin is measured inwards, so 20 is stored as -20 on the rectangle's far edge and
  // turned back when read.
  EXPECT_EQ(r->offset_max().x, -20.0f);
  EXPECT_EQ(u.get_right(r), 20.0f);
  r->set_anchored_position({30, 10});
  // The position is divided by the given scale, (30, 10) by (2, 2) giving (15, 5). A scale with a
  // zero side gives the zero vector instead of dividing.
  EXPECT_EQ(u.calc_pos_anchored(r, {0, 1}), vec2());
  EXPECT_EQ(u.calc_pos_anchored(r, {2, 2}), vec2(15, 5));
  EXPECT_EQ(u.calc_pos_using_root(u.get_rect_transform(root), {0.5f, 0.5f}, enums::ANCHOR_PRESET::CENTER_MIDDLE), vec2());
  EXPECT_FALSE(u.set_size(static_cast<engine::game_object*>(nullptr), 1, 1));
  EXPECT_FALSE(u.get_world_pos_corner(nullptr));
  const vec3 c = u.get_world_pos_center(panel);
  const auto corners = u.get_world_pos_corner(r);
  ASSERT_TRUE(corners);
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
  EXPECT_FLOAT_EQ(c.x, ((*corners)[0].x + (*corners)[2].x) * 0.5f);
}

TEST_F(scene_fixture, interface_object_helpers) {
  auto& u = util_mgr_ui::instance();
  auto* icon_obj = child(root, "icon");
  auto* img = icon_obj->add_component<engine::ui::image>();
  // Setting no sprite reports failure and hides the object; setting one later shows it again.
  EXPECT_FALSE(u.set_img(img, nullptr));
  EXPECT_FALSE(icon_obj->active_self());
  auto tex = std::make_shared<engine::texture>(4, 4);
  EXPECT_TRUE(u.set_img(img, u.make_sprite(tex)));
  EXPECT_TRUE(icon_obj->active_self());

  auto* label = child(root, "label")->add_component<engine::ui::text>();
  // The fallback replaces an empty text only when one is given; without it the label is really
  // cleared.
  EXPECT_TRUE(u.set_text(label, "", "fallback"));
  EXPECT_EQ(label->get_text(), "fallback");
  EXPECT_TRUE(u.set_text(label, ""));
  EXPECT_EQ(label->get_text(), "");

  // An unreadable colour still reports success and applies white. The conversion helper lets the
  // caller choose the fallback instead.
  EXPECT_TRUE(u.set_color(img, "not a colour"));
  EXPECT_EQ(img->color(), engine::color::white());
  EXPECT_EQ(u.convert_color_using_string("bad", engine::color::black()), engine::color::black());
  EXPECT_EQ(u.convert_color_using_string("#FF0000", engine::color::black()), engine::color(1, 0, 0, 1));

  auto* group = child(root, "group");
  child(group, "inner")->add_component<engine::ui::image>();
  // The last argument decides whether children are reached; here the only graphic sits on the
  // child.
  EXPECT_FALSE(u.set_alpha_ui(group, 0.5f, false));  // no graphic of its own
  EXPECT_TRUE(u.set_alpha_ui(group, 0.5f, true));

  // An object counts as its own parent in this check, so callers that mean strict ancestors must
  // rule that out themselves.
  EXPECT_TRUE(u.has_parent(group, group));
  EXPECT_TRUE(u.has_parent(group->child(0), root));
  EXPECT_FALSE(u.has_parent(root, group));
  EXPECT_EQ(u.find_game_obj(&root->transform(), "group/inner"), group->child(0));

  std::vector<engine::game_object*> none;
  // The return value is meant to be stored back: an empty list comes back unchanged, and a
  // disposed one comes back as null.
  EXPECT_EQ(u.dispose_game_obj_list(&none, true), &none);
  std::vector<engine::game_object*> objs{group};
  EXPECT_EQ(u.dispose_game_obj_list(&objs, true), nullptr);
  // The object is looked up only after a frame has run, by which time its removal has taken
  // effect.
  frames(1);
  EXPECT_EQ(rt_->find("group"), nullptr);

  auto* canvas = child(root, "canvas")->add_component<engine::ui::canvas>();
  auto* cam = rt_->create_object("cam")->add_component<engine::camera>();
  EXPECT_TRUE(u.refresh_camera(canvas));
  EXPECT_EQ(canvas->world_camera(), cam);
}

TEST_F(scene_fixture, animation_speed_follows_game_speed) {
  auto& ani = util_ani::instance();
  auto* a = rt_->create_object("model")->add_component<engine::animator>();
  auto clip = std::make_shared<engine::animation_clip>();
  clip->name = "idle_clip";
  clip->length = 2.0f;
  a->add_state("idle", clip);
  // A speed of 0 and an empty state name are refused.
  EXPECT_FALSE(ani.ani_play(a, "idle", 0.0f, false));
  EXPECT_FALSE(ani.ani_play(a, "", 1.0f, false));
  game_info_mgr::instance().set_game_speed(2.0f);
  EXPECT_TRUE(ani.ani_play_origin(a, "idle"));
  // The animation is slowed by the game speed, 1 / 2 = 0.5, so that it keeps its original pace
  // while the game runs at double speed.
  EXPECT_EQ(a->speed, 0.5f);
  // The game speed lives in a shared instance, so it is put back before the later checks.
  game_info_mgr::instance().set_game_speed(1.0f);
  EXPECT_TRUE(ani.ani_stop(a));
  EXPECT_FALSE(ani.ani_resume(a, -1.0f));
  EXPECT_TRUE(ani.ani_resume(a, 1.0f));
  EXPECT_EQ(a->speed, 1.0f);
  // Durations are found by the clip's name, not the state's, and by exact case. An unknown clip
  // gives 0.
  EXPECT_EQ(ani.get_duration(a, "idle_clip"), 2.0f);
  EXPECT_EQ(ani.get_duration(a, "IDLE_CLIP"), 0.0f);
  // Clips of states that are not playing are found too.
  auto attack = std::make_shared<engine::animation_clip>();
  attack->name = "attack_clip";
  attack->length = 0.75f;
  a->add_state("attack", attack);
  EXPECT_EQ(ani.get_duration(a, "attack_clip"), 0.75f);
  EXPECT_EQ(ani.get_ani_clip(a, "attack_clip"), attack.get());
  EXPECT_EQ(ani.get_ani_clip(nullptr, "attack_clip"), nullptr);

  auto& sk = util_skeleton::instance();
  EXPECT_FALSE(sk.set_attachment(nullptr, "slot", "a"));
  auto* tl = rt_->create_object("timeline")->add_component<engine::timeline_player>();
  auto& tlu = util_timeline::instance();
  EXPECT_FALSE(tlu.set_speed(tl, 0.0f, false));
  // The rate goes onto the player's clock, corrected for the game speed.
  auto asset = std::make_shared<engine::timeline_asset>();
  asset->duration = 4.0f;
  tl->asset = asset;
  game_info_mgr::instance().set_game_speed(2.0f);
  EXPECT_TRUE(tlu.play(tl, 1.0f, true));
  EXPECT_EQ(tl->speed, 0.5f);
  EXPECT_EQ(tlu.get_speed(tl), 0.5f);
  game_info_mgr::instance().set_game_speed(1.0f);
  tl->step(1.0f);
  // One second at rate 0.5 moves the timeline by 0.5. The rate of 3 set next adds 3 x 0.5 = 1.5,
  // which makes 2.0 and stays short of the 4 second end.
  EXPECT_DOUBLE_EQ(tl->time(), 0.5);
  EXPECT_TRUE(tlu.set_speed(tl, 3.0f, false));
  tl->step(0.5f);
  EXPECT_DOUBLE_EQ(tl->time(), 2.0);
  EXPECT_TRUE(tlu.stop(tl));
  EXPECT_FALSE(tlu.is_playing(tl));
}

TEST_F(scene_fixture, image_materials_reach_the_image_drawing) {
  auto* img = child(root, "icon")->add_component<engine::ui::image>();
  auto* mgr = rt_->create_object("material_mgr")->add_component<lib_material::material_mgr>();
  // The helper reaches the manager through its shared instance, which must be the component just
  // added.
  ASSERT_EQ(lib_material::material_mgr::instance(), mgr);
  EXPECT_TRUE(mgr->set_gray(img));
  EXPECT_TRUE(img->material().grey);
  // Properties changed on the image's own copy show from the next frame.
  EXPECT_TRUE(mgr->set_intensity(img));
  // Materials replace one another and do not add up, so the grey is gone.
  EXPECT_FALSE(img->material().grey);
  auto own = lib_material::material_mgr::get(img);
  ASSERT_TRUE(own);
  EXPECT_NE(own, mgr->material_intensity);  // a copy, not the shared one
  EXPECT_TRUE(mgr->set_value_intensity(own.get(), 1.8f));
  // A change to the material object needs a frame to reach the image, whereas the set calls show
  // at once.
  frames(1);
  EXPECT_FLOAT_EQ(img->material().intensity, 1.8f);
  // The shared material must stay at 1, or other images using it would brighten too.
  EXPECT_FLOAT_EQ(mgr->material_intensity->effects().intensity, 1.0f);
  EXPECT_TRUE(mgr->set_default(img));
  EXPECT_TRUE(img->material().is_plain());
  // Checked again after a frame, because the copy used before must not write its intensity back
  // onto the image.
  frames(1);
  EXPECT_TRUE(img->material().is_plain());
  EXPECT_FALSE(mgr->set_gray(nullptr));
}

TEST_F(scene_fixture, scroll_texture_moves_the_renderer_offset) {
  auto* o = rt_->create_object("river");
  auto* sr = o->add_component<engine::sprite_renderer>();
  auto* sc = o->add_component<lib_scroll_obj::scroll_texture>();
  sc->speed_x = 0.5f;
  sc->speed_y = -0.25f;
  frames(2);
  // The renderer must hold exactly the offset the component has built up, and the signs below
  // follow the two speeds.
  EXPECT_EQ(sr->uv_offset, sc->offset());
  EXPECT_GT(sr->uv_offset.x, 0.0f);
  EXPECT_LT(sr->uv_offset.y, 0.0f);
  // An interface image scrolls the same way when there is no renderer.
  auto* ui_obj = child(root, "banner");
  auto* img = ui_obj->add_component<engine::ui::image>();
  auto* sc_ui = ui_obj->add_component<lib_scroll_obj::scroll_texture>();
  sc_ui->speed_x = 1.0f;
  frames(1);
  EXPECT_GT(img->uv_offset().x, 0.0f);
  EXPECT_EQ(img->uv_offset(), sc_ui->offset());
}

TEST_F(scene_fixture, reset_mesh_renderer_setting_needs_a_renderer) {
  auto& u = util_mgr_ui::instance();
  EXPECT_FALSE(u.reset_mesh_renderer_setting(nullptr));
  auto* m = rt_->create_object("decal")->add_component<engine::mesh_renderer>();
  EXPECT_TRUE(u.reset_mesh_renderer_setting(m));
}

TEST_F(scene_fixture, atlases_load_by_type_once_and_sprites_never_load) {
  using type = ns_atlas::atlas_enum::type;
  std::vector<std::string> asked;
  rt_->resources().register_loader<engine::atlas>(
      [&asked](const std::string& path, std::string&) -> std::shared_ptr<engine::atlas> {
        // Records each path requested, which lets the test tell a cached answer from a new load.
        // The relic path plays a missing file.
        asked.push_back(path);
        return path == "atlas/pic/relic" ? nullptr : std::make_shared<engine::atlas>();
      });
  auto& atlases = ns_atlas::atlas_mgr::instance();
  // The atlas cache is shared between tests, so it is emptied before and after. A leftover atlas
  // would be answered without asking the loader.
  atlases.clear();

  EXPECT_EQ(atlases.get_sprite(type::SKILL_PIC, "skill_fire"), nullptr);
  EXPECT_TRUE(asked.empty());  // asking for a sprite never loads its atlas
  EXPECT_EQ(atlases.load(type::NONE), nullptr);
  EXPECT_TRUE(asked.empty());

  const struct {
    type t;
    const char* path;
  } rows[] = {{type::COMMON, "atlas/common_new"},
              {type::SKILL_PIC, "atlas/pic/skill"},
              {type::EQUIPMENT_WEAPON_PIC, "atlas/pic/equipment_sword"},
              {type::SOLDIER_BIG_PIC, "atlas/pic/soldier_big"}};
  for (const auto& r : rows) {
    // Cleared for each row so that the counts below concern this atlas alone.
    asked.clear();
    auto first = atlases.load(r.t);
    ASSERT_TRUE(first) << r.path;
    ASSERT_EQ(asked, std::vector<std::string>{r.path});
    // Cached by type: a second load, even naming another file, asks nothing.
    EXPECT_EQ(atlases.load(r.t, "pic", "elsewhere"), first);
    EXPECT_EQ(asked.size(), 1u);
  }

  // A missing atlas caches nothing, so a later load asks again.
  asked.clear();
  EXPECT_EQ(atlases.load(type::RELIC), nullptr);
  EXPECT_EQ(atlases.load(type::RELIC), nullptr);
  EXPECT_EQ(asked.size(), 2u);
  // The loader would answer this kind with an atlas, so the null result comes from the empty file
  // name.
  EXPECT_EQ(atlases.load(type::FISHING, "pic", ""), nullptr);
  atlases.clear();
}

TEST_F(scene_fixture, color_material_tints_the_objects_renderer) {
  auto& u = util_mgr_ui::instance();
  const engine::color red(1, 0, 0, 1);
  auto* sprite_obj = rt_->create_object("unit");
  auto* sr = sprite_obj->add_component<engine::sprite_renderer>();
  auto* mesh_obj = rt_->create_object("decal");
  auto* mr = mesh_obj->add_component<engine::mesh_renderer>();
  // The same call finds whichever renderer the object carries, sprite or mesh. An object with
  // neither is refused.
  EXPECT_TRUE(u.set_color_material(sprite_obj, red));
  EXPECT_EQ(sr->tint, red);
  EXPECT_TRUE(u.set_color_material(mesh_obj, red));
  EXPECT_EQ(mr->tint, red);
  EXPECT_FALSE(u.set_color_material(rt_->create_object("empty"), red));
  EXPECT_FALSE(u.set_color_material(static_cast<engine::game_object*>(nullptr), red));

  // The graphic's own colour stays; the drawing-time tint changes.
  auto* img = child(root, "icon")->add_component<engine::ui::image>();
  EXPECT_TRUE(u.set_color_material(img, red));
  EXPECT_EQ(img->color(), engine::color::white());
  EXPECT_EQ(img->canvas_tint(), red);
}
