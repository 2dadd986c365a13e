/*
 * Stores buffs that act on whole groups of units and answers what they add up to. global_buff_mgr
 * is the front; behind it global_buff_ability_mgr keeps tables by maker team, battle scene and
 * part, and each part holds one entry per distinct target with its own ability container. An add
 * passes down these levels and is refused at the first that does not fit; a query walks the parts
 * and combines the entries that match the unit. The tables must have been built by rebuild, or
 * lookups find nothing.
 */
#include "game/battle/global_buff/global_buff_mgr.h"

#include "game/battle/ability/ability_mgr.h"
#include "game/core/enums/team_enum.h"
#include "game/core/log_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/ability/util_ability.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_enum.h"

namespace ns_global_buff {

namespace {
// Absolute team numbers, used as keys of the store. -1 stands for no team throughout.
constexpr int MY_TEAM = 0;
constexpr int ENEMY_TEAM = 1;
constexpr int SCENE_GAME_M = 20;
// Inclusive: dungeon_index_list asks about this index too.
constexpr int SCENE_INDEX_LAST = 71;
// The two abilities that is_enable_dungeon admits in SCENE_GAME_M and nowhere else.
constexpr int ABILITY_DAMAGE_ADD_BOSS_IN_STAGE = 41;
constexpr int ABILITY_DAMAGE_ADD_NORMAL_IN_STAGE = 42;
constexpr int UNIT_TYPE_PET = static_cast<int>(ns_unit::unit_enum::unit_type::PET);
constexpr int UNIT_TYPE_TEAM = static_cast<int>(ns_unit::unit_enum::unit_type::TEAM);

std::string team_name(int in_team) {
  if (in_team == MY_TEAM) return "MY_TEAM";
  if (in_team == ENEMY_TEAM) return "ENEMY_TEAM";
  return "NONE";
}

// Whether a unit of the table exists with a base stat (the sub type of a
// unit is -1 in this game).
bool has_base_stat(int in_unit_type, int in_unit_index) {
  // A question for the TEAM unit type fails here as well, so refresh_unit serves pets only.
  if (in_unit_type != UNIT_TYPE_PET || in_unit_index < 0) return false;
  auto row = ns_unit::pet::pet_mgr::instance().get_data(in_unit_index);
  return row && row->base_stat();
}
}  // namespace

std::string global_buff_enum::part_name(int in_part) {
  // Indexed by part number, so the order is fixed, and the 6 in the check below has to move with
  // the last name.
  static const char* names[] = {"PET_SKILL", "EQUIPMENT_HAVE", "EQUIPMENT_EQUIP", "TROPHY",
                                "BUFF",      "BUFF_COOLTIME",  "SKIN_COLLECTION"};
  if (in_part < 0 || in_part > 6) return in_part == -1 ? "NONE" : std::string();
  return names[in_part];
}

// --- one target's entry ---------------------------------------------------------------------

global_buff_ability_data::global_buff_ability_data(const global_buff_target_data* in_target) {
  // Without a target there is no container, and add then refuses everything.
  if (!in_target) return;
  // The entry owns a target object of its own, because the one passed in by
  // global_buff_ability::add is freed when that call returns.
  target_data_ = std::make_unique<global_buff_target_data>(in_target);
  data_ = std::make_unique<ns_ability::ability_container>();
  data_->set_unit_name("global_" + team_name(in_target->team_type()));
}

// The buff type and the maker go into the container along with the ability; the remove calls later
// name the same maker.
bool global_buff_ability_data::add(int in_buff_type, int in_maker_team, int in_maker_unit_id,
                                   const ns_ability::ability_stat_data* in_data) {
  if (!data_) return false;
  return data_->refresh_ability(in_data, true, in_buff_type, in_maker_team, in_maker_unit_id);
}

bool global_buff_ability_data::is_same_target(const global_buff_target_data* in_target) const {
  if (!in_target) return false;
  // An entry without a target equals a target whose four fields are all -1.
  if (!target_data_)
    return in_target->team_type() == -1 && in_target->unit_type == -1 && in_target->unit_index == -1 &&
           in_target->sub_type == -1;
  // Here -1 is an ordinary value that must be equal on both sides. Only is_match lets it stand for
  // any unit, so "all pets" and "pet 3" stay two entries.
  return target_data_->team_type() == in_target->team_type() && target_data_->unit_type == in_target->unit_type &&
         target_data_->unit_index == in_target->unit_index && target_data_->sub_type == in_target->sub_type;
}

bool global_buff_ability_data::is_match(int in_team_type, int in_unit_type, int in_unit_index,
                                        int in_sub_type) const {
  // The entry's own fields come first and the unit in question second. The order matters, since it
  // is the entry's -1 that is_proper_unit treats as open.
  return global_buff_ability::is_proper_team(team_type(), in_team_type) &&
         global_buff_ability::is_proper_unit(unit_type(), unit_index(), in_unit_type, in_unit_index) &&
         global_buff_ability::is_proper_sub_type(sub_type(), in_sub_type);
}

// --- one part -------------------------------------------------------------------------------

bool global_buff_ability::is_proper_unit(int in_entry_unit_type, int in_entry_unit_index, int in_unit_type,
                                         int in_unit_index) {
  // A question about the team itself is answered by TEAM entries alone; without this line an entry
  // open to any unit type would count as well.
  if (in_unit_type == UNIT_TYPE_TEAM && in_entry_unit_type != UNIT_TYPE_TEAM) return false;
  // An entry (PET, -1) matches pet 5 and pet 3, an entry (PET, 3) only pet 3, and an entry with
  // unit type -1 any unit that got past the line above.
  return in_entry_unit_type == -1 ||
         (in_entry_unit_type == in_unit_type && (in_entry_unit_index == -1 || in_entry_unit_index == in_unit_index));
}

bool global_buff_ability::is_enable_dungeon(int in_ability_index, int in_scene_index) {
  // Ability 41 is accepted in scene 20 and refused in scene 21; ability 7 is accepted in both.
  return in_scene_index == SCENE_GAME_M ||
         (in_ability_index != ABILITY_DAMAGE_ADD_BOSS_IN_STAGE && in_ability_index != ABILITY_DAMAGE_ADD_NORMAL_IN_STAGE);
}

// The buff type is worked out once from the part and goes with each ability added here.
global_buff_ability::global_buff_ability(global_buff_enum::part in_type)
    : type_(in_type), buff_type_(global_buff_mgr::get_buff_type(in_type)) {}

// Resolves whom the ability acts on, then files it under the entry for that target. Each check
// comes before items_ is touched, so a refusal up to that point leaves the part as it was.
bool global_buff_ability::add(const ns_ability::ability_stat_data* in_data, int in_scene_index, int in_maker_team,
                              int in_maker_unit_id) {
  if (!in_data || in_maker_team == -1) return false;
  const int index = in_data->index();
  if (!is_enable_dungeon(index, in_scene_index)) return false;
  auto& abilities = ns_ability::ability_mgr::instance();
  const ns_ability::ability_data* row = abilities.get_data(index);
  if (!row) return false;
  if (!ns_skill::skill_mgr::instance().is_target_type_global(in_data->target_type())) return false;
  // An ability with a base is stored as the base: its row supplies the index and the target team,
  // while ratio, probability, cooltime, duration and target type stay those of in_data. One step
  // is followed; the base's own base is not looked at.
  const bool has_base = row->base_index() != -1;
  if (has_base) {
    row = abilities.get_data(row->base_index());
    if (!row) return false;
  }
  // For a row that yields team 1, a maker on MY_TEAM ends with target team 1 and a maker on
  // ENEMY_TEAM with target team 0.
  int target_team = abilities.get_target_team(row);
  if (target_team == -1) return false;
  // The row's team is relative to the maker; from here on it is absolute.
  if (in_maker_team == ENEMY_TEAM) target_team = target_team == 0 ? 1 : 0;
  // With false as the last argument, a target type that names no unit group still gives a target,
  // narrowed by team alone. MYSELF gives null and is refused, as it is no group.
  auto target = util_target().make_target_data(in_data->target_type(), target_team, false);
  if (!target) return false;
  ns_ability::ability_stat_data record(in_data);
  if (has_base)
    record = ns_ability::ability_stat_data(row->index(), in_data->ratio(), in_data->probability(),
                                           in_data->cooltime(), in_data->duration(), in_data->target_type());
  global_buff_ability_data* entry = nullptr;
  // Abilities for an equal target share one container, so there is at most one entry per target.
  for (auto& i : items_)
    if (i && i->is_same_target(target.get())) {
      entry = i.get();
      break;
    }
  if (!entry) {
    // Entries are held by pointer, so growing the vector does not move them, and containers handed
    // out by get_data_list keep their address.
    items_.push_back(std::make_unique<global_buff_ability_data>(target.get()));
    entry = items_.back().get();
  }
  return entry->add(buff_type_, in_maker_team, in_maker_unit_id, &record);
}

bool global_buff_ability::reset() {
  // Frees the containers too, so pointers from an earlier get_data_list must not be used after
  // this.
  items_.clear();
  return true;
}

bool global_buff_ability::remove_ability(const ns_unit::unit* in_unit) {
  if (!in_unit || items_.empty()) return false;
  // No early exit: one maker may have abilities in several entries, for example one for all pets
  // and one for the team. Emptied entries stay in the list and are reused by the next add for the
  // same target.
  bool any = false;
  for (auto& i : items_)
    if (i && ns_unit::util_ability::instance().remove_ability(i->data(), in_unit)) any = true;
  return any;
}

bool global_buff_ability::remove_ability(int in_maker_team, int in_maker_id) {
  // The maker is named by team and id together, since an id alone does not say which side it
  // belongs to.
  if (in_maker_team == -1 || in_maker_id < 0) return false;
  bool any = false;
  for (auto& i : items_)
    if (i && ns_unit::util_ability::instance().remove_ability(i->data(), in_maker_team, in_maker_id)) any = true;
  return any;
}

bool global_buff_ability::remove_ability(int in_index, int in_maker_team, int in_maker_id) {
  // Takes one ability of the maker away and leaves its others in place.
  if (in_index == -1 || in_maker_team == -1 || in_maker_id < 0) return false;
  bool any = false;
  for (auto& i : items_)
    if (i && ns_unit::util_ability::instance().remove_ability(i->data(), in_index, in_maker_team, in_maker_id))
      any = true;
  return any;
}

std::unique_ptr<std::vector<const ns_ability::ability_container*>> global_buff_ability::get_data_list(
    int in_team_type, int in_unit_type, int in_unit_index, int in_sub_type) const {
  // Null means that the part holds no entries at all; an empty list means that it has some but
  // none fits this unit. The pointers in the list still belong to the part.
  if (items_.empty()) return nullptr;
  auto out = std::make_unique<std::vector<const ns_ability::ability_container*>>();
  for (const auto& i : items_)
    if (i && i->data() && i->is_match(in_team_type, in_unit_type, in_unit_index, in_sub_type))
      out->push_back(i->data());
  return out;
}

float global_buff_ability::get_ratio(int in_index, int in_team_type, int in_unit_type, int in_unit_index,
                                     int in_sub_type) const {
  if (in_index == -1) return 0.0f;
  float sum = 0.0f;
  // Matching entries add up: 0.1 on an entry for all pets and 0.25 on one for pet 3 give 0.35 for
  // pet 3 and 0.1 for pet 5.
  for (const auto& i : items_)
    if (i && i->is_match(in_team_type, in_unit_type, in_unit_index, in_sub_type)) sum += i->get_ratio(in_index);
  return sum;
}

const ns_ability::ability_stat_data* global_buff_ability::get_ability_stat_data(int in_index, int in_team_type,
                                                                                int in_unit_type, int in_unit_index,
                                                                                int in_sub_type) const {
  // Gives the first record found in the order the entries were created, not a combined one;
  // get_ratio is the call for totals.
  for (const auto& i : items_)
    if (i && i->is_match(in_team_type, in_unit_type, in_unit_index, in_sub_type))
      if (const auto* d = i->get_ability_data(in_index)) return d;
  return nullptr;
}

float global_buff_ability::get_ratio_buff_atk(int in_team_type) const {
  float sum = 0.0f;
  for (const auto& i : items_)
    if (i && i->is_match(in_team_type, UNIT_TYPE_TEAM, 0, -1)) sum += i->get_ratio_buff_atk();
  return sum;
}

// --- targets --------------------------------------------------------------------------------

std::unique_ptr<global_buff_target_data> util_target::make_target_data(int in_target_type, int in_target_team,
                                                                       bool in_is_return_null_if_default) const {
  using t = ns_skill::skill_enum::target_type;
  // MYSELF names a single unit and not a group, so it never becomes a global target.
  if (in_target_team == -1 || in_target_type == -1 || in_target_type == static_cast<int>(t::MYSELF)) return nullptr;
  auto target = std::make_unique<global_buff_target_data>(in_target_team);
  switch (static_cast<t>(in_target_type)) {
    // Sets no unit index, so the target is not narrowed to one pet.
    case t::PET: target->unit_type = UNIT_TYPE_PET; break;
    // For the two TEAM types the index tells the side, 0 or 1. It follows from the target type
    // alone and is not turned round for an enemy maker, unlike the target team.
    case t::TEAM_MY:
      target->unit_type = UNIT_TYPE_TEAM;
      target->unit_index = 0;
      break;
    case t::TEAM_ENEMY:
      target->unit_type = UNIT_TYPE_TEAM;
      target->unit_index = 1;
      break;
    default:
      // The flag decides what an unlisted type means: null, or a target that carries just the
      // team.
      if (in_is_return_null_if_default) return nullptr;
      break;
  }
  return target;
}

// --- the store ------------------------------------------------------------------------------

global_buff_ability_mgr& global_buff_ability_mgr::instance() {
  static global_buff_ability_mgr inst;
  return inst;
}

void global_buff_ability_mgr::rebuild() {
  // Starts from nothing, so all stored buffs are lost and part pointers taken earlier no longer
  // hold.
  data_ = std::make_unique<team_dict>();
  const std::vector<int> scenes = global_buff_mgr::instance().dungeon_index_list();
  for (int team : {MY_TEAM, ENEMY_TEAM}) {
    // Each team gets a table per battle scene, and each scene one object per part: two teams and
    // three scenes make six part tables. Without scenes no team is added and later lookups return
    // null.
    if (scenes.empty()) continue;
    auto scene_level = std::make_shared<scene_dict>();
    for (int scene : scenes) {
      auto parts = std::make_shared<part_dict>();
      // Filling in each part now means that add never has to create one.
      for (int p = 0; p < static_cast<int>(global_buff_enum::part::END); ++p)
        parts->add(p, std::make_shared<global_buff_ability>(static_cast<global_buff_enum::part>(p)));
      scene_level->add(scene, std::move(parts));
    }
    data_->add(team, std::move(scene_level));
  }
}

const global_buff_ability_mgr::part_dict* global_buff_ability_mgr::find_parts(int in_team, int in_scene_index) const {
  if (!data_ || in_team == -1 || in_scene_index == -1) return nullptr;
  auto scenes = data_->get_item(in_team);
  if (!scenes) return nullptr;
  // The raw pointer stays good after the local is gone, because data_ still holds the table; it
  // ends with the next rebuild.
  return scenes->get_item(in_scene_index).get();
}

// Null covers a part of NONE, an unknown team and a scene that is no battle scene. Callers turn it
// into false or 0 rather than create a part.
global_buff_ability* global_buff_ability_mgr::find_part(int in_team, int in_scene_index,
                                                        global_buff_enum::part in_part) const {
  if (in_part == global_buff_enum::part::NONE) return nullptr;
  const part_dict* parts = find_parts(in_team, in_scene_index);
  return parts ? parts->get_item(static_cast<int>(in_part)).get() : nullptr;
}

bool global_buff_ability_mgr::add(int in_scene_index, global_buff_enum::part in_part,
                                  const ns_ability::ability_stat_data* in_data, int in_maker_team,
                                  int in_maker_unit_id) {
  if (!in_data) return false;
  // Filed under the maker's team, not the team it acts on: a buff made by the enemy and aimed at
  // my team sits in the enemy's tables. Reset and the queries choose their table the same way.
  global_buff_ability* part = find_part(in_maker_team, in_scene_index, in_part);
  return part ? part->add(in_data, in_scene_index, in_maker_team, in_maker_unit_id) : false;
}

bool global_buff_ability_mgr::reset(int in_team) {
  if (!data_ || in_team == -1) return false;
  auto scenes = data_->get_item(in_team);
  if (!scenes || scenes->count() == 0) return false;
  // Empties the parts but keeps the tables, so adding can go on without a rebuild.
  for (int scene : scenes->index_list()) {
    auto parts = scenes->get_item(scene);
    if (!parts) continue;
    for (int p : parts->index_list())
      if (auto part = parts->get_item(p)) part->reset();
  }
  return true;
}

bool global_buff_ability_mgr::reset_part(int in_team, int in_scene_index, global_buff_enum::part in_part) {
  global_buff_ability* part = find_part(in_team, in_scene_index, in_part);
  return part ? part->reset() : false;
}

bool global_buff_ability_mgr::remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part,
                                             const ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  global_buff_ability* part = find_part(in_team, in_scene_index, in_part);
  return part ? part->remove_ability(in_unit) : false;
}

