/*
 * Builds a demonstration screen out of factory calls: backdrop, header, a card of widgets, a card
 * with a scrolling list, and a footer. Small helpers turn distances from a parent's top edge into
 * placements and assemble the repeated pieces; build_ui_sample calls them from back to front, so
 * what should lie beneath is made first. Positions inside a card count from the card, so it can
 * move without touching its contents. The screen's shape is read once per build and picks between
 * two arrangements of the cards.
 */
#include "engine/ui/sample/ui_sample.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"

namespace engine::ui::sample {

namespace {

using factory::placement;
namespace bs = builtin_sprites;

const color k_ink{0.13f, 0.15f, 0.22f, 1.0f};
const color k_muted{0.33f, 0.36f, 0.44f, 1.0f};  // 6.9:1 on the cards
const color k_blue{0.12f, 0.35f, 0.78f, 1.0f};   // white labels 6.6:1; 6:1 on the cards
const color k_teal{0.04f, 0.44f, 0.41f, 1.0f};   // white labels 6.2:1
const color k_green{0.27f, 0.74f, 0.36f, 1.0f};
const color k_card{0.97f, 0.975f, 0.99f, 1.0f};

// The insets narrow the row by their sum and shift its centre by half their difference: left 40
// and right 20 give a size delta of -60 and a shift of 10. y is negated because interface space
// runs upwards.
placement top_row(float y, float h, float left = 24.0f, float right = 24.0f) {
  // Stretched across the parent, `y` below its top edge.
  return {anchor_preset::top_stretch, {(left - right) * 0.5f, -y}, {-(left + right), h}, true};
}

placement at_top_left(float x, float y, float w, float h) { return {anchor_preset::top_left, {x, -y}, {w, h}, true}; }

// The box is 28 high whatever the font size and the text is centred in it, so labels of different
// sizes given the same y share a middle line.
text* label(game_object& parent, const std::string& s, float x, float y, float w, float size = 18.0f,
            color c = k_muted, const std::string& lang = "en") {
  return factory::make_text(parent, "label", at_top_left(x, y, w, 28.0f), s, size, c, text_anchor::middle_left, lang);
}

// Returns the card; the shadow is a sibling made before it, not a child, so contents added to the
// result do not involve it.
image* card(game_object& parent, const std::string& name, const placement& p) {
  // A soft shadow under a rounded card.
  image* sh = factory::make_image(parent, name + "_shadow", p, bs::rounded_rect(18), {0.0f, 0.0f, 0.0f, 0.25f},
                                  image_type::sliced);
  rect_of(&sh->owner())->set_anchored_position(p.position + vec2{0.0f, -6.0f});
  // The shadow sticks out below the card and must not catch the pointer there.
  sh->raycast_target = false;
  return factory::make_image(parent, name, p, bs::rounded_rect(18), k_card, image_type::sliced);
}

// The track starts 4 below y so that its 20 units sit in the middle of the 28 high label: 4 + 10 =
// 14. Caption, track and value run from 24 to 144, 150 to 390 and 402 to 492.
void gauge(game_object& parent, const std::string& name, float y, float amount, color fill, const std::string& caption,
           const std::string& value) {
  label(parent, caption, 24.0f, y, 120.0f, 18.0f, k_ink);
  image* track = factory::make_image(parent, name, at_top_left(150.0f, y + 4.0f, 240.0f, 20.0f), bs::rounded_rect(10),
                                     {0.86f, 0.88f, 0.92f, 1.0f}, image_type::sliced);
  // A size delta of -4 leaves 2 units on each side, so the bar is 236 by 16 and an amount of 0.72
  // shows about 170 units from the left.
  image* bar = factory::make_image(track->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {-4, -4}, true},
                                   bs::rounded_rect(8), fill, image_type::filled);
  bar->set_fill_method(fill_method::horizontal);
  bar->set_fill_origin(origin_horizontal::left);
  bar->set_fill_amount(amount);
  label(parent, value, 402.0f, y, 90.0f, 17.0f, k_muted);
}

}  // namespace

