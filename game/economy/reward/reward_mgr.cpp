/*
 * Turns rewards into wallet currency and serves their names, descriptions, pictures and popups.
 * The public manager holds four stateless helpers, built once in its constructor, and mostly
 * forwards to them. Each form of take ends in the one that takes a kind, an index and an amount,
 * which alone calls the wallet; its non-null result is what marks a grant. Lists pass through a
 * shared loop that sorts entries into granted and refused, and a checked take resumes in a
 * callback before it grants, saves and shows the result. Texts and pictures are chosen by kind,
 * from language keys or the manager that owns the item.
 */
#include "game/economy/reward/reward_mgr.h"

#include "game/collection/equipment/equipment_mgr.h"
#include "game/collection/skin/skin_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/reward/reward_keys.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/save_data/save_data_auto_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_reward {

namespace {

using layer = ns_popup::popup_enum::layer;
using popup_index = ns_popup::popup_enum::index;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Works on its own copy and changes the first match only: "Got {0}" with "{0}" and "Gold" gives
// "Got Gold". Text without the marker comes back as it was. An empty in_from matches at position
// 0, so in_to would be put in front.
std::string replace_first(std::string in_str, const std::string& in_from, const std::string& in_to) {
  if (const auto at = in_str.find(in_from); at != std::string::npos) in_str.replace(at, in_from.size(), in_to);
  return in_str;
}

}  // namespace

// --- granting --------------------------------------------------------------------------------------------

std::shared_ptr<reward_full_data> util_take::take(reward_type in_type, int in_index, std::int64_t in_value,
                                                  int /*in_sub_index*/, bool /*in_is_force*/, bool /*in_is_save*/,
                                                  const std::string& in_reason) const {
  // Read once per call, so in a list each entry is tested against the game state at its own turn.
  const bool is_process_enable = game_info_mgr::instance().is_process_enable();
  // Index 0 is a legal currency, while an amount of 0 is refused like a negative one. These tests
  // come before the wallet call, so a refused reward changes nothing.
  if (in_type != reward_type::GOODS || in_value <= 0 || in_index < 0 || !is_process_enable) return nullptr;
  // The unnamed force and save parameters have no effect here; the wallet is passed a fixed true
  // whatever the caller asked for.
  if (!ns_user::user_info_mgr::instance().add_goods(in_index, in_value, true, in_reason)) return nullptr;
  // Emitted after the wallet has accepted, so a refused take leaves no grant event in the trace.
  ns_trace::emit("reward_grant", [&] {
    return engine::json::ordered{{"type", reward_enum::str_type(in_type)}, {"index", in_index}, {"amount", in_value},
                                 {"reason", in_reason}};
  });
  // The receipt repeats the kind, index and amount asked for. Callers test it for null to tell a
  // grant from a refusal, so every failure above must return nullptr.
  return std::make_shared<reward_full_data>(reward_type::GOODS, in_index, in_value);
}

std::shared_ptr<reward_full_data> util_take::take(const reward_data* in_reward, bool /*in_is_force*/,
                                                  bool /*in_is_save*/, const std::string& in_reason) const {
  // The pointer is tested before is_valid() is called on it; an invalid reward gets the same
  // nullptr as a refused one.
  if (!in_reward || !in_reward->is_valid()) return nullptr;
  return take(in_reward->type(), in_reward->index(), in_reward->value(), in_reward->sub_index(), false, false,
              in_reason);
}

namespace {
// Shared by both list forms. Each entry is taken independently: a refusal neither stops the loop
// nor undoes earlier grants, so with entries A, B, C and B refused, granted holds A and C and
// refused holds B.
void take_each(const util_take& in_take, const std::vector<reward_ptr>& in_items, const std::string& in_reason,
               take_report& out) {
  for (const auto& r : in_items) {
    // A null entry is skipped and appears in neither list, so the two counts can add up to less
    // than the number of entries.
    if (!r) continue;
    if (in_take.take(r->type(), r->index(), r->value(), r->sub_index(), false, true, in_reason))
      out.granted.add_item(r.get(), false, r->receive_type());
    else
      out.refused.items().push_back(std::make_shared<reward_data>(r.get()));
  }
}
}  // namespace

