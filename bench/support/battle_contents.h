// The battle's contents transform as the effects ask the battle for it, for
// benchmarks that play effects without a battle: installed while it lives.
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"

namespace cm_bench {

class battle_contents {
 public:
  explicit battle_contents(engine::game_object* in_contents)
      : answer_(std::make_unique<field>(in_contents)) {}

 private:
  struct field final : ns_unit::battle_field_questions {
    engine::ref<engine::game_object> contents;
    explicit field(engine::game_object* in_contents) : contents(in_contents) {}
    engine::game_object* transform_contents() const override { return contents.get(); }
  };
  ns_seam::scoped_answer<ns_unit::battle_field_questions> answer_;
};

}  // namespace cm_bench
