/*
 * Answers questions about abilities from the rows of the local data table and builds their level
 * numbers and texts. A row may name a base row, with -1 meaning none; some questions read the row
 * itself, while the target team, the stat question and the texts go to the base. The manager looks
 * rows up and hands levels, checks and texts to small helper objects, which call back into the
 * manager for rows. The helpers hold no state of their own, and missing rows give neutral answers
 * such as null, -1, false or an empty text.
 */
#include "game/battle/ability/ability_mgr.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "game/battle/ability/local_data.h"
#include "game/core/convert/converters.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/stat_mgr.h"

namespace ns_ability {

namespace {
using type = ability_enum::type;

// Rounded to two decimals (half to even), written with the language's
// decimal mark.
std::string str_decimal(float in_value) {
  const auto& f = util_mgr_format::instance();
  return f.str_percent(f.convert_decimal_point(in_value, 2), false);
}

// The row itself, or its base row when it has one; null when either is
// missing.
const ability_data* resolve(int in_index) {
  const ability_data* row = ability_mgr::instance().get_data(in_index);
  // Only one step is taken, so a base that has a base of its own is returned as it is. str_desc is
  // the one that walks a whole chain.
  if (row && row->base_index() != -1) return ability_mgr::instance().get_data(row->base_index());
  return row;
}
}  // namespace

ability_mgr& ability_mgr::instance() {
  static ability_mgr inst;
  return inst;
}

// The constructor calls this, so the helpers exist as soon as instance() returns. They must not
// look up the manager while being built, since instance() would then re-enter its own
// initialisation.
bool ability_mgr::init() {
  util_str_ = std::make_unique<util_str>();
  util_levelup_ = std::make_unique<util_levelup>();
  util_exception_ = std::make_unique<util_exception>();
  util_gold_ = std::make_unique<util_gold>();
  util_buff_atk_ = std::make_unique<util_buff_atk>();
  return true;
}

// --- rows -----------------------------------------------------------------------------------

const ability_data* ability_mgr::get_data(int in_index) const {
  // The result is a bare pointer that the caller must not delete and must test for null before
  // reading.
  return local_data::instance().get_data_using_index(in_index).get();
}

int ability_mgr::get_base_index(int in_index) const {
  const ability_data* row = get_data(in_index);
  if (!row) return -1;
  // The base index is handed back without looking it up, so it may name a row that does not exist.
  return row->base_index() == -1 ? in_index : row->base_index();
}

bool ability_mgr::is_sub_type(int in_index) const {
  const ability_data* row = get_data(in_index);
  // This and the flag questions below read the row's own columns and do not go to its base; a
  // missing row counts as no.
  return row && row->is_sub_type();
}

bool ability_mgr::is_percent_ratio(int in_index) const {
  const ability_data* row = get_data(in_index);
  return row && row->is_percent_ratio();
}

bool ability_mgr::is_global_buff(int in_index) const {
  const ability_data* row = get_data(in_index);
  return row && row->is_global_buff();
}

bool ability_mgr::is_prob_independant(int in_index) const {
  const ability_data* row = get_data(in_index);
  return row && row->sub_type() == static_cast<int>(ability_enum::sub_type::PROB_INDEPENENT);
}

bool ability_mgr::is_only_type(int in_index) const {
  const ability_data* row = get_data(in_index);
  return row && row->sub_type() == static_cast<int>(ability_enum::sub_type::ONLY_TYPE);
}

bool ability_mgr::is_buff_atk(int in_index) const {
  const ability_data* row = get_data(in_index);
  // A type of -1 marks a row without one; any other value counts as yes.
  return row && row->buff_atk_type() != -1;
}

bool ability_mgr::is_stat_buff(int in_index) const {
  if (in_index == -1) return false;
  const ability_data* row = get_data(in_index);
  if (!row) return false;
  // The stat converter is asked about the base: for a row 12 with base 5 the answer is that of 5.
  // The base row itself need not exist for this.
  const int index = row->base_index() == -1 ? in_index : row->base_index();
  return converter_ability_stat_mgr::instance().get_stat_type(index) != -1;
}

int ability_mgr::get_target_team(const ability_data* in_row, int /*in_skill_index*/) const {
  if (!in_row) return -1;
  const ability_data* row = in_row;
  // The type that counts is the base row's, so a row whose base is missing has no team even if its
  // own type would give one.
  if (row->base_index() != -1) {
    row = get_data(row->base_index());
    if (!row) return -1;
  }
  switch (static_cast<type>(row->type())) {
    case type::BUFF:
    case type::SUMMON:
    case type::TEAM: return 0;
    case type::DEBUFF:
    case type::ATTACK: return 1;
    case type::STAT: {
      // STAT alone does not settle the side: a row flagged as a sub type works on the opposing
      // team, any other on its own.
      const ability_data* again = get_data(row->index());
      return again && again->is_sub_type() ? 1 : 0;
    }
    default: return -1;
  }
}

// --- levels ---------------------------------------------------------------------------------

std::unique_ptr<ability_stat_data> ability_mgr::calc_stat(const std::vector<const ability_stat_default_data*>* in_list,
                                                          int in_lv, bool in_is_start_from_lv1) const {
  if (util_levelup_ && in_list)
    for (const auto* d : *in_list) (void)calc_stat(d, in_lv, in_is_start_from_lv1);
  return nullptr;
}

std::unique_ptr<ability_stat_data> ability_mgr::calc_stat(const ability_stat_default_data*, int, bool) const {
  return nullptr;
}

std::unique_ptr<ability_stat_data> ability_mgr::calc_stat(const ability_stat_data* in_data, int in_lv,
                                                          int in_levelup_type, float in_levelup_value,
                                                          bool in_is_start_from_lv1) const {
  if (!util_levelup_) return nullptr;
  return util_levelup_->calc_stat(in_data, in_lv, in_levelup_type, in_levelup_value, in_is_start_from_lv1);
}

std::unique_ptr<ability_stat_data> util_levelup::calc_stat(const ability_stat_data* in_data, int in_lv,
                                                           int in_levelup_type, float in_levelup_value,
                                                           bool in_is_start_from_lv1) const {
  // Counting from level 1 makes level 1 the ungrown state: level 5 gives 4 steps, against 5 when
  // counting from 0. Level 0 counted from 1 gives -1 and so no record.
  const int steps = in_is_start_from_lv1 ? in_lv - 1 : in_lv;
  if (!in_data || steps < 0) return nullptr;
  // Growth is written to a new record that the caller owns; the comparisons below keep reading the
  // unchanged input.
  auto out = std::make_unique<ability_stat_data>(in_data);
  // With nothing to grow by, the caller still gets a record, so null is left to mean bad input.
  if (in_levelup_type == -1 || steps == 0 || util_mgr_format::is_approx_zero(in_levelup_value)) return out;
  const float growth = static_cast<float>(steps) * in_levelup_value;
  using lt = ability_enum::levelup_type;
  switch (static_cast<lt>(in_levelup_type)) {
    case lt::DURATION:
      // A duration of 3 with 4 steps of 0.5 becomes 5. A negative step value shortens it, but not
      // below 0.1; a duration of zero or less is left alone and does not start to grow.
      if (in_data->duration() > 0.0f) out->set_duration(std::max(in_data->duration() + growth, 0.1f));
      break;
    case lt::COOLTIME:
      // Growth is subtracted here, so a positive step value shortens the wait: 8 with 4 steps of
      // 0.5 becomes 6. The floor of 1 keeps high levels from reaching zero.
      if (in_data->cooltime() > 0.0f) out->set_cooltime(std::max(in_data->cooltime() - growth, 1.0f));
      break;
    case lt::PROB:
      // Probability is a fraction, so 0.3 with 4 steps of 0.05 becomes 0.5. The clamp keeps the
      // result inside the range that check_exception accepts.
      if (in_data->probability() > 0.0f)
        out->set_probability(std::clamp(in_data->probability() + growth, 0.01f, 1.0f));
      break;
    default: break;
  }
  return out;
}

// --- checks ---------------------------------------------------------------------------------

bool util_exception::check_exception(const ability_stat_data* in_data, int /*in_skill_index*/) const {
  if (!in_data) return true;
  // Written as a negated comparison so that NaN is a fault too; `<= 0.0f` would let it through.
  if (!(in_data->probability() > 0.0f)) return true;
  if (in_data->probability() > 1.0f) return true;
  // A negative cooltime ends the check without a fault, whatever the duration; otherwise any
  // positive duration would fail the comparison below.
  if (in_data->cooltime() < 0.0f) return false;
  // An effect may last as long as its cooltime but no longer: duration 5 with cooltime 3 is a
  // fault, 3 with 3 is not.
  return in_data->duration() > in_data->cooltime();
}

bool util_exception::check_exception_after_load() const {
  const auto* keys = local_data::instance().index_list();
  if (!keys) return false;
  bool fault = false;
  for (int key : *keys) {
    const ability_data* row = ability_mgr::instance().get_data(key);
    // Rows without a base have nothing to check. Global buffs without a global index are exempt,
    // so their chains are not judged here and a loop among them can still reach str_desc.
    if (!row || row->base_index() == -1 || row->is_global_buff_without_global_index()) continue;
    const ability_data* base = ability_mgr::instance().get_data(row->base_index());
    // A base must exist and be the end of its chain, which is what the one-step look-ups such as
    // resolve rely on. With 7 based on 5 and 5 based on 2, row 7 is a fault.
    if (!base || base->is_global_buff_without_global_index() || base->base_index() != -1) fault = true;
  }
  return fault;
}

// --- texts ----------------------------------------------------------------------------------

std::string ability_mgr::str_ability_using_data(const ability_stat_data* in_data, const std::string& in_color,
                                                bool in_is_ratio_percent) const {
  if (!in_data) return {};
  return str_ability(in_data->index(), in_data->ratio(), in_data->probability(), in_data->cooltime(),
                     in_data->duration(), in_data->target_type(), in_color, in_is_ratio_percent);
}

std::string ability_mgr::str_ability(int in_index, float in_ratio, float in_prob, float in_cooltime,
                                     float in_duration, int in_target_type, const std::string& in_color,
                                     bool in_is_ratio_percent) const {
  if (!util_str_) return {};
  return util_str_->str_ability(in_index, in_ratio, in_prob, in_cooltime, in_duration, in_target_type, in_color,
                                in_is_ratio_percent);
}

std::string ability_mgr::str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                                          float /*in_skill_attack*/, int in_skill_index,
                                          const std::string& /*in_color*/, const std::string& in_diff_color,
                                          bool /*in_is_remove_enable*/) const {
  if (!util_str_) return {};
  // Only the colour for the differences is passed on; the plain colour, the skill attack and the
  // remove flag have no effect on the text.
  return util_str_->str_ability_diff(in_src, in_target, in_skill_index, in_diff_color);
}

