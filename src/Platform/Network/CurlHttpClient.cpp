#include "Platform/Network/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "Engine/Async/Waits.h"
#include "Platform/Network/Url.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr long FirstErrorStatus = 400;

/// One request on its way. Destroying it hangs up.
class Transfer final {
 public:
  Transfer(const HttpRequest& request, const std::string& trustedCertificates) {
    Set(CURLOPT_URL, WithQuery(request.url, request.query).c_str());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    if (!request.body) FollowRedirects(request.url);
    // Otherwise hanging up waits for a name look-up that is still running.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, Receive);
    Set(CURLOPT_WRITEDATA, &received_);
    LoadAuthoritiesOnDemand();
    if (!trustedCertificates.empty()) Trust(trustedCertificates);
    SetHeaders(request.headers);
    if (request.body) SetBody(*request.body);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }

  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  /// True once it has ended.
  bool Advance() {
    int count = 0;
    const CURLMcode status = curl_multi_perform(multi_.get(), &count);
    if (status != CURLM_OK) throw std::runtime_error(curl_multi_strerror(status));
    const CURLMsg* ending = curl_multi_info_read(multi_.get(), &count);
    if (ending != nullptr) outcome_ = ending->data.result;
    return ending != nullptr;
  }

  HttpResponse Response() const {
    using enum WebRequestFailure;
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= FirstErrorStatus) {
      throw WebRequestException(ProtocolError, status, fmt::format("HTTP {}", status));
    }
    if (outcome_ == CURLE_WRITE_ERROR) {
      throw WebRequestException(DataProcessingError, status, "The answer is too large");
    }
    if (const auto refused = RefusedRedirect()) {
      throw WebRequestException(ConnectionError, status,
                                fmt::format("The redirect to {} is refused.", *refused));
    }
    if (outcome_ != CURLE_OK) {
      throw WebRequestException(ConnectionError, status, curl_easy_strerror(outcome_));
    }
    return {status, received_};
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* destination) {
    auto& received = *static_cast<std::string*>(destination);
    if (received.size() + count > IHttpClient::MaxResponseBytes) return CURL_WRITEFUNC_ERROR;
    received.append(bytes, count);
    return count;
  }

  /// Where the answer that ended the transfer pointed, if curl would not go there.
  std::optional<std::string> RefusedRedirect() const {
    long redirects = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_COUNT, &redirects);
    curl_header* location = nullptr;
    // The count includes the redirect that was refused.
    if (outcome_ != CURLE_UNSUPPORTED_PROTOCOL || redirects == 0 ||
        curl_easy_header(easy_.get(), "Location", 0, CURLH_HEADER, static_cast<int>(redirects - 1),
                         &location) != CURLHE_OK) {
      return std::nullopt;
    }
    return location->value;
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode status = curl_easy_setopt(easy_.get(), option, value);
    if (status != CURLE_OK) throw std::runtime_error(curl_easy_strerror(status));
  }

  /// Parsing the system's whole bundle of certificates would hold up a frame for a tenth of a second. From
  /// its folder of the same certificates only the one that is needed gets read.
  void LoadAuthoritiesOnDemand() {
    const char* folder = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_CAPATH, &folder);
    if (folder != nullptr) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }

  void Trust(const std::string& certificates) {
    curl_blob blob{
        .data = const_cast<char*>(certificates.data()), .len = certificates.size(), .flags = CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
  }

  void SetHeaders(const TextMap& headers) {
    for (const auto& [name, value] : headers) {
      // A name with nothing after its colon would tell curl to leave the header out.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument(fmt::format("The header '{}' spans several lines.", name));
      }
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  /// A body is never carried on to wherever a server points, and what began encrypted stays so.
  void FollowRedirects(const std::string& url) {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(url) == "https" ? "https" : Protocols);
  }

  void SetBody(const std::string& body) {
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.data());
  }

  std::string received_;
  CURLcode outcome_ = CURLE_OK;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request, CancellationToken cancellation) {
  const auto inFlight = inFlight_;
  Transfer transfer(request, trustedCertificates_);
  co_await WaitUntil([&transfer] { return transfer.Advance(); }, cancellation);
  co_return transfer.Response();
}

}  // namespace Platform
