#pragma once

#include <string>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/PointerTarget.h"

namespace Engine {

/// One line of text that is typed, and erased, at its end. A tap begins the editing; a touch anywhere else or
/// the return key ends it. What is typed is shown as it stands and never read as markup.
class InputField final : public Selectable {
 public:
  /// The field sizes and places it within its parent, which should be a `RectMask`: a text that is too long
  /// slides out at the left.
  Ref<Text> label;
  /// Beside `label` in the same parent. It blinks at the end of the text.
  Ref<SceneObject> caret;
  /// Shown while there is no text. May be unset.
  Ref<SceneObject> placeholder;
  /// In code points.
  int characterLimit = 256;

  const std::string& Value() const { return text_.Value(); }
  /// Leaves out control characters and whatever is over the limit.
  void SetValue(const std::string& text);
  /// The text now, and every change.
  Observable<std::string> Observe() const { return text_.Observe(); }

  bool IsFocused() const;
  void Focus();

  void Arrange() override;

 private:
  void Awake() override;
  void OnTap(Vec2 /*point*/) override { Focus(); }
  void Update() override;
  void OnDisable() override { EndEdit(); }

  void Type(const std::string& typed);
  void Erase();
  void EndEdit();

  ReactiveProperty<std::string> text_;
  bool editing_ = false;
  double lastKeyTime_ = 0;
};

}  // namespace Engine
