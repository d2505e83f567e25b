/*
 * Resets a level's action index, optionally lets someone pick another start, then runs the
 * actions. The picker writes its choice to the shared index, so it must finish before the actions
 * begin.
 */
#include "Game/Levels/ActionsRunner.h"

#include <ranges>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/States/State.h"
#include "Game/Levels/BookkeepingStages.h"

namespace Corvel::Multiplication {

Task<> ActionsRunner::Run() {
  actionSelectionPanel->SetActive(false);
  currentActionIndex->SetValue(0);
  if (actionSelectionUIEnabledVariable->Value()) co_await ShowActionSelectionScreen();
  co_await actions->Run();
}

Task<> ActionsRunner::ShowActionSelectionScreen() {
  actionSelectionPanel->SetActive(true);
  std::vector<int> offered;
  std::vector<AnyTask> clicks;
  // The index counts empty stages too, while buttons skip them. With children A, empty, B, offered
  // is {0, 2}, so the second button selects index 2.
  for (int index = 0; const auto& state : actions->Owner().GetOnChildren<State>()) {
    if (!state->Owner().Get<EmptyLevelStage>()) {
      // Throws when there are more stages to offer than buttons.
      const Button& button = buttons.at(offered.size());
      button.Owner().GetBelow<Text>()->text = state->Owner().name;
      clicks.push_back(button.WaitForClick());
      offered.push_back(index);
    }
    ++index;
  }
  for (const auto& spare : buttons | std::views::drop(offered.size())) spare->Owner().SetActive(false);

  currentActionIndex->SetValue(offered[co_await WhenAny(clicks)]);
  Log::Info("Action selected. Action Index: {0}", currentActionIndex->Value());
  actionSelectionPanel->SetActive(false);
}

}  // namespace Corvel::Multiplication
