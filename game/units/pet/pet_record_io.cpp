/*
 * Converts a creature record to and from a binary stream and a JSON object. The binary form has no
 * field names, so read must take values in exactly the order write puts them; the JSON form is
 * looked up by key and tolerates absent ones. Both loading paths gather the fields into locals,
 * reject bad teams, build the record and hand the rest to fill, which checks the skills. Binary
 * failures are kept in the reader, JSON failures in the error string, and either way the caller
 * gets null.
 */
#include "game/units/pet/pet_record_io.h"

#include <set>

namespace ns_unit::pet::record_io {

namespace {
using team_type = pet_info::team_type;
using json = nlohmann::ordered_json;

// Takes the raw integer, so a saved value can be tested apart from its cast to team_type: -1, 0
// and 1 pass, 2 does not.
bool team_ok(int v) { return v >= -1 && v <= 1; }

// Entry k must name the same stat as entry k in stat_fields: k = 5 is "lv_inc_attack_" here and
// lv_inc_attack there. Reordering one table alone would load values into the wrong stats.
const char* const STAT_KEYS[10] = {"base_attack_",    "base_defense_",    "base_hp_",    "base_mp_",
                                   "base_agility_",   "lv_inc_attack_",   "lv_inc_defense_", "lv_inc_hp_",
                                   "lv_inc_mp_",      "lv_inc_agility_"};

// This order is also the order of the ten integers in the binary form, so changing it changes the
// meaning of records already saved. k is not checked and must be 0 to 9.
int* stat_fields(unit_base_stat_fix& f, int k) {
  int* const fields[10] = {&f.base_attack,   &f.base_defense,   &f.base_hp,   &f.base_mp,   &f.base_agility,
                           &f.lv_inc_attack, &f.lv_inc_defense, &f.lv_inc_hp, &f.lv_inc_mp, &f.lv_inc_agility};
  return fields[k];
}
// The const_cast lets reading share the one field table; the pointer is only read here.
int stat_value(const unit_base_stat_fix& f, int k) { return *stat_fields(const_cast<unit_base_stat_fix&>(f), k); }

// Restores the fields every saved form shares, checking the skill list.
bool fill(pet_info& out, int exp, int awakening, int hp, int hp_max, int mp, int mp_max, float scale,
          std::unique_ptr<unit_base_stat_fix> stat_base, std::unique_ptr<pet_info::skill_list_type> skills,
          std::string& error) {
  // Both skill checks come before the first setter, so a refused record is left untouched. The
  // list itself must not be null; an empty one passes.
  if (skills->size() > static_cast<std::size_t>(pet_info::SKILL_MAX)) {
    error = "more than four skills";
    return false;
  }
  std::set<int> seen;
  for (const auto& s : *skills)
    if (!seen.insert(s->index()).second) {
      // For skill indexes 3, 7, 3 the third insert finds 3 already in the set, and the record is
      // refused.
      error = "skill " + std::to_string(s->index()) + " held twice";
      return false;
    }
  out.set_exp(exp);
  // A negative saved awakening is raised to 0; other values are kept as they are.
  out.set_awakening_saved(awakening < 0 ? 0 : awakening);
  out.set_hp_backup(hp);
  out.set_hp_max_backup(hp_max);
  out.set_mp_backup(mp);
  out.set_mp_max_backup(mp_max);
  out.set_scale_offset(scale);
  out.set_stat_base(std::move(stat_base));
  out.set_skill_list(std::move(skills));
  return true;
}
}  // namespace

void write(record_writer& out, const pet_info& r) {
  out.write_i32(r.list_index());
  out.write_i32(r.pet_index());
  out.write_i32(static_cast<int>(r.team()));
  out.write_bool(r.is_special());
  out.write_i32(r.exp());
  out.write_i32(r.awakening());
  out.write_i32(r.hp_backup());
  out.write_i32(r.hp_max_backup());
  out.write_i32(r.mp_backup());
  out.write_i32(r.mp_max_backup());
  out.write_f32(r.scale_offset());
  // The flag tells read whether ten stat integers follow; without it the skill count could be
  // taken for a stat.
  out.write_bool(r.stat_base() != nullptr);
  if (r.stat_base())
    for (int k = 0; k < 10; ++k) out.write_i32(stat_value(*r.stat_base(), k));
  const auto* skills = r.skill_list();
  // A null skill list is written as a count of 0, so it comes back as an empty list rather than
  // null.
  out.write_count(skills ? skills->size() : 0);
  if (skills)
    for (const auto& s : *skills) {
      out.write_i32(s->index());
      out.write_i32(static_cast<int>(s->team()));
      out.write_i32(s->exp());
    }
}

std::shared_ptr<pet_info> read(record_reader& in) {
  const int list_index = in.read_i32();
  const int pet_index = in.read_i32();
  const int team = in.read_i32();
  const bool is_special = in.read_bool();
  const int exp = in.read_i32();
  const int awakening = in.read_i32();
  const int hp = in.read_i32();
  const int hp_max = in.read_i32();
  const int mp = in.read_i32();
  const int mp_max = in.read_i32();
  const float scale = in.read_f32();
  std::unique_ptr<unit_base_stat_fix> stat_base;
  if (in.read_bool()) {
    stat_base = std::make_unique<unit_base_stat_fix>();
    for (int k = 0; k < 10; ++k) *stat_fields(*stat_base, k) = in.read_i32();
  }
  auto skills = std::make_unique<pet_info::skill_list_type>();
  // 12 is the size in bytes of one skill entry: three 32-bit integers.
  const std::size_t n = in.read_count(12);
  // Testing ok() on each pass ends the loop once the reader has failed, whatever count was read.
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    const int index = in.read_i32();
    const int skill_team = in.read_i32();
    const int skill_exp = in.read_i32();
    // Failing does not leave the loop body: this skill is still built and added, then the loop
    // stops and the whole list is dropped with the null return.
    if (!team_ok(skill_team)) in.fail("creature record: skill team " + std::to_string(skill_team));
    auto s = std::make_unique<ns_skill::skill_info>(index, static_cast<team_type>(skill_team));
    s->set_exp(skill_exp);
    s->set_exp_prev(skill_exp);
    skills->push_back(std::move(s));
  }
  if (!team_ok(team)) in.fail("creature record: team " + std::to_string(team));
  // One test covers the reads and team checks above, so no record is built from values of a failed
  // read.
  if (!in.ok()) return nullptr;
  auto r = std::make_shared<pet_info>(pet_info::saved_fields_tag{}, list_index, pet_index, static_cast<team_type>(team),
                                      is_special);
  std::string error;
  if (!fill(*r, exp, awakening, hp, hp_max, mp, mp_max, scale, std::move(stat_base), std::move(skills), error)) {
    in.fail("creature record: " + error);
    return nullptr;
  }
  return r;
}

