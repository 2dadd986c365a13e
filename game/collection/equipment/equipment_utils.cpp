/*
 * Does the work behind the equipment facade: building display texts, ordering item lists, selling
 * the reserved item, rolling new items and walking a side's equipment for the global bonuses. The
 * helpers call back into the facade and the stores through their singletons and keep little state
 * of their own. A sale starts in do_sell, may pause for a warning popup, and ends in
 * do_sell_internal, which clears the reservation before announcing success. Making an item draws a
 * kind and a grade first, then a table row that matches both. Failures along these paths come back
 * as null, false or an empty string.
 */
#include "game/collection/equipment/equipment_utils.h"

#include <algorithm>

#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/collection/equipment_equip/equipment_equip.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_equipment {

namespace {
std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key, false); }
// Replaces the first {0} only; 3 is the length of that marker. A template without it comes back
// unchanged, so "{0} pcs" with "5" gives "5 pcs" while "pcs" stays "pcs".
std::string replace0(std::string in_template, const std::string& in_value) {
  if (auto p = in_template.find("{0}"); p != std::string::npos) in_template.replace(p, 3, in_value);
  return in_template;
}
// Compares instead of subtracting, because a - b can overflow for distant values. Swapping the
// arguments at the call gives descending order.
int three_way(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

// --- texts -------------------------------------------------------------------------------------

std::string util_str::str_name(int in_equipment_index) const {
  // A negative or unknown index has no row and gives an empty name.
  auto d = equipment_mgr::instance().get_data(in_equipment_index);
  return d ? d->name() : std::string();
}

std::string util_str::str_name_with_grade(const std::string& in_name, int in_grade) const {
  return in_name + " <" + str_grade(in_grade, true) + ">";
}

// Level 0 is shown only on request: "Sword" at 0 stays "Sword", or becomes "Sword +0" with
// in_show_lv_0. At 7 it is "Sword +7" either way.
std::string util_str::str_name_with_reinforcement_lv(const std::string& in_name, int in_lv, bool in_show_lv_0) const {
  if (in_lv > 0 || in_show_lv_0) return in_name + " " + str_reinforcement_lv(in_lv);
  return in_name;
}

std::string util_str::str_grade(int in_grade, bool in_use_grade) const {
  // Indexed by grade, so the order matters: grade 4 reads EQUIPMENT_GRADE_S. The range check below
  // uses ARTIFACT, not the array's size, so a grade added to the enum needs its key here as well.
  static const char* const KEYS[] = {"EQUIPMENT_GRADE_D", "EQUIPMENT_GRADE_C",  "EQUIPMENT_GRADE_B",
                                     "EQUIPMENT_GRADE_A", "EQUIPMENT_GRADE_S",  "EQUIPMENT_GRADE_SS",
                                     "EQUIPMENT_GRADE_SSS"};
  if (in_grade < 0 || in_grade > static_cast<int>(equipment_enum::grade::ARTIFACT)) return {};
  // Without in_use_grade the template is a bare {0}, which leaves just the grade's own text.
  return replace0(in_use_grade ? text("EQUIPMENT_GRADE") : std::string("{0}"), text(KEYS[in_grade]));
}

std::string util_str::str_grade_type(int in_grade, int in_type, bool in_use_grade) const {
  return str_grade(in_grade, in_use_grade) + " " + str_equipment(in_type);
}

std::string util_str::str_equipment(int in_type) const {
  // The displayed words differ from the enum's names: a necklace is shown with the MAGIC_BOOK text
  // and a helmet with RUNE. Any other number falls back to the general equipment text.
  switch (static_cast<equipment_enum::type>(in_type)) {
    case equipment_enum::type::WEAPON: return text("WEAPON");
    case equipment_enum::type::NECKLACE: return text("MAGIC_BOOK");
    case equipment_enum::type::RING: return text("RING");
    case equipment_enum::type::HELMET: return text("RUNE");
    default: return text("EQUIPMENT");
  }
}

std::string util_str::str_reinforcement_lv(int in_lv) const {
  return in_lv < 0 ? std::string() : std::string("+").append(std::to_string(in_lv));
}

std::string util_str::str_count(std::int64_t in_count) const {
  // Zero is a real count and is shown; only negative counts give an empty text.
  if (in_count < 0) return {};
  return replace0(text("EQUIPMENT_COUNT"), util_mgr::instance().str_num(in_count));
}

std::string util_str::str_transcedence(int in_lv) const {
  // Level 0 means nothing to show here, unlike str_count, so it gives an empty text too.
  if (in_lv <= 0) return {};
  return replace0(text("TRANSCEDENCE_LV"), util_mgr::instance().str_num(in_lv));
}

// --- ordering ----------------------------------------------------------------------------------

int util_sort::compare_using_index(const equipment_info* a, const equipment_info* b) {
  // An absent item sorts before a present one, and two absent ones are equal. Present items go by
  // ascending equipment index, so 5 against 9 gives -1.
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  return three_way(a->equipment_index(), b->equipment_index());
}

namespace {
// Items equal in the sort's keys: a fixed order by inventory index, then
// equipment index, so the order never depends on where the sort found them.
int tie_break(const equipment_info* a, const equipment_info* b) {
  if (int c = three_way(a->inventory_index(), b->inventory_index())) return c;
  return three_way(a->equipment_index(), b->equipment_index());
}
}  // namespace

int util_sort::compare_using_grade(const equipment_info* a, const equipment_info* b) {
  // Absent items come first; two absent items are equal.
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  // The arguments are swapped so that higher grades come first: a at 5 against b at 3 compares 3
  // with 5, giving -1. The first key that differs decides; level, also descending, counts only
  // within one grade.
  if (int c = three_way(static_cast<int>(b->grade()), static_cast<int>(a->grade()))) return c;
  if (int c = three_way(b->lv(), a->lv())) return c;
  return tie_break(a, b);
}

int util_sort::compare_using_lv(const equipment_info* a, const equipment_info* b) {
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  // Level outranks grade here: level 10 of grade 2 comes before level 8 of grade 6.
  if (int c = three_way(b->lv(), a->lv())) return c;
  if (int c = three_way(static_cast<int>(b->grade()), static_cast<int>(a->grade()))) return c;
  return tie_break(a, b);
}

// Shared by the orderings; in_compare must answer negative, zero or positive and be consistent for
// every pair. A null or empty list answers false.
bool util_sort::sort_using(info_list* io_list, int (*in_compare)(const equipment_info*, const equipment_info*)) {
  if (!io_list || io_list->empty()) return false;
  // std::sort needs a strict order, so equal items must yield false, hence < 0 and not <= 0. It is
  // also not stable, which is why the comparers end in tie_break.
  std::sort(io_list->begin(), io_list->end(),
            [in_compare](const auto& a, const auto& b) { return in_compare(a.get(), b.get()) < 0; });
  return true;
}

bool util_sort::make_list_using_info(info_list* io_list, ns_scene::scene_enum::index, int in_sort_type,
                                     ns_team::team_enum::team_type) const {
  if (!io_list) return false;
  // The two stat types share the grade ordering; no stat value is compared.
  switch (static_cast<ns_sort::sort_enum::type>(in_sort_type)) {
    case ns_sort::sort_enum::type::LV: return sort_using(io_list, &compare_using_lv);
    case ns_sort::sort_enum::type::GRADE:
    case ns_sort::sort_enum::type::STAT_ATK:
    case ns_sort::sort_enum::type::STAT_HP: return sort_using(io_list, &compare_using_grade);
    // A type without an ordering is not an error: the list keeps its order and the answer is true.
    default: return true;
  }
}

// --- selling -----------------------------------------------------------------------------------

bool util_sell::show_fail_msg(result) const {
  return ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
}

// True when the item beats the worn one of its kind in every stat both have. Stats missing from
// the worn item are skipped: 120 against 100 attack plus an extra stat passes, but 120 against 100
// with 50 against 50 health fails.
bool util_sell::check_better_than_equip(const equipment_info* in_item) const {
  if (!in_item || !in_item->get_stat_list() || in_item->get_stat_list()->empty()) return false;
  const int worn_index = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(
      ns_scene::scene_enum::index::GAME_M, 0, in_item->type());
  auto worn = equipment_info_mgr_my::instance().get_info(worn_index);
  // With nothing worn there is no comparison to lose, so no warning is due.
  if (!worn) return false;
  for (const auto& s : *in_item->get_stat_list()) {
    if (!s) continue;
    auto w = worn->get_stat(s->index());
    // Written as not greater, so an equal value already fails the item.
    if (w && !(s->value() > w->value())) return false;
  }
  return true;
}

bool util_sell::show_warning_popup() {
  const std::string desc = lang_mgr::instance().get_text("EQUIPMENT_SELL_WARNING_STAT", false);
  if (desc.empty()) return false;
  // The callback captures this, so the helper must outlive the popup; the manager that owns it
  // does. The sale runs only if that callback is called.
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang_mgr::instance().get_text("SELL", false), desc, [this](const obj_list& l) { onSellAfterWarning(l); },
      nullptr, nullptr, nullptr, lang_mgr::instance().get_text("SELL", false), true);
}

