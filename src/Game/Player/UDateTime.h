#pragma once

#include <string>

#include "Engine/Core/DateTime.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// A date and time that is stored as text, "12/31/2030 23:59:00" whatever the device's language.
class UDateTime final {
 public:
  explicit UDateTime(DateTime value) : dateTime_(value) {}

  /// A text that does not parse reads as the earliest date, and is written back as it was.
  static UDateTime FromText(std::string text);
  std::string ToText() const;

  DateTime Value() const { return dateTime_; }

 private:
  DateTime dateTime_;
  std::string textRead_;
};

}  // namespace Corvel::Multiplication
