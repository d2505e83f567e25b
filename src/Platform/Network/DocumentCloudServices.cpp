/*
 * Fetches the configuration as one JSON document, turns it into text entries and keeps the raw
 * text in the stored settings. Initialize has to come first: it sets the environment name that the
 * cache key and the query use, loads the cached copy and moves on the state that SignInAnonymously
 * checks. FetchConfig replaces the live configuration and the cached text only after a download
 * that parses, so a failed fetch leaves the earlier values in force.
 */
#include "Platform/Network/DocumentCloudServices.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/IHttpClient.h"
#include "Engine/Services/INetworkReachability.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Services/UntrustedJson.h"
#include "Platform/Network/Url.h"

namespace Platform {
namespace {

using namespace Engine;

const std::string& Address() {
  return Service<BuildSettings>().Get("remoteConfigUrl");
}

TextMap ParseEntries(const std::string& document) {
  const Json values = ParseUntrustedJson(document);
  if (!values.is_object()) throw std::runtime_error("The remote configuration is not a JSON object.");
  TextMap entries;
  // Values are kept as JSON text, so {"a": 1, "b": "x"} gives 1 for a, and "x" with its quotes for
  // b.
  for (const auto& [key, value] : values.items()) entries.Add(key, value.dump());
  return entries;
}

std::string ReadDocument(const std::string& path) {
  const std::uintmax_t size = std::filesystem::file_size(path);
  // Checked before the buffer is allocated, with the same limit that the HTTP client sets for a
  // response.
  if (size > IHttpClient::MaxResponseBytes) throw std::runtime_error(path + " is too large.");
  std::string document(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(document.data(), std::ssize(document))) {
    throw std::runtime_error("Cannot read " + path);
  }
  return document;
}

Task<std::string> Download(TextMap query, CancellationToken cancellation) {
  // A `file` address is read from the disk at once; the query and the cancellation token play no
  // part in it.
  if (const auto path = LocalPathOf(Address())) co_return ReadDocument(*path);
  co_return (co_await Service<IHttpClient>().Send({.url = Address(), .query = query}, cancellation)).body;
}

}  // namespace

Task<> DocumentCloudServices::Initialize(std::string environmentName) {
  environmentName_ = std::move(environmentName);
  if (!Address().empty()) LoadCache();
  state_ = CloudServicesState::Initialized;
  co_return;
}

bool DocumentCloudServices::IsReachable() const {
  return Address().empty() || Service<INetworkReachability>().IsReachable();
}

Task<> DocumentCloudServices::SignInAnonymously() {
  if (state_ != CloudServicesState::Initialized) {
    throw AuthenticationException("The cloud services have not been initialised.");
  }
  signedIn_ = true;
  co_return;
}

Task<> DocumentCloudServices::FetchConfig(ConfigRequest request, CancellationToken cancellation) {
  if (Address().empty()) co_return;
  const std::string document = co_await Download(QueryFor(request), cancellation);
  // Throws for a document that is not an object, before config_ or the cache is touched. The cache
  // gets the raw text, because LoadCache runs it through ParseEntries again.
  TextMap entries = ParseEntries(document);
  config_ = {
      .origin = ConfigOrigin::Remote, .environmentId = request.environmentId, .entries = std::move(entries)};
  StoredSettings().SetString(CacheKey(), document);
}

void DocumentCloudServices::LoadCache() {
  if (!StoredSettings().Has(CacheKey())) return;
  // A cached text that does not parse must not stop Initialize. The entries are parsed before the
  // assignment, so config_ then stays as it was.
  try {
    config_ = {.origin = ConfigOrigin::Cached,
               .entries = ParseEntries(StoredSettings().GetString(CacheKey()))};
  } catch (const std::exception&) {
    StoredSettings().SetAside(CacheKey());
  }
}

TextMap DocumentCloudServices::QueryFor(const ConfigRequest& request) const {
  TextMap query{{"userId", request.userId},
                {"environmentId", request.environmentId},
                {"environmentName", environmentName_}};
  for (const auto& [name, value] : request.attributes) query.Add(name, value);
  return query;
}

}  // namespace Platform