std::string ability_mgr::str_src_unit(int in_src_stat_index) const {
  // The empty text for -1 is what check_add_src_type takes as "no source", so the two can be
  // chained without a test between them.
  if (in_src_stat_index == -1 || !util_str_) return {};
  const std::string name =
      ns_unit::stat_mgr::instance().str_name(static_cast<ns_unit::stat_enum::index>(in_src_stat_index));
  return core_text::replace_all(lang_mgr::instance().get_text("ABILITY_SRC_UNIT"), "{0}", name);
}

bool ability_mgr::check_add_src_type(const std::string& in_str_src_unit, std::string& io_text) const {
  if (in_str_src_unit.empty()) return false;
  const std::string src =
      core_text::replace_all(lang_mgr::instance().get_text("ABILITY_SRC_STAT"), "{0}", in_str_src_unit);
  // The source goes on a new line after the text already there; when the function returns false,
  // io_text is untouched.
  io_text = io_text + "\n" + src;
  return true;
}

std::string util_str::str_ratio(int in_index, float in_ratio, bool in_is_add_percent, const std::string& in_color,
                                bool in_is_ratio_percent) const {
  if (in_index == -1) return {};
  const auto& f = util_mgr_format::instance();
  const ability_data* row = ability_mgr::instance().get_data(in_index);
  std::string text;
  // A missing row is treated like one whose ratio is not a percentage, and the bare number is
  // shown.
  if (!row || !row->is_percent_ratio()) {
    text = str_decimal(in_ratio);
  } else if (in_is_ratio_percent) {
    text = f.str_percent(in_ratio, in_is_add_percent);
  } else {
    // The ratio is turned from a percentage into a multiplier first: 150 goes into the text as
    // 1.5.
    text = core_text::replace_all(lang_mgr::instance().get_text("SKILL_RATIO"), "{0}", str_decimal(in_ratio * 0.01f));
  }
  return f.str_color(text, in_color);
}

