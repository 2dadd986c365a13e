// The pet change popup: in a turn-based battle the player sends another pet
// of the party into the fight, by choice or because the fighting one fell
// (then it cannot be closed). The battle carries the change out when it
// hears change_state_start.
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/ui/popup/popup.h"

namespace engine {
class sprite;
}
namespace engine::ui {
class button;
class text;
}  // namespace engine::ui

namespace ns_pet::change {

class pet_change : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.change.pet_change";

  engine::ref<list_have::list> list_ref;
  engine::ref<overview_brief::pet_overview_brief> overview;
  engine::ref<engine::game_object> game_obj_btn_close;
  // The change button: it sends the highlighted pet in, and says (greyed)
  // when that pet is the one fighting or has fallen.
  engine::ref<engine::ui::button> btn_change;
  engine::ref<engine::ui::text> txt_btn_change;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool add_event() override;
  bool remove_event() override;
  void onPetSelect(const pet_info_ptr& in_record);
  bool set_overview(const ns_unit::unit_play_data* in_data);
  void onChangeClick();
  // The change of the highlighted pet: answers whether it was asked for.
  bool do_change();
  // The change button's look for the highlighted pet.
  bool refresh_change_button();
  ns_unit::unit_play_data* select_unit_play_data() const;
  bool make_pet_list();
  bool is_force() const { return is_force_; }

 private:
  bool is_force_ = false;
  int select_key_ = -1;
  std::shared_ptr<const engine::sprite> spr_change_normal_;
};

}  // namespace ns_pet::change
