/*
 * Copies a raw skill row into a typed record, resolves its texts in the current language and
 * answers which buff type the skill has. The buff type is not part of the row: it is asked for on
 * each call from a function installed through set_buff_type_source.
 */
#include "game/units/skill/skill_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"

namespace ns_skill {

namespace {
// A static inside a function is built on first use, so the source can be set even while other
// static objects are still being constructed.
std::function<int(int)>& buff_type_source() {
  static std::function<int(int)> f;
  return f;
}
}  // namespace

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "n_s_t", n_s_t);
  read_row_field(in_row, "d", d);
  read_row_field(in_row, "fn", fn);
  read_row_field(in_row, "fn_obj", fn_obj);
  read_row_field(in_row, "sty", sty);
  read_row_field(in_row, "pp", pp);
  read_row_field(in_row, "g", g);
  read_row_field(in_row, "uq", uq);
  read_row_field(in_row, "mp", mp);
  read_row_field(in_row, "pw", pw);
  read_row_field(in_row, "p", p);
  read_row_field(in_row, "t_t", t_t);
  read_row_field(in_row, "i_p_r", i_p_r);
  read_row_field(in_row, "b_i", b_i);
  read_row_field(in_row, "en", en);
}

nlohmann::json json_data::to_json() const {
  return nlohmann::json{{"i", i},   {"n", n},     {"n_s_t", n_s_t}, {"d", d},   {"fn", fn}, {"fn_obj", fn_obj},
                        {"sty", sty}, {"pp", pp}, {"g", g},         {"uq", uq}, {"mp", mp}, {"pw", pw},
                        {"p", p},   {"t_t", t_t}, {"i_p_r", i_p_r}, {"b_i", b_i}, {"en", en}};
}

bool skill_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  name_sub_type_ = in_data->n_s_t;
  desc_lang_ = in_data->d;
  filename_obj_ = in_data->fn_obj;
  style_ = static_cast<skill_enum::style>(in_data->sty);
  property_ = in_data->pp;
  grade_ = static_cast<skill_enum::grade>(in_data->g);
  // Only 1 counts as true. The same holds for en below, so a row without that key keeps -1 and
  // loads as disabled.
  is_unique_ = in_data->uq == 1;
  mp_ = in_data->mp;
  power_ = in_data->pw;
  prob_ = in_data->p;
  target_type_ = static_cast<skill_enum::target_type>(in_data->t_t);
  is_pos_root_ = in_data->i_p_r == 1;
  buff_index_ = in_data->b_i;
  is_enable_ = in_data->en == 1;
  // Has to follow the copying of the language keys, since it looks the texts up by them.
  reset_str();
  return true;
}

bool skill_data::reset_str() {
  auto& texts = lang_mgr::instance();
  name_ = name_lang_.empty() ? std::string() : texts.get_text(name_lang_);
  desc_ = desc_lang_.empty() ? std::string() : texts.get_text(desc_lang_);
  return true;
}

int skill_data::buff_type() const {
  // Calling an empty std::function throws, so the source is tested first.
  if (buff_index_ < 0 || !buff_type_source()) return -1;
  return buff_type_source()(buff_index_);
}

void skill_data::set_buff_type_source(std::function<int(int)> in_source) {
  buff_type_source() = std::move(in_source);
  // Values worked out with the old source, such as a cached buff flag, are outdated from here on.
  ++skill_tables_version();
}

}  // namespace ns_skill
