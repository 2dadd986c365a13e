// The turn-battle HUD's objects in both layouts: landscape (1280x720) keeps
// the side panels in the top corners and the narration along the bottom
// left; portrait (720x1280) puts the player's panel above the command menu
// on the right and the enemy's under the top edge on the left, clear of the
// creatures.
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/property_view/property_templates.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/collection/pet_view/pet_widgets.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/seam/seam.h"
#include "game/fx/unit/gauges.h"
#include "game/turn_battle/ui/battle_talk.h"
#include "game/turn_battle/ui/hud.h"
#include "game/turn_battle/ui/narration.h"
#include "game/ui/skin/skin.h"
#include "game/units/unit/unit.h"

namespace ns_scene_game_control {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using ns_skin::placement;
using team_type = ns_team::team_enum::team_type;

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

engine::ui::image* fill_bar(engine::game_object& in_parent, const char* in_name, const placement& in_p,
                            const char* in_fill) {
  engine::ui::image* fill =
      ns_skin::panel(in_parent, in_name, in_p, in_fill);
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  fill->raycast_target = false;
  return fill;
}

ns_scene_control::hud_team_info* make_team_panel(engine::game_object& in_hud, team_type in_team, bool in_is_portrait) {
  const bool is_my = in_team == team_type::MY_TEAM;
  const placement p = in_is_portrait
                          ? placement{is_my ? anchor_preset::bottom_right : anchor_preset::top_left,
                                      {is_my ? -20.0f : 20.0f, is_my ? 420.0f : -110.0f}, {440, 132}, true}
                          : placement{is_my ? anchor_preset::top_left : anchor_preset::top_right,
                                      {is_my ? 20.0f : -20.0f, -20.0f}, {460, 132}, true};
  engine::ui::image* back = ns_skin::panel(in_hud, is_my ? "hud_team_my" : "hud_team_enemy", p, "panel_dark");
  back->raycast_target = false;
  engine::game_object& panel = back->owner();
  panel.set_active(false);
  auto* info = panel.add_component<ns_scene_control::hud_team_info>();
  info->team_ = in_team;

  // The portrait on the outer side, the type icon beside the name.
  const float inner = 112.0f;
  info->obj_profile_ = ns_pet::view::make_obj_icon(
      panel, {is_my ? anchor_preset::middle_left : anchor_preset::middle_right, {is_my ? 10.0f : -10.0f, 0}, {inner, inner}, true},
      in_team);
  const float x0 = is_my ? 132.0f : 20.0f;
  const float w = 460.0f - 132.0f - 20.0f;
  info->obj_property_ = ns_property::view::make_obj_property(panel, {anchor_preset::top_left, {x0, -10}, {34, 34}, true}, false);
  info->txt_pet_name_ = ns_skin::text(panel, "txt_pet_name", {anchor_preset::top_left, {x0 + 42, -10}, {w - 110, 34}, true}, "",
                                      24.0f, ns_skin::paper, text_anchor::middle_left);
  ns_skin::text(panel, "txt_lv_label", {anchor_preset::top_left, {x0 + w - 66, -10}, {34, 34}, true}, "Lv", 18.0f,
                ns_skin::gold, text_anchor::middle_right);
  info->txt_lv_ = ns_skin::text(panel, "txt_lv", {anchor_preset::top_left, {x0 + w - 30, -10}, {40, 34}, true}, "", 24.0f,
                                ns_skin::gold, text_anchor::middle_left);

  // HP: the lagging bar under the real one, the count on top.
  engine::ui::image* hp_frame =
      ns_skin::panel(panel, "hp_gauge", {anchor_preset::top_left, {x0, -54}, {w, 30}, true}, "gauge_frame");
  hp_frame->raycast_target = false;
  engine::game_object& hp_obj = hp_frame->owner();
  hp_obj.set_active(false);
  auto* lag = fill_bar(hp_obj, "lag", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, "white");
  lag->set_color(engine::color{1.0f, 0.92f, 0.62f, 0.9f});
  auto* real = fill_bar(hp_obj, "real", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true},
                        is_my ? "gauge_fill_hp" : "gauge_fill_hp_enemy");
  auto* ani = hp_obj.add_component<ns_unit::hp_gauge_ani>();
  ani->img_gauge_ = engine::ref<engine::ui::image>(lag);
  ani->img_gauge_real_ = engine::ref<engine::ui::image>(real);
  auto* hp_txt = ns_skin::text(hp_obj, "txt_hp", {anchor_preset::stretch_all, {0, 0}, {-12, 0}, true}, "", 19.0f,
                               engine::color::white(), text_anchor::middle_center);
  // White numbers over the pale fills read by the palette's ink outline.
  hp_txt->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  auto* hp = hp_obj.add_component<ns_unit::hp_gauge_hud>();
  hp->team_ = static_cast<int>(in_team);
  hp->gauge_ = engine::ref<ns_unit::hp_gauge_ani>(ani);
  hp->txt_hp_ = engine::ref<engine::ui::text>(hp_txt);
  hp_obj.set_active(true);
  info->hp_gauge_ = hp;