bool global_buff_ability_mgr::remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part,
                                             int in_maker_team, int in_maker_id) {
  if (in_maker_team == -1 || in_maker_id < 0) return false;
  global_buff_ability* part = find_part(in_team, in_scene_index, in_part);
  return part ? part->remove_ability(in_maker_team, in_maker_id) : false;
}

bool global_buff_ability_mgr::remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part,
                                             int in_index, int in_maker_team, int in_maker_id) {
  if (in_index == -1 || in_maker_team == -1 || in_maker_id < 0) return false;
  global_buff_ability* part = find_part(in_team, in_scene_index, in_part);
  return part ? part->remove_ability(in_index, in_maker_team, in_maker_id) : false;
}

// Copies the global abilities that fit one unit into its container. in_team chooses whose buffs
// are read, in_team_type is the side matched against the targets, so the two may differ.
bool global_buff_ability_mgr::refresh_unit(int in_team, int in_scene_index, int in_team_type, int in_unit_type,
                                           int in_unit_index, ns_ability::ability_container* in_container,
                                           const ns_ability::ability_container::unit_list* in_target_unit_list) const {
  if (in_scene_index == -1 || !in_container) return false;
  if (!has_base_stat(in_unit_type, in_unit_index)) return false;
  const part_dict* parts = find_parts(in_team, in_scene_index);
  if (!parts || parts->count() == 0) return false;
  const int sub_type = -1;
  for (int p : parts->index_list()) {
    auto part = parts->get_item(p);
    if (!part) continue;
    auto list = part->get_data_list(in_team_type, in_unit_type, in_unit_index, sub_type);
    // A part without entries returns null here and is skipped.
    if (!list) continue;
    for (const auto* src : *list) in_container->copy(src, in_target_unit_list);
  }
  // True says that the tables were read, not that an ability matched.
  return true;
}

