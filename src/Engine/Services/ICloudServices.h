#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/EnumName.h"
#include "Engine/Services/RuntimeConfig.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(CloudServicesState, Uninitialized, Initializing, Initialized)

struct ServicesInitializationException final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AuthenticationException final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RequestFailedException final : std::runtime_error {
  RequestFailedException(int errorCode, const std::string& message)
      : std::runtime_error(message), errorCode(errorCode) {}

  int errorCode;
};

/// Who asks for a configuration. A server may answer each player differently.
struct ConfigRequest {
  std::string userId;
  std::string environmentId;
  TextMap attributes;
};

/// The source of the remote configuration: initialise, sign in, then fetch.
class ICloudServices {
 public:
  virtual ~ICloudServices() = default;

  virtual Task<> Initialize(std::string environmentName) = 0;
  virtual CloudServicesState State() const = 0;

  /// Whether signing in is worth a try now.
  virtual bool IsReachable() const = 0;
  virtual Task<> SignInAnonymously() = 0;
  virtual bool IsSignedIn() const = 0;

  /// Replaces `Config()` with the server's answer. A fetch that fails changes nothing.
  virtual Task<> FetchConfig(ConfigRequest request, CancellationToken cancellation) = 0;
  /// The last good answer, which may be that of an earlier run. Empty when there has been none.
  virtual const RuntimeConfig& Config() const = 0;
};

}  // namespace Engine
