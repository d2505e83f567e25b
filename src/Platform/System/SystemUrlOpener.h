#pragma once

#include "Engine/Services/IUrlOpener.h"

namespace Platform {

/// Opens web and mail addresses, with no shell in between. It refuses all others: an address may come from
/// the remote configuration, and the system would just as readily run a local file. No desktop has a program
/// for a phone store's own addresses, which `WebStoreUrlOpener` turns into web pages.
class SystemUrlOpener final : public Engine::IUrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace Platform
