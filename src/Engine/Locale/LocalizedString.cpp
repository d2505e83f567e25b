/*
 * Looks the key up through the localization and puts the arguments into the text.
 */
#include "Engine/Locale/LocalizedString.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "Engine/Locale/Localization.h"

namespace Engine {

std::string LocalizedString::Get() const {
  const std::string text = Localization::Instance().Translate(key);
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const std::string& argument : arguments) values.push_back(argument);
  // Without arguments the text is not parsed as a format, so braces in it stay as they are.
  return arguments.empty() ? text : fmt::vformat(text, values);
}

}  // namespace Engine
