#include "Content/Modes/EnvironmentDialog.h"

#include "Content/Vocabulary/Dialogs.h"
#include "Content/Vocabulary/DropdownBox.h"

namespace Content {
namespace {

Ref<StartupDevelopmentDialog> EnvironmentSelection(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {720, 320});
  Title(frame.card, {"environment.title"});
  OkCancel(root, frame);

  auto dialog = root.Add<StartupDevelopmentDialog>();
  dialog->dropdown = At(DropdownBox(frame.card, "EnvironmentDropdown", {480, 72}), {0, -10});
  // So that the build's own environment, which is marked bold, stands out.
  dialog->dropdown->caption->style.bold = false;
  return dialog;
}

}  // namespace

Template<StartupDevelopmentDialog> EnvironmentDialog() {
  return {"EnvironmentDialog", EnvironmentSelection};
}

}  // namespace Content
