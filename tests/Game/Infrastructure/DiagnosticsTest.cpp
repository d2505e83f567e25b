/*
 * Checks what log text travels with an error report. Lines are collected once the log storage has
 * been initialised, and are then attached either to a single report or, through a callback, to a
 * crash report. Initialisation therefore has to precede the lines that a test expects to find.
 */
#include "Engine/Core/Log.h"
#include "Game/Infrastructure/Diagnostics/CrashReports.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Infrastructure/Diagnostics/LogStorage.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using namespace testing;
using DiagnosticsTest = EngineTest;

TEST_F(DiagnosticsTest, OnlyAReportWithPropertiesCarriesTheLogBeforeIt) {
  const auto error = std::make_exception_ptr(std::runtime_error("boom"));
  // Logged before the storage listens, so it must be absent from the attachment below.
  Log::Info("too early");
  LogStorage::InitializeOnLoad();
  Log::Warning("careful");

  Exceptions::Report(error, {{"b", "1"}, {"a", "2"}});
  EXPECT_EQ(log.back(), "Report exception. Properties: b: 1, a: 2, Exception: std::runtime_error: boom");
  // The report's own log line is not part of its attachment. Properties keep the order given, b
  // before a.
  EXPECT_THAT(crashReporter->reports.at(0).attachments, ElementsAre(FieldsAre("[Warning]: careful \n ", "")));

  Exceptions::Report(error);
  EXPECT_EQ(log.back(), "Report exception. Exception: std::runtime_error: boom");
  EXPECT_THAT(crashReporter->reports.at(1).attachments, IsEmpty());
}

TEST_F(DiagnosticsTest, ACrashReportGetsTheLatestTwentyLines) {
  LogStorage::InitializeOnLoad();
  EnableErrorAttachments::InitializeOnLoad();
  Build([](SceneObject& root) { root.Add<EnableUnhandledExceptionsReporting>(); });
  // Of 25 lines the latest 20 are kept, so the text starts at 25 - 20 + 1 = 6.
  for (int line = 1; line <= 25; ++line) Log::Info("{}", line);

  EXPECT_TRUE(crashReporter->reportsUnhandled);
  // The text is built when the callback is called, after the lines were logged.
  EXPECT_THAT(crashReporter->attachmentsCallback().at(0).text,
              AllOf(StartsWith("[Log]: 6 \n \n[Log]: 7"), EndsWith("[Log]: 25 \n ")));
}

}  // namespace
}  // namespace Corvel::Infrastructure
