/*
 * Wraps ICU's regular expressions: the constructor compiles once, and each search makes its own
 * matcher and turns the captured groups back into UTF-8. ICU failures surface as
 * `std::invalid_argument`.
 */
#include "Engine/Text/Pattern.h"

#include <stdexcept>

#include <unicode/regex.h>

namespace Engine {
namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw std::invalid_argument(std::string("Regular expression: ") + u_errorName(status));
  }
}

}  // namespace

struct Pattern::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

Pattern::Pattern(std::string_view expression) : compiled_(std::make_unique<Compiled>()) {
  UErrorCode status = U_ZERO_ERROR;
  compiled_->pattern.reset(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(expression), UREGEX_CASE_INSENSITIVE, status));
  Check(status);
}

// Defined here because `unique_ptr` needs the complete `Compiled` to delete it.
Pattern::~Pattern() = default;

std::optional<std::vector<std::string>> Pattern::FirstMatch(std::string_view text,
                                                            std::initializer_list<const char*> groups) const {
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string without copying it, so it must be a variable that outlives
  // the matcher.
  const auto input = icu::UnicodeString::fromUTF8(text);
  const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
  Check(status);
  if (!matcher->find()) return std::nullopt;

  std::vector<std::string> captured;
  for (const char* name : groups) {
    // An unknown name sets the status, the ICU calls after it do nothing, and the check behind the
    // loop throws.
    const int number = compiled_->pattern->groupNumberFromName(name, -1, status);
    matcher->group(number, status).toUTF8String(captured.emplace_back());
  }
  Check(status);
  return captured;
}

}  // namespace Engine