  // MP: the player's only.
  engine::ui::image* mp_frame =
      ns_skin::panel(panel, "mp_gauge", {anchor_preset::top_left, {x0, -92}, {w, 24}, true}, "gauge_frame");
  mp_frame->raycast_target = false;
  engine::game_object& mp_obj = mp_frame->owner();
  mp_obj.set_active(false);
  auto* mp_fill = fill_bar(mp_obj, "fill", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, "gauge_fill_mp");
  auto* mp_txt = ns_skin::text(mp_obj, "txt_mp", {anchor_preset::stretch_all, {0, 0}, {-12, 0}, true}, "", 16.0f,
                               engine::color::white(), text_anchor::middle_center);
  mp_txt->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  auto* mp = mp_obj.add_component<ns_unit::mp_gauge_hud>();
  mp->team_ = static_cast<int>(in_team);
  mp->img_fill_ = engine::ref<engine::ui::image>(mp_fill);
  mp->txt_ = engine::ref<engine::ui::text>(mp_txt);
  mp_obj.set_active(true);
  info->mp_gauge_ = mp;

  // The cut-in caption hangs under the panel.
  engine::ui::image* cut_back = ns_skin::panel(
      panel, "cut_obj", {is_my ? anchor_preset::bottom_left : anchor_preset::bottom_right, {0, -56}, {300, 48}, true},
      "panel_main");
  cut_back->raycast_target = false;
  auto* cut = cut_back->owner().add_component<ns_scene_ingame::cut_obj>();
  cut->img_pic_ = cut_back;
  cut->txt_ = ns_skin::text(cut_back->owner(), "txt", ns_skin::full(), "", 22.0f, ns_skin::ink);
  info->cut_obj_ = cut;
  return info;
}

std::string portrait_of(const char* in_speaker_key) {
  const auto who = ns_scene_control::find_talk_speaker(in_speaker_key);
  return who ? who->portrait : std::string();
}

// A talk box: the speaker's portrait and name over the line.
ns_scene_control::talk_panel* make_talk_panel(engine::game_object& in_parent, const char* in_name, const placement& in_p,
                                              const char* in_portrait, const char* in_back = "panel_main",
                                              float in_face = 140.0f) {
  engine::ui::image* back = ns_skin::panel(in_parent, in_name, in_p, in_back);
  engine::game_object& root = back->owner();
  auto* t = root.add_component<ns_scene_control::talk_panel>();
  engine::ui::image* face =
      ns_skin::panel(root, "img_speaker", {anchor_preset::middle_left, {18, 0}, {in_face, in_face}, true}, "frame_portrait");
  face->raycast_target = false;
  if (in_portrait) {
    if (auto s = ns_skin::sprite(in_portrait)) {
      engine::ui::image* pic =
          ns_skin::panel(face->owner(), "pic", {anchor_preset::stretch_all, {0, 0}, {-20, -20}, true}, in_portrait);
      pic->raycast_target = false;
      t->img_speaker = pic;
    }
  }
  if (!t->img_speaker) t->img_speaker = face;
  // The name and the line start right of the portrait.
  const float text_left = in_face + 40.0f;
  t->txt_name = ns_skin::text(root, "txt_name", {anchor_preset::top_stretch, {text_left * 0.5f - 10.0f, -14}, {-text_left - 20.0f, 36}, true},
                              "", 26.0f, ns_skin::gold, text_anchor::middle_left);
  // The speaker's gold name on the light box reads by its ink outline.
  t->txt_name->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  t->txt_talk = ns_skin::text(root, "txt_talk", {anchor_preset::stretch_all, {text_left * 0.5f - 10.0f, -22}, {-text_left - 20.0f, -64}, true},
                              "", 24.0f, ns_skin::ink, text_anchor::upper_left);
  t->txt_talk->set_line_spacing(1.15f);
  root.set_active(false);
  return t;
}

}  // namespace

engine::game_object* make_battle_hud_root(engine::game_object& in_canvas) {
  engine::game_object* root = &factory::make_rect(in_canvas, "hud_control", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})
                                   ->owner();
  root->set_active(false);
  return root;
}

