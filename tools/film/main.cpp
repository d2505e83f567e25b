/*
 * Plays four scenes with one pupil and films them with one recorder. Whatever a scene does outside
 * `Take` is preparation that the film leaves out. Each scene goes on from where the one before
 * left the game, so their order matters. The file is written only when the game has reported no
 * errors.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Game/Game.h"
#include "Game/Player/PlayerState.h"
#include "film/Recorder.h"
#include "playtest/Pupil.h"

namespace {

using Film::Recorder;
using Playtest::Pupil;

void SettingOut(Recorder& recorder, Pupil& child) {
  child.GoToMap();
  child.game->Wait(2);
  recorder.Take([&] {
    child.game->Wait(1);
    child.game->Tap("Point2");
    child.WaitForScene("level_2_2");
    child.game->Wait(1.9F);
  });
}

void Learning(Recorder& recorder, Pupil& child) {
  child.GoOnToProblem();
  child.game->Wait(0.5F);
  recorder.Take([&] {
    child.game->Wait(0.5F);
    child.AnswerRightly();
    child.WaitForProblem();
    child.AnswerWrongly();
    child.game->Wait(0.8F);
  });
  // This wait is cut from the film. The next take dissolves from the moment after the wrong answer
  // to the correction, which is closed off camera as well.
  child.game->Wait(1.7F);
  recorder.Take([&] { child.game->Wait(3); });
  child.CloseCorrection();
}

void Swinging(Recorder& recorder, Pupil& child) {
  child.SolveAction();
  recorder.Take([&] { child.game->Wait(2.8F); });
}

void DressingUp(Recorder& recorder, Pupil& child) {
  // The gold is set before the wardrobe loads and before anything is bought there.
  Corvel::Multiplication::Game::Instance().Player().SetGoldAmount(120);
  child.game->Load("Wardrobe");
  child.game->Wait(1);
  recorder.Take([&] {
    child.game->Tap("NextItemButton");
    child.game->Wait(0.4F);
    child.game->Tap("BuyOrUseButton");
    child.game->Wait(2);
  });
}

}  // namespace

int main(int argc, char** argv) try {
  std::string file;
  Film::VideoEncoder::Format format{.height = 540, .framesPerSecond = 30, .quality = 26};
  CLI::App app("Records the onboarding video from the game itself.");
  app.add_option("file", file, "Where to write it: assets/videos/onboarding.ogv")->required();
  app.add_option("--quality", format.quality, "From 0 to 63")->capture_default_str();
  app.add_option("--height", format.height, "In pixels")->capture_default_str();
  // Each of these divides 60, so the slowness below is exact: 3, 2 or 1. Another rate would be
  // rounded, and the film would run at the wrong speed.
  app.add_option("--rate", format.framesPerSecond, "Frames a second")->check(CLI::IsMember({20, 30, 60}));
  CLI11_PARSE(app, argc, argv);
  // Must follow the parsing, which may change the height. A height of 540 gives a width of 960.
  format.width = format.height * 16 / 9;

  Pupil child;
  child.game.emplace(Playtest::Options{
      .size = {format.width, format.height}, .slowness = 60 / format.framesPerSecond, .level = "2.2"});
  Recorder recorder(*child.game, format);
  for (const auto scene : {SettingOut, Learning, Swinging, DressingUp}) scene(recorder, child);
  // An error stops the program before it writes, so an existing video is kept.
  if (const auto& errors = child.game->happenings.errors; !errors.empty()) {
    throw std::runtime_error(errors[0]);
  }

  const std::string video = recorder.Finish();
  if (!(std::ofstream(file, std::ios::binary) << video)) throw std::runtime_error("Cannot write " + file);
  fmt::print("{}: {:.1f} s, {} KB\n", file, recorder.Seconds(), video.size() / 1024);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
