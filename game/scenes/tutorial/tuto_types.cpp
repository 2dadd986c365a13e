/*
 * Plays tutorial scripts one step at a time: a step number comes in, the matching talk, mask,
 * shake or fade goes out through the managers, and a false result ends the script. Timed steps ask
 * the tutorial manager for the next step after a delay, while talk steps leave the advance to code
 * outside the script. The base class holds the shared senders, the story layer adds fades, camera
 * and unit helpers, and the intro and battle classes turn step numbers into actions. The factory
 * at the end picks a script by its position in a table.
 */
#include "game/scenes/tutorial/tuto_types.h"

#include <array>

#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/enum_rows.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/scenes/tutorial/util_common.h"

namespace ns_tutorial {

namespace {
tutorial_mgr& mgr() { return tutorial_mgr::instance(); }
std::string text_of(const std::string& in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

bool tuto_type_abstract::end(bool in_is_skip) {
  // With the flag set, a skipped tutorial is recorded like a finished one; without it, a skip
  // writes nothing here. The result of push_data is dropped, so end returns true either way.
  if (!in_is_skip || is_push_data_when_skip_) push_data();
  return true;
}

bool tuto_type_abstract::push_data() { return tutorial_info_mgr::instance().push_data(static_cast<int>(index_), true); }

bool tuto_type_abstract::next_step(float in_delay_sec) { return mgr().next_step(in_delay_sec, nullptr); }

bool tuto_type_abstract::set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration) {
  // The whole area is sent as a rectangle of zeros through the same event that set_mask_info uses
  // for a real one.
  return mgr().dispatch_mask_set(0, 0, 0, 0, in_to_alpha, in_from_alpha, in_duration);
}

bool tuto_type_abstract::set_mask_info(float x, float y, float w, float h, float in_to_alpha) {
  return mgr().dispatch_mask_set(x, y, w, h, in_to_alpha, -1.0f, 0.1f);
}

bool tuto_type_abstract::set_mask_info_using_data(const lib_area::rect_xy* in_rect, float in_to_alpha) {
  if (!in_rect) return false;
  return set_mask_info(in_rect->x(), in_rect->y(), in_rect->width(), in_rect->height(), in_to_alpha);
}

bool tuto_type_abstract::show_guide(float x, float y) { return mgr().dispatch_guide_show(x, y); }

bool tuto_type_abstract::set_mask_and_guide(const lib_area::rect_xy* in_rect, float in_to_alpha) {
  // The guide is shown only after the mask was accepted; a null rectangle or a refused mask shows
  // neither. Once the mask is set, the guide's own result no longer matters.
  if (!in_rect || !set_mask_info_using_data(in_rect, in_to_alpha)) return false;
  // The guide points at the middle of the rectangle, with y negated because the guide event takes
  // the opposite sign from the mask. A rectangle at x 100, y 40, 200 wide and 60 high puts the
  // guide at (200, -70).
  show_guide(in_rect->x() + in_rect->width() * 0.5f, -(in_rect->y() + in_rect->height() * 0.5f));
  return true;
}

bool tuto_type_abstract::set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                                  tutorial_enum::msg_type in_type, tutorial_enum::talk_index in_talk_index,
                                  tutorial_enum::talk_dir in_dir, tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type,
                                  float in_mask_alpha) {
  mgr().dispatch_talk_icon_show(in_talk_index, tutorial_enum::bubble_type::TALK);
  // The speaker gives the name and no picture is passed. Mind the last two arguments: the other
  // overload takes the mask alpha before the pose, this one after it.
  return set_talk(in_text, in_is_add_mask_touch_event, in_is_set_mask, in_type, str_name(in_talk_index), nullptr,
                  in_dir, in_mask_alpha, in_unit_ani_type);
}

bool tuto_type_abstract::set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                                  tutorial_enum::msg_type in_type, const std::string& in_name,
                                  const engine::sprite* in_picture, tutorial_enum::talk_dir in_dir,
                                  float in_mask_alpha, tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type) {
  // An empty text is refused before the mask is touched. A step that returns this false ends its
  // tutorial.
  if (in_text.empty()) return false;
  if (in_is_set_mask) {
    set_mask_all_area(in_mask_alpha, -1.0f, 0.3f);
    // The touch event is enabled only together with the mask, so in_is_add_mask_touch_event has no
    // effect when in_is_set_mask is false.
    if (in_is_add_mask_touch_event) mgr().dispatch_mask_touch_event_enable(tutorial_enum::mask_touch_type::ALL);
  }
  return mgr().dispatch_talk_show(in_text, in_type, in_name, in_picture, in_dir, in_unit_ani_type);
}