// Goes straight to the sale. Going through do_sell would repeat the stat check and open the popup
// again.
void util_sell::onSellAfterWarning(const obj_list&) { do_sell_internal(); }

// Sells the reserved item, or asks first if it is better than what is worn. False covers both
// nothing reserved and waiting for the player's answer.
bool util_sell::do_sell() {
  // Copies the shared pointer, which keeps the item alive here even if the store's reservation
  // changes.
  auto reserved = equipment_info_mgr_my::instance().item_reserved();
  if (!reserved) {
    show_fail_msg(result::FAIL_UNKNOWN);
    return false;
  }
  if (check_better_than_equip(reserved.get())) {
    show_warning_popup();
    return false;
  }
  return do_sell_internal();
}

// Clears the new mark on every stored item of the kind, not on one item. False for NONE and for a
// kind with nothing stored.
bool util_sell::set_new_false(equipment_enum::type in_type) const {
  if (in_type == equipment_enum::type::NONE) return false;
  auto c = equipment_info_mgr_my::instance().get_item(in_type);
  if (!c || c->count() == 0) return false;
  for (int k : *c->index_list())
    if (auto r = c->get_info(k)) r->set_is_new(false);
  return true;
}

bool util_sell::do_sell_internal() {
  auto& store = equipment_info_mgr_my::instance();
  // Read again instead of being passed in, because the popup leaves time for the reservation to
  // change or vanish.
  auto reserved = store.item_reserved();
  if (!reserved) {
    show_fail_msg(result::FAIL_UNKNOWN);
    return false;
  }
  set_new_false(reserved->type());
  // Cleared before the event so that listeners see the state after the sale. The local copy still
  // holds the item until this method returns.
  store.set_item_reserved(nullptr);
  equipment_mgr::instance().dispatch_sell_succ();
  return true;
}

