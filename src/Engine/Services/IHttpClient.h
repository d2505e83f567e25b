#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/EnumName.h"
#include "Engine/Core/TextMap.h"

namespace Engine {

struct HttpRequest {
  std::string url;
  /// Escaped and added to the address.
  TextMap query;
  TextMap headers;
  /// A request with a body is a POST, any other a GET.
  std::optional<std::string> body;
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

/// A protocol error is a status of 400 or above; a data-processing error is an answer that cannot be read.
BOOST_DEFINE_ENUM_CLASS(WebRequestFailure, ConnectionError, ProtocolError, DataProcessingError)

class WebRequestException final : public std::runtime_error {
 public:
  WebRequestException(WebRequestFailure failure, long status, const std::string& message)
      : std::runtime_error(message), failure(failure), status(status) {}

  WebRequestFailure failure;
  /// 0 when no answer arrived.
  long status;
};

/// Sends http and https requests while the frames go on.
class IHttpClient {
 public:
  static constexpr std::size_t MaxResponseBytes = 256 * 1024;

  virtual ~IHttpClient() = default;

  /// Has no time limit, and fails with `WebRequestException`. Cancelling or dropping the task aborts it.
  virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken cancellation = {}) = 0;

  /// A server answers in real time, so whoever runs frames faster than that must slow down meanwhile.
  virtual bool HasRequestInFlight() const = 0;
};

}  // namespace Engine
