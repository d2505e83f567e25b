/*
 * Serves GET and POST requests from a table of replies by path, holding each request back until
 * its path has an entry. The library's threads run the handler while the test's thread adds
 * replies and reads requests, so the table, the request list and the closing flag share one mutex.
 * A condition variable wakes the waiting handlers. For https, one key and certificate are made on
 * first use and kept for the whole process.
 */
#include "Support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

/// The key and the certificate for 127.0.0.1 that every https server of a run shows.
class Identity final {
 public:
  Identity() {
    X509* certificate = certificate_.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day ahead, so the present lies well inside the range.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and being marked as an authority below lets a client
    // take the certificate as its own root.
    X509_set_issuer_name(certificate, name);
    Extend(NID_basic_constraints, "critical,CA:TRUE");
    // Clients compare an address with an entry of the IP kind; a DNS entry would not match it.
    Extend(NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes after all the fields and extensions, because the signature covers them.
    if (X509_sign(certificate, key_.get(), EVP_sha256()) == 0) throw std::runtime_error("Cannot sign.");

    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), certificate);
    char* bytes = nullptr;
    // This points into the buffer that the BIO owns, without a terminating zero, so the text is
    // copied by its length before the BIO is freed.
    const long size = BIO_get_mem_data(text.get(), &bytes);
    pem_.assign(bytes, size);
  }

  static const Identity& Instance() {
    static const Identity identity;
    return identity;
  }

  EVP_PKEY* Key() const { return key_.get(); }
  X509* Certificate() const { return certificate_.get(); }
  const std::string& Pem() const { return pem_; }

 private:
  void Extend(int kind, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate_.get(), certificate_.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
    // The certificate takes a copy, at the end of its list, so the extension made here still has
    // to be freed.
    X509_add_ext(certificate_.get(), extension, -1);
    X509_EXTENSION_free(extension);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), X509_free};
  std::string pem_;
};

std::unique_ptr<httplib::Server> ServerFor(LoopbackServer::Scheme scheme) {
  if (scheme == LoopbackServer::Scheme::Http) return std::make_unique<httplib::Server>();
  const Identity& identity = Identity::Instance();
  return std::make_unique<httplib::SSLServer>(identity.Certificate(), identity.Key());
}

}  // namespace

struct LoopbackServer::State {
  explicit State(Scheme scheme) : scheme(scheme), server(ServerFor(scheme)) {}

  Scheme scheme;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
  bool closing = false;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that a test can see a request that has no answer yet.
    requests.push_back({request.method,
                        request.path,
                        {request.params.begin(), request.params.end()},
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    // Waiting releases the mutex, which lets Answer and Requests in meanwhile. A reply stays in
    // the table, so later requests for its path are answered at once.
    changed.wait(lock, [&] { return closing || replies.contains(request.path); });
    const Reply& reply = replies[request.path];
    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>(scheme)) {
  const auto handler = std::bind_front(&State::Handle, state_.get());
  state_->server->Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
  // Binding happens before the thread starts, so the port is known and Url works once the
  // constructor returns.
  state_->port = state_->server->bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback address.");
  state_->listener = std::thread([this] { state_->server->listen_after_bind(); });
  // A server that is stopped before it runs would never end.
  while (!state_->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the mutex, so that a handler about to wait cannot miss the wake-up.
    state_->closing = true;
  }
  // Handlers still waiting must be let go before the join, as the listener ends only after they
  // have returned.
  state_->changed.notify_all();
  state_->server->stop();
  state_->listener.join();
}

const std::string& LoopbackServer::Certificate() {
  return Identity::Instance().Pem();
}

std::string LoopbackServer::Url(const std::string& path) const {
  const char* scheme = state_->scheme == Scheme::Https ? "https" : "http";
  // Nothing is put between port and path, so the path has to bring its leading slash.
  return fmt::format("{}://127.0.0.1:{}{}", scheme, state_->port, path);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  // Handlers for different paths wait on the same variable, so all are woken and each checks for
  // its own path.
  state_->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}
