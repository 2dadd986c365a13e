// The interface toolkit's sample screens: tabs switching three panels (the
// recycling list of 101 rows, a filter drop-down, red-dot badges), the
// nickname and user-id lines, the loading screen and a battle background.
#pragma once

#include <string>

#include "game/ui/alarm/alarm.h"
#include "game/ui/dropdown/selectors.h"
#include "game/ui/list_view/list_view_recycle.h"
#include "game/ui/tab/tab.h"

namespace engine {
class runtime;
}

namespace ns_ui_sample {

constexpr const char* LIST_ROW_PATH = "prefab/ui/list_view/list_view_test";

void register_sample_content(engine::runtime& in_rt);

enum class sample_tab : int { LIST = 0, FILTER = 1, BADGE = 2 };

// The report reasons, as the chat's report selector offers them.
class sample_report_filter : public filter_abstract {
 public:
  void init_filter_type_list() override;
};

// A badge whose kind the sample sets by hand.
class sample_alarm : public ns_alarm::alarm {
 public:
  ns_alarm::alarm_enum::type kind = ns_alarm::alarm_enum::type::NONE;
  ns_alarm::alarm_enum::type alarm_type() override {
    return check_icon_exist() ? kind : ns_alarm::alarm_enum::type::NONE;
  }

 protected:
  const char* tag() const override { return "ns_ui_sample.sample_alarm"; }
};

class sample_list_part : public part_abstract {
 public:
  void init() override {}
  bool refresh(const obj_list& in_obj_list) override;
  const char* tag() const override { return "ns_ui_sample.sample_list_part"; }
};

class sample_filter_part : public part_abstract {
 public:
  sample_report_filter* filter = nullptr;
  engine::ui::text* txt_chosen = nullptr;
  void init() override;
  bool refresh(const obj_list& in_obj_list) override;
  void on_filter(ns_filter::filter_enum::type in_type);
  const char* tag() const override { return "ns_ui_sample.sample_filter_part"; }
};

class sample_badge_part : public part_abstract {
 public:
  void init() override {}
  bool refresh(const obj_list& in_obj_list) override;
  const char* tag() const override { return "ns_ui_sample.sample_badge_part"; }
};

// Owns the tab switcher.
class toolkit_sample_screen : public engine::component {
 public:
  engine::game_object* tab_parent = nullptr;
  engine::game_object* part_parent = nullptr;
  sample_tab first_tab = sample_tab::LIST;

  void start() override;
  void on_destroy() override { parts_.dispose(); }
  void on_tab(sample_tab in_tab);
  part_base<sample_tab>& parts() { return parts_; }

 private:
  part_base<sample_tab> parts_;
};

}  // namespace ns_ui_sample