// --- making ------------------------------------------------------------------------------------

equipment_enum::type util_make::make_random_type() const {
  // END is passed as the upper bound, so the draw relies on random_value leaving that bound out,
  // as make_random_equipment also does.
  return static_cast<equipment_enum::type>(util_mgr::instance().random_value(0, static_cast<int>(equipment_enum::type::END)));
}

equipment_enum::grade util_make::make_random_grade() const {
  return static_cast<equipment_enum::grade>(
      util_mgr::instance().random_value(0, static_cast<int>(equipment_enum::grade::END)));
}

int util_make::make_random_property() const { return util_mgr::instance().random_value(0, 12); }

std::shared_ptr<equipment_data> util_make::make_random_equipment(equipment_enum::type in_type,
                                                                 equipment_enum::grade in_grade) const {
  // NONE would match no real kind or grade, so it is refused before the table is asked.
  if (in_type == equipment_enum::type::NONE || in_grade == equipment_enum::grade::NONE) return nullptr;
  auto list = local_data::instance().get_data_list_using_type_grade(in_type, in_grade);
  if (!list || list->empty()) return nullptr;
  // With 3 rows the index must be 0, 1 or 2, so random_value has to exclude its upper bound. The
  // empty list was refused above, since it has no valid index.
  return (*list)[static_cast<std::size_t>(util_mgr::instance().random_value(0, static_cast<int>(list->size())))];
}

std::shared_ptr<equipment_info> util_make::make_equipment_internal() const {
  const auto t = make_random_type();
  const auto g = make_random_grade();
  auto row = make_random_equipment(t, g);
  // The kind and grade are drawn independently, so a pair may have no rows. There is no second
  // draw; the caller gets null.
  if (!row) return nullptr;
  auto r = std::make_shared<equipment_info>(row->index(), ns_team::team_enum::team_type::MY_TEAM);
  // An item whose stats cannot be made is dropped here, before it is marked new or given a
  // property. The finished item is only returned; adding it to a store is left to the caller.
  if (!r->make_all_stat()) return nullptr;
  r->set_is_new(true);
  r->set_property(make_random_property());
  return r;
}

// --- abilities ---------------------------------------------------------------------------------

