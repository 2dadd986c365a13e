#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/session/exception_info.h"

#include "game/net_save/maintenance/maintenance_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/time/time_mgr.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/network/packet_enum.h"
#include "game/net_save/session/session.h"

namespace ns_network {

std::shared_ptr<exception_info_data> exception_info_list::add_item(std::string_view in_type,
                                                                   logic::enums::callback_with_obj in_callback_ok,
                                                                   obj_list in_obj_list, bool in_is_resend_enable,
                                                                   bool in_is_force) {
  if (!items_ || in_type.empty() || get_item(in_type)) return nullptr;
  auto d = std::make_shared<exception_info_data>();
  d->type = std::string(in_type);
  d->callback_ok = std::move(in_callback_ok);
  d->obj_list_ = std::move(in_obj_list);
  d->is_resend_enable = in_is_resend_enable;
  d->is_force = in_is_force;
  items_->push_back(d);
  return d;
}

std::shared_ptr<exception_info_data> exception_info_list::get_item(std::string_view in_type) const {
  if (!items_) return nullptr;
  for (const auto& d : *items_)
    if (d->type == in_type) return d;
  return nullptr;
}

std::shared_ptr<exception_info_data> exception_info_list::remove_item(std::string_view in_type) {
  if (!items_) return nullptr;
  for (auto it = items_->begin(); it != items_->end(); ++it) {
    if ((*it)->type != in_type) continue;
    auto d = *it;
    items_->erase(it);
    return d;
  }
  return nullptr;
}

std::shared_ptr<exception_info_data> exception_info_list::get_item_using_index(int in_index) const {
  if (!items_ || in_index < 0 || in_index >= static_cast<int>(items_->size())) return nullptr;
  return (*items_)[static_cast<std::size_t>(in_index)];
}

bool util_server::exception_info_get(std::string_view, logic::enums::callback_with_obj, obj_list, bool, bool) {
  // The gate stays closed while processing is off (always, client-only).
  if (!is_process_enable()) return false;
  return false;
}

bool util_server::do_callback_exception_info(const std::shared_ptr<exception_info_data>& in_data) {
  if (!in_data || !in_data->callback_ok) return false;
  in_data->callback_ok(in_data->obj_list_);
  return true;
}

float util_server::exception_packet_time_diff() const {
  if (exception_packet_received_time_ < 0.0f) return 9999.0f;
  return static_cast<float>(game_mgr::instance().realtime_since_startup()) - exception_packet_received_time_;
}

int util_server::get_current_scene_index() { return static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().scene_index_current()); }

using lib_network::answer_int;


bool util_server::read_rows(const fields& in_fields, int& io_index, int in_chunk, std::vector<fields>& out_rows) {
  out_rows.clear();
  if (io_index < 0) return false;
  const auto n = static_cast<long long>(in_fields.size());
  while (io_index + 1LL < n) {
    const auto next = static_cast<std::size_t>(io_index + 1);
    if (in_fields[next] == session::STR_END) {
      ++io_index;
      return true;
    }
    if (io_index + static_cast<long long>(in_chunk) >= n) {
      io_index = static_cast<int>(n - 1);
      return true;
    }
    out_rows.emplace_back(in_fields.begin() + static_cast<long>(next),
                          in_fields.begin() + static_cast<long>(next) + in_chunk);
    io_index += in_chunk;
  }
  return true;
}

bool util_server::maintenance_retrieve(const fields& in_fields, int& io_index) {
  std::vector<fields> rows;
  read_rows(in_fields, io_index, 1, rows);
  if (rows.empty()) return false;
  // The maintenance state keeps the type; a master account plays on through
  // a maintenance, and its processing raises the stop for everyone else.
  auto& maintenance = ns_maintenance::maintenance_mgr::instance();
  maintenance.set_type(answer_int(rows.front(), 0));
  maintenance.do_process();
  return maintenance.type() != ns_maintenance::maintenance_enum::type::MAINTENANCE;
}

bool util_server::ban_rows(const fields& in_fields, int& io_index) {
  std::vector<fields> rows;
  read_rows(in_fields, io_index, 3, rows);
  if (rows.empty()) return false;
  const fields& r = rows.front();
  const int sec = answer_int(r, 0);
  const bool forever = answer_int(r, 1) == 1;
  const bool refund = answer_int(r, 2) == 1;
  if (sec == -999 && !forever) return true;
  if (!forever && sec <= 0) {
    // The ban is over: the account packets tell the server (they are not
    // part of this build; nothing is sent).
    return true;
  }
  auto& lang = lang_mgr::instance();
  const std::string time_text =
      forever ? lang.get_text("BAN_FOREVER") : ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::NUM, sec);
  std::string msg = lang.get_text("REMAIN_TIME") + " : " + time_text;
  if (refund) msg = msg + "\n" + lang.get_text("BAN_REASON") + " : " + lang.get_text("BAN_REASON_REFUND");
  session::instance().server_exception(session::exception_type::BAN, msg);
  return false;
}

bool util_server::ban_retrieve(const fields& in_fields, int& io_index) { return ban_rows(in_fields, io_index); }
bool util_server::ban_device_retrieve(const fields& in_fields, int& io_index) { return ban_rows(in_fields, io_index); }

bool util_server::login_count_retrieve(const fields& in_fields, int& io_index) {
  std::vector<fields> rows;
  read_rows(in_fields, io_index, 1, rows);
  if (rows.empty()) return false;
  const int count = answer_int(rows.front(), 0);
  if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_login() || count == game_info_mgr::instance().login_count_from_server()) return true;
  session::instance().server_exception(session::exception_type::DUPLICATE, "");
  return false;
}

bool util_server::user_maintenance_retrieve(const fields& in_fields, int& io_index) {
  std::vector<fields> rows;
  read_rows(in_fields, io_index, 1, rows);
  if (rows.empty()) return false;
  if (answer_int(rows.front(), 0) != 1) return true;
  session::instance().server_exception(session::exception_type::USER_MAINTENANCE, "");
  return false;
}

bool util_server::relogin_retrieve(const fields& in_fields, int& io_index) {
  std::vector<fields> rows;
  read_rows(in_fields, io_index, 1, rows);
  if (rows.empty()) return false;
  if (answer_int(rows.front(), 0) != 1) return true;
  if (get_current_scene_index() == 0 && game_info_mgr::instance().login_scene_show_count() < 2) return true;
  session::instance().server_exception(session::exception_type::RELOGIN, "");
  return false;
}

void util_server::on_exception_info_get_ans(const std::shared_ptr<const fields>& in_fields) {
  if (!in_fields || answer_int(*in_fields, 1) != 1) {
    session::instance().disconnect("onExceptionInfoGetAns", true, false, "");
    return;
  }
  const fields& f = *in_fields;
  const std::string type = f.size() > 2 ? f[2] : std::string();
  int index = 2;
  if (!maintenance_retrieve(f, index) || !ban_retrieve(f, index) || !login_count_retrieve(f, index) ||
      !user_maintenance_retrieve(f, index) || !relogin_retrieve(f, index) || !ban_device_retrieve(f, index))
    return;
  exception_packet_received_time_ = static_cast<float>(game_mgr::instance().realtime_since_startup());
  if (auto d = remove_exception_info_data(type)) do_callback_exception_info(d);
  check_exception_info_get_using_list();
}

}  // namespace ns_network