// Adds the ratio over all parts of the scene. in_team both chooses the maker's tables and is
// matched as the unit's side.
float global_buff_ability_mgr::get_ratio(int in_index, int in_scene_index, int in_team, int in_unit_type,
                                         int in_unit_index) const {
  if (in_index == -1) return 0.0f;
  const part_dict* parts = find_parts(in_team, in_scene_index);
  if (!parts) return 0.0f;
  float sum = 0.0f;
  for (int p : parts->index_list())
    if (auto part = parts->get_item(p)) {
      const float r = part->get_ratio(in_index, in_team, in_unit_type, in_unit_index, -1);
      // Leaves out values that are zero apart from rounding.
      if (!util_mgr_format::is_approx_zero(r)) sum += r;
    }
  return sum;
}

// Adds within a part but multiplies between parts: totals of 1.5 and 1.2 in two parts give 1.8.
// With tables present but nothing matching the result is 1, while an index of -1 or a missing
// table gives 0, so a caller has to tell the two apart.
float global_buff_ability_mgr::get_ratio_multiply(int in_index, int in_scene_index, int in_team, int in_unit_type,
                                                  int in_unit_index, bool /*in_need_refresh*/) const {
  if (in_index == -1) return 0.0f;
  const part_dict* parts = find_parts(in_team, in_scene_index);
  if (!parts) return 0.0f;
  float product = 1.0f;
  for (int p : parts->index_list())
    if (auto part = parts->get_item(p)) {
      const float r = part->get_ratio(in_index, in_team, in_unit_type, in_unit_index, -1);
      // A part without this ability has ratio 0 and would wipe out the whole product, so it is
      // left out.
      if (!util_mgr_format::is_approx_zero(r)) product *= r;
    }
  return product;
}

