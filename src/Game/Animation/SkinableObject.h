#pragma once

#include "Game/Animation/SkeletonComponent.h"
#include "Game/Animation/SkinReferenceAsset.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Infrastructure {

/// Dresses a character in a stack of skins, of which later ones win. The skin that it was authored with lies
/// at the bottom.
class SkinableObject final : public Component {
 public:
  Ref<SkeletonComponent> skeletonComponent;

  const SharedSkin& Skin() const { return skeletonComponent->Renderer()->GetSkeleton().skin; }

  void AddSkin(SharedSkin skin);
  /// Removes the first occurrence, if there is one.
  void RemoveSkin(const SharedSkin& skin);
  void ReplaceSkin(const SharedSkin& oldSkin, SharedSkin newSkin);

 private:
  void Erase(const SharedSkin& skin);
  void ApplyChanges();

  std::vector<SharedSkin> skins_;
  bool hasBaseSkin_ = false;
};

/// Adds a skin for as long as it is active.
class AddSkeletonSkin final : public BaseComponent {
 public:
  Ref<SkinableObject> target;
  Ref<SkinReferenceAsset> skin;

 private:
  void OnActivate() override { target->AddSkin(skin->Skin()); }
  void OnDeactivate() override;
};

}  // namespace Corvel::Infrastructure
