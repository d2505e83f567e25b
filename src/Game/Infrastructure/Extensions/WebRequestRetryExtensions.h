#pragma once

#include <stdexcept>

#include "Engine/Services/IHttpClient.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// The retries are used up. The first failure is nested in it.
class WebRequestRetryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit WebRequestRetryException(int retryLimit);
};

namespace WebRequestRetryExtensions {

/// After a `WebRequestException`, sends again up to `maxRetryAttempts` times, each after `retryDelay` seconds
/// of game time.
Task<HttpResponse> SendWebRequestWithRetry(HttpRequest webRequest, int maxRetryAttempts, float retryDelay);

}  // namespace WebRequestRetryExtensions
}  // namespace Corvel::Infrastructure
