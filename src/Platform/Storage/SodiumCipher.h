#pragma once

#include <array>

#include "Engine/Services/ICipher.h"

namespace Platform {

/// libsodium's secret box. The stored text is a fresh nonce followed by the box, in Base64.
class SodiumCipher final : public Engine::ICipher {
 public:
  explicit SodiumCipher(const std::string& secret);

  std::string Encrypt(const std::string& text) const override;
  std::optional<std::string> Decrypt(const std::string& encrypted) const override;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace Platform
