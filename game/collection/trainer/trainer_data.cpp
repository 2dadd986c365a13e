#include "game/collection/trainer/trainer_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/log_mgr.h"

namespace ns_trainer {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "n_s_t", n_s_t);
  read_row_field(in_row, "f", f);
  read_row_field(in_row, "dr", dr);
}

bool trainer_data::load(const json_data* in_row) {
  if (!in_row) return false;
  index_ = in_row->i;
  name_lang_ = in_row->n;
  filename_ = in_row->f;
  dir_ = in_row->dr;
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<trainer_data>();
  d->load(&in_data);
  return d;
}

local_data::data_ptr local_data::get_data_using_skin_index(int in_index) const {
  if (in_index < 0 || !index_list()) return nullptr;
  for (int pos : *index_list())
    if (auto d = get_data_using_index(pos); d && d->index() == in_index) return d;
  return nullptr;
}

local_data_lv& local_data_lv::instance() {
  static local_data_lv inst;
  return inst;
}

std::optional<level_data> util_lv::make_level_data(std::int64_t in_exp) const {
  return local_data_lv::instance().curve().make_level_data(in_exp, level_table::past_last_row::last_level);
}

int util_lv::get_lv(std::int64_t in_exp) const {
  auto d = make_level_data(in_exp);
  return d ? d->lv() : 0;
}

int util_lv::get_exp_need(int in_lv) const { return local_data_lv::instance().curve().get_exp_need(in_lv); }

int util_lv::lv_max() const { return local_data_lv::instance().curve().lv_max(); }

bool load_tables() {
  static constexpr const char* TAG = "ns_trainer.load_tables";
  bool ok = true;
  auto load = [&ok](local_json_data::local_data_base& in_table) {
    if (in_table.item_count() > 0 || in_table.load_data(false)) return;
    log_mgr::instance().log_error(TAG, "data table \"" + in_table.filename() +
                                           "\" is missing, malformed or has no rows; the trainer has no level");
    ok = false;
  };
  load(local_data::instance());
  load(local_data_lv::instance());
  return ok;
}

}  // namespace ns_trainer

CM_REGISTER_LOCAL_DATA(ns_trainer::local_data)
CM_REGISTER_LOCAL_DATA(ns_trainer::local_data_lv)