take_report util_take::take(const reward_data_list* in_list, const std::string& in_reason) const {
  take_report out;
  // The whole list is tested before anything is granted, so one that fails is_valid() adds nothing
  // to the wallet. The empty report converts to false, as it does when every entry is refused.
  if (!in_list || !in_list->is_valid()) return out;
  take_each(*this, in_list->items(), in_reason, out);
  return out;
}

take_report util_take::take(const std::vector<reward_ptr>* in_items, const std::string& in_reason) const {
  take_report out;
  // Only null and empty are caught here. A bad element is refused on its own in the loop and the
  // others are still granted, unlike in the reward_data_list form.
  if (!in_items || in_items->empty()) return out;
  take_each(*this, *in_items, in_reason, out);
  return out;
}

bool util_take::take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result,
                                           const std::string& in_reason) const {
  if (!in_list || !in_list->is_valid()) return false;
  // The order is a contract with onTakeAfterCheckException, which reads by position: 0 the list, 1
  // the show flag, 2 the reason. The list goes in as a shared_ptr because the callback reads that
  // exact type back.
  auto args = util_mgr::instance().make_obj_list({in_list, in_is_show_result, in_reason});
  // The callback holds a raw this, so the helper must outlive the check. The one owned by
  // reward_mgr does, as it lives as long as the singleton.
  return ns_network::session::instance().check_exception(
      "reward_take", [this](const obj_list& in_args) { onTakeAfterCheckException(in_args); }, args, false, false);
}

void util_take::onTakeAfterCheckException(const obj_list& in_args) const {
  // Fewer than three arguments ends the take before any position is read. A new argument in
  // take_after_check_exception needs this count and the reads below changed with it.
  if (!in_args || in_args->size() < 3) return;
  auto& u = util_mgr::instance();
  auto list = u.convert_to_type<std::shared_ptr<reward_data_list>>(in_args, 0, nullptr);
  // Tested again because the conversion falls back to null when position 0 does not hold a list.
  if (!list || !list->is_valid()) return;
  const bool is_show_result = u.convert_to_type<bool>(in_args, 1, false);
  const std::string reason = u.convert_to_type<std::string>(in_args, 2, std::string());
  // The report is true as soon as one entry was granted, so a partial take still goes on to the
  // save and the popup. When nothing was granted, both are left out.
  if (!take(list.get(), reason)) return;
  ns_save_data::save_data_auto_mgr::instance().save_auto(false);
  if (is_show_result) reward_mgr::instance().show_take_result_popup(list, false, false);
}

// An empty text means there is nothing to report and gives false, so a caller can pass its message
// on without testing it first. The error log is always written for a real text, the debug log only
// on request.
bool util_take::set_fail(const std::string& in_str, bool in_is_log_send) const {
  if (in_str.empty()) return false;
  log_mgr::instance().log_error(TAG, in_str);
  if (in_is_log_send) ns_log::log_connect_mgr::instance().debug_log(in_str);
  return true;
}

bool util_take::show_fail_msg(result in_result) const {
  // Success returns false without a notice; for any other result the answer is whatever the notice
  // manager returns.
  if (in_result == result::OK) return false;
  return ns_notice::notice_mgr::instance().show_error_notice("");
}

// --- texts --------------------------------------------------------------------------------------------------

std::string util_str::str_reward(reward_type in_type) const {
  // Names the kind, not the item. A kind without a case here gives an empty string, so a new
  // reward type needs its own line to be named.
  switch (in_type) {
    case reward_type::GOODS: return text(keys::GOODS);
    case reward_type::EQUIPMENT: return text(keys::EQUIPMENT);
    case reward_type::TROPHY: return text(keys::TROPHY);
    case reward_type::PICK_KEY: return text(keys::PICK_KEY);
    case reward_type::SOLDIER_WEAPON_MASTERY: return text(keys::WEAPON_MASTERY);
    case reward_type::SOLDIER_WEAPON_LEGENDARY: return text(keys::WEAPON_LEGENDARY);
    case reward_type::CARNIVAL_MILEAGE: return text(keys::CARNIVAL_MILEAGE);
    case reward_type::PROFILE_IMAGE: return text(keys::PROFILE);
    case reward_type::SKIN: return text(keys::VESK_SKIN);
    case reward_type::TREASURE: return text(keys::TREASURE);
    case reward_type::FISHING_ROD: return text(keys::FISHING_ROD);
    case reward_type::SKILL_HERO_COLLAB: return text(keys::SKILL);
    default: return {};
  }
}

