/*
 * Answers questions about skills from the skill table and the level curve, and turns the answers
 * into texts, icons and popups. Level look-ups go through util_lv to the curve of local_data_lv,
 * while row look-ups go through find_data to local_data. Two functions installed by set_team_rules
 * are shared state: calc_duration and str_target_type read them and fall back to plain results
 * while they are empty. The dispatch methods do not raise their events at once but hand them to
 * the delay timer.
 */
#include "game/units/skill/skill_mgr.h"

#include <algorithm>

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_mgr.h"
#include "game/core/records/level_table.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/skill/buff_row_questions.h"
#include "game/units/unit/unit_mgr.h"

CM_DECLARE_SEAM(ns_skill::buff_row_questions)

namespace ns_skill {

int util_lv::get_exp_need(int in_lv) const { return local_data_lv::instance().curve().get_exp_need(in_lv); }

// Experience past the last row keeps the skill at the top level: a skill
// used beyond its curve must not fall back to level 0 and lose its power.
std::optional<level_data> util_lv::make_level_data(int in_exp) const {
  return local_data_lv::instance().curve().make_level_data(in_exp, local_data_lv::PAST_LAST_ROW);
}

std::optional<level_data> util_lv::make_level_data_internal(const skill_data_lv* in_row,
                                                            const skill_data_lv* in_next, int in_exp) const {
  using row = level_table::level_curve::row;
  const row r = in_row ? row{in_row->lv(), in_row->exp()} : row{};
  const row n = in_next ? row{in_next->lv(), in_next->exp()} : row{};
  return level_table::level_curve::make_level_data_internal(in_row ? &r : nullptr, in_next ? &n : nullptr, in_exp);
}

int util_lv::get_lv(int in_exp) const { return local_data_lv::instance().get_lv(in_exp); }

skill_mgr& skill_mgr::instance() {
  static skill_mgr inst;
  return inst;
}

int skill_mgr::lv_max() const { return local_data_lv::instance().curve().lv_max(); }

// Takes the candidate list, strikes out the skills already held and draws one position from what
// is left.
int skill_mgr::get_skill_index_random(int in_property, skill_enum::grade in_grade,
                                      const std::vector<std::unique_ptr<skill_info>>* in_except,
                                      bool in_is_enable_type_buff, bool in_is_boss) const {
  auto candidates = local_data::instance().make_skill_normal_index_list(in_property, in_grade, in_is_enable_type_buff,
                                                                        in_is_boss);
  if (!candidates) return -1;
  if (in_except && !in_except->empty()) {
    // Null entries among the held skills are skipped, so a creature's empty slots exclude nothing.
    std::erase_if(*candidates, [in_except](int idx) {
      return std::any_of(in_except->begin(), in_except->end(),
                         [idx](const std::unique_ptr<skill_info>& s) { return s && s->index() == idx; });
    });
  }
  // Tested again after the removal, because the draw below needs at least one candidate.
  if (candidates->empty()) return -1;
  // The position indexes the list unchecked, so the drawn value has to stay below the count passed
  // here.
  const int pos = util_mgr_random::instance().random_value(0, static_cast<int>(candidates->size()));
  return (*candidates)[static_cast<std::size_t>(pos)];
}

}  // namespace ns_skill