void build_ui_sample(runtime& rt) {
  if (!camera::main(rt)) {
    game_object* cam = rt.create_object("Main Camera");
    cam->set_tag("MainCamera");
    auto* c = cam->add_component<camera>();
    c->background = {0.1f, 0.12f, 0.2f, 1.0f};
  }
  event_system::install(rt);
  canvas* cv = factory::make_canvas(rt, "ui_sample_canvas", {1280.0f, 720.0f}, 0.5f);
  game_object& root = cv->owner();
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

  // Backdrop: a deep blue with a lighter band at the top.
  factory::make_image(root, "backdrop", full, nullptr, {0.11f, 0.14f, 0.25f, 1.0f})->raycast_target = false;
  image* glow = factory::make_image(root, "glow", {anchor_preset::top_stretch, {0, 0}, {0, 360}, true},
                                    bs::vertical_gradient(0.0f), {0.3f, 0.45f, 0.85f, 0.45f});
  glow->raycast_target = false;

  // Header.
  text* title = factory::make_text(root, "title", {anchor_preset::top_left, {40, -22}, {700, 48}, true},
                                   "Capsule Maze  <color=#9CC3FF>interface sample</color>", 34.0f,
                                   color::white(), text_anchor::middle_left, "en");
  title->set_style(font_style::bold);
  title->owner().add_component<shadow>()->set_effect_distance({2.0f, -2.0f});
  // A screen taller than wide (the sample is entered again when the shape
  // turns) stacks the two cards instead of setting them side by side.
  const renderer* screen = renderer::find(rt);
  // Without a renderer, and on a square screen, the side by side arrangement is used.
  const bool portrait = screen && screen->height() > screen->width();
  factory::make_text(root, "title_ko",
                     portrait ? placement{anchor_preset::top_left, {40, -72}, {640, 36}, true}
                              : placement{anchor_preset::top_right, {-40, -28}, {500, 40}, true},
                     "인터페이스 견본 화면", 26.0f, {0.85f, 0.9f, 1.0f, 1.0f},
                     portrait ? text_anchor::middle_left : text_anchor::middle_right, "ko");

  // Left (or upper) card: widgets.
  image* left = card(root, "widgets",
                     portrait ? placement{anchor_preset::top_stretch, {0, -110}, {-80, 580}, true}
                              : placement{anchor_preset::stretch_left, {40, -26}, {580, -148}, true});
  // Side by side, -148 and -26 put the card 100 units below the canvas top and 48 above its bottom
  // (74 + 26 and 74 - 26). Stacked, it covers 110 to 690 below the top. The lowest row inside ends
  // at 528 + 30 = 558, so the card must stay taller than that.
  game_object& L = left->owner();
  label(L, "Buttons  ·  버튼", 24, 18, 400, 20, k_ink, "ko")->set_style(font_style::bold);
  rect_transform* row = factory::make_rect(L, "button_row", top_row(52, 52));
  auto* hl = row->owner().add_component<horizontal_layout_group>();
  hl->spacing = 14.0f;
  hl->child_force_expand_height = true;
  // The empty placement is enough, since the row's layout group sets where its buttons go.
  factory::make_button(row->owner(), "start", {}, "Start 시작", k_blue, color::white(), 20, "ko");
  factory::make_button(row->owner(), "options", {}, "Options 설정", k_teal, color::white(), 20, "ko");
  button* locked = factory::make_button(row->owner(), "locked", {}, "Locked 잠김", k_blue, color::white(), 20, "ko");
  locked->set_interactable(false);

  label(L, "Gauges  ·  게이지", 24, 124, 400, 20, k_ink, "ko")->set_style(font_style::bold);
  // Amount and value text are given separately and have to be kept in step: 0.72 goes with 72 /
  // 100.
  gauge(L, "hp", 158, 0.72f, k_green, "HP  체력", "72 / 100");
  gauge(L, "mp", 192, 0.40f, k_blue, "MP  마력", "40 / 100");
  // Radial cooldown.
  image* cd_bg = factory::make_image(L, "cooldown", at_top_left(500, 150, 60, 60), bs::circle(64),
                                     {0.86f, 0.88f, 0.92f, 1.0f});
  image* cd = factory::make_image(cd_bg->owner(), "sweep", full, bs::circle(64), {0.96f, 0.62f, 0.18f, 1.0f},
                                  image_type::filled);
  cd->set_fill_method(fill_method::radial_360);
  cd->set_fill_origin(origin_360::top);
  cd->set_fill_amount(0.65f);
  factory::make_text(cd_bg->owner(), "secs", full, "3s", 18, k_ink, text_anchor::middle_center, "en")
      ->set_style(font_style::bold);

  label(L, "Settings  ·  설정", 24, 236, 400, 20, k_ink, "ko")->set_style(font_style::bold);
  factory::make_toggle(L, "sfx", at_top_left(24, 270, 300, 30), "Sound effects  효과음", true, 18, "ko");
  label(L, "Volume  음량", 24, 312, 140, 18, k_ink, "ko");
  factory::make_slider(L, "volume", at_top_left(170, 314, 300, 24), 0.0f, 100.0f, 60.0f);
  label(L, "60", 484, 312, 60, 17, k_muted);

  label(L, "Nickname  ·  닉네임", 24, 352, 400, 18, k_ink, "ko");
  input_field* name = factory::make_input_field(L, "nickname", top_row(384, 44), "Enter a name · 이름 입력", 20, "ko");
  name->character_limit = 12;
  name->set_text("트레이너 Kim");

  label(L, "Language  ·  언어", 24, 440, 400, 18, k_ink, "ko");
  factory::make_dropdown(L, "language", top_row(472, 44), {"English", "한국어"}, 20, "ko");

  // parse_rich_text makes nine runs of this: five styled pieces and the four spaces between them,
  // which fall back to the base size 19 and the ink colour.
  factory::make_text(L, "rich", top_row(528, 30),
                     "<b>Rich</b> <color=#B3261E>text</color> <size=24>size</size> <i>italic</i> "
                     "<color=#17734F>한국어 지원</color>",
                     19, k_ink, text_anchor::middle_left, "ko");

  // Right (or lower) card: a scroll list of pets.
  image* right = card(root, "pets", portrait ? placement{anchor_preset::stretch_all, {0, -345}, {-80, -790}, true}
                                             : placement{anchor_preset::stretch_right, {-40, -26}, {580, -148}, true});
  // Side by side, this card mirrors the left one, with 40 units between them on a canvas 1280 wide
  // (1280 - 2 * 620). Stacked, it starts 740 below the top, 50 under the upper card, and ends 50
  // above the bottom, clear of the footer that reaches up to 44.
  game_object& R = right->owner();
  label(R, "Pets  ·  펫 목록", 24, 18, 400, 20, k_ink, "ko")->set_style(font_style::bold);
  // The offsets leave 16 units at the sides and bottom and 68 at the top (42 + 26), below the
  // heading that ends at 46.
  scroll_rect* list = factory::make_scroll_list(R, "pet_list", {anchor_preset::stretch_all, {0, -26}, {-32, -84}, true},
                                                8.0f, 4.0f);
  struct pet {
    const char* en;
    const char* ko;
    color tint;
    int level;
  };
  static const pet pets[] = {
      {"Flamepup", "불꽃강아지", {0.93f, 0.42f, 0.25f, 1}, 12}, {"Aquafin", "물지느러미", {0.25f, 0.55f, 0.93f, 1}, 9},
      {"Leafling", "새싹이", {0.36f, 0.72f, 0.3f, 1}, 15},     {"Voltmouse", "번개쥐", {0.95f, 0.78f, 0.2f, 1}, 7},
      {"Stonehorn", "바위뿔", {0.55f, 0.5f, 0.45f, 1}, 21},    {"Frostkit", "서리냥", {0.55f, 0.85f, 0.95f, 1}, 11},
      {"Gloomwing", "어둠날개", {0.45f, 0.3f, 0.65f, 1}, 18},  {"Sandcrab", "모래게", {0.85f, 0.7f, 0.45f, 1}, 5},
      {"Windfox", "바람여우", {0.6f, 0.85f, 0.7f, 1}, 13},     {"Ironbug", "강철벌레", {0.6f, 0.65f, 0.72f, 1}, 8},
  };
  game_object& content = list->content()->owner();
  int i = 0;
  for (const pet& p : pets) {
    image* rowbg = factory::make_image(content, "pet_" + std::to_string(i), {}, bs::rounded_rect(12),
                                       i % 2 ? color{0.93f, 0.945f, 0.97f, 1} : color::white(), image_type::sliced);
    // The row gets an empty placement, so its height is asked for through the layout element.
    auto* le = rowbg->owner().add_component<layout_element>();
    le->preferred_height = 64.0f;
    factory::make_image(rowbg->owner(), "icon", {anchor_preset::middle_left, {16, 0}, {44, 44}, true}, bs::circle(64),
                        p.tint)->raycast_target = false;
    // Both names start 90 units from the row's left, clear of the icon that ends at 60. This one
    // is centred 22 below the top of the 64 high row, the Korean one 44.
    factory::make_text(rowbg->owner(), "name", {anchor_preset::stretch_all, {40, 10}, {-100, -30}, true}, p.en, 20,
                       k_ink, text_anchor::middle_left, "en")->set_style(font_style::bold);
    factory::make_text(rowbg->owner(), "name_ko", {anchor_preset::stretch_all, {40, -12}, {-100, -34}, true}, p.ko, 16,
                       k_muted, text_anchor::middle_left, "ko");
    factory::make_text(rowbg->owner(), "level", {anchor_preset::middle_right, {-16, 0}, {100, 30}, true},
                       "Lv. " + std::to_string(p.level), 18, k_blue, text_anchor::middle_right, "en");
    ++i;
  }

  // Footer hint.
  factory::make_text(root, "footer", {anchor_preset::bottom_stretch, {0, 18}, {-80, 26}, true},
                     "Drag the list, move the slider, type a name  ·  목록을 끌어 보세요", 16,
                     {0.75f, 0.8f, 0.92f, 1.0f}, text_anchor::middle_center, "ko");
}

// Nothing is built here; the builder runs with the runtime passed to it, not a captured one.
void register_ui_sample_scene(runtime& rt) { rt.register_scene("ui_sample", [](runtime& r) { build_ui_sample(r); }); }

}  // namespace engine::ui::sample
