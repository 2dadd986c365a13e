// What the ability description asks of the ability rules, which sit with the
// battle above the interface: the text of one ability record (its stat, its
// amount with the highlight colour, a percent sign where the ratio is shown
// as one). The battle answers in its install; unanswered, a record has no
// text.
#pragma once

#include <string>

#include "game/core/obj_list.h"

namespace ns_ability_ui {

class ability_text_questions {
 public:
  virtual ~ability_text_questions() = default;
  // in_ability holds an ability record; anything else has no text.
  virtual std::string str_ability(const obj& /*in_ability*/, const std::string& /*in_color*/,
                                  bool /*in_is_ratio_percent*/) const {
    return {};
  }
};

}  // namespace ns_ability_ui