bool tuto_type_abstract::set_talk_etc(const std::string& in_text, tutorial_enum::talk_index in_talk_index,
                                      tutorial_enum::talk_dir in_dir, tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type,
                                      float in_mask_alpha) {
  return set_talk(in_text, true, true, tutorial_enum::msg_type::NORMAL, in_talk_index, in_dir, in_unit_ani_type,
                  in_mask_alpha);
}

tutorial_enum::talk_index tuto_type_abstract::get_talk_index(int in_trainer_index) {
  switch (in_trainer_index) {
    // The player's own trainer, either look: Miro speaks for the player's side.
    case 0:
    case 1:
      return tutorial_enum::talk_index::MIRO;
    // The warden who leads the maze's boss battles: Brakki of the deepest gate.
    case 3:
      return tutorial_enum::talk_index::BRAKKI;
    // No trainer of the story stands there: the talk has no speaker.
    default:
      return tutorial_enum::talk_index::NONE;
  }
}

bool tuto_type_abstract::set_talk_trainer(const std::string& in_text, ns_team::team_enum::team_type in_team) {
  if (in_text.empty()) return false;
  // The speaker is looked up at the moment of the talk, from the trainer index the side has then,
  // so the same script can have a speaker in one battle and none in another.
  const auto speaker = get_talk_index(ns_trainer::trainer_mgr::instance().get_trainer_index_alive(in_team));
  if (speaker == tutorial_enum::talk_index::NONE) return false;
  // The enemy side talks from the bottom right and any other side from the bottom left, matching
  // where Brakki and Miro stand in the intro.
  const auto dir = in_team == ns_team::team_enum::team_type::ENEMY_TEAM ? tutorial_enum::talk_dir::BTM_RIGHT
                                                                         : tutorial_enum::talk_dir::BTM_LEFT;
  return set_talk(in_text, true, true, tutorial_enum::msg_type::NORMAL, speaker, dir,
                  tutorial_enum::UNIT_ANI_TYPE::NORMAL, 0.0f);
}

std::string tuto_type_abstract::str_name(tutorial_enum::talk_index in_talk_index) {
  switch (in_talk_index) {
    case tutorial_enum::talk_index::MIRO:
      return text_of("CHARACTER_MIRO");
    case tutorial_enum::talk_index::TOLU:
      return text_of("CHARACTER_TOLU");
    case tutorial_enum::talk_index::BRAKKI:
      return text_of("CHARACTER_BRAKKI");
    case tutorial_enum::talk_index::CUSTOM_MAIL:
    case tutorial_enum::talk_index::CUSTOM_FEMAIL:
      return text_of("TRAINER");
    default:
      // A speaker without a name here, NONE included, gives an empty name rather than an error.
      return {};
  }
}

// ---- story scripts ----

tuto_type_story::tuto_type_story(index_type in_index, bool in_is_push_data_when_skip, bool in_is_skip_enable)
    : tuto_type_abstract(in_index, in_is_push_data_when_skip, in_is_skip_enable) {
  // Building a story script already records it, before any step runs, so do not construct one just
  // to inspect it. The call is sound in a constructor because push_data is not virtual and the
  // base has already stored the index.
  push_data();
}

bool tuto_type_story::fade_hide(float r, float g, float b, float a, float in_duration) {
  return game_event_mgr::instance().dispatch_fade(engine::color{r, g, b, a}, in_duration, 0.0f, 1.0f, false, false);
}

bool tuto_type_story::set_step_fade(float r, float g, float b, float a, float in_duration) {
  set_mask_all_area(0.0f, -1.0f, 0.1f);
  fade_hide(r, g, b, a, in_duration);
  // The wait equals the fade's duration, so the next step is due when the fade should be complete.
  return next_step(in_duration);
}

bool tuto_type_story::set_camera_using_bg(float in_bg_width_ratio) {
  return util_common::instance().set_camera_using_bg(in_bg_width_ratio, game_enum::dir::DOWN, 0.0f);
}
bool tuto_type_story::ani_camera_size_using_bg(float in_ratio, float in_duration, float in_pos_y_offset) {
  return util_common::instance().ani_camera_size_using_bg(in_ratio, in_duration, in_pos_y_offset);
}
bool tuto_type_story::hide_units(ns_team::team_enum::team_type in_team) {
  return util_common::instance().hide_units(in_team);
}
bool tuto_type_story::refresh_unit_dir(ns_unit::unit* in_unit, float in_pos_x_target) {
  return util_common::instance().refresh_unit_dir(in_unit, in_pos_x_target);
}
bool tuto_type_story::set_unit_layer(const std::string& in_name) {
  return util_common::instance().set_unit_layer(in_name);
}

