/*
 * Reads markup from left to right in one pass. A tag that `OpenTags` accepts changes its state and
 * starts a new span with a copy of that state; any other character is added to the last span. A
 * refused tag thus gives up just its `<` as text, and reading goes on right behind it.
 */
#include "Engine/Text/Markup.h"

#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

/// The number in a tag that is `prefix` followed by exactly `digits` hexadecimal digits.
std::optional<std::uint32_t> HexValue(std::string_view tag, std::string_view prefix, std::size_t digits) {
  if (!tag.starts_with(prefix) || tag.size() != prefix.size() + digits) return std::nullopt;
  const char* end = tag.data() + tag.size();
  std::uint32_t value = 0;
  // Parsing stops at the first character that is no hexadecimal digit, so `alpha=#8g` is refused
  // here although its length is right.
  if (std::from_chars(end - digits, end, value, 16).ptr != end) return std::nullopt;
  return value;
}

std::optional<std::string> LinkId(std::string_view tag) {
  constexpr std::string_view Prefix = "link=\"";
  if (!tag.starts_with(Prefix)) return std::nullopt;
  tag.remove_prefix(Prefix.size());
  // The prefix took the opening quote with it, so a lone quote does not pass as both.
  if (!tag.ends_with('"')) return std::nullopt;
  return std::string(tag.substr(0, tag.size() - 1));
}

/// The tags that are in force at some point of a text.
class OpenTags final {
 public:
  /// Takes what stands between the angle brackets. False if that is no tag.
  bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

  TextSpan EmptySpan() const {
    // The innermost open colour counts, and closing it brings back the one around it.
    const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
    return {.bold = boldDepth_ > 0, .ink = {color, alpha_}, .link = link_};
  }

 private:
  bool Open(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth_;
    } else if (const auto alpha = HexValue(tag, "alpha=#", 2)) {
      // No tag closes this: it holds until the next alpha tag. `80` gives 128 / 255, about 0.5.
      alpha_ = static_cast<float>(*alpha) / 255;
    } else if (const auto rgb = HexValue(tag, "color=#", 6)) {
      colors_.push_back(Color::Hex(*rgb));
    } else if (auto id = LinkId(tag)) {
      // Links do not nest. A second one replaces the first, and one closing tag ends both.
      link_ = std::move(id);
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "b" && boldDepth_ > 0) {
      --boldDepth_;
    } else if (name == "color" && !colors_.empty()) {
      colors_.pop_back();
    } else if (name == "link" && link_) {
      link_.reset();
    } else {
      return false;
    }
    return true;
  }

  int boldDepth_ = 0;
  float alpha_ = 1;
  std::vector<Color> colors_;
  std::optional<std::string> link_;
};

/// What stands between the angle brackets that `text` begins with.
std::optional<std::string_view> LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // A second `<` before any `>` means that the first was plain text: in `a < b <b>` just the last
  // one opens a tag.
  const std::size_t end = text.find_first_of("<>", 1);
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
  return text.substr(1, end - 1);
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
  OpenTags tags;
  // Starting with one span keeps `back()` valid for text before the first tag.
  std::vector<TextSpan> spans(1);
  while (!text.empty()) {
    if (const auto tag = LeadingTag(text); tag && tags.Apply(*tag)) {
      spans.push_back(tags.EmptySpan());
      text.remove_prefix(tag->size() + 2);
    } else {
      spans.back().text += text.front();
      // Going byte by byte is harmless to UTF-8, as no byte of a longer character equals `<`.
      text.remove_prefix(1);
    }
  }
  // Neighbouring tags leave empty spans behind. Empty input therefore gives no spans at all.
  std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
  return spans;
}

}  // namespace Engine
