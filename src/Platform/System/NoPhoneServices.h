#pragma once

#include <stdexcept>

#include "Engine/Services/IAndroidBridge.h"
#include "Engine/Services/IStoreReview.h"
#include "Engine/Services/ITextureFormatDetector.h"

// What a desktop answers when it is asked for something that only a phone has.

namespace Platform {

struct NoAndroidBridge final : Engine::IAndroidBridge {
  std::optional<std::string> SystemSetting(const std::string& /*name*/) const override {
    return std::nullopt;
  }
};

struct NoStoreReview final : Engine::IStoreReview {
  using Error = Engine::StoreReviewError;

  Engine::Task<Error> RequestReviewFlow() override { co_return Error::NotAvailable; }
  Engine::Task<Error> LaunchReviewFlow() override { co_return Error::NotAvailable; }
};

struct NoTextureFormatDetector final : Engine::ITextureFormatDetector {
  Engine::Task<bool> DetectAstcSupport() override {
    throw std::runtime_error("The texture-format plug-in is not available on this device.");
    co_return false;
  }
};

}  // namespace Platform
