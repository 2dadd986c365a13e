// A game server for tests and local play, on 127.0.0.1: it answers the
// packets of the maze ranking, the chat, the mail box, the purchases and the
// offline time from rows it keeps in memory, and records every request.
// It also serves the operator tool's handlers for any number of operator
// sites ("live", "test", ...) at "/<site>/handler/<packet>.php", each site
// with accounts of its own.
//
// Packets arrive as the game's channels post them: the main channel at
// "/game_server/game/<packet>.php", the cache channel at
// "/game_server/redis/<packet>.php", form fields in the body. An answer is
// the packet's fields joined by "|": field 0 the packet name, field 1 the
// result code (1 success), then the packet's own fields; lists of rows end
// with "end". A packet the server does not know answers result 0.
//
// It serves banner pictures at "/banner/<name>" (GET) for the notice board.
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
  enum class channel { main, cache, op };
  struct request {
    channel on = channel::main;
    std::string packet;
    form fields;
    std::string site;  // the operator site of a request on channel op
  };
  // One account of an operator site: what its load answer carries, and the
  // saved records as (server name, save text) rows.
  struct op_account {
    std::string uid;
    std::string nickname;
    int db_index = 0;  // -1: the nickname lookup answers without one
    std::string version{};
    bool is_newbie = false;
    bool is_ranking_visible = true;
    bool is_ban = false;
    int state = 0;
    std::string join_date{};
    std::vector<std::pair<std::string, std::string>> saves{};
    bool is_locked = true;  // until "user_maintenance_end_req"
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

  // One notice of the notice board: its key, banner address, text and link.
  struct notice {
    int type = 0;
    std::string url_img;
    std::string text;
    std::string url;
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
  // The base address of an operator site: "http://127.0.0.1:<port>/<site>".
  std::string op_base_address(const std::string& in_site) const;

  // The answer of one request, as the HTTP handler gives it (used by it,
  // and by tests of the server's rules without a socket).
  std::string answer(channel in_channel, const std::string& in_packet, const form& in_fields);
  std::string answer_op(const std::string& in_site, const std::string& in_packet, const form& in_fields);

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
  // The seconds left of a player's chat ban, as "chat_block_get_req" answers.
  void set_chat_ban(const std::string& in_uid, int in_seconds);
  void add_mail(const std::string& in_uid, mail in_mail);
  std::vector<mail> mails(const std::string& in_uid) const;
  // One limited offer the purchase info reports: its type, the seconds until
  // it starts and until it ends (they count down with the server's clock).
  void set_offer(int in_type, std::int64_t in_sec_start, std::int64_t in_sec_end);
  // One reward of a product as the purchase rewards report it.
  void set_purchase_reward(const std::string& in_product_id, int in_type, int in_index, std::int64_t in_value);
  // The title and description a mail type's texts answer with.
  void set_mail_text(int in_type, const std::string& in_title, const std::string& in_desc);
  // The next answers of a packet are this text as it stands (a cut or
  // damaged answer); none restores the server's own answer.
  void set_answer_override(const std::string& in_packet, std::optional<std::string> in_text);
  // The next answers of a packet carry this HTTP status and no body; none
  // restores the server's own answer.
  void set_status_override(const std::string& in_packet, std::optional<int> in_status);
  // The notices "notice_get_req" lists, in the order added.
  void add_notice(notice in_notice);
  // The bytes served at "/banner/<name>" (as a PNG); the address of one.
  void set_banner(const std::string& in_name, std::string in_bytes);
  std::string banner_address(const std::string& in_name) const;
  // How often a banner was asked for.
  int banner_count(const std::string& in_name) const;
  // --- operator sites ---------------------------------------------------------------
  void add_op_account(const std::string& in_site, op_account in_account);
  std::optional<op_account> find_op_account(const std::string& in_site, const std::string& in_uid) const;
  // The result "enable_req" answers (1 unless set).
  void set_op_enable_result(int in_result);

 private:
  std::string answer_locked(channel in_channel, const std::string& in_packet, const form& in_fields);
  void set_ranker_locked(const std::string& in_uid, const std::string& in_name, int in_stage);
  // The ranking in order: best stage first, equal stages by who reached it first.
  std::vector<const ranker*> ordered_ranking() const;
  int rank_of(int in_stage) const;
  std::string answer_op_locked(const std::string& in_site, const std::string& in_packet, const form& in_fields);

  mutable std::mutex mutex_;
  std::unique_ptr<loopback_server> http_;
  std::vector<request> requests_;
  std::map<std::string, std::string> overrides_;
  std::map<std::string, int> status_overrides_;
  std::vector<ranker> ranking_;  // in the order the players first reached their stage
  std::vector<chat_message> chat_;
  std::int64_t chat_next_index_ = 1;
  std::map<std::string, int> chat_ban_;
  std::map<std::string, std::vector<mail>> mail_;
  std::int64_t mail_next_index_ = 1;
  std::map<int, std::pair<std::string, std::string>> mail_texts_;
  std::map<std::string, std::int64_t> offline_time_;
  std::map<std::string, std::vector<std::string>> purchases_;  // product ids bought, by uid
  struct offer {
    int type = 0;
    std::int64_t start = 0;  // server seconds
    std::int64_t end = 0;
  };
  std::vector<offer> offers_;
  struct purchase_reward {
    std::string product_id;
    int type = 0;
    int index = 0;
    std::int64_t value = 0;
  };
  std::vector<purchase_reward> purchase_rewards_;
  std::vector<notice> notices_;
  std::map<std::string, std::string> banners_;
  std::map<std::string, int> banner_counts_;
  std::map<std::string, std::vector<op_account>> op_accounts_;  // by site
  int op_enable_result_ = 1;
  // The server's seconds: one further for every answer, so times are
  // ordered and tests do not depend on the wall clock.
  std::int64_t clock_ = 1'700'000'000;
};

}  // namespace cm_test
