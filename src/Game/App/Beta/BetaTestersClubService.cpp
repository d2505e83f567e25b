/*
 * Posts a join request, reports it to analytics only if it succeeded, and returns the result
 * either way.
 */
#include "Game/App/Beta/BetaTestersClubService.h"

#include <nlohmann/json.hpp>

#include "Game/Analytics/AppAnalytics.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"

namespace Corvel::App::BetaTestersClubService {

// The address is taken by value because the coroutine still reads it after waiting for the post.
Task<RestApiServiceResult> CreateRequestToJoin(std::string email) {
  const std::string service = Game::Instance().RemoteConfig().betaClub.apiServiceUrl.Value();
  if (service.empty()) co_return RestApiServiceResult{RestApiServiceResult::Error{}};

  const auto result = co_await RestApiService::Post(service + "/v2/joinrequests", {{"Email", email}});
  if (result.IsSuccess()) AppAnalytics::BetaTesters::JoinRequestSubmitted(email);
  co_return result;
}

}  // namespace Corvel::App::BetaTestersClubService
