/*
 * Sends requests to servers on this machine and checks what arrives there, where redirects lead
 * and how failures are reported. Finish waits for a task's result and passes on its exception,
 * while StepUntil runs the engine until a condition holds. The servers keep the requests they
 * receive, so their counts also prove what was not sent.
 */
#include "Engine/Services/IHttpClient.h"
#include "Game/Infrastructure/Extensions/WebRequestRetryExtensions.h"
#include "Support/NetworkTest.h"

namespace {

using namespace Engine;
using namespace testing;
using Corvel::Infrastructure::WebRequestRetryExtensions::SendWebRequestWithRetry;

struct HttpClientTest : NetworkTest {
  IHttpClient& client = Service<IHttpClient>();
};

TEST_F(HttpClientTest, APostArrivesWholeAndIsSentNowhereElse) {
  LoopbackServer elsewhere;
  // Were a redirect followed, the result would be this 201 and not the redirect's own status.
  elsewhere.Answer("/new", {.status = 201});
  // The & and = inside the query value would split it into further parameters if they were not
  // encoded. The parameter already in the address has to survive beside it.
  const HttpRequest request{server.Url("/old?x=1"), {{"q", "a&b=c d"}}, {{"Content-Type", "text/x"}}, "{}"};
  for (const int status : {301, 302, 303, 307, 308}) {
    server.Answer("/old", {.status = status, .location = elsewhere.Url("/new")});
    EXPECT_EQ(Finish(client.Send(request)).status, status);
  }
  EXPECT_THAT(
      server.Requests(),
      AllOf(SizeIs(5), Each(FieldsAre("POST", "/old", ElementsAre(Pair("q", "a&b=c d"), Pair("x", "1")),
                                      Contains(Pair("Content-Type", "text/x")), "{}"))));
  EXPECT_THAT(elsewhere.Requests(), IsEmpty());

  // The line break would let one header value start a second header, so the request has to end in
  // an exception.
  EXPECT_THROW(Finish(client.Send({.url = server.Url("/new"), .headers = {{"X-Id", "7\r\nX-More: 1"}}})),
               std::invalid_argument);
}

TEST_F(HttpClientTest, AGetIsRedirectedButNeverFromHttpsToHttp) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  for (LoopbackServer* target : {&server, &secure}) {
    // The body is the server's own address, which tells the test where a request has landed.
    target->Answer("/found", {.body = target->Url()});
    target->Answer("/to-http", {.status = 302, .location = server.Url("/found")});
    target->Answer("/to-https", {.status = 301, .location = secure.Url("/found")});
  }
  const std::pair<std::string, std::string> followed[] = {{server.Url("/to-http"), server.Url()},
                                                          {server.Url("/to-https"), secure.Url()},
                                                          {secure.Url("/to-https"), secure.Url()}};
  for (const auto& [url, landing] : followed) EXPECT_EQ(Finish(client.Send({url})).body, landing) << url;
  // The first case asks this server twice, for the redirect and for the page. The second asks it
  // once before moving to HTTPS, and the third not at all.
  EXPECT_THAT(server.Requests(), SizeIs(3));

  try {
    Finish(client.Send({secure.Url("/to-http")}));
    ADD_FAILURE();
  } catch (const WebRequestException& error) {
    EXPECT_EQ(std::pair(error.failure, error.status), std::pair(WebRequestFailure::ConnectionError, 302L));
    EXPECT_EQ(error.what(), "The redirect to " + server.Url("/found") + " is refused.");
  }
  // Still three, so the refused redirect never reached the page over HTTP.
  EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(HttpClientTest, EachFailureHasItsKindAndStatus) {
  using enum WebRequestFailure;
  server.Answer("/broken", {.status = 500});
  // One byte more than the client accepts.
  server.Answer("/huge", {.body = std::string(IHttpClient::MaxResponseBytes + 1, 'x')});
  server.Answer("/local", {.status = 302, .location = "file:///dev/null"});
  server.Answer("/loop", {.status = 302, .location = "/loop"});
  // The status is that of the last answer received: 200 for the body that is too large, 302 for a
  // redirect that is refused or never ends, and 0 where no answer came at all.
  const std::tuple<std::string, WebRequestFailure, long> cases[] = {
      {server.Url("/broken"), ProtocolError, 500},
      {server.Url("/huge"), DataProcessingError, 200},
      {server.Url("/local"), ConnectionError, 302},
      {server.Url("/loop"), ConnectionError, 302},
      {"file:///dev/null", ConnectionError, 0},
      {"http://127.0.0.1:1/", ConnectionError, 0},
      {"/no/host", ConnectionError, 0},
      {"", ConnectionError, 0}};
  for (const auto& [url, failure, status] : cases) {
    try {
      Finish(client.Send({url}));
      // Reached only if the request succeeds, which none of these may.
      ADD_FAILURE() << url;
    } catch (const WebRequestException& error) {
      EXPECT_EQ(std::pair(error.failure, error.status), std::pair(failure, status)) << url;
    }
  }
}

TEST_F(HttpClientTest, AnUnansweredRequestEndsWhenCancelledOrDropped) {
  const CancellationSource source;
  const auto canceled = client.Send({server.Url("/never")}, source.Token());
  // Optional, so that the test can destroy the task before its scope ends.
  std::optional dropped = client.Send({server.Url("/never")});
  // Both requests have to be under way first, or the test would not show that running ones are
  // ended.
  StepUntil([&] { return server.Requests().size() == 2; });

  source.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());
  // Cancelling ends only the request that was given the token; the other runs on until its task is
  // dropped.
  EXPECT_TRUE(client.HasRequestInFlight());
  dropped.reset();
  EXPECT_FALSE(client.HasRequestInFlight());
}

TEST_F(HttpClientTest, RetriesWaitAndThenSucceedOrGiveUpWithTheFirstFailure) {
  // Allows two retries, one second apart. After the first failure nothing may be sent for 0.9
  // seconds, and the answer is changed within that pause, so the retries meet the later status.
  const auto firstFailsWith500 = [&](int laterStatus) {
    server.Answer("/", {.status = 500});
    const auto task = SendWebRequestWithRetry({server.Url("/")}, 2, 1);
    StepUntil([&] { return !client.HasRequestInFlight(); });
    Wait(0.9F);
    EXPECT_FALSE(client.HasRequestInFlight());
    server.Answer("/", {.status = laterStatus});
    return task;
  };
  try {
    Finish(firstFailsWith500(503));
    ADD_FAILURE();
  } catch (const Corvel::Infrastructure::WebRequestRetryException&) {
    // The message ends with the 500 of the first try, although both retries were answered with
    // 503.
    EXPECT_THAT(Describe(std::current_exception()), AllOf(HasSubstr("limit of 2."), EndsWith("HTTP 500")));
  }
  // The first try and two retries.
  EXPECT_THAT(server.Requests(), SizeIs(3));
  EXPECT_EQ(Finish(firstFailsWith500(200)).status, 200);
}

}  // namespace
