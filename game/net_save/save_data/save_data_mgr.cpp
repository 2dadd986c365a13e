#include "game/net_save/save_data/save_data_mgr.h"

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_save_data {

void save_data_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
}

void save_data_mgr::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

bool save_data_mgr::init() {
  if (did_init_) return false;
  did_init_ = true;
  init_items();
  return true;
}

bool save_data_mgr::init_items() {
  items_ = std::make_unique<data_struct<type, save_data_interface*>>();
  name_items_ = std::make_unique<data_struct<type, std::string>>();
  // TODO(saved-data): register the other records (save data info first, then
  // user, local notifications, tutorial, setting, pets, party, presets, skill,
  // trainer, maze) as their managers arrive, in that order around GAME.
  init_item(type::GAME, &game_info_mgr::instance(), "game");
  return true;
}

bool save_data_mgr::init_item(type in_type, save_data_interface* in_item, std::string in_server_name) {
  if (!items_ || !name_items_ || !in_item) return false;
  items_->add(in_type, in_item);
  name_items_->add(in_type, std::move(in_server_name));
  return true;
}

bool save_data_mgr::is_process_local_enable() const {
  return !game_info_mgr::instance().is_error() && !game_mgr::instance().did_quit();
}

bool save_data_mgr::is_save_local_enable() const {
  return is_process_local_enable() && !ns_network::session::instance().is_reset_ing();
}

bool save_data_mgr::save_local(std::string_view in_id, type in_type, bool in_is_direct, bool in_is_force) {
  if (in_id.empty()) return false;
  if (!in_is_force && !is_save_local_enable()) return false;
  obj_list list = util_mgr::instance().make_obj_list({in_type});
  if (in_is_direct) {
    on_save_local(list);
    return true;
  }
  const std::string id(in_id);
  const bool ok = ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      id, save_data_enum::SAVE_DELAY, true,
      [self = engine::ref<save_data_mgr>(this), id](const obj_list& l) {
        if (!self) return;
        self->pending_->remove(id);
        self->on_save_local(l);
      },
      list, true);
  if (ok) {
    // A restarted wait moves the id to the end of the order.
    pending_->remove(id);
    pending_->add(id, in_type);
  }
  return ok;
}

int save_data_mgr::save_local_pending() {
  int writes = 0;
  const std::vector<std::string> ids = pending_->index_list();
  for (const auto& id : ids) {
    const type t = pending_->get_item(id);
    pending_->remove(id);
    ns_delay_timer::delay_timer_helper::instance().remove_item_using_sec(id);
    if (t == type::NONE) continue;
    if (save(t, true)) ++writes;
  }
  return writes;
}

void save_data_mgr::on_save_local(const obj_list& in_obj_list) {
  const type t = util_mgr::instance().convert_to_type<type>(in_obj_list, 0, type::GAME);
  if (t != type::NONE) save(t, true);
}

bool save_data_mgr::save(type in_type, bool /*in_need_record*/) {
  if (!is_process_local_enable()) return false;
  if (in_type == type::NONE) return false;
  // TODO(saved-data): refuse server-relevant types while the save data info
  // says the last bracketed write did not complete, and bracket the write.
  if (is_save_to_server_manual_ing_) return false;
  init();
  return write(in_type);
}

bool save_data_mgr::write(type in_type) {
  if (in_type == type::NONE || get_path(in_type).empty()) return false;
  save_data_interface* item = get_item(in_type);
  // A type that is not registered is accepted but writes nothing.
  if (!item) return true;
  auto bytes = item->save_to_data();
  if (!bytes) {
    log_mgr::instance().log_error(TAG, "save error : " + std::string(save_data_enum::type_name(in_type)));
    return true;
  }
  if (get_base_path().empty()) {
    log_mgr::instance().log_error(TAG, "save error : no data folder");
    return true;
  }
  const auto result = engine::storage::file_store(get_base_path())
                          .write("save_data_" + get_filename(in_type) + ".dat", engine::to_string(*bytes));
  if (!result) log_mgr::instance().log_error(TAG, result.error);
  return true;
}

bool save_data_mgr::save_local_all() {
  if (!is_process_local_enable()) return false;
  init();
  if (!items_ || items_->count() == 0) return false;
  for (type t : std::vector<type>(items_->index_list())) {
    save_data_interface* item = items_->get_item(t);
    if (item && !item->is_lang()) write(t);
  }
  return true;
}

bool save_data_mgr::reset_all() {
  init();
  if (!items_ || items_->count() == 0) return false;
  for (type t : std::vector<type>(items_->index_list()))
    if (save_data_interface* item = items_->get_item(t)) item->reset();
  return true;
}

save_data_interface* save_data_mgr::get_item(type in_type) {
  init();
  if (in_type == type::NONE || !items_) return nullptr;
  return items_->get_item(in_type);
}

std::string save_data_mgr::str_name_for_server(type in_type) const {
  if (in_type == type::NONE || !name_items_) return {};
  return name_items_->get_item(in_type);
}

std::string save_data_mgr::get_filename(type in_type) const { return save_data_enum::type_name(in_type); }

std::string save_data_mgr::get_base_path() const { return engine::storage::data_dir().string(); }

std::string save_data_mgr::get_path(type in_type) const {
  const std::string name = get_filename(in_type);
  if (name.empty()) return {};
  return get_base_path() + "/save_data_" + name + ".dat";
}

}  // namespace ns_save_data