// Four kinds have a name per item, looked up by index in their own manager. The others fall back
// to the name of the kind, where the index plays no part.
std::string util_str::str_reward(reward_type in_type, int in_index) const {
  switch (in_type) {
    case reward_type::GOODS: return ns_goods::goods_mgr::instance().str_goods(in_index);
    case reward_type::EQUIPMENT: return ns_equipment::equipment_mgr::instance().str_name(in_index);
    case reward_type::TROPHY: return ns_trophy::trophy_mgr::instance().str_name(in_index);
    case reward_type::SKIN: return ns_skin::skin_mgr::instance().str_name(in_index);
    default: return str_reward(in_type);
  }
}

// Only a currency's description depends on the index; the other listed kinds share one text each.
// Equipment and trophies have no case, so they give an empty string.
std::string util_str::str_desc(reward_type in_type, int in_index) const {
  switch (in_type) {
    case reward_type::GOODS: return ns_goods::goods_mgr::instance().str_desc(in_index);
    case reward_type::SOLDIER_WEAPON_MASTERY: return text(keys::SOLDIER_WEAPON_DESC_MASTERY);
    case reward_type::SOLDIER_WEAPON_LEGENDARY: return text(keys::SOLDIER_WEAPON_DESC_LEGENDARY);
    case reward_type::PROFILE_IMAGE: return text(keys::PROFILE_HELP);
    case reward_type::SKIN: return text(keys::SKIN_DESC);
    case reward_type::TREASURE: return text(keys::TREASURE_DESC);
    case reward_type::FISHING_ROD: return text(keys::FISHING_ROD_DESC);
    default: return {};
  }
}

std::string util_str::str_log_reward(const reward_data_list* in_list) const {
  std::string out;
  if (in_list) {
    for (const auto& r : in_list->items()) {
      // Null and invalid entries are skipped before the separator is added, so they leave no
      // doubled "_" behind.
      if (!r || !r->is_valid()) continue;
      if (!out.empty()) out += "_";
      // The same "_" joins fields and entries. Kind 1, index 3, amount text "500" followed by kind
      // 1, index 4, amount text "20" gives "1_3_500_1_4_20", so a reader has to split it in groups
      // of three.
      out += std::to_string(static_cast<int>(r->type())) + "_" + std::to_string(r->index()) + "_" + r->str_value();
    }
  }
  return out.empty() ? "-" : out;
}

// --- pictures -----------------------------------------------------------------------------------------------

std::shared_ptr<engine::sprite> util_pic::get_pic(reward_type in_type, int in_index) const {
  switch (in_type) {
    case reward_type::GOODS: return ns_goods::goods_mgr::instance().get_goods_pic(in_index);
    case reward_type::EQUIPMENT: return ns_equipment::equipment_mgr::instance().get_pic(in_index);
    case reward_type::TROPHY: return ns_trophy::trophy_mgr::instance().get_pic(in_index);
    case reward_type::SKIN:
      // The index is cast to the skin enum without a range check here. Kinds with no case return
      // null, so callers must be ready for no picture.
      return ns_skin::skin_mgr::instance().get_pic_icon(static_cast<ns_skin::skin_enum::index>(in_index));
    default: return nullptr;
  }
}

// Only currencies have a separate in-game picture; every other kind uses the ordinary one.
std::shared_ptr<engine::sprite> util_pic::get_pic_ingame(reward_type in_type, int in_index) const {
  if (in_type == reward_type::GOODS) return ns_goods::goods_mgr::instance().get_goods_reward_ingame_pic(in_index);
  return get_pic(in_type, in_index);
}