std::string util_str::str_diff(float in_value, bool in_is_percent, const std::string& in_color) const {
  if (util_mgr_format::is_approx_zero(in_value)) return {};
  const std::string v = str_decimal(in_is_percent ? in_value * 100.0f : in_value);
  // Only the plus has to be added, as a negative number brings its own minus. In percent, 0.25 is
  // shown as 25 after a plus; the percent sign itself is not written.
  return util_mgr_format::instance().str_color((in_value > 0.0f ? "(+" : "(") + v + ")", in_color);
}

std::string util_str::str_ability(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                                  int in_target_type, const std::string& in_color, bool in_is_ratio_percent) const {
  const ability_data* row = resolve(in_index);
  // The wording comes from the base row, while the numbers are the caller's, so derived rows share
  // one description with different values.
  if (!row || row->desc().empty()) return {};
  const auto& skills = ns_skill::skill_mgr::instance();
  std::string text = row->desc();
  // row->index() is the base's index after resolve, so the base also decides whether the ratio is
  // shown as a percentage.
  text = core_text::replace_all(text, "{0}", str_ratio(row->index(), in_ratio, true, in_color, in_is_ratio_percent));
  text = core_text::replace_all(text, "{1}", skills.str_prob(in_prob, in_color));
  text = core_text::replace_all(text, "{2}", str_decimal(in_cooltime));
  text = core_text::replace_all(text, "{3}", str_decimal(in_duration));
  const int team = ability_mgr::instance().get_target_team(row);
  text = core_text::replace_all(text, "{5}", skills.str_target_type(in_target_type, team));
  return text;
}

