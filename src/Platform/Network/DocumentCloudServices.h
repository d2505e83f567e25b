#pragma once

#include "Engine/Services/ICloudServices.h"

namespace Platform {

/// Cloud services that are no more than one JSON object at the build setting `remoteConfigUrl`, so any static
/// web server will do and there is no account to sign in to. With no address nothing is sent or waited for,
/// and every value keeps its default. Each environment's last good answer is kept in the stored settings.
class DocumentCloudServices final : public Engine::ICloudServices, public Engine::FlowOwner {
 public:
  Engine::Task<> Initialize(std::string environmentName) override;
  Engine::CloudServicesState State() const override { return state_; }

  bool IsReachable() const override;
  Engine::Task<> SignInAnonymously() override;
  bool IsSignedIn() const override { return signedIn_; }

  Engine::Task<> FetchConfig(Engine::ConfigRequest request, Engine::CancellationToken cancellation) override;
  const Engine::RuntimeConfig& Config() const override { return config_; }

 private:
  std::string CacheKey() const { return "CloudServices.CachedConfig." + environmentName_; }
  void LoadCache();
  Engine::TextMap QueryFor(const Engine::ConfigRequest& request) const;

  std::string environmentName_;
  Engine::CloudServicesState state_ = Engine::CloudServicesState::Uninitialized;
  bool signedIn_ = false;
  Engine::RuntimeConfig config_;
};

}  // namespace Platform
