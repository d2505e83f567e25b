/*
 * Runs the game frame by frame and gives it input as a person would. Actions check that the game
 * is running, hand their input to the engine and let time pass through Step, which runs the frame
 * and notes the scene. When a frame ends the game, Step drops the application, and later actions
 * throw GameHasQuit until Restart. The options, the data folder and the happenings belong to the
 * driver and outlive the application, so a restarted game finds what the last one saved.
 */
#include "playtest/Driver.h"

#include <cmath>
#include <sstream>
#include <thread>

#include "Content/Assets/Scenes.h"
#include "Content/TimesTrail.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/ICipher.h"
#include "Engine/Services/IHttpClient.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Ui/Input.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Platform/Headless/HeadlessScreen.h"
#include "playtest/HeadlessDevice.h"

namespace Playtest {
namespace {

using namespace Engine;

void StoreActiveLevel(const std::string& level) {
  int sectionId = 0;
  int levelId = 0;
  char point = 0;
  // "2.6" is read as 2, a point and 6, while "2-6" fails on the character between the numbers.
  if (!(std::istringstream(level) >> sectionId >> point >> levelId) || point != '.') {
    throw std::invalid_argument("A level is written like 2.6, not " + level);
  }
  auto& progress = Corvel::Multiplication::GameState::Progress();
  progress.SetActiveSectionAndLevel(sectionId, levelId, false);
  progress.ResetPreviuosActiveData();
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  // The temporary folder is a member, so it lasts as long as the driver and not just as long as
  // one run of the game.
  if (options_.data.empty()) options_.data = temporaryData_.emplace().path;
  // Subscribed before Start, so that errors from the launch are noted too. One entry can land in
  // both lists.
  listening_ = Log::Written().Subscribe([this](const LogEntry& entry) {
    if (entry.IsError()) happenings.errors.push_back(entry.message);
    if (entry.message.starts_with("Report exception.")) happenings.reports.push_back(entry.message);
  });
  Start();
}

void Driver::Wait(float seconds) {
  RequireRunning();
  // A game that quits during the wait ends it quietly; the next action is the one that throws.
  for (long frames = FramesIn(seconds); frames > 0 && IsRunning(); --frames) Step();
}

void Driver::Tap(Vec2 pixel) {
  Drag(pixel, pixel, 0);
}

void Driver::Tap(const std::string& targetName) {
  const Sight sight = Look();
  const SeenTarget* target = sight.Target(targetName);
  if (target == nullptr) throw std::runtime_error("no tap reaches " + targetName + " now");
  Tap(target->pixel);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  RequireRunning();
  // At least one frame lies between press and release, even for a tap, so that the game gets to
  // see the finger down.
  const long frames = std::max(FramesIn(seconds), 1L);
  reaching.Emit(from);
  Input::Instance().Press(from);
  for (long frame = 1; frame <= frames; ++frame) {
    Step();
    // Without a game there is nothing left to move or release the finger on.
    if (!IsRunning()) return;
    // The finger moves after each frame: with 4 frames it goes to 1/4, 1/2, 3/4 and then all of
    // the way, so it is at the end point before the release.
    Input::Instance().Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Input::Instance().Release(to);
  Step();
}

void Driver::Type(const std::string& text) {
  RequireRunning();
  if (!Input::Instance().focus) throw std::runtime_error("no field has the focus");
  Input::Instance().Type(text);
  Step();
}

void Driver::Back() {
  RequireRunning();
  Input::Instance().Back();
  Step();
}

void Driver::Resize(Vec2 size) {
  RequireRunning();
  // Sets the live screen and the options alike, since Shot and a restart take the size from the
  // options.
  dynamic_cast<Platform::HeadlessScreen&>(Service<IScreen>()).size = options_.size = size;
  Step();
}

void Driver::Interrupt() {
  RequireRunning();
  // Focus goes before the pause and comes back after it, and no frame runs in between.
  application_->SetFocused(false);
  application_->SetPaused(true);
  application_->SetPaused(false);
  application_->SetFocused(true);
  Step();
}

void Driver::Load(const std::string& scene) {
  RequireRunning();
  WaitWhileLoading();
  const auto load = SceneManager::Instance().Load({scene});
  while (!load->completion.GetTask().IsDone()) Step();
  // A load that is done may have failed, and this passes its error on to the caller.
  load->completion.GetTask().RethrowError();
}

Sight Driver::Look() const {
  RequireRunning();
  return Sight::Now();
}

void Driver::Shot(const std::string& file) {
  RequireRunning();
  DrawList frame;
  Paint(frame);
  Platform::Screenshots screenshots;
  screenshots.Draw(frame, options_.size);
  screenshots.SavePng(file);
}

std::optional<std::string> Driver::Stored(const std::string& key) const {
  RequireRunning();
  if (!StoredSettings().Has(key)) return std::nullopt;
  const std::string text = StoredSettings().GetString(key);
  // Text that the cipher cannot decrypt is returned as it is stored, so plain settings can be read
  // as well.
  return Service<ICipher>().Decrypt(text).value_or(text);
}

void Driver::Restart() {
  Quit();
  Start();
}

long Driver::FramesIn(float seconds) const {
  // Written as a negation so that NaN is refused too, since any comparison with it is false.
  if (!(seconds >= 0)) throw std::invalid_argument("a time cannot be negative");
  // Rounds to the nearest frame: half a second is 30 frames at slowness 1 and 15 at slowness 2.
  return std::lround(seconds / StepTime());
}

void Driver::Start() {
  failed_ = false;
  application_.emplace(HeadlessDevice(options_, happenings));
  // The exchange empties the option, so a restart keeps the progress made instead of going back to
  // this level. It must come before the game's start, which is to find the level in place.
  if (!options_.level.empty()) StoreActiveLevel(std::exchange(options_.level, {}));
  Content::StartTimesTrail(*application_);
  // This first frame also fills scene_, which is empty or left from the last run until then.
  Step();
}

/// A load that is under way would replace whatever scene is opened before it ends.
void Driver::WaitWhileLoading() {
  const auto isLoading = [this] {
    return scene_ == Content::Scenes::StartUp.name || scene_ == Content::Scenes::Loading.name;
  };
  for (long frames = FramesIn(10); isLoading(); --frames) {
    if (frames == 0) throw std::runtime_error("the game does not get past " + scene_);
    // Exactly one frame, as the time divided by itself rounds to 1. At slowness 1 the limit of 10
    // seconds is thus 600 rounds.
    Wait(StepTime());
  }
}

void Driver::Step() {
  // A frame may quit the game, and whatever stepped on after it, a load or a drag, finds out here.
  RequireRunning();
  // A server answers in real time, so game time must not run away from it.
  if (Service<IHttpClient>().HasRequestInFlight()) {
    std::this_thread::sleep_for(std::chrono::duration<float>(StepTime()));
  }
  frameBeginning.Emit();
  application_->RunFrame(StepTime());
  frameEnded.Emit();
  secondsPlayed_ += StepTime();
  // Layouts settle as a frame is drawn, and the game may read where they put things.
  VisitVisuals([](Visual&, const Appearance&) {});
  scene_ = SceneManager::Instance().ActiveScene().name;
  if (application_->IsRunning()) return;
  // Must be read before Quit, which destroys the application that knows it.
  failed_ = application_->HasFailed();
  Quit();
}

void Driver::RequireRunning() const {
  if (!IsRunning()) throw GameHasQuit();
}

}  // namespace Playtest
