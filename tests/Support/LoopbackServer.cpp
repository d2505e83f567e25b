#include "Support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
  bool closing = false;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.path,
                        {request.params.begin(), request.params.end()},
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    changed.wait(lock, [&] { return closing || replies.contains(request.path); });
    const Reply& reply = replies[request.path];
    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  const auto handler = std::bind_front(&State::Handle, state_.get());
  state_->server.Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback address.");
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  // A server that is stopped before it runs would never end.
  while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->closing = true;
  }
  state_->changed.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  state_->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}