std::string util_str::str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                                       int /*in_skill_index*/, const std::string& in_diff_color) const {
  // Records of two different abilities have no common description to compare under, so they give
  // no text, as does a missing record.
  if (!in_src || !in_target || in_src->index() != in_target->index()) return {};
  const ability_data* row = resolve(in_src->index());
  if (!row || row->desc().empty()) return {};
  const auto& skills = ns_skill::skill_mgr::instance();
  std::string ratio = str_ratio(row->index(), in_src->ratio(), true, std::string(), true);
  const float ratio_sum = in_src->ratio() + in_target->ratio();
  if (!util_mgr_format::is_approx_zero(ratio_sum)) ratio += str_diff(ratio_sum, row->is_percent_ratio(), in_diff_color);
  std::string prob = skills.str_prob(in_src->probability(), std::string());
  // Differences are source minus target, so a plus means the source is higher: 0.5 against 0.3
  // adds 20 with a plus. A tiny difference that passes this exact test is still dropped by
  // str_diff.
  if (const float d = in_src->probability() - in_target->probability(); d != 0.0f)
    prob += str_diff(d, true, in_diff_color);
  std::string cooltime = str_decimal(in_src->cooltime());
  // The sign shows the direction of change and not whether it is better: a cooltime of 8 against
  // 10 adds -2 in brackets, though the wait is shorter.
  if (const float d = in_src->cooltime() - in_target->cooltime(); d != 0.0f) cooltime += str_diff(d, false, in_diff_color);
  std::string duration = str_decimal(in_src->duration());
  if (const float d = in_src->duration() - in_target->duration(); d != 0.0f) duration += str_diff(d, false, in_diff_color);
  std::string text = row->desc();
  text = core_text::replace_all(text, "{0}", ratio);
  text = core_text::replace_all(text, "{1}", prob);
  text = core_text::replace_all(text, "{2}", cooltime);
  text = core_text::replace_all(text, "{3}", duration);
  text = core_text::replace_all(text, "{4}", util_mgr_format::instance().str_apostrophe(""));
  const int team = ability_mgr::instance().get_target_team(row);
  text = core_text::replace_all(text, "{5}", skills.str_target_type(in_src->target_type(), team));
  return text;
}

std::string util_str::str_desc(int in_index) const {
  // A table may chain base abilities into a loop; a row met twice ends the
  // walk with no text instead of walking for ever.
  std::unordered_set<int> seen;
  int index = in_index;
  while (true) {
    const ability_data* row = ability_mgr::instance().get_data(index);
    if (!row) return {};
    // The insert fails on an index already met. With 7 based on 5 and 5 on 2 the text of 2 is
    // returned; with 5 based on 7 again, the second visit to 7 ends the walk.
    if (!seen.insert(index).second) return {};
    if (row->base_index() == -1) return row->desc();
    index = row->base_index();
  }
}

}  // namespace ns_ability
