// The maze ranking's three requests on the cache channel: a page of rows, the
// player's own record, and the record update after a run.
//
// A page answer holds rows of five fields (uid, index, rank, value, member
// text) and the own record one row of three (rank, value, member text), each
// list closed by "end". A row counts only with all its fields and a member
// text of exactly two comma-separated parts, the second being the player's
// name; anything else is skipped, so a page of nothing readable ends the list.
//
// Each request that goes out is in the event trace: "ranking" (the update,
// with its "stage"), "ranking_page" (with its "start_index") and
// "ranking_my_record".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/ranking/ranking_data.h"

namespace ns_ranking {

using ranking_row = std::shared_ptr<ranking_data_normal>;
using ranking_rows = std::vector<ranking_row>;

// The stateless reader of the two list answers.
class util_packet_retrieve {
 public:
  using fields = std::vector<std::string>;
  static constexpr int PAGE_ROW_SIZE = 5;
  static constexpr int MY_RECORD_ROW_SIZE = 3;
  // The rows of a page read after in_out_index; none when there are no
  // fields, an empty list when no row is readable.
  std::optional<ranking_rows> ranking_maze_retrieve(const fields* in_fields, int& in_out_index) const;
  // The own record (index -1, the player's uid and nickname, the server's
  // rank and value); none when the answer holds no readable row.
  ranking_row ranking_maze_my_record_retrieve(const fields* in_fields, int& in_out_index) const;
  // The name part of a member text; none unless it is "<any>,<name>".
  static std::optional<std::string> member_name(const std::string& in_member);
};

class ranking_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_connect_mgr";
  static constexpr int PAGE_COUNT = 20;
  static constexpr const char* REDIS_TYPE = "b";
  static constexpr const char* PACKET_GET = "ranking_maze_get_redis_req";
  static constexpr const char* PACKET_MY_RECORD_GET = "ranking_maze_my_record_get_redis_req";
  static constexpr const char* PACKET_SET = "ranking_maze_set_redis_req";

  static ranking_connect_mgr& instance();
  void init();

  // One page from start_index; is_reset clears the end of the list first.
  // False for a negative start, past the end of the list, or when the
  // channel refused it.
  bool ranking_maze_get(int in_start_index, bool in_is_reset);
  bool ranking_maze_my_record_get();
  // The stage a run reached, with the player's nickname of this moment;
  // false for a stage of 0 or less.
  bool ranking_maze_set_redis(int in_stage);

  // The answers (the requests' callbacks call them; public for tests).
  void on_ranking_maze_get_ans(const std::vector<std::string>* in_fields);
  void on_ranking_maze_my_record_get_ans(const std::vector<std::string>* in_fields);
  std::optional<ranking_rows> ranking_maze_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;
  bool ranking_maze_my_record_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  const util_packet_retrieve* util_retrieve() const { return util_retrieve_.get(); }

 private:
  ranking_connect_mgr() = default;
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
  bool is_ranking_get_end_ = false;
};

}  // namespace ns_ranking
