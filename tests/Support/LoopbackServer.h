#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1 that answers as it is told and remembers what it was asked. One that
/// speaks https shows a certificate that signs itself, which a client accepts only when told to trust
/// `Certificate()`.
class LoopbackServer final {
 public:
  enum class Scheme { Http, Https };

  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string location;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// In PEM.
  static const std::string& Certificate();

  std::string Url(const std::string& path = {}) const;

  /// Requests for a path are left waiting until it has an answer.
  void Answer(const std::string& path, Reply reply);
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
