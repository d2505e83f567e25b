#pragma once

#include "Engine/Services/IHttpClient.h"

namespace Platform {

/// Moves each request on once a frame, without waiting. Certificates are verified, and only http and https
/// are spoken. A GET follows up to eight redirects, and none from https to http. A request with a body
/// follows none: it answers the redirect's own status, so that what it carries reaches no other host.
class CurlHttpClient final : public Engine::IHttpClient {
 public:
  /// Trusts the system's certificate authorities, and also the certificates given here in PEM, such as a
  /// loopback server's own.
  explicit CurlHttpClient(std::string trustedCertificates = {})
      : trustedCertificates_(std::move(trustedCertificates)) {}

  Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request,
                                          Engine::CancellationToken cancellation) override;
  bool HasRequestInFlight() const override { return inFlight_.use_count() > 1; }

 private:
  std::string trustedCertificates_;
  /// Every running request holds a copy, and so may safely outlive the client.
  std::shared_ptr<void> inFlight_ = std::make_shared<char>();
};

}  // namespace Platform
