#pragma once

#include "Engine/Skeleton/SkeletonData.h"

namespace Engine {

/// One character in one pose. Bones and slots are in the order of the data.
class Skeleton final {
 public:
  explicit Skeleton(const SkeletonData& data);

  /// Applies to the whole character; a negative `x` turns it round.
  Vec2 scale{1, 1};
  /// Looked in before the data's default skin. May be null.
  SharedSkin skin;

  std::vector<BonePose> bones;
  std::vector<AttachmentId> slots;
  /// The indices of the slots, back to front.
  std::vector<int> drawOrder;

  const SkeletonData& Data() const { return data_; }
  void SetToSetupPose();
  /// Puts the other slots back into the order of the data.
  void BringToFront(const std::vector<int>& slotsInFront);
  void UpdateWorldTransform();
  /// From a bone's space to that of the renderer's object, as of the last `UpdateWorldTransform`.
  const Affine& WorldTransform(int bone) const { return world_[bone]; }
  /// Null for a slot that shows nothing.
  const Attachment* AttachmentOf(int slot) const;

 private:
  const SkeletonData& data_;
  SharedSkin defaultSkin_;
  std::vector<Affine> world_;
};

}  // namespace Engine