const ns_ability::ability_stat_data* global_buff_ability_mgr::get_ability_stat_data(int in_index, int in_team,
                                                                                    int in_scene_index,
                                                                                    int in_team_type,
                                                                                    int in_unit_type,
                                                                                    int in_unit_index) const {
  if (in_index == -1) return nullptr;
  const part_dict* parts = find_parts(in_team, in_scene_index);
  if (!parts) return nullptr;
  // The first part with a matching record wins, in the order index_list gives them.
  for (int p : parts->index_list())
    if (auto part = parts->get_item(p))
      if (const auto* d = part->get_ability_stat_data(in_index, in_team_type, in_unit_type, in_unit_index, -1))
        return d;
  return nullptr;
}

float global_buff_ability_mgr::get_buff_atk_total(int in_part, int in_scene_index, int in_team,
                                                  int in_buff_atk_type_attack) const {
  if (in_part == -1 || in_scene_index == -1 || in_team == -1 || in_buff_atk_type_attack == -1) return 0.0f;
  // Reads a single part, unlike get_ratio. The cast of in_part needs no upper check, as a number
  // without a table entry is meant to come back as null.
  global_buff_ability* part = find_part(in_team, in_scene_index, static_cast<global_buff_enum::part>(in_part));
  return part ? part->get_ratio_buff_atk(in_team) : 0.0f;
}

