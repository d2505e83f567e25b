#pragma once

#include "Engine/Services/IHttpClient.h"

namespace Platform {

/// Moves each request on once a frame, without waiting. Certificates are verified, and only http and https
/// are spoken, also after a redirect.
class CurlHttpClient final : public Engine::IHttpClient {
 public:
  Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request,
                                          Engine::CancellationToken cancellation) override;
  bool HasRequestInFlight() const override { return inFlight_.use_count() > 1; }

 private:
  /// Every running request holds a copy, and so may safely outlive the client.
  std::shared_ptr<void> inFlight_ = std::make_shared<char>();
};

}  // namespace Platform
