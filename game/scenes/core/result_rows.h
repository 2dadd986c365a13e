// What the battle modes' result popups share: the popup that keeps its dark
// layer from closing it for a short while and names the outcome, the row of
// one creature (its figure, level, creature type and experience gauge), the
// list that makes a row for each entry of the result, and the template parts
// they are drawn with.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/factory.h"
#include "game/scenes/core/result_close_lock.h"
#include "game/ui/popup/popup.h"
#include "game/units/unit/unit_result_data.h"

namespace engine::ui {
class text;
class image;
}
class gauge;
namespace ns_property {
class obj_property;
}

namespace ns_scene {

class result_popup : public ns_popup::popup {
 public:
  engine::ref<engine::ui::text> txt_result_;
  engine::ref<engine::game_object> game_obj_close_msg_;

  // Once the lock opens, a tap on the dark layer closes the popup.
  void update() override;

 protected:
  // The lock starts as the popup opens (its init).
  void start_close_lock();
  // The outcome's text: 0 and 1 are the texts of the win and lose keys in
  // the player's language, 2 is "DRAW" as it stands, anything else empty.
  static std::string str_outcome(int in_result, const char* in_win_key, const char* in_lose_key);

 private:
  result_close_lock close_lock_;
};

// One creature of a result.
class result_row : public engine::component {
 public:
  engine::ref<engine::game_object> obj_unit_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<ns_property::obj_property> obj_property_;
  engine::ref<gauge> gauge_exp_;

  virtual bool init() = 0;
  // The row of an entry; false for none (the row stays).
  virtual bool set_info(const ns_unit::unit_play_result_data* in_entry) = 0;
  // The creature's figure in the holder; nothing when it already shows that
  // creature. A figure that could not be made leaves the row's creature
  // index as it was.
  bool set_unit(int in_pet_index, float in_scale_offset);
  bool dispose_unit();
  // The creature's name over its figure.
  bool set_name(const std::string& in_name);
  engine::game_object* get_game_obj() { return &owner(); }
  int unit_index() const { return unit_index_; }

 private:
  engine::ref<engine::game_object> unit_;
  int unit_index_ = -1;
};

class result_list : public engine::component {
 public:
  // The template path of one row, and where the rows go.
  std::string item_template_;
  engine::ref<engine::game_object> transform_parent_;

  bool init();
  // The rows of the entries, in order; the old rows go first. False for no
  // entries, or when a copy of the row template has no row.
  bool make_list(const std::vector<ns_unit::unit_play_result_data>* in_entries);
  bool dispose_items();
  const std::vector<engine::ref<result_row>>& items() const { return items_; }

 private:
  bool did_init_ = false;
  std::vector<engine::ref<result_row>> items_;
};

// --- template parts ------------------------------------------------------------------------------------------

// The experience gauge of a row or a line.
gauge* make_exp_gauge(engine::game_object& in_parent, const engine::ui::factory::placement& in_p);
// A row's cell: its back panel on a rectangle of its own (the list's grid
// gives it its cell), with the name, figure holder, level, creature type
// and experience gauge on it, one over the other. Returns the back panel.
engine::ui::image* build_result_row(engine::game_object& in_root, result_row& in_row);
// The size of a row's cell: six (the largest party) stand in a row of a
// landscape result, three in a row of a portrait one.
inline constexpr float RESULT_ROW_W = 156.0f;
inline constexpr float RESULT_ROW_H = 250.0f;
// The panel of a result and its title plate catch no tap: a tap on them
// falls through to the dark layer, which closes the result once its lock
// opens, as its "tap to go on" line says. The rows' own buttons still take
// their taps.
void pass_taps_to_dark_layer(engine::game_object& in_panel);
// The grid the rows stand in, on the popup's panel.
result_list* make_result_grid(engine::game_object& in_panel, const engine::ui::factory::placement& in_p,
                              const char* in_item_template);

}  // namespace ns_scene
