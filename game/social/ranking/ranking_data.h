// The maze ranking's rows and constants. The server keeps the list; the
// client holds only the rows of the pages it has been sent.
#pragma once

#include <string>
#include <utility>

namespace ns_ranking {

struct ranking_enum {
  enum class type : int { NONE = -1, DUNGEON_MAZE = 0 };
  enum class sub_type : int { NONE = -1, NORMAL = 0 };
  // Ranks 1 to 3 are the top rankers, who wear a medal.
  static constexpr int RANKER_MAX = 3;
  // Characters of a shortened name.
  static constexpr int NAME_LEN_MAX = 10;
  // The top of the percent scale.
  static constexpr float PERCENT_MAX_ETC = 100.0f;
};

// One ranking row: `index` is its position in the server's list as the server
// numbers it (-1 for the player's own record), `value` the maze stage reached,
// counted over the whole maze.
class ranking_data_abstract {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_data_abstract";
  ranking_data_abstract(int in_index, std::string in_uid, std::string in_name, int in_rank, int in_value)
      : index_(in_index), uid_(std::move(in_uid)), name_(std::move(in_name)), rank_(in_rank), value_(in_value) {}
  virtual ~ranking_data_abstract() = default;

  int index() const { return index_; }
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int rank() const { return rank_; }
  int value() const { return value_; }
  // The player's own row.
  virtual bool is_me() const;

 private:
  int index_ = -1;
  std::string uid_;
  std::string name_;
  int rank_ = -1;
  int value_ = -1;
};

class ranking_data_normal : public ranking_data_abstract {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_data_normal";
  using ranking_data_abstract::ranking_data_abstract;
};

}  // namespace ns_ranking
