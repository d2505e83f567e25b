#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/Template.h"

namespace Content {

/// Makes its object's content only when that object is shown, so that what nobody looks at costs nothing.
class BuiltWhenShown final : public Component {
 public:
  std::function<void(SceneObject& content)> build;
  /// On, the content is made anew each time.
  bool discardWhenHidden = false;

 private:
  void OnEnable() override {
    if (!content_) content_ = Owner().AddChild("Content", build);
  }

  void OnDisable() override {
    if (!discardWhenHidden || !content_) return;
    content_->SetActive(false);
    std::exchange(content_, {})->Destroy();
  }

  Ref<SceneObject> content_;
};

}  // namespace Content