void fill_battle_hud(hud_control_abstract& in_hud, engine::game_object* in_command_root, bool in_is_portrait) {
  engine::game_object& root = in_hud.owner();
  in_hud.command_controller_ = in_command_root;
  in_hud.hud_team_my_ = make_team_panel(root, team_type::MY_TEAM, in_is_portrait);
  in_hud.hud_team_enemy_ = make_team_panel(root, team_type::ENEMY_TEAM, in_is_portrait);

  // The split view's border frame.
  engine::ui::image* border =
      ns_skin::panel(root, "camera_border", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, "frame_select");
  border->raycast_target = false;
  border->owner().set_active(false);
  in_hud.game_obj_camera_border_ = &border->owner();

  // The capture button with the capsule count, beside the command menu (in
  // landscape the menu stands between the creatures and the button on the
  // enemy's side, where the capsule is thrown: the enemy's narration box
  // there is empty while the player chooses). In portrait the field
  // between the creatures is Tolu's, so the button waits in the top corner
  // beside the enemy's panel.
  const placement cap_p = in_is_portrait ? placement{anchor_preset::top_right, {-24, -100}, {150, 150}, true}
                                         : placement{anchor_preset::bottom_center, {380, 24}, {150, 150}, true};
  engine::ui::button* cap = ns_skin::button(root, "btn_capture", cap_p, "yellow", text_of("BATTLE_CAPTURE"), 24.0f);
  engine::game_object& cap_obj = cap->owner();
  // White on the yellow face reads only by a full ink rim, two points wide.
  if (engine::game_object* label = cap_obj.find_child("label"))
    if (auto* rim = label->get_component<engine::ui::outline>()) {
      rim->set_effect_color(ns_palette::outline);
      rim->set_effect_distance({2.0f, -2.0f});
    }
  cap_obj.set_active(false);
  auto* bc = cap_obj.add_component<ns_scene_ingame::btn_capture>();
  engine::ui::image* badge =
      ns_skin::panel(cap_obj, "count", {anchor_preset::top_right, {8, 8}, {56, 40}, true}, "panel_dark");
  badge->raycast_target = false;
  bc->txt_count_ = ns_skin::text(badge->owner(), "txt_count", ns_skin::full(), "", 22.0f, ns_skin::gold);
  const engine::ref<ns_scene_ingame::btn_capture> bref(bc);
  cap->on_click.add_listener([bref] {
    if (bref) bref->onClick();
  });
  in_hud.btn_capture_ = bc;

  // The narration: the player's box, the enemy's, and the neutral one. In
  // landscape each side speaks under its own creature and the neutral box
  // takes the command menu's place (the menu is hidden while the turn plays
  // out); in portrait they share one band under the side panels, the text
  // kept to the speaker's side.
  engine::game_object& desc_root =
      factory::make_rect(root, "obj_battle_desc_group",
                         in_is_portrait ? placement{anchor_preset::top_stretch, {0, -270}, {-40, 110}, true}
                                        : placement{anchor_preset::stretch_all, {0, 0}, {0, 0}, true})
          ->owner();
  desc_root.set_active(false);
  auto* group = desc_root.add_component<ns_scene_control::obj_battle_desc_group>();
  const auto box = [&desc_root](const char* in_name, const placement& in_place, text_anchor in_align) {
    engine::ui::image* back = ns_skin::panel(desc_root, in_name, in_place, "panel_dark");
    back->raycast_target = false;
    back->set_color(engine::color{1, 1, 1, 0.85f});
    auto* d = back->owner().add_component<ns_scene_control::obj_battle_desc>();
    d->txt_desc = ns_skin::text(back->owner(), "txt_desc", {anchor_preset::stretch_all, {0, 0}, {-36, -16}, true}, "",
                                22.0f, ns_skin::paper, in_align);
    d->txt_desc->set_line_spacing(1.1f);
    // A long line (the enemy's skill, its matchup and the question) shrinks
    // to fit the box rather than losing its last line.
    d->txt_desc->set_best_fit(true, 15, 22);
    back->owner().set_active(false);
    return d;
  };
  // In landscape the sides' boxes stay low enough that the creatures above
  // them stand clear, feet and all.
  const placement my_p = in_is_portrait ? ns_skin::full()
                                        : placement{anchor_preset::bottom_left, {24, 16}, {326, 128}, true};
  const placement enemy_p = in_is_portrait ? ns_skin::full()
                                           : placement{anchor_preset::bottom_right, {-24, 16}, {326, 128}, true};
  const placement normal_p = in_is_portrait ? ns_skin::full()
                                            : placement{anchor_preset::bottom_center, {0, 40}, {540, 120}, true};
  group->desc_team_my = box("desc_team_my", my_p, text_anchor::middle_left);
  group->desc_team_enemy = box("desc_team_enemy", enemy_p, text_anchor::middle_right);
  group->desc_normal = box("desc_normal", normal_p, text_anchor::middle_center);
  group->init();
  desc_root.set_active(true);

  // The chat line with the newest message of the player's channel, made by
  // the chat (none where the chat is not installed): in landscape under the
  // option button, between the cut-in captions of the two panels; in
  // portrait under the narration band, above the creatures. The talks'
  // veils and the advice bubble, made after it, are drawn over it.
  if (engine::game_object* chat = ns_seam::ask<ns_chat::chat_questions>().make_chat_brief(
          root, {0.5f, 1.0f}, in_is_portrait ? engine::vec2{0.0f, -420.0f} : engine::vec2{0.0f, -192.0f}))
    chat->set_name("chat_brief");

  // Tolu's advice bubble, dismissed by a click. It never covers the command
  // menu, the narration shown or either creature: it takes the first of its
  // places clear of them. In landscape the band between the chat line and
  // the command menu, else the side of the field the enemy does not stand
  // on; in portrait the field's left half under the narration band, over the
  // chat line and above the player's creature, where the enemy does not
  // stand, else the bands above and below the enemy.
  std::vector<placement> adv_places =
      in_is_portrait ? std::vector<placement>{{anchor_preset::top_left, {20, -392}, {470, 200}, true},
                                              {anchor_preset::top_center, {0, -400}, {680, 170}, true},
                                              {anchor_preset::top_center, {0, -614}, {680, 114}, true}}
                     : std::vector<placement>{{anchor_preset::top_center, {0, -232}, {760, 160}, true},
                                              {anchor_preset::top_left, {20, -226}, {520, 164}, true},
                                              {anchor_preset::top_right, {-20, -226}, {520, 164}, true}};
  engine::game_object& adv_obj = factory::make_rect(root, "hud_talk_advice", adv_places.front())->owner();
  adv_obj.set_active(false);
  auto* advice = adv_obj.add_component<ns_scene_control::hud_talk_advice>();
  advice->talk = make_talk_panel(adv_obj, "talk", ns_skin::full(), portrait_of(ns_scene_control::SPEAKER_TOLU).c_str(), "talk_bubble",
                                 in_is_portrait ? 96.0f : 140.0f);
  // A long line shrinks to the bubble's room rather than losing its end.
  advice->talk->txt_talk->set_best_fit(true, 16, 24);
  advice->places = std::move(adv_places);
  advice->command_menu = engine::ref<engine::game_object>(in_command_root);
  advice->narration = engine::ref<ns_scene_control::obj_battle_desc_group>(group);
  auto* adv_btn = adv_obj.add_component<engine::ui::button>();
  const engine::ref<ns_scene_control::hud_talk_advice> aref(advice);
  adv_btn->on_click.add_listener([aref] {
    if (aref) aref->onClick();
  });
  in_hud.talk_advice_ = advice;

  // The trainer talks the battle plays itself, with a skip button.
  const placement talk_p = in_is_portrait ? placement{anchor_preset::bottom_stretch, {0, 40}, {-40, 260}, true}
                                          : placement{anchor_preset::bottom_center, {0, 30}, {1100, 220}, true};
  engine::game_object& talk_obj = factory::make_rect(root, "battle_talk", ns_skin::full())->owner();
  talk_obj.set_active(false);
  auto* player = talk_obj.add_component<ns_scene_control::battle_talk_player>();
  // The whole screen takes the touch that goes on to the next line.
  engine::ui::image* veil = ns_skin::panel(talk_obj, "veil", ns_skin::full(), "panel_dark");
  veil->set_color(engine::color{0, 0, 0, 0.35f});
  auto* next_btn = veil->owner().add_component<engine::ui::button>();
  // The portrait is each line's speaker's; Miro's until the first line.
  player->panel = make_talk_panel(talk_obj, "talk", talk_p, portrait_of(ns_scene_control::SPEAKER_MIRO).c_str());
  const engine::ref<ns_scene_control::battle_talk_player> pref(player);
  next_btn->on_click.add_listener([pref] {
    if (pref) pref->next();
  });
  engine::ui::button* skip = ns_skin::button(talk_obj, "btn_skip", {anchor_preset::top_right, {-24, -24}, {170, 64}, true},
                                             "blue", text_of("TALK_SKIP"), 24.0f);
  skip->on_click.add_listener([pref] {
    if (pref) pref->skip();
  });

  // The talk of a lost run: Miro, the player's own (or, after a win, Brakki,
  // the boss's warden), over a dark screen.
  engine::game_object& end_obj = factory::make_rect(root, "hud_talk", ns_skin::full())->owner();
  end_obj.set_active(false);
  auto* end_talk = end_obj.add_component<ns_scene_control::hud_talk>();
  engine::ui::image* end_veil = ns_skin::panel(end_obj, "veil", ns_skin::full(), "panel_dark");
  end_veil->set_color(engine::color{0, 0, 0, 0.55f});
  auto* end_btn = end_veil->owner().add_component<engine::ui::button>();
  end_talk->talk_miro = make_talk_panel(end_obj, "talk_miro", talk_p, portrait_of(ns_scene_control::SPEAKER_MIRO).c_str());
  end_talk->talk_brakki = make_talk_panel(end_obj, "talk_brakki", talk_p, portrait_of(ns_scene_control::SPEAKER_BRAKKI).c_str());
  const engine::ref<ns_scene_control::hud_talk> eref(end_talk);
  // A tap on the talk's box goes on as one on the dark screen around it.
  for (engine::ui::button* b : {end_btn, end_talk->talk_miro->owner().add_component<engine::ui::button>(),
                                end_talk->talk_brakki->owner().add_component<engine::ui::button>()})
    b->on_click.add_listener([eref] {
      if (eref) eref->onClick();
    });
  end_talk->init();

  // The screen effects (the boss warning) over the field, under the talks'
  // veils and the popups.
  engine::game_object& effects = factory::make_rect(root, "ui_effect_list", ns_skin::full())->owner();
  auto* effect_list = effects.add_component<ns_scene_ingame::ui_effect_list>();
  effect_list->transform_root_ = &effects;

  // The HUD's fade-in, for an animation that shows the HUD softly.
  auto* fade = root.add_component<ns_scene_ingame::hud_tween>();
  fade->canvas_group_ = root.get_component<engine::ui::canvas_group>();
  if (!fade->canvas_group_) fade->canvas_group_ = root.add_component<engine::ui::canvas_group>();
  fade->init();

  // The options.
  engine::ui::button* opt = ns_skin::button(root, "btn_option",
                                            in_is_portrait ? placement{anchor_preset::top_left, {20, -20}, {96, 64}, true}
                                                           : placement{anchor_preset::top_center, {0, -84}, {96, 64}, true},
                                            "blue", text_of("OPTION"), 20.0f);
  const engine::ref<hud_control_abstract> href(&in_hud);
  opt->on_click.add_listener([href] {
    if (href) href->onOptionClick();
  });
}

}  // namespace ns_scene_game_control