// --- the detail popup -----------------------------------------------------------------------------------------

layer util_overview::find_overview_layer() const {
  auto& p = ns_popup::popup_mgr::instance();
  // The || binds tighter than ?:, so either open layer selects POPUP_TOP. This puts the detail on
  // the top layer when it is opened from a reward popup; otherwise NONE is passed on.
  return p.is_show(layer::POPUP_TOP) || p.is_show(layer::POPUP_REWARD) ? layer::POPUP_TOP : layer::NONE;
}

bool util_overview::show_overview(const reward_ptr& in_reward) const {
  if (!in_reward) return false;
  const layer l = find_overview_layer();
  // Trophies and equipment open their own manager's view on the chosen layer. A soldier skin opens
  // nothing and returns false; every other kind shares the general detail popup, which receives
  // the reward itself as its parameter.
  switch (in_reward->type()) {
    case reward_type::SOLDIER_SKIN: return false;
    case reward_type::TROPHY: return ns_trophy::trophy_mgr::instance().show_overview(in_reward->index(), l);
    case reward_type::EQUIPMENT: return ns_equipment::equipment_mgr::instance().show_manage(in_reward->index(), l);
    default: return ns_popup::popup_mgr::instance().show_using_params2(popup_index::REWARD_OVERVIEW, l, {in_reward});
  }
}

// --- the manager ------------------------------------------------------------------------------------------------

reward_mgr& reward_mgr::instance() {
  // Built on the first call, and the constructor runs init(). Nothing reached from init() may call
  // instance(), since re-entering a static's own initialisation is undefined behaviour.
  static reward_mgr m;
  return m;
}

void reward_mgr::init() {
  util_str_ = std::make_unique<util_str>();
  util_take_ = std::make_unique<util_take>();
  util_pic_ = std::make_unique<util_pic>();
  util_overview_ = std::make_unique<util_overview>();
}

// This and the forwarders below test their helper first and answer with null, false, an empty text
// or an empty report, the same values the helpers use for a refusal.
std::shared_ptr<reward_full_data> reward_mgr::take(reward_type in_type, int in_index, std::int64_t in_value,
                                                   int in_sub_index, bool in_is_force, bool in_is_save,
                                                   const std::string& in_reason) const {
  if (!util_take_) return nullptr;
  return util_take_->take(in_type, in_index, in_value, in_sub_index, in_is_force, in_is_save, in_reason);
}

std::shared_ptr<reward_full_data> reward_mgr::take(const reward_data* in_reward, bool in_is_force, bool in_is_save,
                                                   const std::string& in_reason) const {
  return util_take_ ? util_take_->take(in_reward, in_is_force, in_is_save, in_reason) : nullptr;
}

take_report reward_mgr::take(const reward_data_list* in_list, const std::string& in_reason) const {
  return util_take_ ? util_take_->take(in_list, in_reason) : take_report{};
}

take_report reward_mgr::take(const std::vector<reward_ptr>* in_items, const std::string& in_reason) const {
  return util_take_ ? util_take_->take(in_items, in_reason) : take_report{};
}

bool reward_mgr::take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result,
                                            const std::string& in_reason) const {
  return util_take_ && util_take_->take_after_check_exception(in_list, in_is_show_result, in_reason);
}

std::string reward_mgr::str_reward(reward_type in_type) const {
  return util_str_ ? util_str_->str_reward(in_type) : "";
}

std::string reward_mgr::str_reward(reward_type in_type, int in_index) const {
  return util_str_ ? util_str_->str_reward(in_type, in_index) : "";
}

std::string reward_mgr::str_reward(reward_type in_type, int in_index, std::int64_t in_value) const {
  if (!util_str_) return {};
  // The amount is appended without a space after the x, so a name "Gold" with the amount 5 reads
  // "Gold x5"; str_value writes "x 5".
  return str_reward(in_type, in_index) + " x" + util_mgr::instance().str_num(in_value);
}

std::string reward_mgr::str_desc(reward_type in_type, int in_index) const {
  return util_str_ ? util_str_->str_desc(in_type, in_index) : "";
}

