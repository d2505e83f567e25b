/*
 * Posts JSON to a local test server and checks both ends: what the server receives, and which
 * result and crash report the caller gets. The result is a variant that tells success, an error
 * with its status and a missing connection apart.
 */
#include <nlohmann/json.hpp>

#include "Engine/Services/BuildSettings.h"
#include "Game/App/WebServices/RestApiService.h"
#include "Support/NetworkTest.h"

namespace Corvel::App {
namespace {

using namespace testing;

struct RestApiServiceTest : NetworkTest {
  // The ë has to arrive as it stands, since the server's copy of the body is compared with this
  // text.
  static constexpr const char* Body = R"({"Email":"zoë@example.com"})";

  auto Post(const std::string& url) { return Finish(RestApiService::Post(url, Json::parse(Body))).outcome; }

  static auto IsError(long status) { return VariantWith<RestApiServiceResult::Error>(FieldsAre(status)); }
};

TEST_F(RestApiServiceTest, SendsTheBodyWithTheNineHeaders) {
  crashReporter->installId = "id";
  Service<BuildSettings>().Override("version", "1.2.3");
  // Version and build number are packed with two digits a part, so 1.2.3 and 4 give 1020304.
  Service<BuildSettings>().Override("buildNumber", "4");
  server.Answer("/join", {.body = "welcome"});
  EXPECT_THAT(Post(server.Url("/join")), VariantWith<RestApiServiceResult::Success>(FieldsAre("welcome")));

  // A superset leaves room for headers that the HTTP client adds by itself.
  const auto headers =
      IsSupersetOf({Pair("Content-Type", "application/json"), Pair("cache-control", "no-cache"),
                    Pair("clientapp-os", "iOS"), Pair("clientapp-application", "Multiplication"),
                    Pair("clientapp-versionCode", "1020304"), Pair("clientapp-store", "GooglePlay"),
                    Pair("clientapp-appId", "com.example.timestrail"), Pair("clinetapp-installId", "id"),
                    Pair("clinetapp-localeCode", "en")});
  EXPECT_THAT(server.Requests(), ElementsAre(FieldsAre("POST", "/join", _, headers, Body)));
}

TEST_F(RestApiServiceTest, OnlyStatus200SucceedsAndOnlyFailedRequestsAreReported) {
  server.Answer("/204", {.status = 204});
  server.Answer("/500", {.status = 500});
  // Another 2xx status is an error to the caller too, but it isn't reported.
  EXPECT_THAT(Post(server.Url("/204")), IsError(204));
  EXPECT_THAT(Post(server.Url("/500")), IsError(500));
  // Without an answer there is no status, so it is given as 0.
  EXPECT_THAT(Post("/no/address"), IsError(0));
  network->reachable = false;
  EXPECT_THAT(Post(server.Url("/204")), VariantWith<NoInternetConnection>(_));

  // The bad address and the attempt without a connection never got to the server.
  EXPECT_THAT(server.Requests(), SizeIs(2));
  ASSERT_THAT(crashReporter->reports, SizeIs(2));
  EXPECT_THAT(crashReporter->reports[0].properties,
              ElementsAre(Pair("Url", server.Url("/500")), Pair("Conten", Body),
                          Pair("response.result", "ProtocolError"), Pair("response.responseCode", "500"),
                          Key("response.error")));
}

}  // namespace
}  // namespace Corvel::App
