/*
 * Takes addresses apart and extends them through libcurl's URL handles, which a smart pointer
 * frees. A text that does not parse becomes a null handle, for which libcurl reports an error, so
 * PartOf gives nothing and WithQuery returns the address unchanged.
 */
#include "Platform/Network/Url.h"

#include <memory>

#include <curl/curl.h>

namespace Platform {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

ParsedUrl Parse(const std::string& url) {
  ParsedUrl parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) parsed.reset();
  return parsed;
}

std::optional<std::string> PartOf(const ParsedUrl& url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return std::nullopt;
  // The result copies the text before the temporary pointer frees it at the end of the statement.
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

std::string WithQuery(const std::string& url, const Engine::TextMap& query) {
  const ParsedUrl parsed = Parse(url);
  for (const auto& [name, value] : query) {
    // Encodes all but the first "=": b with "x&y" turns "?a=1" into "?a=1&b=x%26y".
    curl_url_set(parsed.get(), CURLUPART_QUERY, (name + "=" + value).c_str(),
                 CURLU_APPENDQUERY | CURLU_URLENCODE);
  }
  return PartOf(parsed, CURLUPART_URL).value_or(url);
}

std::optional<std::string> SchemeOf(const std::string& url) {
  return PartOf(Parse(url), CURLUPART_SCHEME);
}

std::optional<std::string> LocalPathOf(const std::string& url) {
  const ParsedUrl parsed = Parse(url);
  if (PartOf(parsed, CURLUPART_SCHEME) != "file") return std::nullopt;
  return PartOf(parsed, CURLUPART_PATH, CURLU_URLDECODE);
}

}  // namespace Platform