bool global_buff_ability_mgr::print_ratio_item(int in_index, int in_part, float in_ratio, bool /*in_is_first*/) const {
  if (in_index == -1 || in_part == -1) return false;
  log_mgr::instance().log(TAG, "print_ratio. ability : " + ns_ability::ability_enum::index_name(in_index) +
                                   ", part : " + global_buff_enum::part_name(in_part) +
                                   ", ratio : " + core_text::float_text(in_ratio));
  return true;
}

// --- the front ------------------------------------------------------------------------------

global_buff_mgr& global_buff_mgr::instance() {
  static global_buff_mgr inst;
  return inst;
}

bool global_buff_mgr::init() {
  // make_target_data returns null until this has run. global_buff_ability::add does not depend on
  // it, since it uses a util_target of its own.
  util_target_ = std::make_unique<util_target>();
  return true;
}

std::vector<int> global_buff_mgr::dungeon_index_list() const {
  std::vector<int> out;
  const auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  // Asks about each index from 0 to SCENE_INDEX_LAST, so the list comes out ascending and without
  // duplicates. rebuild makes tables for exactly these scenes.
  for (int i = 0; i <= SCENE_INDEX_LAST; ++i)
    if (scenes.is_battle_scene(static_cast<ns_scene::scene_enum::index>(i))) out.push_back(i);
  return out;
}

