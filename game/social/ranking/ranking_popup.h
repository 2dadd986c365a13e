// The maze ranking on screen: the medal of a top ranker, one ranking line,
// the scrolling list that asks for the next page as the player nears its
// end, the ranking popup with the player's own line under the list, and the
// ranking button.
//
// Besides the requests (ranking_connect_mgr.h), the event trace carries what
// the popup shows of the answers:
//   ranking_rows     a page's rows joined the list: "count", "lines" (now listed)
//   ranking_my_line  the player's own line is shown: "rank", "stage"
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/social/ranking/ranking_connect_mgr.h"
#include "game/ui/list_view/list_view_controller.h"
#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class text;
}

namespace ns_ranking {

// The medals of ranks 1, 2 and 3.
class obj_rank : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.obj_rank";
  engine::ref<engine::game_object> game_obj_rank_1_;
  engine::ref<engine::game_object> game_obj_rank_2_;
  engine::ref<engine::game_object> game_obj_rank_3_;

  bool init();
  // Shows the medal of the rank, none below the podium.
  bool set_info(int in_rank);
  bool reset();

 private:
  bool did_init_ = false;
};

// One ranking line: medal, rank, name and stage; the player's own line is
// highlighted.
class list_rank : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.list_rank";
  static constexpr const char* STR_COLOR_NORMAL = "#9090A1";
  static constexpr const char* STR_COLOR_ME = "#ffffffff";
  engine::ref<obj_rank> obj_rank_;
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::game_object> game_obj_highlight_;
  // Whether the player's own name carries the "me" mark.
  bool is_add_me_ = false;

  bool init();
  bool set_info(ranking_enum::type in_type, const ranking_row& in_row);
  bool set_score(int in_score);
  void onClick() {}
  const std::string& uid() const { return uid_; }
  bool is_me() const { return is_me_; }

 private:
  std::string str_color() const { return is_me_ ? STR_COLOR_ME : STR_COLOR_NORMAL; }
  bool did_init_ = false;
  std::string uid_;
  bool is_me_ = false;
};

namespace common {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  ranking_enum::type type = ranking_enum::type::NONE;
  ranking_enum::sub_type sub_type = ranking_enum::sub_type::NONE;
  ranking_row ranking_data;
  int ranking_index() const { return ranking_data ? ranking_data->index() : -1; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_ranking.common.item";
  engine::ref<list_rank> list_rank_;
  bool refresh() override;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_ranking.common.list";
  // Appends one entry a row, in order, and redraws.
  bool make_items(ranking_enum::type in_type, ranking_enum::sub_type in_sub_type, const ranking_rows* in_rows);
  // The server index of the last loaded row; -1 for none.
  int last_ranking_index() const;
  bool reset() { return RecycleAll(); }
};

}  // namespace common

namespace maze {

class ranking_maze : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_ranking.maze.ranking_maze";
  static constexpr ranking_enum::type TYPE = ranking_enum::type::DUNGEON_MAZE;
  static constexpr ranking_enum::sub_type SUB_TYPE = ranking_enum::sub_type::NORMAL;
  engine::ref<common::list> list_;
  engine::ref<list_rank> my_rank_;
  // Shown instead of the list when no server is set up.
  engine::ref<engine::game_object> game_obj_offline_;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool reset() override;
  bool set_info(const obj_list& in_args) override;
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  bool is_game_end() const { return is_game_end_; }

  void onMazeRankingRefresh(const ranking_rows& in_rows);
  void onMazeMyRecordRefresh(const ranking_row& in_row);
  void onFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);

 private:
  bool is_game_end_ = false;
};

}  // namespace maze

// The button that opens the ranking in play.
class btn_ranking : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.btn_ranking";
  void onClick();
};

// Whether the ranking can reach a server at all (an address is set up).
bool is_online_configured();

// The popup's templates in both layouts, with its line.
void register_ranking_templates(engine::runtime& rt);

}  // namespace ns_ranking
