/*
 * Runs the operator's user panel: loading an account, showing it in data tabs and saving it back.
 * A nickname is first exchanged for an account id and database index, which then go into the same
 * load request that the UID button and the reload use. The request stores id, index and notice
 * flag in members, and on_load_ans reads them back when the answer arrives. Events from the tool
 * manager and the save system trigger further reloads while the panel is visible.
 */
#include "game/tools/op/user/part_user.h"

#include "engine/ui/input_field.h"
#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/tools/op/op_tool_mgr.h"

namespace ns_tool_op::user {

using lib_network::answer_int;
using lib_network::answer_text;

namespace {

// The word is the shared end of two object names: HERO_STATUP has "statup", so its tab is
// "item_statup" and its panel "part_statup".
struct tab_row {
  part_user::type kind;
  const char* word;
  const char* label;
};

// Every data tab: its object word and its label.
constexpr tab_row TABS[] = {
    {part_user::type::BASIC, "basic", "기본 정보"},
    {part_user::type::GOODS, "goods", "재화"},
    {part_user::type::HERO, "hero", "영웅"},
    {part_user::type::HERO_STATUP, "statup", "능력치 강화"},
    {part_user::type::HERO_SKIN, "hero_skin", "영웅 스킨"},
    {part_user::type::SOLDIER, "soldier", "동료"},
    {part_user::type::SOLDIER_REINFORCEMENT, "soldier_reinforcement", "동료 강화"},
    {part_user::type::EQUIPMENT, "equipment", "장비"},
    {part_user::type::SKILL, "skill", "스킬"},
    {part_user::type::TROPHY, "trophy", "트로피"},
    {part_user::type::RELIC, "relic", "유물"},
    {part_user::type::CONSTELLATION, "constellation", "별자리"},
    {part_user::type::STAGE, "stage", "스테이지"},
    {part_user::type::DUNGEON, "dungeon", "던전"},
    {part_user::type::PVP, "pvp", "대전"},
    {part_user::type::MISSION, "mission", "미션"},
    {part_user::type::ACHIEVEMENT, "achievement", "업적"},
    {part_user::type::QUEST, "quest", "퀘스트"},
    {part_user::type::SHOP, "shop", "상점"},
    {part_user::type::ATTENDANCE, "attendance", "출석"},
    {part_user::type::REBIRTH, "rebirth", "환생"},
    {part_user::type::RECORD, "record", "기록"},
    {part_user::type::SOLDIER_SKIN, "soldier_skin", "동료 스킨"},
};

op_tool_mgr& mgr() { return op_tool_mgr::instance(); }

}  // namespace

// A type without a table row, such as END, gives an empty text.
const char* part_user::str_word(type in_type) {
  for (const tab_row& r : TABS)
    if (r.kind == in_type) return r.word;
  return "";
}

void part_user::init() {
  engine::game_object* tab = owner().find_child("tab");
  engine::ref<part_user> self(this);
  for (const tab_row& r : TABS) {
    const type t = r.kind;
    // A tab or panel the screen does not have is logged and left empty.
    part_base_.add_tab(t, tab, std::string("item_") + r.word, [self, t] { if (self) self->on_tab_click(t); }, r.label);
    part_base_.add_part(t, &owner(), std::string("part_") + r.word);
  }
}

// The tab set is disposed of before the base class tears the part down.
void part_user::on_destroy() {
  part_base_.dispose();
  part_abstract::on_destroy();
}

// When the base class returns false, neither event is subscribed. remove_event mirrors this, so a
// listener added here must also be removed there.
bool part_user::add_event() {
  if (!part_abstract::add_event()) return false;
  mgr().work_state_refresh.add(this, &part_user::on_work_state_refresh);
  game_event_mgr::instance().event_save_to_server_succ.add(this, &part_user::on_save_to_server_succ);
  return true;
}

bool part_user::remove_event() {
  if (!part_abstract::remove_event()) return false;
  mgr().work_state_refresh.remove(this, &part_user::on_work_state_refresh);
  game_event_mgr::instance().event_save_to_server_succ.remove(this, &part_user::on_save_to_server_succ);
  return true;
}

bool part_user::refresh(const obj_list&) {
  // Only the first refresh picks the basic tab; later ones keep the operator's tab and update just
  // the accept button.
  if (is_first_refresh()) {
    set_is_first_refresh(false);
    part_base_.set_type(type::BASIC, true, true);
    part_base_.refresh_current_part();
  }
  refresh_btn_accept();
  return true;
}

bool part_user::reset() {
  refresh_btn_accept();
  return true;
}

void part_user::refresh_btn_accept() {
  if (game_obj_btn_accept) game_obj_btn_accept->set_active(mgr().is_work_enable());
}

void part_user::on_tab_click(type in_type) {
  game_mgr::instance().btn_click();
  part_base_.set_type(in_type, true, true);
  part_base_.refresh_current_part();
}

// --- buttons ---------------------------------------------------------------------

void part_user::onLoadClick() {
  if (!input_nickname || check_work_ing(true)) return;
  send_uid_get(input_nickname->get_text());
}

void part_user::onLoadUsingUidClick() {
  if (!input_uid || check_work_ing(true)) return;
  // A UID typed by hand comes without a database index, so the last requested one is used, or 0
  // before any request. After a load from index 2, the next UID load also asks index 2.
  if (db_index_ < 0) db_index_ = 0;
  send_save_data_get(input_uid->get_text(), db_index_, true);
}

void part_user::onAcceptClick() {
  if (!mgr().check_work_enable()) return;
  onSave(nullptr);
}

void part_user::onSave(const obj_list&) {
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return;
  // The local save is written before the upload starts. The work after a successful upload is in
  // on_save_to_server_succ, not here.
  saves->save_local_all();
  saves->save_to_server(false, nullptr);
}

void part_user::onResetClick() {
  engine::ref<part_user> self(this);
  // Asks first, because the reload replaces the account data held in the game's managers.
  mgr().show_confirm(STR_RESET_CONFIRM, [self](const obj_list& l) { if (self) self->onReset(l); });
}

void part_user::onReset(const obj_list&) {
  // Reloads the account the game currently holds, whatever is typed in the input fields.
  send_save_data_get(game_info_mgr::instance().uid(), ns_network::session::instance().db_index(), true);
}

// --- requests ----------------------------------------------------------------------

bool part_user::check_work_ing(bool in_is_show_msg) {
  if (!mgr().is_work_ing() || !mgr().is_state_account_normal()) return false;
  if (in_is_show_msg) mgr().show_message(op_tool_mgr::STR_TITLE_LOAD_ERROR, STR_WORK_ING);
  return true;
}

bool part_user::send_uid_get(const std::string& in_nickname) {
  // An empty nickname sends nothing and shows no message.
  if (in_nickname.empty()) return false;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("nickname", in_nickname);
  engine::ref<part_user> self(this);
  return mgr().send_packet(
      op_tool_mgr::PACKET_UID_GET_USING_NICKNAME, form,
      [self](const std::shared_ptr<const fields>& f) { if (self) self->on_uid_get_ans(f); }, false, true, true);
}

void part_user::on_uid_get_ans(const std::shared_ptr<const fields>& in_fields) {
  // Field 1 must be 1 for a found account; field 2 is then its id and field 3 its database index.
  if (in_fields && answer_int(*in_fields, 1) == 1) {
    const std::string id = answer_text(*in_fields, 2);
    // An answer of only three fields has no index and gives -1, which leads to the failure message
    // below.
    const int index = in_fields->size() > 3 ? answer_int(*in_fields, 3) : -1;
    log_mgr::instance().log(TAG, "uid : " + id + ", db index : " + std::to_string(index));
    // A load request that could not be sent also falls through to the failure message.
    if (index >= 0 && send_save_data_get(id, index, true)) return;
  }
  mgr().show_message(op_tool_mgr::STR_TITLE_LOAD_ERROR, op_tool_mgr::STR_USER_INFO_GET_FAIL);
}

bool part_user::send_save_data_get(const std::string& in_uid, int in_db_index, bool in_need_notice) {
  if (in_uid.empty() || in_db_index < 0) return false;
  mgr().send_enable();
  // Kept before sending, because on_load_ans takes id and index from these members and not from
  // the answer. They therefore name the account last asked for, even when its load fails.
  uid_ = in_uid;
  db_index_ = in_db_index;
  need_notice_after_load_data_ = in_need_notice;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", in_uid);
  form->add_item("db_idx", std::to_string(in_db_index));
  engine::ref<part_user> self(this);
  return mgr().send_packet(
      op_tool_mgr::PACKET_LOAD, form, [self](const std::shared_ptr<const fields>& f) { if (self) self->on_load_ans(f); },
      false, true, true);
}

void part_user::on_load_ans(const std::shared_ptr<const fields>& in_fields) {
  auto& info = game_info_mgr::instance();
  // Read before set_uid below overwrites it; the comparison further down needs the old id.
  const std::string uid_before = info.uid();
  std::string nickname;
  // On a refused answer the id, nickname, session index and input fields keep their values.
  if (!mgr().take_load_answer(in_fields, nickname)) return;
  info.set_uid(uid_);
  info.set_nickname(nickname);
  ns_network::session::instance().set_db_index(db_index_);
  // Another account: the work open on the one before ends.
  if (uid_ != uid_before) mgr().set_is_work_ing(false);
  if (input_nickname) input_nickname->set_text(nickname);
  if (input_uid) input_uid->set_text(uid_);
  // The visible tab is redrawn only now, after the managers hold the new id and nickname.
  part_base_.refresh_current_part();
  refresh_btn_accept();
  if (need_notice_after_load_data_) mgr().show_notice(STR_LOAD_SUCC);
}

void part_user::on_work_state_refresh() {
  // A hidden panel ignores the event, so it sends no requests.
  if (!owner().active_in_hierarchy()) return;
  refresh_btn_accept();
  // An open work starts from fresh server data; the false keeps this reload from showing the load
  // notice.
  if (mgr().is_work_ing()) send_save_data_get(game_info_mgr::instance().uid(), db_index_, false);
}

void part_user::on_save_to_server_succ() {
  if (!owner().active_in_hierarchy()) return;
  // After an upload the account's maintenance is ended and its save data state is set, then the
  // data is loaded again so the tabs show what the server holds.
  mgr().send_user_maintenance_end(false);
  mgr().send_user_save_data_state_set(true);
  mgr().show_notice(STR_SAVE_SUCC);
  // Called directly and so without the confirm question of onResetClick.
  onReset(nullptr);
}

// --- operations nothing calls ------------------------------------------------------------

bool part_user::reset_equipment() {
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  const auto kinds = store.get_all_item();
  if (!kinds || kinds->empty()) return false;
  for (const auto& kind : *kinds) {
    // A null kind or a kind without an index list is skipped. The changes touch only the items in
    // memory; nothing here saves them.
    const std::vector<int>* indexes = kind ? kind->index_list() : nullptr;
    if (!indexes) continue;
    for (int i : *indexes)
      if (auto item = kind->get_info(i)) {
        item->set_lv(1);
        item->set_transcedence(0);
      }
  }
  return true;
}

// Gives 0 for an id in the first list, 1 for one in the second and -1 for neither or an empty id.
// An id in both lists gives 0, since the first is searched first.
int part_user::find_fix_type(const std::string& in_uid) const {
  if (in_uid.empty()) return -1;
  for (const auto& id : uid_list_1)
    if (id == in_uid) return 0;
  for (const auto& id : uid_list_2)
    if (id == in_uid) return 1;
  return -1;
}

}  // namespace ns_tool_op::user
