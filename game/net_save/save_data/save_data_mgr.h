// The saved-data manager: a registry from save type to the manager that owns
// each record, and the local files, one per registered save type. A manager
// asks for its record to be written through save_local, which waits 0.1 s of
// unscaled time and folds repeated requests of one save id into one write.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"

namespace ns_save_data {

class save_data_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_mgr";
  using type = save_data_enum::type;

  // The live saved-data manager, or null before the first scene has one.
  static save_data_mgr* instance() { return instance_.get(); }

  // Builds the registry on the first call; later calls do nothing (false).
  bool init();
  bool init_item(type in_type, save_data_interface* in_item, std::string in_server_name);

  // One record write: at once when direct, else 0.1 s of unscaled time later
  // under a delay keyed by the save id (a new request restarts the wait).
  // Refused for an empty id and, unless forced, while local saving is off.
  bool save_local(std::string_view in_id, type in_type, bool in_is_direct, bool in_is_force);
  // Writes one record now.
  bool save(type in_type, bool in_need_record);
  // Writes every registered record now.
  bool save_local_all();
  // Writes at once every record whose delayed write is still waiting, so
  // that nothing asked for is lost when the game ends (the wait does not run
  // while the game is paused). Returns how many writes it made.
  int save_local_pending();
  // Every registered manager back to its defaults (each saves at once).
  bool reset_all();

  save_data_interface* get_item(type in_type);
  std::string str_name_for_server(type in_type) const;
  std::string get_filename(type in_type) const;
  std::string get_path(type in_type) const;
  std::string get_base_path() const;

  // False in the error state and after quitting.
  bool is_process_local_enable() const;
  // Also false while the account is being reset or deleted.
  bool is_save_local_enable() const;
  bool is_save_to_server_manual_ing() const { return is_save_to_server_manual_ing_; }
  void set_is_save_to_server_manual_ing(bool v) { is_save_to_server_manual_ing_ = v; }
  // Save ids whose delayed write is waiting, in request order.
  const std::vector<std::string>& pending_ids() const { return pending_->index_list(); }

  void awake() override;
  void on_destroy() override;

 private:
  bool init_items();
  void on_save_local(const obj_list& in_obj_list);
  bool write(type in_type);

  static inline engine::ref<save_data_mgr> instance_;
  bool did_init_ = false;
  std::unique_ptr<data_struct<type, save_data_interface*>> items_;
  std::unique_ptr<data_struct<type, std::string>> name_items_;
  std::unique_ptr<data_struct<std::string, type>> pending_ = std::make_unique<data_struct<std::string, type>>();
  bool is_save_to_server_manual_ing_ = false;
};

}  // namespace ns_save_data
