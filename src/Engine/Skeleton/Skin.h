#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Drawing/Picture.h"

namespace Engine {

/// Stands for one attachment name of one slot, so that no name is looked up while a skeleton plays.
using AttachmentId = int;
constexpr AttachmentId NoAttachment = -1;

struct Attachment {
  Picture picture;
  /// Puts the picture's centre on its bone.
  Affine placement;
};

/// A named set of pictures for the attachments of one skeleton.
class Skin final {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const Attachment* Find(AttachmentId id) const;
  void Set(AttachmentId id, const Attachment& attachment);
  /// Copies the entries of `other`, replacing those of the same slot and name.
  void AddSkin(const Skin& other);

 private:
  std::string name_;
  std::vector<Attachment> byId_;
};

using SharedSkin = std::shared_ptr<const Skin>;

/// A new skin of all of `layers`, in which later ones win. Null layers add nothing.
SharedSkin ComposeSkin(std::string name, const std::vector<SharedSkin>& layers);

}  // namespace Engine