std::string reward_mgr::str_value(const std::string& in_str_value) const {
  // An empty amount stays empty, so no lone "x " is shown.
  return in_str_value.empty() ? "" : "x " + in_str_value;
}

std::string reward_mgr::str_log_reward(const reward_data_list* in_list) const {
  return util_str_ ? util_str_->str_log_reward(in_list) : "";
}

std::shared_ptr<engine::sprite> reward_mgr::get_pic(const reward_data* in_reward) const {
  return in_reward ? get_pic(in_reward->type(), in_reward->index()) : nullptr;
}

std::shared_ptr<engine::sprite> reward_mgr::get_pic(reward_type in_type, int in_index) const {
  return util_pic_ ? util_pic_->get_pic(in_type, in_index) : nullptr;
}

std::shared_ptr<engine::sprite> reward_mgr::get_pic_ingame(const reward_data* in_reward) const {
  return in_reward ? get_pic_ingame(in_reward->type(), in_reward->index()) : nullptr;
}

std::shared_ptr<engine::sprite> reward_mgr::get_pic_ingame(reward_type in_type, int in_index) const {
  return util_pic_ ? util_pic_->get_pic_ingame(in_type, in_index) : nullptr;
}

bool reward_mgr::show_overview(reward_type in_type, int in_index) const {
  // Wraps the kind and index in a temporary reward of amount 1, because the detail popup takes a
  // reward object.
  return show_overview(std::make_shared<reward_data>(in_type, in_index, 1));
}

bool reward_mgr::show_overview(const reward_ptr& in_reward) const {
  return util_overview_ && util_overview_->show_overview(in_reward);
}

bool reward_mgr::show_overview(const reward_full_data* in_full) const {
  // A full reward whose inner reward is null passes this test and is turned down by the helper's
  // own null check.
  return in_full && show_overview(in_full->reward_data());
}

ns_popup::popup_enum::layer reward_mgr::find_overview_layer() const {
  return util_overview_ ? util_overview_->find_overview_layer() : layer::NONE;
}

bool reward_mgr::show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_msg_box,
                                        bool in_need_review_show) const {
  // An empty or invalid list never opens the popup. The three parameters after the layer are
  // positional, so their order has to match what the popup reads.
  if (!in_list || !in_list->is_valid()) return false;
  return ns_popup::popup_mgr::instance().show_using_params2(popup_index::REWARD_TAKE_RESULT, layer::NONE,
                                                            {in_list, in_is_msg_box, in_need_review_show});
}

bool reward_mgr::show_take_result_popup(const reward_data* in_reward, bool in_is_msg_box,
                                        bool in_need_review_show) const {
  if (!in_reward || !in_reward->is_valid()) return false;
  // The popup takes a list, so a single reward is wrapped in one and goes through the overload
  // above, which tests the list once more.
  auto list = std::make_shared<reward_data_list>();
  list->add_item(in_reward, true, reward_enum::receive_type::NONE);
  return show_take_result_popup(list, in_is_msg_box, in_need_review_show);
}

bool reward_mgr::show_take_notice(const reward_data* in_reward) const {
  if (!in_reward) return false;
  const std::string s = replace_first(text(keys::REWARD_GACHA_DESC), "{0}", str_reward(in_reward, false));
  return ns_notice::notice_mgr::instance().show_notice(s, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, true, false);
}

std::shared_ptr<reward_prob_data> reward_mgr::make_reward_prob_data(reward_type in_type, int in_index,
                                                                    std::int64_t in_value, float in_prob) const {
  // Returns null instead of an entry that could never be drawn or would give nothing: the chance
  // must be above 0 and the amount at least 1, while index 0 is allowed. No upper bound is put on
  // the chance.
  if (in_type == reward_type::NONE || in_index < 0 || in_value <= 0 || in_prob <= 0.0f) return nullptr;
  return std::make_shared<reward_prob_data>(in_type, in_index, in_value, in_prob);
}

reward_connect_mgr& reward_connect_mgr::instance() {
  static reward_connect_mgr m;
  return m;
}

}  // namespace ns_reward