// ---- the intro ----

namespace {

using talk_index = tutorial_enum::talk_index;
using talk_dir = tutorial_enum::talk_dir;
using pose = tutorial_enum::UNIT_ANI_TYPE;

struct intro_talk {
  const char* key;
  talk_index speaker;
  talk_dir dir;
  pose ani;
};

// The intro's talks in step order (step 1 on); the shake and the fade follow.
const std::vector<intro_talk>& intro_talks(bool in_is_portrait) {
  // Both tables are built on the first call and live until the program ends, so callers may keep
  // the reference. They hold text keys, not texts; the text is looked up when its step runs.
  static const std::vector<intro_talk> landscape = {
      {"TUTO_INTRO_TALK_1", talk_index::MIRO, talk_dir::BTM_LEFT, pose::TOUGH},
      {"TUTO_INTRO_TALK_2", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_TALK_2_1", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_TALK_3", talk_index::MIRO, talk_dir::BTM_LEFT, pose::ANGRY},
      {"TUTO_INTRO_TALK_4", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_TALK_5", talk_index::MIRO, talk_dir::BTM_LEFT, pose::TOUGH},
      {"TUTO_INTRO_TALK_6", talk_index::MIRO, talk_dir::BTM_LEFT, pose::ANGRY},
  };
  static const std::vector<intro_talk> portrait = {
      {"TUTO_INTRO_M_TALK_1", talk_index::MIRO, talk_dir::BTM_LEFT, pose::TOUGH},
      {"TUTO_INTRO_M_TALK_1_2", talk_index::MIRO, talk_dir::BTM_LEFT, pose::TOUGH},
      {"TUTO_INTRO_M_TALK_2", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_M_TALK_2_1", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_M_TALK_2_2", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_M_TALK_3", talk_index::MIRO, talk_dir::BTM_LEFT, pose::ANGRY},
      {"TUTO_INTRO_M_TALK_4", talk_index::BRAKKI, talk_dir::BTM_RIGHT, pose::NORMAL},
      {"TUTO_INTRO_M_TALK_5", talk_index::MIRO, talk_dir::BTM_LEFT, pose::TOUGH},
      {"TUTO_INTRO_M_TALK_6", talk_index::MIRO, talk_dir::BTM_LEFT, pose::ANGRY},
  };
  return in_is_portrait ? portrait : landscape;
}

}  // namespace

tuto_type_intro_base::tuto_type_intro_base(bool in_is_portrait)
    : tuto_type_story(index_type::INTRO, true, true), is_portrait_(in_is_portrait) {}

// The 3 counts the start, shake and fade steps around the talks. Seven landscape talks give 10 and
// nine portrait talks give 12, the END values of the step enumerations in the header, which must
// be edited along with the tables.
int tuto_type_intro_base::step_end() const { return static_cast<int>(intro_talks(is_portrait_).size()) + 3; }

bool tuto_type_intro_base::set_start_intro() {
  set_mask_all_area(0.0f, -1.0f, 0.1f);
  ns_camera::camera_mgr::instance().shake(0.1f, 1000.0f, 60, 0.0f);
  return true;
}

bool tuto_type_intro_base::set_step(int in_step, obj_list) {
  const auto& talks = intro_talks(is_portrait_);
  const int talk_count = static_cast<int>(talks.size());
  if (in_step == 0) {
    set_start_intro();
    return next_step(0.5f);
  }
  if (in_step >= 1 && in_step <= talk_count) {
    // Step 0 is the start, so talks are shifted by one: step 1 reads entry 0 and, in landscape,
    // step 7 reads entry 6. Steps 8 and 9 are then the shake and the fade, and step 10 returns
    // false.
    const intro_talk& t = talks[static_cast<std::size_t>(in_step - 1)];
    return set_talk(text_of(t.key), true, true, tutorial_enum::msg_type::NORMAL, t.speaker, t.dir, t.ani, 0.0f);
  }
  if (in_step == talk_count + 1) {  // the ground shakes
    ns_camera::camera_mgr::instance().shake(1.0f, 10.0f, 60, 0.0f);
    return next_step(1.0f);
  }
  if (in_step == talk_count + 2) {  // the screen fades to white
    fade_hide(1, 1, 1, 1, 1);
    // The fade takes 1 second; the longer wait leaves the screen white for about 0.3 seconds
    // before the script ends.
    return next_step(1.3f);
  }
  return false;
}

bool tuto_type_intro_base::end(bool in_is_skip) {
  // Recording comes first, so the intro counts as seen even when the early return below leaves the
  // scene change to whoever began it.
  tuto_type_story::end(in_is_skip);
  // The intro's scene is already being left (its exit question): no second
  // scene change.
  if (const auto* scenes = ns_scene::scene_mgr::instance(); scenes && scenes->is_changing()) return true;
  return mgr().next_scene_after_intro_end();
}

// ---- the battle talks ----

tuto_type_battle::tuto_type_battle(index_type in_index, ns_team::team_enum::team_type in_team, int in_talk_count)
    : tuto_type_story(in_index, true, true), team_(in_team), talk_count_(in_talk_count) {}

// One past the last talk: two talks occupy steps 1 and 2, so the end is step 3.
int tuto_type_battle::step_end() const { return talk_count_ + 1; }

bool tuto_type_battle::set_start_intro() {
  set_mask_all_area(0.0f, -1.0f, 0.1f);
  return true;
}

bool tuto_type_battle::set_step(int in_step, obj_list) {
  if (in_step == static_cast<int>(step::START)) {
    set_mask_all_area(0.0f, -1.0f, 0.1f);
    return next_step(0.5f);
  }
  // Keeps the step inside the talks before it becomes part of a text key; the first step past the
  // last talk ends the script here.
  if (in_step < 1 || in_step > talk_count_) return false;
  const int i = static_cast<int>(index());
  const bool is_trainer = tutorial_mgr::is_type_trainer_battle(index());
  // Trainer battles hold positions 1 to 5 of the enumeration and elite battles 6 to 10, so
  // subtracting 5 numbers the elites from 1 again. ELITE_BATTLE_2 is 7, and its first talk becomes
  // ELITE_BATTLE_2_TALK_1. Inserting an index before the elites breaks these keys.
  const int number = is_trainer ? i : i - 5;
  const std::string key = std::string(is_trainer ? "TRAINER_BATTLE_" : "ELITE_BATTLE_") + std::to_string(number) +
                          "_TALK_" + std::to_string(in_step);
  // The side's trainer speaks; a side without one (an elite's enemy) has no
  // speaker, and the talk ends there.
  return set_talk_trainer(text_of(key), team_);
}

// ---- the factory ----

namespace {

using index = tutorial_enum::index;

// Gives every script class a maker of one common signature, so that makers fit in a table as plain
// function pointers.
template <class T>
std::unique_ptr<tuto_type_abstract> make_tuto() {
  return std::make_unique<T>();
}

// The intro's script follows the screen's layout.
std::unique_ptr<tuto_type_abstract> make_intro() {
  // The layout is read once, when the script is made; turning the screen later does not change the
  // talks of a running intro.
  if (game_mgr::instance().is_mode_horizontal()) return std::make_unique<tuto_type_intro>();
  return std::make_unique<tuto_type_intro_m>();
}

struct tuto_row {
  index type;
  std::unique_ptr<tuto_type_abstract> (*make)();
};

// Every tutorial and the maker of its script.
constexpr auto tuto_rows = std::to_array<tuto_row>({
    {index::INTRO, make_intro},
    {index::TRAINER_BATTLE_1, make_tuto<tuto_type_trainer_battle_1>},
    {index::TRAINER_BATTLE_2, make_tuto<tuto_type_trainer_battle_2>},
    {index::TRAINER_BATTLE_3, make_tuto<tuto_type_trainer_battle_3>},
    {index::TRAINER_BATTLE_4, make_tuto<tuto_type_trainer_battle_4>},
    {index::TRAINER_BATTLE_5, make_tuto<tuto_type_trainer_battle_5>},
    {index::ELITE_BATTLE_1, make_tuto<tuto_type_elite_battle_1>},
    {index::ELITE_BATTLE_2, make_tuto<tuto_type_elite_battle_2>},
    {index::ELITE_BATTLE_3, make_tuto<tuto_type_elite_battle_3>},
    {index::ELITE_BATTLE_4, make_tuto<tuto_type_elite_battle_4>},
    {index::ELITE_BATTLE_5, make_tuto<tuto_type_elite_battle_5>},
});
// The factory uses the index as a row position without comparing the row's type, so a misplaced
// row would start the wrong tutorial. This check stops the build instead.
static_assert(rows_follow_enum(tuto_rows), "one row for each tutorial index, in the enumeration's order");

}  // namespace

std::unique_ptr<tuto_type_abstract> tuto_type_factory::make(tutorial_enum::index in_index) const {
  const int i = static_cast<int>(in_index);
  // Only 0 to 10 have a row; anything else yields null, which the caller must check before use.
  if (i < 0 || i >= static_cast<int>(tuto_rows.size())) return nullptr;
  return tuto_rows[static_cast<std::size_t>(i)].make();
}

}  // namespace ns_tutorial