namespace ns_skill {

bool skill_mgr::is_skill_lock(skill_info::team_type in_team, const skill_info* in_skill, int in_slot,
                              int in_unit_lv) const {
  using team = skill_info::team_type;
  if (in_team == team::NONE || !in_skill || in_slot < 0) return true;
  // For a unique skill the slot no longer matters. At unit level 3 it is open on the player's side
  // (3 <= 2 fails) but still locked on the enemy's (3 < 4 holds).
  if (in_skill->is_unique()) return in_team == team::MY_TEAM ? in_unit_lv <= 2 : in_unit_lv < 4;
  return is_skill_lock_normal(in_team, in_slot, in_unit_lv);
}

bool skill_mgr::is_skill_lock_normal(skill_info::team_type in_team, int in_slot, int in_unit_lv) const {
  // Side NONE also comes out as open here; is_skill_lock turns that side away before it gets this
  // far.
  if (in_team != skill_info::team_type::ENEMY_TEAM) return false;
  switch (in_slot) {
    case 0: return false;
    case 1: return in_unit_lv < 2;
    case 2: return in_unit_lv < 3;
    // Also catches a negative slot when this method is called directly.
    default: return true;
  }
}

namespace {
// The skill-duration ability of the team-wide buffs (ability index 24).
constexpr int ABILITY_SKILL_DURATION_ADD = 24;

// The holder is a local static, made on first use, so set_team_rules works even if it is called
// while other globals are still being set up. It starts as an empty function, which tests false.
skill_mgr::team_ratio_source& team_ratio() {
  static skill_mgr::team_ratio_source f;
  return f;
}
skill_mgr::target_unit_source& target_unit() {
  static skill_mgr::target_unit_source f;
  return f;
}
}  // namespace

// Replaces both functions together; passing only one real function clears the other. They are kept
// until the next call, so whatever they capture must live that long.
void skill_mgr::set_team_rules(team_ratio_source in_ratio, target_unit_source in_target_unit) {
  team_ratio() = std::move(in_ratio);
  target_unit() = std::move(in_target_unit);
}

// Scans the rows one by one. The list holds positions in the table, not skill indexes, so the
// result is read from the matching row itself. A table that is not there also gives -1.
int skill_mgr::find_skill_index(int in_property, skill_enum::grade in_grade, int in_buff_index) const {
  const auto* rows = local_data::instance().data();
  if (!rows) return -1;
  for (int pos : rows->index_list()) {
    const auto row = rows->get_item(pos);
    if (row && row->property() == in_property && row->grade() == in_grade && row->buff_index() == in_buff_index)
      return row->index();
  }
  return -1;
}

bool skill_mgr::is_target_type_team(int in_target_type) const {
  using t = skill_enum::target_type;
  return in_target_type == static_cast<int>(t::TEAM_MY) || in_target_type == static_cast<int>(t::TEAM_ENEMY);
}

bool skill_mgr::check_exception(int in_skill_index, float in_ratio, float in_prob, float in_cooltime,
                                int in_target_type) const {
  // Comes before the other tests, so a negative index is never reported as an exception, whatever
  // the other values are.
  if (in_skill_index < 0) return false;
  // The smaller of ratio and probability stands for both: ratio 150 with probability 0 gives 0 and
  // is reported, ratio 150 with 0.5 gives 0.5 and passes. A cooldown of exactly 1 passes too.
  return in_cooltime < 1.0f || std::min(in_ratio, in_prob) <= 0.0f || !find_data(in_skill_index) ||
         in_target_type == -1;
}

bool skill_mgr::is_dps_attack(int in_skill_index) const {
  const skill_data* row = find_data(in_skill_index);
  // Without a skill row there is no buff index to ask about, so the seam is reached only when the
  // row exists.
  return row && ns_seam::ask<buff_row_questions>().is_dps_attack(row->buff_index());
}

bool skill_mgr::is_percent_ratio(int in_skill_index) const { return find_data(in_skill_index) != nullptr; }

// Works by exclusion, so a number that matches no target type at all also counts as global.
bool skill_mgr::is_target_type_global(int in_target_type) const {
  using t = skill_enum::target_type;
  return in_target_type != static_cast<int>(t::NONE) && in_target_type != static_cast<int>(t::ONE) &&
         in_target_type != static_cast<int>(t::MYSELF);
}

std::string skill_mgr::str_prob(float in_prob, std::string_view in_color) const {
  // Written as a negated comparison so that a NaN is turned away as well.
  if (!(in_prob > 0.0f) || in_prob > 1.0f) return {};
  const auto& f = util_mgr_format::instance();
  const float p = f.find_value(in_prob, 0.0f, 1.0f);
  return f.str_color(f.str_percent_after_convert(p), in_color);
}

std::string skill_mgr::str_target_type(int in_target_type, int in_target_team) const {
  if (in_target_type == -1 || in_target_team == -1) return {};
  // A unit named by the installed function takes precedence over the general text, but only if it
  // is a pet with a valid index. Any other answer falls through to the language keys below.
  if (const auto& f = target_unit(); f) {
    if (auto u = f(in_target_type, in_target_team);
        u && u->first == static_cast<int>(ns_unit::unit_enum::unit_type::PET) && u->second >= 0)
      return ns_unit::unit_mgr::str_unit_name(ns_unit::unit_enum::unit_type::PET, u->second) + " ";
  }
  using t = skill_enum::target_type;
  std::string key;
  switch (static_cast<t>(in_target_type)) {
    case t::ALL: key = "TARGET_TYPE_ALL"; break;
    case t::ONE: key = "TARGET_TYPE_ONE"; break;
    case t::PET: key = "TARGET_TYPE_SOLDIER"; break;
    default: return {};
  }
  // The enemy form is the same key with a suffix: ONE with team 1 reads "TARGET_TYPE_ONE_ENEMY".
  // Every other team number uses the plain key.
  if (in_target_team == 1) key += "_ENEMY";
  return lang_mgr::instance().get_text(key) + " ";
}

float skill_mgr::calc_duration(float in_default, int in_team, float* out_ratio) const {
  const auto& f = team_ratio();
  const float r = f ? f(ABILITY_SKILL_DURATION_ADD, in_team) : 0.0f;
  const bool zero = util_mgr_format::is_approx_zero(r);
  if (out_ratio) *out_ratio = zero ? 0.0f : r;
  // A ratio near zero means no ratio, so the default is kept instead of being multiplied down to
  // nothing. With a default of 4, a ratio of 1.5 gives 6 and a ratio of 0 gives 4.
  return zero ? in_default : r * in_default;
}

}  // namespace ns_skill

