/*
 * Runs an httplib server on its own thread and, for HTTPS, makes a throwaway certificate in
 * memory. start() binds on the caller's thread, launches the serving thread and polls until it
 * runs; stop() ends the loop and joins. refusing_port needs no thread: it only holds a bound
 * socket.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace cm_test {
namespace {

// A self-signed P-256 certificate for 127.0.0.1, valid for a day.
struct self_signed {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;

  self_signed() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // An early return can leave one pointer null, which the destructor allows because both free
    // functions accept null.
    if (!key || !cert) return;
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Using the subject as issuer makes the certificate self-signed. Signing comes last because
    // the signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~self_signed() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

}  // namespace

loopback_server::loopback_server() : loopback_server(std::make_unique<httplib::Server>(), false) {}

loopback_server::loopback_server(std::unique_ptr<httplib::Server> server, bool tls)
    : server_(std::move(server)), tls_(tls) {}

std::unique_ptr<loopback_server> loopback_server::make_tls() {
  const self_signed id;  // SSLServer takes its own references
  return std::unique_ptr<loopback_server>(
      new loopback_server(std::make_unique<httplib::SSLServer>(id.cert, id.key), true));
}

loopback_server::~loopback_server() { stop(); }

bool loopback_server::start() {
  if (thread_.joinable()) return true;
  if (!server_->is_valid()) return false;
  // Binding before the thread starts means port_ is final before url() is used.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void loopback_server::stop() {
  // Makes repeated calls harmless, such as TearDown() followed by the destructor.
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string loopback_server::url(std::string_view path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

refusing_port::refusing_port() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port, which getsockname() then reads back. If either call
  // fails, port_ stays -1.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
    port_ = ntohs(addr.sin_port);
  }
}

refusing_port::~refusing_port() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace cm_test
