/*
 * Encrypts texts with a key hashed from the secret. Encrypt joins a nonce and the box and encodes
 * them; Decrypt undoes this and gives nothing for a text that is not Base64, is too short or fails
 * authentication.
 */
#include "Platform/Storage/SodiumCipher.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace Platform {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
// This is 24 + 16 = 40 bytes, so a text of 5 bytes is sealed in 45, which make 60 characters of
// Base64.
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;
constexpr int Base64 = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* BytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToBase64(const Bytes& bytes) {
  // The length includes the closing zero.
  std::vector<char> text(sodium_base64_encoded_len(bytes.size(), Base64));
  return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Base64);
}

/// Empty for a text that is not Base64.
Bytes FromBase64(const std::string& text) {
  Bytes bytes(text.size() + 1);
  std::size_t size = 0;
  // Without an end pointer, libsodium treats characters left over as an error.
  const int status = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size,
                                       nullptr, Base64);
  bytes.resize(status == 0 ? size : 0);
  return bytes;
}

}  // namespace

SodiumCipher::SodiumCipher(const std::string& secret) {
  static_assert(sizeof key_ == crypto_secretbox_KEYBYTES);
  if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium.");
  // Hashing fits a secret of any length to the key size. Another secret or hash could not open the
  // texts already stored.
  crypto_generichash(key_.data(), key_.size(), BytesOf(secret), secret.size(), nullptr, 0);
}

std::string SodiumCipher::Encrypt(const std::string& text) const {
  Bytes sealed(Overhead + text.size());
  // A nonce must not be used twice with one key; it is no secret and travels in front of the box.
  randombytes_buf(sealed.data(), NonceSize);
  crypto_secretbox_easy(&sealed[NonceSize], BytesOf(text), text.size(), sealed.data(), key_.data());
  return ToBase64(sealed);
}

std::optional<std::string> SodiumCipher::Decrypt(const std::string& encrypted) const {
  const Bytes sealed = FromBase64(encrypted);
  // Keeps the subtraction below from wrapping round. Exactly 40 bytes can still be a valid, empty
  // text.
  if (sealed.size() < Overhead) return std::nullopt;
  std::string text(sealed.size() - Overhead, '\0');
  const int status =
      crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), &sealed[NonceSize],
                                 sealed.size() - NonceSize, sealed.data(), key_.data());
  if (status != 0) return std::nullopt;
  return text;
}

}  // namespace Platform
