/*
 * Follows a parent who joins the beta club from the contact tab, with a local server in place of
 * the real service. A test sets the server's answer, submits the address through the pages and
 * then compares what the player sees with the requests received and the events logged. An address
 * counts as submitted when it appears in an action event, which must happen for a successful
 * answer and not for an error or a redirect.
 */
#include "Support/LoopbackServer.h"
#include "Support/ParentsJourney.h"

namespace {

using namespace testing;

class BetaClubJourney : public ParentsJourney {
 protected:
  static constexpr const char* Path = "/v2/joinrequests";

  void SubmitAddressTo(const std::string& service) {
    LaunchAtMap({.level = "3.2", .settings = {{"betaServiceUrl", service}}},
                {{"BetaTesters.MinLevelToEnableBeta", 301}});
    OpenParentsPage("ContactTab");
    Press("JoinButton");
    Press("EmailField");
    game->Type("ada");
    // The name alone is not an address, so the button stays shut until the domain has been typed.
    EXPECT_FALSE(CanTap("OkButton"));
    game->Type("@example.com");
    Press("OkButton");
  }

  auto Submissions() const {
    auto events = Events("Action");
    // Keeps the events that carry the address under whatever key, so the test does not depend on
    // the event's layout.
    std::erase_if(events,
                  [](const auto& event) { return !Value(event, Contains(Pair(_, "ada@example.com"))); });
    return events;
  }

  LoopbackServer server;
};

TEST_F(BetaClubJourney, AParentTriesUntilTheServerHasTheAddress) {
  server.Answer(Path, {.status = 500});
  SubmitAddressTo(server.Url());
  // The first error comes from the 500 set above. The 204 then has to lead to an error as well,
  // and the 200 ends the tries, which makes three requests in all.
  for (const int status : {204, 200}) {
    WaitUntil("the error", [&] { return CanTap("TryAgainButton"); });
    EXPECT_THAT(Submissions(), IsEmpty());
    server.Answer(Path, {.status = status});
    Press("TryAgainButton");
  }
  Choose("OkButton");

  EXPECT_FALSE(CanTap("JoinButton"));
  EXPECT_THAT(Submissions(), SizeIs(1));
  const auto headers =
      IsSupersetOf({Key("Content-Type"), Key("cache-control"), Key("clientapp-os"),
                    Key("clientapp-application"), Key("clientapp-versionCode"), Key("clientapp-store"),
                    Key("clientapp-appId"), Key("clinetapp-installId"), Key("clinetapp-localeCode")});
  EXPECT_THAT(server.Requests(),
              AllOf(SizeIs(3), Each(FieldsAre("POST", Path, _, headers, R"({"Email":"ada@example.com"})"))));
  EXPECT_THAT(game->happenings.reports, SizeIs(1));
}

TEST_F(BetaClubJourney, ARequestThatGetsNoAnswerCanBeLeftAndStillCountsLater) {
  // No answer has been set for the path, so the request is still open when the parent cancels.
  SubmitAddressTo(server.Url());
  Choose("CancelButton");
  EXPECT_TRUE(CanTap("JoinButton"));

  server.Answer(Path, {});
  // Nothing is pressed again, so the event can come only from the request that was left behind.
  WaitUntil("the late answer", [&] { return !Submissions().empty(); });
}

TEST_F(BetaClubJourney, ARedirectedRequestFailsAndGoesNowhereElse) {
  LoopbackServer elsewhere;
  // The second server would accept the address, so a redirect that was followed would show up both
  // here and among the submissions.
  elsewhere.Answer(Path, {});
  const int statuses[] = {301, 302, 303, 307, 308};
  server.Answer(Path, {.status = statuses[0], .location = elsewhere.Url(Path)});
  SubmitAddressTo(server.Url());
  for (std::size_t sent = 1; sent <= std::size(statuses); ++sent) {
    // The request count is checked too, because the button alone could still be the one from the
    // previous try.
    WaitUntil("the error", [&] { return server.Requests().size() == sent && CanTap("TryAgainButton"); });
    // Leaves before the next status is looked up, since there is none after the fifth.
    if (sent == std::size(statuses)) break;
    server.Answer(Path, {.status = statuses[sent], .location = elsewhere.Url(Path)});
    Press("TryAgainButton");
  }
  Choose("CancelButton");

  EXPECT_TRUE(CanTap("JoinButton"));
  EXPECT_THAT(elsewhere.Requests(), IsEmpty());
  EXPECT_THAT(Submissions(), IsEmpty());
}

TEST_F(BetaClubJourney, TheClubIsOfferedOnlyWithAServiceToJoin) {
  for (const std::string& service : {server.Url(), std::string()}) {
    SCOPED_TRACE(service);
    LaunchAtMap({.level = "3.2"},
                {{"BetaTesters.MinLevelToEnableBeta", 301}, {"BetaTesters.ApiEndpoint", service}});
    OpenParentsPage("ContactTab");
    EXPECT_EQ(CanTap("JoinButton"), !service.empty());
    // The thanks text takes the place of the button when the service address is empty.
    EXPECT_EQ(Read("parents.thanks").has_value(), service.empty());
    EXPECT_EQ(game->Stored("InAppStore.Beta.Activated"), "1");
  }
}

}  // namespace
