#pragma once

#include <string>

namespace Engine {

/// Hands a web, mail or store address to whichever program the system has for it.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace Engine
