#pragma once

#include <string>
#include <vector>

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// `X` is the mouth at rest.
BOOST_DEFINE_ENUM_CLASS(MouthShape, A, B, C, D, E, F, G, H, X)

struct MouthCue {
  float start = 0;
  float end = 0;
  MouthShape value = MouthShape::X;

  std::string ToString() const;
};

/// The shapes that the mouth makes during one spoken line.
struct LipSyncTimeline {
  struct Metadata {
    float duration = 0;
  };

  Metadata metadata;
  /// In time order.
  std::vector<MouthCue> mouthCues;

  /// Reads the file of that name in `speech/`, or throws an `AssetError`.
  static LipSyncTimeline Load(const std::string& name);
};

struct StatusLogMessage {
  std::string level;
  std::string message;
};

/// A line of progress from the tool that works out the cues.
struct StatusMessage {
  std::string type;
  float value = 0;
  StatusLogMessage log;
};

}  // namespace Corvel::Infrastructure
