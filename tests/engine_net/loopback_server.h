// An HTTP (or HTTPS) server on 127.0.0.1 for tests of network code: bound
// to a free port, serving from its own thread until stopped.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace cm_test {

class loopback_server {
 public:
  // Plain HTTP.
  loopback_server();
  // HTTPS with a freshly made self-signed certificate for "127.0.0.1",
  // which a verifying client must refuse.
  static std::unique_ptr<loopback_server> make_tls();
  ~loopback_server();
  loopback_server(const loopback_server&) = delete;
  loopback_server& operator=(const loopback_server&) = delete;

  // Register handlers before start().
  httplib::Server& server() { return *server_; }

  // Binds, starts serving and waits (at most 5 s) until it listens.
  bool start();
  // Stops and joins; waits for handlers that are still running.
  void stop();

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>" (https for a TLS server).
  std::string url(std::string_view path) const;

 private:
  explicit loopback_server(std::unique_ptr<httplib::Server> server, bool tls);

  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  int port_ = -1;
  std::thread thread_;
};

// A port on 127.0.0.1 that is bound but not listening, so connecting to it
// is refused, and that no one else can take while this object lives.
class refusing_port {
 public:
  refusing_port();
  ~refusing_port();
  refusing_port(const refusing_port&) = delete;
  refusing_port& operator=(const refusing_port&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = -1;
};

}  // namespace cm_test
