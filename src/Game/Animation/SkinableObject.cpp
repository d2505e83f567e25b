/*
 * Keeps a list of skins and composes the renderer's skin anew from it after each change.
 */
#include "Game/Animation/SkinableObject.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

void SkinableObject::AddSkin(SharedSkin skin) {
  skins_.push_back(std::move(skin));
  ApplyChanges();
}

void SkinableObject::RemoveSkin(const SharedSkin& skin) {
  Erase(skin);
  ApplyChanges();
}

void SkinableObject::ReplaceSkin(const SharedSkin& oldSkin, SharedSkin newSkin) {
  Erase(oldSkin);
  // `AddSkin` applies both changes at once. The new skin goes to the end of the list, not into the
  // old one's place.
  AddSkin(std::move(newSkin));
}

void SkinableObject::Erase(const SharedSkin& skin) {
  // Removes one entry, so a skin added twice remains once; an absent skin is ignored.
  if (const auto found = std::ranges::find(skins_, skin); found != skins_.end()) skins_.erase(found);
}

void SkinableObject::ApplyChanges() {
  const auto renderer = skeletonComponent ? skeletonComponent->Renderer() : nullptr;
  // The list has changed by now, so the next change that finds a renderer applies this one too.
  if (!renderer) return Log::Error("Skeleton animation reference is null!");
  // Taken before the first composition: any later, it would have the added skins baked into it.
  if (!std::exchange(hasBaseSkin_, true)) skins_.insert(skins_.begin(), Skin());
  renderer->SetSkin(ComposeSkin("runtime_composable_skin", skins_));
}

void AddSkeletonSkin::OnDeactivate() {
  if (target) target->RemoveSkin(skin->Skin());
}

}  // namespace Corvel::Infrastructure
