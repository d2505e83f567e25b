#pragma once

#include <string>
#include <variant>

#include "Engine/Async/Task.h"
#include "Engine/Core/Json.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

/// Nothing was sent.
struct NoInternetConnection {};

struct RestApiServiceResult {
  struct Error {
    /// 0 when no answer arrived.
    long statusCode = 0;
  };

  struct Success {
    std::string body;
  };

  std::variant<NoInternetConnection, Error, Success> outcome;

  bool IsSuccess() const { return std::holds_alternative<Success>(outcome); }
};

/// The client of the game's own web service.
namespace RestApiService {

/// Sends `data` with the headers that identify this installation. Only status 200 is a success. There is no
/// time limit and no retry; dropping the task ends the request.
Task<RestApiServiceResult> Post(std::string url, Json data);

}  // namespace RestApiService
}  // namespace Corvel::App
