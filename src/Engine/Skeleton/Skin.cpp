/*
 * Stores a skin's attachments in a vector indexed by id, where an entry without a picture is a gap
 * and counts as absent. `Find` points into that vector, so a `Set` that grows it can invalidate
 * earlier results.
 */
#include "Engine/Skeleton/Skin.h"

namespace Engine {

const Attachment* Skin::Find(AttachmentId id) const {
  return id != NoAttachment && id < std::ssize(byId_) && byId_[id].picture ? &byId_[id] : nullptr;
}

void Skin::Set(AttachmentId id, const Attachment& attachment) {
  if (id >= std::ssize(byId_)) byId_.resize(id + 1);
  byId_[id] = attachment;
}

void Skin::AddSkin(const Skin& other) {
  for (AttachmentId id = 0; id < std::ssize(other.byId_); ++id) {
    // Gaps are skipped so that they do not blank entries already here.
    if (const Attachment* attachment = other.Find(id)) Set(id, *attachment);
  }
}

SharedSkin ComposeSkin(std::string name, const std::vector<SharedSkin>& layers) {
  const auto composed = std::make_shared<Skin>(std::move(name));
  for (const SharedSkin& layer : layers) {
    if (layer) composed->AddSkin(*layer);
  }
  return composed;
}

}  // namespace Engine