json to_json(const pet_info& r) {
  json j;
  j["list_index_"] = r.list_index();
  j["pet_index_"] = r.pet_index();
  j["team_"] = static_cast<int>(r.team());
  j["is_special_"] = r.is_special();
  j["exp_"] = r.exp();
  j["awakening_"] = r.awakening();
  j["hp_backup_"] = r.hp_backup();
  j["hp_max_backup_"] = r.hp_max_backup();
  j["mp_backup_"] = r.mp_backup();
  j["mp_max_backup_"] = r.mp_max_backup();
  j["scale_offset_"] = r.scale_offset();
  if (r.stat_base()) {
    json b;
    for (int k = 0; k < 10; ++k) b[STAT_KEYS[k]] = stat_value(*r.stat_base(), k);
    j["stat_base_"] = std::move(b);
  } else {
    // An explicit null marks a missing stat base; from_json accepts only an object there and
    // leaves the pointer null.
    j["stat_base_"] = nullptr;
  }
  // Starting from array() makes a record without skills give [] instead of null.
  json skills = json::array();
  if (r.skill_list())
    for (const auto& s : *r.skill_list())
      skills.push_back(json{{"index_", s->index()}, {"team_", static_cast<int>(s->team())}, {"exp_", s->exp()}});
  j["skill_list_"] = std::move(skills);
  return j;
}