int global_buff_mgr::get_buff_type(part in_part) {
  const int p = static_cast<int>(in_part);
  // Moves the parts 0 to 6 up to the buff types 1 to 7, so part 2 gives 3; anything else, NONE
  // included, gives -1.
  return p >= 0 && p <= 6 ? p + 1 : -1;
}

bool global_buff_mgr::add(int in_scene_index, part in_part, const ns_ability::ability_stat_data* in_data,
                          int in_maker_team, int in_maker_unit_id) const {
  if (!in_data) return false;
  // Abilities not marked as global stop here, which lets add_using_list take a mixed list and keep
  // just the global ones.
  if (!ns_ability::ability_mgr::instance().is_global_buff(in_data->index())) return false;
  return global_buff_ability_mgr::instance().add(in_scene_index, in_part, in_data, in_maker_team, in_maker_unit_id);
}

bool global_buff_mgr::add_using_list(int in_scene_index, part in_part,
                                     const std::vector<const ns_ability::ability_stat_data*>* in_list,
                                     int in_maker_team, int in_maker_unit_id) const {
  if (!in_list || in_list->empty()) return false;
  for (const auto* d : *in_list)
    if (d) add(in_scene_index, in_part, d, in_maker_team, in_maker_unit_id);
  // True for any list that is not empty, even when each ability in it was refused.
  return true;
}

