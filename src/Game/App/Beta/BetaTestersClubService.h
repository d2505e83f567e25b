#pragma once

#include <string>

#include "Game/App/WebServices/RestApiService.h"

namespace Corvel::App::BetaTestersClubService {

/// Sends the address to the club's web service. A build that knows no such service answers an error.
Task<RestApiServiceResult> CreateRequestToJoin(std::string email);

}  // namespace Corvel::App::BetaTestersClubService
