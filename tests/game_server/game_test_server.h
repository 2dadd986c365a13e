// A game server for tests and local play, on 127.0.0.1: it answers the
// packets of the maze ranking, the chat, the mail box, the purchases and the
// offline time from rows it keeps in memory, and records every request.
//
// Packets arrive as the game's channels post them: the main channel at
// "/game_server/game/<packet>.php", the cache channel at
// "/game_server/redis/<packet>.php", form fields in the body. An answer is
// the packet's fields joined by "|": field 0 the packet name, field 1 the
// result code (1 success), then the packet's own fields; lists of rows end
// with "end". A packet the server does not know answers result 0.
//
// Handlers run on the server's thread; every public operation takes the one
// lock, so tests may read and seed rows while the game talks to it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cm_test {

class loopback_server;

class game_test_server {
 public:
  using form = std::map<std::string, std::string>;
  enum class channel { main, cache };
  struct request {
    channel on = channel::main;
    std::string packet;
    form fields;
  };
  // One player's row of the maze ranking.
  struct ranker {
    std::string uid;
    std::string name;
    int stage = 0;
  };
  struct chat_message {
    std::int64_t index = 0;
    int channel = 0;
    int type = 0;
    std::string uid;
    std::string name;
    std::string text;
    std::int64_t time = 0;
  };
  // One mail holds at most one reward (kind, index as the server numbers
  // it, amount); a kind of -1 is a mail without reward.
  struct mail {
    std::int64_t index = 0;
    int type = 0;
    int reward_type = -1;
    int reward_index = -1;
    std::int64_t reward_value = 0;
    std::string title;  // the first text of the type's templates
    std::int64_t time = 0;
    int expire_sec = -1;  // seconds left; -1 for a mail that does not expire
    bool is_read = false;
    bool is_taken = false;
  };

  game_test_server();
  ~game_test_server();
  game_test_server(const game_test_server&) = delete;
  game_test_server& operator=(const game_test_server&) = delete;

  // Binds a free port and serves until stop().
  bool start();
  void stop();
  int port() const;
  // The address the game takes as its server setting:
  // "http://127.0.0.1:<port>/game_server/".
  std::string base_address() const;

  // The answer of one request, as the HTTP handler gives it (used by it,
  // and by tests of the server's rules without a socket).
  std::string answer(channel in_channel, const std::string& in_packet, const form& in_fields);

  // --- what arrived ------------------------------------------------------------
  std::vector<request> requests() const;
  int count(std::string_view in_packet) const;
  void clear_requests();

  // --- seeding and replacing answers ------------------------------------------------
  // As "ranking_maze_set_redis_req" does: a player's best stage (a lower
  // stage leaves the best as it is) under the latest name.
  void set_ranker(const std::string& in_uid, const std::string& in_name, int in_stage);
  std::vector<ranker> ranking() const;
  void add_chat(chat_message in_message);
  void add_mail(const std::string& in_uid, mail in_mail);
  std::vector<mail> mails(const std::string& in_uid) const;
  // The title and description a mail type's texts answer with.
  void set_mail_text(int in_type, const std::string& in_title, const std::string& in_desc);
  // The next answers of a packet are this text as it stands (a cut or
  // damaged answer); none restores the server's own answer.
  void set_answer_override(const std::string& in_packet, std::optional<std::string> in_text);

 private:
  std::string answer_locked(channel in_channel, const std::string& in_packet, const form& in_fields);
  void set_ranker_locked(const std::string& in_uid, const std::string& in_name, int in_stage);
  // The ranking in order: best stage first, equal stages by who reached it first.
  std::vector<const ranker*> ordered_ranking() const;
  int rank_of(int in_stage) const;

  mutable std::mutex mutex_;
  std::unique_ptr<loopback_server> http_;
  std::vector<request> requests_;
  std::map<std::string, std::string> overrides_;
  std::vector<ranker> ranking_;  // in the order the players first reached their stage
  std::vector<chat_message> chat_;
  std::int64_t chat_next_index_ = 1;
  std::map<std::string, std::vector<mail>> mail_;
  std::int64_t mail_next_index_ = 1;
  std::map<int, std::pair<std::string, std::string>> mail_texts_;
  std::map<std::string, std::int64_t> offline_time_;
  std::map<std::string, std::vector<int>> purchases_;  // product indexes bought, by uid
  // The server's seconds: one further for every answer, so times are
  // ordered and tests do not depend on the wall clock.
  std::int64_t clock_ = 1'700'000'000;
};

}  // namespace cm_test
