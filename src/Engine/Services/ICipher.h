#pragma once

#include <optional>
#include <string>

namespace Engine {

/// Authenticated encryption of one stored setting, as printable text.
class ICipher {
 public:
  virtual ~ICipher() = default;

  virtual std::string Encrypt(const std::string& text) const = 0;
  /// Nothing when the text was changed or was encrypted with another key.
  virtual std::optional<std::string> Decrypt(const std::string& encrypted) const = 0;
};

}  // namespace Engine
