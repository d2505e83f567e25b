/*
 * Combines the given condition with a flag for a running action into `canExecute_`. Execute raises
 * the flag, and the end of the action lowers it.
 */
#include "Engine/Reactive/Command.h"

#include "Engine/Reactive/Operators.h"

namespace Engine {

AsyncCommand::AsyncCommand(std::function<Task<>()> action)
    : AsyncCommand(ReactiveProperty(true).Observe(), std::move(action)) {}

AsyncCommand::AsyncCommand(const Observable<bool>& condition, std::function<Task<>()> action)
    : action_(std::move(action)),
      following_(canExecute_.Follow(CombineLatest(
          condition, running_.Observe(), [](bool holds, bool running) { return holds && !running; }))) {}

void AsyncCommand::Execute() {
  if (!canExecute_.Value()) return;
  // Called before the flag is raised, so an action that throws here does not leave the command
  // blocked.
  const Task<> action = action_();
  // Raised before the end is listened for and the task is spawned, so that the lowering cannot
  // come first.
  running_.SetValue(true);
  finishing_ = action.WhenDone([this] { running_.SetValue(false); });
  Spawn(action);
}

}  // namespace Engine
