/*
 * Runs a game by commands from standard input: the options set up one Driver, each line goes to
 * Execute, and its result goes to standard output as a line. The loop ends with the input, and the
 * exit code is 1 if the driver has failed or an exception came through.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "Engine/Core/Log.h"
#include "playtest/Commands.h"

namespace {

// The callbacks run during the parse in main, after this function has returned, so the options
// must live at least that long.
void AddOptions(CLI::App& app, Playtest::Options& options) {
  const auto setSize = [&](const std::pair<int, int>& size) { options.size = {size.first, size.second}; };
  const auto addSettings = [&](const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
      // The first equals sign divides, so a=b=c sets a to b=c, and a= sets it to nothing.
      const std::size_t equals = assignment.find('=');
      if (equals == std::string::npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
      options.settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
  };
  app.add_option("--data", options.data, "The folder of the game's files; default a new temporary one");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size, as 1280x720")
      ->delimiter('x');
  app.add_option("--language", options.language, "The device's language");
  app.add_option("--level", options.level, "The active level to store before the start, as 2.6");
  app.add_flag("--offline", options.offline, "The device reports no network");
  app.add_option_function<std::vector<std::string>>("--set", addSettings,
                                                    "Overrides a build setting: KEY=VALUE");
}

}  // namespace

int main(int argc, char** argv) try {
  Playtest::Options options;
  CLI::App app("Plays Times Trail without a window: a command a line in, a line of JSON out.");
  AddOptions(app, options);
  CLI11_PARSE(app, argc, argv);

  const Engine::Subscription echo = Engine::Log::EchoToStandardError();
  Playtest::Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    // Flushed at each line, since a program at the other end may wait for the answer before it
    // sends the next command.
    std::cout << Playtest::Execute(driver, line) << '\n' << std::flush;
  }
  return driver.HasFailed() ? 1 : 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