namespace ns_skill {

std::string skill_mgr::get_pic_name(int in_skill_index) {
  if (in_skill_index < 0) return {};
  std::string digits = std::to_string(in_skill_index);
  // Pads on the left only: 7 becomes "007" and 1234 stays as it is. The size test also keeps the
  // unsigned subtraction from wrapping round for longer numbers.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "skill_" + digits;
}

std::shared_ptr<engine::sprite> skill_mgr::get_pic(int in_skill_index) const {
  if (in_skill_index < 0) return nullptr;
  using ns_atlas::atlas_enum;
  auto& atlases = ns_atlas::atlas_mgr::instance();
  // Requested on each call, ahead of the look-up, so callers need not prepare the atlas
  // themselves.
  atlases.load(atlas_enum::type::SKILL_PIC);
  return atlases.get_sprite(atlas_enum::type::SKILL_PIC, get_pic_name(in_skill_index));
}

bool skill_mgr::show_overview(const skill_info* in_skill) const {
  if (!in_skill) return false;
  auto copy = std::make_shared<skill_info>(*in_skill);
  // The copy is the single argument, so the popup has to expect a shared skill_info in first
  // place.
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::SKILL_OVERVIEW,
                                             std::make_shared<obj_arr>(obj_arr{obj(copy)}));
}

std::string skill_mgr::str_power(int in_value) const {
  if (in_value < 0) return {};
  return "Pw " + util_mgr::instance().str_num(in_value);
}

namespace {
// A value to two decimals (halves to even) in the language's decimal form.
std::string str_two_decimals(float in_value) {
  const auto& f = util_mgr_format::instance();
  return f.str_percent(f.convert_decimal_point(in_value, 2), false);
}
}  // namespace

std::string skill_mgr::str_range(float in_range, std::string_view /*in_color*/) const {
  // The negated comparison turns away a NaN along with 0 and negative ranges.
  if (!(in_range > 0.0f)) return {};
  return core_text::replace_all(lang_mgr::instance().get_text("ABILITY_RANGE"), "{0}", str_two_decimals(in_range));
}

std::string skill_mgr::str_desc(int in_skill_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                                float in_range, int in_target_type, float in_skill_attack, std::string_view in_color,
                                bool in_use_brief, bool in_is_remove_enable) const {
  if (in_skill_index < 0) return {};
  // An index without a row arrives as null in the other overload, which answers with an empty
  // text.
  return str_desc(find_data(in_skill_index), in_ratio, in_prob, in_cooltime, in_duration, in_range, in_target_type,
                  in_skill_attack, in_color, in_use_brief, in_is_remove_enable);
}

// Fills the markers one after another in the same text, so an inserted value must not contain a
// marker that a later step replaces. The ratio is scaled by 0.01 first: 150 goes in as 1.5.
std::string skill_mgr::str_desc(const skill_data* in_row, float in_ratio, float in_prob, float /*in_cooltime*/,
                                float in_duration, float in_range, int /*in_target_type*/, float /*in_skill_attack*/,
                                std::string_view in_color, bool /*in_use_brief*/, bool /*in_is_remove_enable*/) const {
  if (!in_row || in_row->desc().empty()) return {};
  const auto& f = util_mgr_format::instance();
  // A skill with a row states its ratio as a share of its power.
  const std::string ratio = f.str_color(
      core_text::replace_all(lang_mgr::instance().get_text("SKILL_RATIO"), "{0}", str_two_decimals(in_ratio * 0.01f)),
      in_color);
  std::string text = in_row->desc();
  text = core_text::replace_all(text, "{0}", ratio);
  // A probability outside (0, 1] gives an empty text, so its marker simply disappears; the range
  // below behaves the same way for 0 or less. The duration has no such test and is written even
  // when it is 0.
  text = core_text::replace_all(text, "{1}", str_prob(in_prob, in_color));
  text = core_text::replace_all(text, "{3}", str_two_decimals(in_duration));
  text = core_text::replace_all(text, "{4}", f.str_apostrophe(""));
  text = core_text::replace_all(text, "{5}", "");
  text = core_text::replace_all(text, "{6}", "");
  text = core_text::replace_all(text, "{7}", str_range(in_range));
  return text;
}

std::string skill_mgr::str_name(int in_skill_index) const {
  const skill_data* row = find_data(in_skill_index);
  return row ? row->name() : std::string();
}

bool skill_mgr::dispatch_skill_use_after(skill_info::team_type in_team) {
  if (in_team == skill_info::team_type::NONE || !event_skill_use_after.has_listener()) return false;
  // The callback runs after this call has returned, so it captures the side by value and fetches
  // the manager again. Both sides use the same timer name and therefore share one pending request.
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "skill_use_after", [in_team](const obj_list&) { skill_mgr::instance().event_skill_use_after.raise(in_team); });
}

bool skill_mgr::dispatch_refresh(int in_skill_index) {
  if (in_skill_index < 0 || !event_refresh.has_listener()) return false;
  // The timer name does not include the skill index, so requests for 3 and then 5 within one wait
  // raise the event for 5 only.
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "refresh_skill", [in_skill_index](const obj_list&) { skill_mgr::instance().event_refresh.raise(in_skill_index); });
}

}  // namespace ns_skill
