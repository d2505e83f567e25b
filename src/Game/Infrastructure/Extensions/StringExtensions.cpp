/*
 * Splits, compares, capitalises and checks text, using ICU wherever characters matter: UTF-8 is
 * decoded to UTF-16 and stepped through by code point. Split works on the bytes directly, since it
 * only looks for a whole separator. The email check builds on it, cutting both sides of the "@" at
 * the dots and testing each piece by itself.
 */
#include "Game/Infrastructure/Extensions/StringExtensions.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Engine/Locale/Localization.h"

namespace Corvel::Infrastructure::StringExtensions {
namespace {

/// The most that a mail server has to accept, in bytes.
constexpr std::size_t LongestEmail = 254;

/// Bytes that are not UTF-8 become replacement characters.
icu::UnicodeString Decode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

bool IsWord(std::string_view word, std::u16string_view signs) {
  const icu::UnicodeString text = Decode(word);
  for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const bool isWriting =
        (U_GET_GC_MASK(text.char32At(i)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
    // The signs are single UTF-16 units, so a character stored as a surrogate pair shows only its
    // first half here and matches none.
    if (!isWriting && signs.find(text[i]) == std::u16string_view::npos) return false;
  }
  // Split keeps empty pieces, so this refuses "a..b", a leading or trailing dot, and an empty side
  // of an address.
  return !word.empty();
}

bool IsDottedWords(std::string_view text, std::u16string_view signs) {
  return std::ranges::all_of(Split(text, "."), [&](const std::string& word) { return IsWord(word, signs); });
}

}  // namespace

std::string FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  const icu::UnicodeString text = Decode(input);
  const icu::Locale locale(Localization::Instance().SelectedLocale().code.c_str());
  // Uppercased as a string because the result can be longer: "ß" becomes "SS".
  icu::UnicodeString first(text.char32At(0));
  return Encode(first.toUpper(locale) + text.tempSubString(text.moveIndex32(0, 1)));
}

std::vector<std::string> Split(std::string_view target, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match without consuming anything, so it leaves the text as one piece.
  while (!separator.empty()) {
    const std::size_t end = target.find(separator);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(target.substr(0, end));
    target.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(target);
  return pieces;
}

std::vector<std::string> SplitByLength(std::string_view target, int maxLength) {
  if (maxLength < 1) throw std::invalid_argument("maxLength must be at least 1");
  const icu::UnicodeString text = Decode(target);
  std::vector<std::string> pieces;
  for (int start = 0; start < text.length();) {
    // The index stops at the end of the text, so "abcde" by 2 gives "ab", "cd" and "e".
    const int end = text.moveIndex32(start, maxLength);
    pieces.push_back(Encode(text.tempSubStringBetween(start, end)));
    start = end;
  }
  return pieces;
}

bool IsValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (at == std::string_view::npos || email.size() > LongestEmail) return false;
  // A host without a dot passes, while a second "@" lands in the host and fails there.
  return IsDottedWords(email.substr(0, at), u"!#$%&'*+-/=?^_`{|}~") &&
         IsDottedWords(email.substr(at + 1), u"-");
}

bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
  // Folding ignores the locale and can change lengths, so "ß" equals "ss".
  return Decode(first).caseCompare(Decode(second), U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace Corvel::Infrastructure::StringExtensions