namespace ns_scene_ingame {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

void build_boss_appear(engine::game_object& in_root) {
  // The warning fills the effect list, so the band spans the screen's width.
  factory::apply(*engine::ui::ensure_rect_transform(in_root), ns_skin::full());
  auto* rect = factory::make_rect(in_root, "band", {anchor_preset::middle_stretch, {0, 0}, {0, 220}, true});
  engine::game_object& band = rect->owner();
  engine::ui::image* back = ns_skin::panel(band, "back", ns_skin::full(), "panel_dark");
  back->raycast_target = false;
  back->set_color(engine::color{0.55f, 0.05f, 0.08f, 0.88f});
  for (float y : {100.0f, -100.0f}) {
    engine::ui::image* edge = ns_skin::panel(band, "edge", {anchor_preset::middle_stretch, {0, y}, {0, 8}, true}, "white");
    edge->raycast_target = false;
    edge->set_color(engine::color{1.0f, 0.83f, 0.35f, 1.0f});
  }
  auto* title = ns_skin::text(band, "txt_title", {anchor_preset::middle_stretch, {0, 34}, {-80, 90}, true},
                              text_of("BOSS_APPEAR_TITLE"), 64.0f, engine::color{1.0f, 0.91f, 0.55f, 1.0f},
                              text_anchor::middle_center);
  title->raycast_target = false;
  auto* desc = ns_skin::text(band, "txt_desc", {anchor_preset::middle_stretch, {0, -52}, {-80, 56}, true},
                             text_of("BOSS_APPEAR_DESC"), 28.0f, engine::color::white(), text_anchor::middle_center);
  desc->raycast_target = false;
  in_root.add_component<boss_appear>();
}

}  // namespace

void register_effect_templates(engine::runtime& rt) { rt.templates().add(ui_effect_list::PATH_BOSS_APPEAR, build_boss_appear); }

}  // namespace ns_scene_ingame
