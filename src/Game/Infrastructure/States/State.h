#pragma once

#include "Engine/Reactive/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

class IStateEnterHandler {
 public:
  virtual ~IStateEnterHandler() = default;
  virtual void OnEnterState() = 0;
};

class IStateExitHandler {
 public:
  virtual ~IStateExitHandler() = default;
  virtual void OnExitState() = 0;
};

/// One alternative of the `StateMachine` on its parent. Its object is active exactly while it is current, and
/// the handlers on that object hear when it is entered and left.
class State : public Component {
 public:
  /// Makes this the current state. Answers itself when it was entered, and nothing when it was not.
  Ref<State> Set();

  /// After the enter handlers.
  Event<> Enter;

 private:
  friend class StateMachine;

  void OnEnter() const;
  void OnExit() const;
};

}  // namespace Corvel::Infrastructure