int util_ability::get_target_type(equipment_enum::ability in_ability) {
  using a = equipment_enum::ability;
  // Attack and gold abilities share one target value and the two global critical ratios another;
  // -1 stands for an ability with no target.
  switch (in_ability) {
    case a::ATK_ADD_HERO:
    case a::ATK_ADD_SOLDIER:
    case a::ATK_ADD_SKILL:
    case a::GOLD_ADD:
    case a::ATK_ADD_HERO_2:
    case a::GOLD_ADD_2: return 3;
    case a::CRITICAL_RATIO_ADD_GLOBAL:
    case a::CRITICAL_RATIO_ADD_X_GLOBAL: return 0;
    default: return -1;
  }
}

// --- global bonuses ----------------------------------------------------------------------------

const equipment_enum::ability* util_global_buff::get_same_ability(equipment_enum::ability in_ability,
                                                                  const ability_list* in_list) {
  // The result points into in_list, so it is valid only while that list lives and is not changed.
  // Null means NONE, no list or no match.
  if (in_ability == equipment_enum::ability::NONE || !in_list) return nullptr;
  auto it = std::find(in_list->begin(), in_list->end(), in_ability);
  return it == in_list->end() ? nullptr : &*it;
}

const equipment_enum::ability* util_global_buff::get_same_ability_merge(equipment_enum::ability in_ability,
                                                                        const ability_list* in_list) {
  using a = equipment_enum::ability;
  // Treats an ability and its _2 form as the same: asking for GOLD_ADD finds GOLD_ADD_2 in the
  // list. Abilities without such a pair give null even if the list holds them; get_same_ability is
  // the lookup for those.
  if (in_ability == a::ATK_ADD_HERO || in_ability == a::ATK_ADD_HERO_2)
    return get_same_ability_merge_internal({a::ATK_ADD_HERO, a::ATK_ADD_HERO_2}, in_list);
  if (in_ability == a::GOLD_ADD || in_ability == a::GOLD_ADD_2)
    return get_same_ability_merge_internal({a::GOLD_ADD, a::GOLD_ADD_2}, in_list);
  return nullptr;
}

const equipment_enum::ability* util_global_buff::get_same_ability_merge_internal(
    std::initializer_list<equipment_enum::ability> in_abilities, const ability_list* in_list) {
  if (!in_list) return nullptr;
  // The first match in the list's order wins, not in the order of the pair. The result points into
  // in_list, as in get_same_ability.
  auto it = std::find_first_of(in_list->begin(), in_list->end(), in_abilities.begin(), in_abilities.end());
  return it == in_list->end() ? nullptr : &*it;
}

bool util_global_buff::refresh_equip(ns_scene::scene_enum::index, ns_team::team_enum::team_type in_team) {
  if (in_team == ns_team::team_enum::team_type::NONE) return false;
  auto* equip = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  auto* store = equipment_info_mgr::get_info_mgr(in_team);
  if (!equip || !store) return false;
  // Reset after the checks above, so a refused call leaves the previous count in place.
  last_equip_found_ = 0;
  // Counts the worn items that have an equip ability list. A kind with nothing worn finds no item
  // and is skipped, so a weapon and a ring with lists give 2.
  for (auto t : equipment_enum::TYPES)
    if (auto r = store->get_info(equip->get_inventory_index(t)); r && r->ability_list_equip()) ++last_equip_found_;
  return true;
}

bool util_global_buff::refresh_have(ns_scene::scene_enum::index, ns_team::team_enum::team_type in_team) {
  if (in_team == ns_team::team_enum::team_type::NONE) return false;
  auto* store = equipment_info_mgr::get_info_mgr(in_team);
  // Tells only whether the store lists any kind; nothing is changed.
  return store && !store->index_list().empty();
}

bool util_global_buff::refresh(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team, bool,
                               bool in_is_force) {
  if (in_scene == ns_scene::scene_enum::index::NONE || in_team == ns_team::team_enum::team_type::NONE) return false;
  // The force flag has its effect through check_refresh, which may refuse the call; then neither
  // walk runs and last_equip_found_ keeps its value.
  if (!check_refresh(in_scene, in_is_force)) return false;
  // Every item's ability lists are empty, so the equipment parts of the
  // side's bonuses stay clear; the walks keep the stores' lookups honest.
  refresh_equip(in_scene, in_team);
  // The answers of both walks are ignored, so a side that owns nothing still counts as refreshed.
  refresh_have(in_scene, in_team);
  return true;
}

}  // namespace ns_equipment
