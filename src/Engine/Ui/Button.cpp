/*
 * Emits clicks only while interactable, and lets a task await the next one.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Async/Waits.h"

namespace Engine {

void Button::Click() const {
  if (interactable) clicked.Emit();
}

Task<> Button::WaitForClick() const {
  return NextOf(clicked.Observe(), DestroyToken());
}

}  // namespace Engine
