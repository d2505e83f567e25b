/*
 * Takes one character from animation to draw commands: `Advance` moves the tracks on, `Pose`
 * applies them and computes world transforms, and `Draw` adds a command for each slot that shows
 * something. The character is made on first use and refers to the asset's data, which must outlive
 * it.
 */
#include "Engine/Skeleton/SkeletonRenderer.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Services/Assets.h"

namespace Engine {

void SkeletonRenderer::Advance(float seconds) {
  State().Update(seconds * timeScale);
  Pose();
}

void SkeletonRenderer::Pose() {
  Skeleton& skeleton = GetSkeleton();
  State().Apply(skeleton);
  // Set before the events, so that an animation started by one of their handlers can clear it
  // again.
  posed_ = true;
  localPoseApplied.Emit();
  overridingBones.Emit();
  skeleton.UpdateWorldTransform();
  poseCompleted.Emit();
}

void SkeletonRenderer::ClearState() {
  State().ClearTracks();
  Pose();
}

void SkeletonRenderer::Draw(const Appearance& appearance, DrawList& list) {
  // Covers a character that was never posed and an animation started since the last pose.
  if (!posed_) Pose();
  const Skeleton& skeleton = GetSkeleton();
  const std::vector<SlotData>& slots = skeleton.Data().slots;
  for (const int slot : skeleton.drawOrder) {
    const Attachment* shown = skeleton.AttachmentOf(slot);
    if (shown == nullptr) continue;
    DrawCommand command = appearance.Command(shown->picture, Rect::Around({}, shown->picture.Size()), color);
    // Applied from right to left: the picture's placement on its bone, the bone's transform, then
    // that of the appearance.
    command.transform = appearance.transform * skeleton.WorldTransform(slots[slot].bone) * shown->placement;
    list.commands.push_back(std::move(command));
  }
}

SkeletonRenderer::Character& SkeletonRenderer::Initialize() {
  if (character_) return *character_;
  const SkeletonData& data = skeletonDataAsset->Data();
  const SharedSkin skin = data.FindSkin(initialSkinName);
  if (!skin && !initialSkinName.empty()) {
    throw AssetError(skeletonDataAsset->Name(), "it has no skin '" + initialSkinName + "'");
  }
  character_.emplace(data).skeleton.skin = skin;
  untilDestroyed += character_->state.started.Subscribe([this](const auto&) { posed_ = false; });
  return *character_;
}

void SkeletonRenderer::Update() {
  if (autoUpdate) Advance(Frames().deltaTime);
}

}  // namespace Engine
