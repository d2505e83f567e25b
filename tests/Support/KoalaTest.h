/*
 * Puts the koala's skeleton and wardrobe on a scene object and tells what its slots show and where
 * its bones are. AddKoala has to run before Shown and BoneInWorld, which read the koala it sets.
 */
#pragma once

#include "Game/Animation/SkinableObject.h"
#include "Support/EngineTest.h"

/// For tests on the koala that ships.
class KoalaTest : public EngineTest {
 protected:
  static auto Rig() { return Engine::SkeletonDataAsset::Named("koala"); }
  static auto Move(const std::string& name) { return Rig()->AnimationReference(name); }
  static auto Outfit(const std::string& name) {
    return Corvel::Infrastructure::SkinReferenceAsset::CreateWith(Rig(), name);
  }

  /// Sets `koala` and `wardrobe`.
  void AddKoala(Engine::SceneObject& object) {
    koala = object.Add<Engine::SkeletonAnimation>();
    koala->skeletonDataAsset = Rig();
    koala->initialSkinName = "body-panda";
    wardrobe = object.Add<Corvel::Infrastructure::SkinableObject>();
    wardrobe->skeletonComponent = object.Add<Corvel::Infrastructure::SkeletonAnimationComponent>();
  }

  /// The file of the picture in a slot, or nothing.
  std::string Shown(std::string_view slot) const {
    // A slot name that the rig lacks throws here, so a misspelt name cannot pass for an empty
    // slot.
    const auto* attachment = koala->GetSkeleton().AttachmentOf(Rig()->Data().FindSlot(slot).value());
    return attachment != nullptr ? attachment->picture.File() : "";
  }

  // The bone's place within the skeleton is applied first, then the transform of the owning
  // object.
  Engine::Affine BoneInWorld(std::string_view bone) const {
    return koala->Owner().WorldTransform() *
           koala->GetSkeleton().WorldTransform(Rig()->Data().FindBone(bone).value());
  }

  Engine::Ref<Engine::SkeletonAnimation> koala;
  Engine::Ref<Corvel::Infrastructure::SkinableObject> wardrobe;
};
