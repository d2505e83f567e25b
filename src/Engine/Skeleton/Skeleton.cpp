/*
 * Holds the local pose of one character and derives world transforms and visible attachments from
 * it. Changes to `bones` or `scale` reach the world transforms only through
 * `UpdateWorldTransform`.
 */
#include "Engine/Skeleton/Skeleton.h"

#include <algorithm>
#include <numeric>

namespace Engine {

Skeleton::Skeleton(const SkeletonData& data)
    : bones(data.bones.size()),
      slots(data.slots.size()),
      data_(data),
      defaultSkin_(data.FindSkin("default")),
      world_(data.bones.size()) {
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
  std::ranges::transform(data_.bones, bones.begin(), &BoneData::setup);
  std::ranges::transform(data_.slots, slots.begin(), &SlotData::setup);
  BringToFront({});
}

void Skeleton::BringToFront(const std::vector<int>& slotsInFront) {
  drawOrder.resize(slots.size());
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  // Each slot moves to the end in turn, so the last one listed is frontmost: with four slots, {1,
  // 0} gives 2, 3, 1, 0.
  for (const int slot : slotsInFront) {
    std::erase(drawOrder, slot);
    drawOrder.push_back(slot);
  }
}

void Skeleton::UpdateWorldTransform() {
  const Affine whole = Affine::From({}, 0, scale);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const auto parent = data_.bones[i].parent;
    const BonePose& pose = bones[i];
    // Parents come before their children in the data, so the parent's transform is already up to
    // date here.
    world_[i] = (parent ? world_[*parent] : whole) * Affine::From(pose.position, pose.rotation, pose.scale);
  }
}

const Attachment* Skeleton::AttachmentOf(int slot) const {
  if (const Attachment* worn = skin ? skin->Find(slots[slot]) : nullptr) return worn;
  return defaultSkin_ ? defaultSkin_->Find(slots[slot]) : nullptr;
}

}  // namespace Engine
