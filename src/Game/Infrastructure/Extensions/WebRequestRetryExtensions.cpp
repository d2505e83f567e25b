/*
 * Sends a request until it succeeds or the retries run out, waiting between tries. Only a
 * WebRequestException leads to another try; any other exception leaves the loop at once.
 */
#include "Game/Infrastructure/Extensions/WebRequestRetryExtensions.h"

#include <fmt/core.h>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Device.h"

namespace Corvel::Infrastructure {
namespace {

[[noreturn]] void GiveUp(int retryLimit, const std::exception_ptr& cause) {
  try {
    // Rethrown so that it is the current exception, which std::throw_with_nested captures.
    std::rethrow_exception(cause);
  } catch (...) {
    std::throw_with_nested(WebRequestRetryException(retryLimit));
  }
}

}  // namespace

WebRequestRetryException::WebRequestRetryException(int retryLimit)
    : std::runtime_error(fmt::format(
          "Couldn't send a EngineWebRequest with retry. Exceeded retry attempts limit of {0}.", retryLimit)) {
}

Task<HttpResponse> WebRequestRetryExtensions::SendWebRequestWithRetry(HttpRequest webRequest,
                                                                      int maxRetryAttempts,
                                                                      float retryDelay) {
  if (maxRetryAttempts <= 0) {
    throw std::invalid_argument(
        "Can't send a EngineWebRequest with retry. Max retry attempts is less or equal 0! "
        "(maxRetryAttempts)");
  }
  std::exception_ptr firstFailure;
  for (int retries = 0;; ++retries) {
    try {
      co_return co_await Service<IHttpClient>().Send(webRequest);
    } catch (const WebRequestException&) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
    // Tested after the failed send, so a limit of 2 allows three sends and two delays.
    if (retries == maxRetryAttempts) GiveUp(maxRetryAttempts, firstFailure);
    // The wait stands outside the handler because co_await is not allowed in a catch block.
    co_await Delay(retryDelay);
  }
}

}  // namespace Corvel::Infrastructure
