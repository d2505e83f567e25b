#pragma once

#include "Engine/Ui/PointerTarget.h"

namespace Engine {

class Button final : public Selectable {
 public:
  Color normalColor;
  Color disabledColor;

  Event<> clicked;

  /// Does what a tap does, which is nothing while the button is not interactable.
  void Click() const;
  /// The next click. It is cancelled when the button is destroyed.
  Task<> WaitForClick() const;

  /// Makes the button interactable exactly while the command can execute, and a click execute it with `args`.
  template <class Command, class... Args>
  Subscription Bind(Command& command, Args... args) {
    Subscription binding = command.CanExecute().Subscribe([self = Ref(*this)](bool canExecute) {
      if (self) self->interactable = canExecute;
    });
    binding += clicked.Subscribe([&command, args...] { command.Execute(args...); });
    return binding;
  }

 private:
  void OnTap(Vec2 /*point*/) override { Click(); }
};

}  // namespace Engine
