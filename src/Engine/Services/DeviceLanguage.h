#pragma once

#include <string>

namespace Engine {

/// The language that the device is set to, reached as `Service<DeviceLanguage>()`.
class DeviceLanguage final {
 public:
  /// From a tag such as "en", "pt_BR" or "zh-TW".
  explicit DeviceLanguage(const std::string& tag);

  /// Without its region: "pt". Chinese is "zh-Hans" or "zh-Hant", or "zh" where the tag does not tell.
  const std::string& Code() const { return code_; }
  /// One English word: "Portuguese", "ChineseSimplified", "Unknown".
  std::string Name() const;

 private:
  std::string code_;
};

}  // namespace Engine
