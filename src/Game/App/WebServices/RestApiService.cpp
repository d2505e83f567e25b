/*
 * Posts JSON to the game's web service and folds the result into three outcomes: no connection,
 * error or success. Post checks reachability, fetches the install id, fills in the headers and
 * then awaits the answer. Transport failures are reported with the details of the request, whereas
 * an unwelcome status is only handed back to the caller.
 */
#include "Game/App/WebServices/RestApiService.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/IHttpClient.h"
#include "Engine/Services/INetworkReachability.h"
#include "Game/Analytics/CrashReportingExtensions.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

namespace Corvel::App {
namespace {

using Result = RestApiServiceResult;

constexpr long StatusOk = 200;

// The service knows only these two systems.
#ifdef __ANDROID__
constexpr const char* ClientSystem = "Android";
#else
constexpr const char* ClientSystem = "iOS";
#endif

/// The service relies on these names, misspellings included.
void SetDefaultRequestHeader(HttpRequest& request, const std::string& installId) {
  // This assigns the whole header list, so headers for a single request have to be added
  // afterwards.
  request.headers = {{"Content-Type", "application/json"},
                     {"cache-control", "no-cache"},
                     {"clientapp-os", ClientSystem},
                     {"clientapp-application", "Multiplication"},
                     {"clientapp-versionCode", std::to_string(AppBuildSettings::Version().VersionCode())},
                     {"clientapp-store", NameOf(AppBuildSettings::Store())},
                     {"clientapp-appId", AppBuildSettings::ApplicationIdentifier()},
                     {"clinetapp-installId", installId},
                     {"clinetapp-localeCode", Localization::Instance().SelectedLocale().code}};
}

TextMap ReportProperties(const HttpRequest& request, const WebRequestException& error) {
  return {{"Url", request.url},
          {"Conten", request.body.value_or("")},
          {"response.result", NameOf(error.failure)},
          {"response.responseCode", std::to_string(error.status)},
          {"response.error", error.what()}};
}

}  // namespace

Task<Result> RestApiService::Post(std::string url, Json data) {
  // Tested before the install id is fetched, so an offline call does no further work.
  if (!Service<INetworkReachability>().IsReachable()) co_return Result{NoInternetConnection()};
  const std::string installId = co_await CrashReportingExtensions::GetInstallId();
  HttpRequest request{.url = url, .body = data.dump()};
  SetDefaultRequestHeader(request, installId);
  try {
    const HttpResponse response = co_await Service<IHttpClient>().Send(request);
    // Other 2xx codes count as errors too: 204 gives Error{204}, without a report.
    if (response.status != StatusOk) co_return Result{Result::Error{response.status}};
    co_return Result{Result::Success{response.body}};
  } catch (const WebRequestException& error) {
    // The request is declared outside the try block so that its URL and body can still be read
    // here. Exceptions of other types are not caught and reach the awaiting caller.
    Exceptions::Report(std::current_exception(), ReportProperties(request, error));
    co_return Result{Result::Error{error.status}};
  }
}

}  // namespace Corvel::App
