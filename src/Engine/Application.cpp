#include "Engine/Application.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/Assets.h"
#include "Engine/Services/SettingsStore.h"

namespace Engine {
Application::Application(Device device) {
  // Made first, these are freed last, so every other slot can rely on them.
  Slot<Application*>() = this;
  Slot<Device>() = std::move(device);
  Frames();
  StoredSettings();
  SceneManager::Instance();
  // Whatever needed a lost file is broken now, and more of the game would break on.
  watching_ = Log::Unhandled().Subscribe([this](const std::exception_ptr& error) {
    if (IsA<AssetError>(error)) Fail();
  });
}

Application::~Application() {
  quitting.Emit();
  SceneManager::Instance().DestroyAll();
  Asset::DestroyAll();
  StoredSettings().Flush();
}

Application& Application::Current() {
  return *Slot<Application*>();
}

void Application::Start(const SceneReference& firstScene) {
  SceneManager& scenes = SceneManager::Instance();
  const Task<> load = scenes.Load(firstScene)->completion.GetTask();
  scenes.AdvanceLoads();
  load.RethrowError();
  afterFirstScene.Emit();
}

void Application::RunFrame(float seconds) {
  FrameLoop& frames = Frames();
  SceneManager& scenes = SceneManager::Instance();
  frames.Advance(seconds);

  scenes.StartComponents();
  frames.update.Emit();
  scenes.StartComponents();
  scenes.Update();
  frames.animate.Emit();
  scenes.StartComponents();
  scenes.LateUpdate();
  frames.endOfFrame.Emit();

  scenes.DestroyDoomed();
  scenes.AdvanceLoads();
  // Nothing is ever drawn before it has started.
  scenes.StartComponents();
}

void Application::Fail() {
  Quit();
  if (!std::exchange(failed_, true)) failed.Emit();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  pauseChanged.Emit(paused);
  if (paused) StoredSettings().Flush();
}

void Application::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) focusChanged.Emit(focused);
}

}  // namespace Engine
