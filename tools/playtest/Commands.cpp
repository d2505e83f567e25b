/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. Execute
 * splits off the command word, Run chooses the call, and the Describe overloads add what can be
 * seen and what has happened. A command that fails still gets an answer, with the message under
 * "failed" beside the current scene. The happenings are taken out of the driver with each answer,
 * so an event is told once.
 */
#include "playtest/Commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Json.h"

namespace Playtest {
namespace {

using Engine::Json;

/// Nothing unless the text is exactly `count` numbers.
std::optional<std::vector<float>> ParseNumbers(const std::string& text, std::size_t count) {
  std::istringstream words(text);
  std::vector<float> numbers;
  for (float number = 0; words >> number;) numbers.push_back(number);
  // The loop stops at the end of the text or at the first word that is no number, and eof tells
  // the two apart: "3 4" gets there, while "3 x" stops at the x and gives nothing.
  return words.eof() && numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::vector<float> Numbers(const std::string& text, std::size_t count) {
  if (auto numbers = ParseNumbers(text, count)) return *numbers;
  throw std::invalid_argument("expected " + std::to_string(count) + " number(s)");
}

void Describe(const Sight& sight, Json& answer) {
  answer["texts"] = answer["targets"] = Json::array();
  for (const SeenText& text : sight.texts) {
    answer["texts"].push_back({{"name", text.name}, {"text", text.text}, {"fits", text.fits}});
  }
  for (const SeenTarget& target : sight.targets) {
    // The conversion cuts off fractions, so a target at 12.7 is told as 12.
    const glm::ivec2 at(target.pixel);
    answer["targets"].push_back({{"name", target.name}, {"label", target.label}, {"x", at.x}, {"y", at.y}});
  }
}

void Describe(const Happenings& happenings, Json& answer) {
  answer["events"] = Json::array();
  for (const AnalyticsEvent& event : happenings.events) {
    Json properties = Json::object();
    for (const auto& [key, value] : event.properties) properties[key] = value;
    answer["events"].push_back({{"name", event.name}, {"properties", properties}});
  }
  answer["urls"] = happenings.urls;
  answer["errors"] = happenings.errors;
}

void Run(Driver& driver, const std::string& command, const std::string& rest, Json& answer) {
  if (command == "wait") {
    driver.Wait(Numbers(rest, 1)[0]);
  } else if (command == "tap") {
    // Only exactly two numbers make a pixel: "640 360" is a place, while "OkButton" or a lone "7"
    // is taken as a target's name.
    const auto at = ParseNumbers(rest, 2);
    at ? driver.Tap(Engine::Vec2{at->front(), at->back()}) : driver.Tap(rest);
  } else if (command == "drag") {
    const auto n = Numbers(rest, 5);
    driver.Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
  } else if (command == "type") {
    driver.Type(rest);
  } else if (command == "back") {
    driver.Back();
  } else if (command == "resize") {
    const auto n = Numbers(rest, 2);
    driver.Resize({n[0], n[1]});
  } else if (command == "restart") {
    driver.Restart();
  } else if (command == "load") {
    driver.Load(rest);
  } else if (command == "look") {
    Describe(driver.Look(), answer);
  } else if (command == "shot") {
    driver.Shot(rest);
  } else if (command == "stored") {
    const auto value = driver.Stored(rest);
    // A key that is not stored is answered with null, which keeps it apart from an empty text.
    answer["value"] = value ? Json(*value) : Json();
  } else {
    throw std::invalid_argument("unknown command '" + command + "'");
  }
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  std::string rest;
  // std::ws drops the spaces after the command, but those inside the rest stay: "type a b" types
  // "a b". A command alone leaves the rest empty.
  std::getline(words >> command >> std::ws, rest);

  Json answer = {{"scene", ""}, {"running", true}};
  try {
    // Once the game has quit, most commands end up in the handler below with GameHasQuit, until
    // "restart" brings a new game.
    Run(driver, command, rest, answer);
  } catch (const std::exception& error) {
    answer["failed"] = error.what();
  }
  // Read after the command, so that the answer tells where it led. The driver keeps the last
  // scene's name even when the game has quit.
  answer["scene"] = driver.Scene();
  answer["running"] = driver.IsRunning();
  Describe(std::exchange(driver.happenings, {}), answer);
  // This stands outside the try block, so text that is not valid UTF-8 must be replaced here
  // rather than make dump throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Playtest
