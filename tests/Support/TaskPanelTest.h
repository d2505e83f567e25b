/*
 * Builds the task panel in a loaded game and lets tests find, await and click what is active in
 * it. Waiting means stepping frames, so nothing moves on unless a test asks for it.
 */
#pragma once

#include <functional>
#include <string>

#include "Content/Assets/Variables.h"
#include "Content/TaskPanel/TaskPanelKit.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/TaskPanel/TaskPanel.h"
#include "Support/EngineTest.h"
#include "Support/LoadGame.h"

/// The shipped task panel, alone in a scene.
class TaskPanelTest : public EngineTest {
 protected:
  TaskPanelTest() {
    Content::AddMixerGroups();
    LoadGame();
    root = Build([this](Engine::SceneObject& object) { kit = Content::TaskPanelScreen(object); });
  }

  /// The active `T` on the object of that name.
  template <class T>
  Engine::Ref<T> Active(const std::string& name) const {
    // A hidden object counts as missing. The empty reference returned then tests as false.
    for (const auto& found : root->GetAllBelow<T>(Engine::Search::ActiveOnly)) {
      if (found->Owner().name == name) return found;
    }
    return {};
  }

  void StepUntil(const std::function<bool()>& condition) {
    // The condition is checked before the first step, so one that already holds costs no frame.
    // Otherwise it may take 1200 steps.
    for (int frames = 0; !condition(); ++frames) {
      if (frames == 1200) throw std::runtime_error("Waited in vain.");
      Step();
    }
  }

  /// Waits until the button can be clicked.
  void Click(const std::string& name) {
    // The button is looked up anew for each check, since it may only appear while the frames go
    // by.
    StepUntil([&] { return Active<Engine::Button>(name) && Active<Engine::Button>(name)->interactable; });
    Active<Engine::Button>(name)->Click();
  }

  std::string Line() const { return Active<Engine::Text>("ProblemLine")->PlainText(); }

  Engine::Ref<Engine::SceneObject> root;
  Content::TaskPanelKit kit;
};