bool global_buff_mgr::reset(int in_team) const {
  // The store's answer is dropped: having nothing to reset still counts as success, here and in
  // reset_part.
  global_buff_ability_mgr::instance().reset(in_team);
  return true;
}

bool global_buff_mgr::reset_part(int in_team, int in_scene_index, part in_part) const {
  global_buff_ability_mgr::instance().reset_part(in_team, in_scene_index, in_part);
  return true;
}

bool global_buff_mgr::remove(int in_scene_index, part in_part, const ns_unit::unit* in_unit) const {
  if (!in_unit) return false;
  auto& store = global_buff_ability_mgr::instance();
  // Both teams' tables are cleared before the results are joined. Written as one expression with
  // ||, a hit in the first would skip the second.
  const bool a = store.remove_ability(MY_TEAM, in_scene_index, in_part, in_unit);
  const bool b = store.remove_ability(ENEMY_TEAM, in_scene_index, in_part, in_unit);
  return a || b;
}

bool global_buff_mgr::remove(int in_scene_index, part in_part, int in_maker_team, int in_maker_id) const {
  if (in_maker_team == -1 || in_maker_id < 0) return false;
  auto& store = global_buff_ability_mgr::instance();
  // The loop over both tables repeats here by maker, so the caller need not know where the buff
  // was filed.
  const bool a = store.remove_ability(MY_TEAM, in_scene_index, in_part, in_maker_team, in_maker_id);
  const bool b = store.remove_ability(ENEMY_TEAM, in_scene_index, in_part, in_maker_team, in_maker_id);
  return a || b;
}

bool global_buff_mgr::remove(int in_scene_index, part in_part, int in_index, int in_maker_team,
                             int in_maker_id) const {
  if (in_maker_team == -1 || in_maker_id < 0) return false;
  auto& store = global_buff_ability_mgr::instance();
  // An index of -1 is not tested here but refused by the store, so both calls then return false.
  const bool a = store.remove_ability(MY_TEAM, in_scene_index, in_part, in_index, in_maker_team, in_maker_id);
  const bool b = store.remove_ability(ENEMY_TEAM, in_scene_index, in_part, in_index, in_maker_team, in_maker_id);
  return a || b;
}

std::unique_ptr<global_buff_target_data> global_buff_mgr::make_target_data(int in_target_type, int in_target_team,
                                                                           bool in_is_return_null_if_default) const {
  return util_target_ ? util_target_->make_target_data(in_target_type, in_target_team, in_is_return_null_if_default)
                      : nullptr;
}

float global_buff_mgr::get_buff_atk_total(int in_part, int in_scene_index, int in_team,
                                          int in_buff_atk_type_attack) const {
  return global_buff_ability_mgr::instance().get_buff_atk_total(in_part, in_scene_index, in_team,
                                                                in_buff_atk_type_attack);
}

}  // namespace ns_global_buff
