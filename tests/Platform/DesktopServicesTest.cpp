/*
 * Drives the services of a desktop run and judges them by what they leave on disk or hand to
 * another program. The fixture sets them up on a temporary folder, where the tests read back
 * events, conversions, errors and the install id. For links, a script named xdg-open takes the
 * system's place on the PATH and logs its argument, which OpenedBySystem then waits for.
 */
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Engine/Services/IUrlOpener.h"
#include "Platform/DesktopServices.h"
#include "Platform/Headless/RecordingUrlOpener.h"
#include "Platform/Reporting/FileCrashReporter.h"
#include "Platform/System/WebStoreUrlOpener.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

struct DesktopServicesTest : EngineTest {
  TemporaryFolder folder;

  DesktopServicesTest() { AddDesktopServices(Slot<Device>(), folder.path); }
  // The PATH belongs to the whole process, so a changed one would reach the tests that follow.
  ~DesktopServicesTest() override { setenv("PATH", path_.c_str(), 1); }

  /// Parsing fails unless the file holds exactly one.
  Json OnlyRecord(const std::string& file) const { return Json::parse(folder.Read(file)); }

  /// Until the end of the test, the program that opens links only notes what it is given.
  void NoteWhatTheSystemOpens() {
    // $0 is the script's own path, so the log lies beside it as xdg-open.log. No newline is added,
    // which lets a test compare the log with the address exactly; two addresses would run
    // together.
    folder.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" >> \"$0.log\"\n");
    fs::permissions(folder.path / "xdg-open", fs::perms::owner_all);
    // With this folder alone on the PATH, the real xdg-open cannot be found. The script still
    // works, as it names its shell by full path and printf is built into that.
    setenv("PATH", folder.path.c_str(), 1);
  }

  /// Waits for the first address to arrive.
  std::string OpenedBySystem() const {
    // The script runs in a process of its own, so its log may come late. After 1000 tries of 10
    // ms, some ten seconds, the empty text is returned and the caller's comparison fails.
    for (int tries = 0; tries < 1000 && folder.Read("xdg-open.log").empty(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return folder.Read("xdg-open.log");
  }

 private:
  // Read while the fixture is built, before a test can change it.
  std::string path_ = getenv("PATH");
};

TEST_F(DesktopServicesTest, EventsAreWrittenInOrderWhateverTheyHold) {
  // The key z stays ahead of a, so properties keep the order they were given in. The byte 0xff is
  // not valid UTF-8 and has to come out as U+FFFD, since JSON text cannot hold it.
  Service<IEventAnalytics>().TrackEvent("Typed", {{"z", "two\nlines"}, {"a", "\xff"}});
  EXPECT_EQ(OnlyRecord("events.jsonl")["properties"].dump(), "{\"z\":\"two\\nlines\",\"a\":\"\uFFFD\"}");

  auto& conversions = Service<IConversionAnalytics>();
  // This event must leave no line. If it did, the file would hold two records and OnlyRecord would
  // fail to parse it.
  conversions.LogEvent("before collection", {});
  conversions.EnableCollection();
  conversions.SetUserId("me");
  conversions.LogEvent("level12", {});
  EXPECT_EQ(OnlyRecord("conversions.jsonl")["userId"], "me");
}

TEST_F(DesktopServicesTest, TheEventFilesStayBoundedAndKeepTheLatest) {
  // 200 events with 10,000 characters of filler come to over 2 MB. The last one has to be in the
  // current file, and file_size throws if there is no older file beside it, so the test also needs
  // the files to have been rolled over.
  for (int i = 0; i < 200; ++i) {
    Service<IEventAnalytics>().TrackEvent(std::to_string(i), {{"filler", std::string(10'000, 'x')}});
  }
  EXPECT_THAT(folder.Read("events.jsonl"),
              AllOf(HasSubstr(R"("199")"), SizeIs(Le(JsonLinesFile::SizeLimit))));
  EXPECT_LE(fs::file_size(folder.path / "events.jsonl.old"), JsonLinesFile::SizeLimit);
}

TEST_F(DesktopServicesTest, UnhandledExceptionsAreReportedOnceSwitchedOn) {
  auto& reporter = Service<ICrashReporter>();
  reporter.SetErrorAttachmentsCallback([] { return ErrorAttachments{{"latest lines"}}; });
  // Thrown before reporting is switched on, so it must not be in the file beside the later one.
  Guarded([] { throw std::runtime_error("early"); });
  reporter.EnableUnhandledExceptionsReporting();
  Guarded([] { throw std::runtime_error("late"); });

  EXPECT_EQ(OnlyRecord("errors.jsonl")["error"], "std::runtime_error: late");
  EXPECT_EQ(OnlyRecord("errors.jsonl")["attachments"][0]["text"], "latest lines");
  TakeErrors();
}

TEST_F(DesktopServicesTest, ACrashIsReportedOnceByTheNextRunWithItsStackTrace) {
  Service<ICrashReporter>().EnableUnhandledExceptionsReporting();
  // The abort happens in a child process, so this one lives on to act as the next run.
  EXPECT_EXIT(std::abort(), KilledBySignal(SIGABRT), "");

  // The first round reports what the crash left behind and the second must find nothing more to
  // report, or there would be two records.
  for (int run = 0; run < 2; ++run) Service<ICrashReporter>().EnableUnhandledExceptionsReporting();
  const Json report = OnlyRecord("errors.jsonl");
  EXPECT_EQ(report["error"], "SIGABRT");
  EXPECT_THAT(report["stackTrace"].get<std::string>(), HasSubstr("(abort+"));
}

TEST_F(DesktopServicesTest, TheInstallIdIsMadeOnceAndAgainOnlyWhenDamaged) {
  // A new reporter on the same folder stands for a later run of the game, so an equal id must have
  // come from the disk.
  const auto idIn = [](const fs::path& path) { return FileCrashReporter(path).GetInstallIdAsync().Result(); };
  const auto first = Service<ICrashReporter>().GetInstallIdAsync().Result();
  EXPECT_THAT(first, Optional(Truly(IsGuid)));
  EXPECT_EQ(idIn(folder.path), first);

  // This is no GUID, so it counts as damaged and a new id takes its place. A folder that does not
  // exist yields no id at all.
  folder.Write("install-id", "1234");
  EXPECT_THAT(idIn(folder.path), AllOf(Optional(Truly(IsGuid)), Ne(first)));
  EXPECT_EQ(idIn(folder.path / "missing"), std::nullopt);
}

TEST_F(DesktopServicesTest, NoLocalPathIsOpenedAndNoShellReadsAnAddress) {
  NoteWhatTheSystemOpens();
  // Each of the four has to be refused with one error. An address that slipped through would also
  // end up in the log that is compared below.
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", ""}) Service<IUrlOpener>().Open(url);
  EXPECT_THAT(TakeErrors(), SizeIs(4));

  // A shell would run or strip the $(exit), the quotes and the backticks. The address arrives
  // unchanged only if it is passed on as a single argument.
  const std::string url = "https://example.com/?a=$(exit)&b='; `exit`";
  Service<IUrlOpener>().Open(url);
  EXPECT_EQ(OpenedBySystem(), url);
}

TEST_F(DesktopServicesTest, AStoreAddressIsOpenedAsThatStoresWebPage) {
  const auto noted = std::make_shared<RecordingUrlOpener>();
  WebStoreUrlOpener opener(noted);
  // Each pair holds the address given and the one expected to be passed on. The last three stay as
  // they are: a web address, a mail address that merely contains a store's scheme, and a store
  // address that is not for an app's page.
  const std::string cases[][2] = {
      {"market://details?id=a.b", "https://play.google.com/store/apps/details?id=a.b"},
      {"appmarket://details?id=a.b", "https://appgallery.huawei.com/app/detail?id=a.b"},
      {"samsungapps://ProductDetail/a.b", "https://galaxystore.samsung.com/detail/a.b"},
      {"itms-apps://apps.apple.com/app/1000000001", "https://apps.apple.com/app/id1000000001"},
      {"https://www.amazon.com/gp/mas/dl/android?p=a.b", "https://www.amazon.com/gp/mas/dl/android?p=a.b"},
      {"mailto:a@example.com?subject=market://", "mailto:a@example.com?subject=market://"},
      {"market://search?q=a", "market://search?q=a"}};
  for (const auto& [url, page] : cases) {
    opener.Open(url);
    EXPECT_EQ(noted->urls.back(), page);
  }
  // The start of the page's address comes from the build settings, so an override moves the page
  // while its path and id stay the same.
  Service<BuildSettings>().Override("googlePlayStoreUrl", "https://mirror.example.com");
  opener.Open("market://details?id=a.b");
  EXPECT_EQ(noted->urls.back(), "https://mirror.example.com/store/apps/details?id=a.b");

  // The desktop opens the web page, and what is left in a store's scheme is not opened as if it could be.
  NoteWhatTheSystemOpens();
  // The opener above lets this address through unchanged; the desktop service refuses it in the
  // end.
  Service<IUrlOpener>().Open("market://search?q=a");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a web or mail address")));
  Service<IUrlOpener>().Open("samsungapps://ProductDetail/a.b");
  EXPECT_EQ(OpenedBySystem(), "https://galaxystore.samsung.com/detail/a.b");
}

TEST(DeviceLanguageTest, DropsTheRegionButTellsTheChineseScriptsApart) {
  // Each row holds the tag, the code and the name. A Chinese region stands for its script, CN for
  // Simplified and TW for Traditional, while zh alone leaves it open. The older code iw becomes
  // he, and an unknown language keeps its code.
  const std::string cases[][3] = {{"en", "en", "English"},
                                  {"pt_BR", "pt", "Portuguese"},
                                  {"iw-IL", "he", "Hebrew"},
                                  {"zh", "zh", "Chinese"},
                                  {"zh-CN", "zh-Hans", "ChineseSimplified"},
                                  {"zh-TW", "zh-Hant", "ChineseTraditional"},
                                  {"zh-Hant", "zh-Hant", "ChineseTraditional"},
                                  {"qq", "qq", "Unknown"}};
  for (const auto& [tag, code, name] : cases) {
    EXPECT_EQ(DeviceLanguage(tag).Code(), code);
    EXPECT_EQ(DeviceLanguage(tag).Name(), name);
  }
}

}  // namespace
}  // namespace Platform
