#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Locale/LocalizedString.h"
#include "Engine/Scene/Asset.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

struct ProblemTipConfiguration {
  /// The factor whose trick the tip tells, or -1 for every other fact.
  int key = -1;
  std::optional<LocalizedString> text;

  std::string GetLocalizedText() const { return text ? text->Get() : std::string(); }
};

/// The hints that head the correction of a wrong answer.
class ProblemTipsConfiguration final : public Asset {
 public:
  std::vector<ProblemTipConfiguration> tips;

  /// Throws unless exactly one tip has the key. No tips at all count as one without a text, for -1.
  std::string GetTipValue(int key) const;
};

}  // namespace Corvel::Multiplication
