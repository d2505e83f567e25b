#pragma once

#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/Variable.h"

// Components that let a variable fill or fade something.

namespace Corvel::Infrastructure {

/// Follows from its start until it is destroyed, also while its object is inactive.
class BindFillAmountToGlobalVariable final : public Component {
 public:
  Ref<Image> image;
  Ref<GlobalFloatVariable> variable;

 private:
  void Start() override {
    untilDestroyed += variable->Subscribe([this](float value) { image->fillAmount = value; });
  }
};

/// Follows while it is active, and catches up at each activation.
class LocalFloatBinding : public ReactiveBaseComponent {
 public:
  Ref<LocalFloatVariable> variable;

 protected:
  virtual void Show(float value) = 0;

 private:
  void OnActivate() final {
    subscriptions += variable->Subscribe([this](float value) { Show(value); });
  }
};

class BindFillAmountToLocalVariable final : public LocalFloatBinding {
 public:
  Ref<Image> image;

 private:
  void Show(float value) override { image->fillAmount = value; }
};

class BindCanvasGroupAlphaToLocalVariable final : public LocalFloatBinding {
 public:
  Ref<CanvasGroup> target;

 private:
  void Show(float value) override { target->alpha = value; }
};

class BindSpriteColorAlphaChannelToLocalVariable final : public LocalFloatBinding {
 public:
  Ref<SpriteRenderer> sprite;

 private:
  void Show(float value) override { sprite->color.a = value; }
};

class BindSkeletonAnimationColorAlphaChannelToLocalVariable final : public LocalFloatBinding {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;

 private:
  void Show(float value) override { skeletonAnimation->color.a = value; }
};

}  // namespace Corvel::Infrastructure