std::shared_ptr<pet_info> from_json(const json& in, std::string& error) {
  if (!in.is_object()) {
    error = "a creature record is not an object";
    return nullptr;
  }
  // An absent or null key quietly gives the default. A value of another type, such as 12.0 or
  // "12", also gives the default but sets error, so parsing runs on and the record is refused at
  // the end. A later error replaces an earlier one.
  auto get_int = [&](const json& obj, const char* key, int def) -> int {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return def;
    if (!it->is_number_integer()) {
      error = std::string("\"") + key + "\" is not a whole number";
      return def;
    }
    return it->get<int>();
  };
  const int list_index = get_int(in, "list_index_", -1);
  const int pet_index = get_int(in, "pet_index_", -1);
  // The default of -1 passes team_ok, so a record without a team is still accepted.
  const int team = get_int(in, "team_", -1);
  bool is_special = false;
  if (auto it = in.find("is_special_"); it != in.end() && it->is_boolean()) is_special = it->get<bool>();
  const int exp = get_int(in, "exp_", 0);
  const int awakening = get_int(in, "awakening_", 0);
  const int hp = get_int(in, "hp_backup_", 0);
  const int hp_max = get_int(in, "hp_max_backup_", 0);
  const int mp = get_int(in, "mp_backup_", 0);
  const int mp_max = get_int(in, "mp_max_backup_", 0);
  float scale = 1.0f;
  // Whole numbers count too: 2 becomes 2.0f. A missing or non-numeric scale stays 1.0 without an
  // error.
  if (auto it = in.find("scale_offset_"); it != in.end() && it->is_number()) scale = it->get<float>();
  std::unique_ptr<unit_base_stat_fix> stat_base;
  if (auto it = in.find("stat_base_"); it != in.end() && it->is_object()) {
    stat_base = std::make_unique<unit_base_stat_fix>();
    // A stat missing from the object becomes -1, not 0.
    for (int k = 0; k < 10; ++k) *stat_fields(*stat_base, k) = get_int(*it, STAT_KEYS[k], -1);
  }
  auto skills = std::make_unique<pet_info::skill_list_type>();
  if (auto it = in.find("skill_list_"); it != in.end() && it->is_array()) {
    for (const auto& s : *it) {
      if (!s.is_object()) {
        error = "a skill is not an object";
        break;
      }
      const int skill_team = get_int(s, "team_", -1);
      if (!team_ok(skill_team)) error = "skill team " + std::to_string(skill_team);
      auto info = std::make_unique<ns_skill::skill_info>(get_int(s, "index_", -1), static_cast<team_type>(skill_team));
      const int skill_exp = get_int(s, "exp_", 0);
      info->set_exp(skill_exp);
      info->set_exp_prev(skill_exp);
      skills->push_back(std::move(info));
    }
  }
  if (!team_ok(team)) error = "team " + std::to_string(team);
  // Any message refuses the record, so the caller must pass error in empty; text left from an
  // earlier call would reject a good record.
  if (!error.empty()) return nullptr;
  auto r = std::make_shared<pet_info>(pet_info::saved_fields_tag{}, list_index, pet_index, static_cast<team_type>(team),
                                      is_special);
  if (!fill(*r, exp, awakening, hp, hp_max, mp, mp_max, scale, std::move(stat_base), std::move(skills), error))
    return nullptr;
  return r;
}

}  // namespace ns_unit::pet::record_io
