// The test game server as a program, for playing the game against it:
//
//   game_test_server [--rankers N] [--chat] [--notice BANNER.png]
//
// prints the address to give the game ("CM_GAME_SERVER=http://127.0.0.1:
// <port>/game_server/") on its first line and serves until it is stopped
// (Ctrl-C). --rankers seeds the maze ranking with N made-up players, so the
// ranking has pages to scroll. --chat seeds the English chat channel with a
// few lines from made-up players (one name and one text hold markup, which
// the chat must show as written). --notice puts one notice on the board,
// its banner the given picture served by this server and its link an http
// address (which the game refuses to open).
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <thread>

#include "game_test_server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  int rankers = 0;
  bool chat = false;
  std::string banner_file;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rankers") == 0 && i + 1 < argc) {
      rankers = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--chat") == 0) {
      chat = true;
    } else if (std::strcmp(argv[i], "--notice") == 0 && i + 1 < argc) {
      banner_file = argv[++i];
    } else {
      std::cerr << "usage: game_test_server [--rankers N] [--chat] [--notice BANNER.png]\n";
      return 2;
    }
  }
  cm_test::game_test_server server;
  for (int i = 0; i < rankers; ++i)
    server.set_ranker("seed" + std::to_string(i), "Trainer " + std::to_string(i + 1), 1 + (rankers - i) % 60);
  if (chat) {
    const char* rows[][3] = {{"chat-ann", "Ann", "Hello, trainers!"},
                             {"chat-bo", "Bo<b>ld</b>", "Who has beaten the stage 10 boss?"},
                             {"chat-cy", "Cy", "Fire beats grass: try <color=#FF0000>red</color> first"}};
    for (const auto& r : rows) {
      cm_test::game_test_server::chat_message m;
      m.uid = r[0];
      m.name = r[1];
      m.text = r[2];
      server.add_chat(m);
    }
  }
  if (!server.start()) {
    std::cerr << "game_test_server: cannot listen on 127.0.0.1\n";
    return 1;
  }
  if (!banner_file.empty()) {
    std::ifstream in(banner_file, std::ios::binary);
    if (!in) {
      std::cerr << "game_test_server: cannot read the banner " << banner_file << "\n";
      server.stop();
      return 1;
    }
    server.set_banner("notice.png", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    server.add_notice({1, server.banner_address("notice.png"), "The <color=#B03A2E>spring</color> maze opens this week.",
                       "http://127.0.0.1/spring"});
  }
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  std::cout << "CM_GAME_SERVER=" << server.base_address() << std::endl;
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.stop();
  return 0;
}
