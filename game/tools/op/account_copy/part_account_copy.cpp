/*
 * Copies the save of one account on the live side over another account on the other side, as a
 * chain of requests in which each answer starts the next step. Both nicknames are looked up, the
 * operator confirms, the source's save is loaded into the local managers, these take on the
 * target's identity, and the records are turned to text and sent. A step that fails ends the
 * chain, and a new click starts it from the beginning. The uids are kept from the click on, so
 * editing the inputs midway does not change what is copied.
 */
#include "game/tools/op/account_copy/part_account_copy.h"

#include "engine/ui/input_field.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/util_mgr.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/session/session.h"
#include "game/tools/op/op_tool_mgr.h"

namespace ns_tool_op::account_copy {

using lib_network::answer_int;
using lib_network::answer_text;

namespace {
op_tool_mgr& mgr() { return op_tool_mgr::instance(); }
}  // namespace

bool part_account_copy::add_event() {
  if (!part_abstract::add_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.add(this, &part_account_copy::on_save_to_server_succ);
  return true;
}

bool part_account_copy::remove_event() {
  if (!part_abstract::remove_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.remove(this, &part_account_copy::on_save_to_server_succ);
  return true;
}

bool part_account_copy::refresh(const obj_list&) {
  if (is_first_refresh()) set_is_first_refresh(false);
  return true;
}

std::string part_account_copy::uid_from() const { return op_tool_mgr::str_value_new(input_uid_from); }

std::string part_account_copy::uid_to() const { return op_tool_mgr::str_value_new(input_uid_to); }

std::string part_account_copy::str_confirm() const {
  return std::string(STR_COPY_QUESTION) + "\n\n" + nickname_from_ + "(" + copy_uid_from_ + ")\n->\n" + nickname_to_ +
         "(" + copy_uid_to_ + ")";
}

// --- the copy, step by step --------------------------------------------------------

void part_account_copy::onProcessClick() {
  // Emptied first, so that a nickname left from an earlier run cannot pass for one found in this
  // run.
  nickname_from_.clear();
  nickname_to_.clear();
  copy_uid_from_ = uid_from();
  copy_uid_to_ = uid_to();
  // An empty uid is not sent at all; it gets the same error as a request that could not be sent.
  if (copy_uid_from_.empty() || !send_nickname_get(copy_uid_from_, true, true)) mgr().show_error(STR_SOURCE_ERROR);
}

// One request serves both lookups: in_is_live chooses the side asked, in_is_source the handler of
// the answer. The ref lets an answer that comes after the panel is gone fall away.
bool part_account_copy::send_nickname_get(const std::string& in_uid, bool in_is_live, bool in_is_source) {
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", in_uid);
  engine::ref<part_account_copy> self(this);
  return mgr().send_packet(
      op_tool_mgr::PACKET_NICKNAME_GET, form,
      [self, in_is_source](const std::shared_ptr<const fields>& f) {
        if (!self) return;
        if (in_is_source)
          self->on_nickname_from_ans(f);
        else
          self->on_nickname_to_ans(f);
      },
      false, true, in_is_live);
}

void part_account_copy::on_nickname_from_ans(const std::shared_ptr<const fields>& in_fields) {
  // Field 1 is the result, 1 for success, and field 2 the nickname. No answer, another result and
  // an empty nickname all end as the same error.
  const std::string nickname = in_fields && answer_int(*in_fields, 1) == 1 ? answer_text(*in_fields, 2) : "";
  if (nickname.empty()) {
    mgr().show_error(STR_SOURCE_ERROR);
    return;
  }
  nickname_from_ = nickname;
  // The target is asked for only once the source is found, so at most one of the two errors is
  // shown in a run.
  if (copy_uid_to_.empty() || !send_nickname_get(copy_uid_to_, false, false)) mgr().show_error(STR_TARGET_ERROR);
}

void part_account_copy::on_nickname_to_ans(const std::shared_ptr<const fields>& in_fields) {
  const std::string nickname = in_fields && answer_int(*in_fields, 1) == 1 ? answer_text(*in_fields, 2) : "";
  if (nickname.empty()) {
    mgr().show_error(STR_TARGET_ERROR);
    return;
  }
  nickname_to_ = nickname;
  engine::ref<part_account_copy> self(this);
  mgr().show_confirm(str_confirm(), [self](const obj_list& l) { if (self) self->onAccountCopy(l); });
}

void part_account_copy::onAccountCopy(const obj_list&) {
  // The target's nickname is filled by the last lookup, so a value here means that both accounts
  // were found.
  if (copy_uid_from_.empty() || copy_uid_to_.empty() || nickname_to_.empty()) return;
  mgr().send_enable();
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", copy_uid_from_);
  form->add_item("db_idx", std::to_string(DB_INDEX));
  engine::ref<part_account_copy> self(this);
  mgr().send_packet(
      op_tool_mgr::PACKET_LOAD, form, [self](const std::shared_ptr<const fields>& f) { if (self) self->on_load_ans(f); },
      false, true, true);
}

void part_account_copy::on_load_ans(const std::shared_ptr<const fields>& in_fields) {
  std::string nickname;
  if (!mgr().take_load_answer(in_fields, nickname)) return;
  // The local managers now hold the source's save under the target's
  // account.
  auto& info = game_info_mgr::instance();
  // Set once the load answer is taken and before save_local_all, so that the target's uid and
  // nickname are in place when the records are written and turned to text.
  info.set_uid(copy_uid_to_);
  info.set_nickname(nickname_to_);
  info.set_platform_id("");
  // on_save_str reads this index back from the session for its form, so the save goes to the index
  // the source was loaded from.
  ns_network::session::instance().set_db_index(DB_INDEX);
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return;
  saves->save_local_all();
  engine::ref<part_account_copy> self(this);
  saves->make_save_str([self](const obj_list& l) { if (self) self->on_save_str(l); }, false, nullptr);
}

// Three fixed items, then one for each record that has both a server name and a text. A record
// without either is left out, not sent blank: three records of which one is empty make a form of
// five items.
std::shared_ptr<lib_network::data_list> part_account_copy::make_save_form(const std::string& in_uid,
                                                                         const std::string& in_db_idx,
                                                                         const ns_save_data::save_table& in_table) {
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", in_uid);
  form->add_item("update_offline", "0");
  form->add_item("db_idx", in_db_idx);
  auto* saves = ns_save_data::save_data_mgr::instance();
  for (const auto t : in_table.index_list()) {
    const std::string name = saves ? saves->str_name_for_server(t) : std::string();
    const std::string& text = in_table.get_item(t);
    if (!name.empty() && !text.empty()) form->add_item(name, text);
  }
  return form;
}

void part_account_copy::on_save_str(const obj_list& in_obj_list) {
  // The table is the second entry, so a shorter list carries no save.
  if (!in_obj_list || in_obj_list->size() < 2) return;
  const auto table = util_mgr::instance().convert_to_type<std::shared_ptr<ns_save_data::save_table>>(in_obj_list, 1, nullptr);
  // Without records the form would hold only its fixed items, so nothing is sent.
  if (!table || table->count() == 0) return;
  engine::ref<part_account_copy> self(this);
  mgr().send_packet(
      op_tool_mgr::PACKET_SAVE, make_save_form(copy_uid_to_, ns_network::session::instance().str_db_index(), *table),
      [self](const std::shared_ptr<const fields>& f) { if (self) self->on_save_ans(f); }, false, true, false);
}

void part_account_copy::on_save_ans(const std::shared_ptr<const fields>& in_fields) {
  if (!in_fields || answer_int(*in_fields, 1) != 1) {
    mgr().show_error(STR_SAVE_ERROR);
    return;
  }
  // The notice of success is not shown here: it comes from on_save_to_server_succ, which this
  // event reaches.
  game_event_mgr::instance().dispatch_save_to_server_succ();
  mgr().send_user_save_data_state_set(false);
}

void part_account_copy::on_save_to_server_succ() {
  // The event belongs to the game's shared event manager, so a panel that is not on screen must
  // not react to it.
  if (!owner().active_in_hierarchy()) return;
  // The mark asked for by the answer is still queued: this one is dropped.
  mgr().send_user_save_data_state_set(false);
  mgr().show_notice(STR_COPY_DONE);
}

}  // namespace ns_tool_op::account_copy
