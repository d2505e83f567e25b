#pragma once

#include <memory>

#include "Engine/Services/IUrlOpener.h"

namespace Platform {

/// A desktop has none of the stores' own programs, so it opens an address in a phone store's scheme as that
/// store's web page for the same app, over https. The pages' bases are build settings. Every other address is
/// handed on as it is.
class WebStoreUrlOpener final : public Engine::IUrlOpener {
 public:
  explicit WebStoreUrlOpener(std::shared_ptr<Engine::IUrlOpener> opener) : opener_(std::move(opener)) {}

  void Open(const std::string& url) override;

 private:
  std::shared_ptr<Engine::IUrlOpener> opener_;
};

}  // namespace Platform
