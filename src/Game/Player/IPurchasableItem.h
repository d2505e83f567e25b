#pragma once

#include <string>

namespace Corvel::Multiplication {

class IPurchasableItem {
 public:
  virtual ~IPurchasableItem() = default;

  virtual std::string ItemId() const = 0;
  /// In coins; 0 means free.
  virtual int Price() const = 0;
};

}  // namespace Corvel::Multiplication
