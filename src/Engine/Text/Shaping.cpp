/*
 * Turns text into glyphs in stages: markup becomes spans, spans become paragraphs of UTF-16 in
 * which each unit knows its span, and each paragraph is cut into runs of one face and one
 * direction for HarfBuzz. Levels, line breaks, span indices and HarfBuzz's clusters all count the
 * units of the paragraph, so a step that changes its length after the direction is resolved would
 * put them out of step. Glyphs come out in logical order, ready for a line to be broken before it
 * is put in visual order.
 */
#include "Engine/Text/Shaping.h"

#include <algorithm>

#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Engine/Core/Slots.h"
#include "Engine/Text/Digits.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/LineBreaks.h"

namespace Engine {
namespace {

std::u16string ToUtf16(std::string_view text) {
  const auto converted = icu::UnicodeString::fromUTF8(text);
  return {converted.getBuffer(), static_cast<std::size_t>(converted.length())};
}

std::string ToUtf8(std::u16string_view text) {
  std::string converted;
  return icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(converted);
}

std::u16string AsDrawn(std::u16string text, const ShapingOptions& options) {
  return options.eastArabicDigits ? WithEastArabicDigits(std::move(text)) : text;
}

struct Paragraph {
  std::u16string text;
  /// One for each unit of `text`.
  std::vector<std::size_t> spanIndices;
};

// Splits at each newline, which is itself dropped: `a\n` gives two paragraphs, the second empty,
// and no text gives one empty paragraph. Marks that are added for the pieces take the index of
// their span.
std::vector<Paragraph> SplitParagraphs(const std::vector<TextSpan>& spans, bool inPieces) {
  constexpr char16_t ZeroWidthSpace = u'\u200b';
  std::vector<Paragraph> paragraphs(1);
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const std::u16string text = ToUtf16(spans[index].text);
    for (const char16_t unit : inPieces ? SeparatePieces(text) : text) {
      if (unit == u'\n') {
        paragraphs.emplace_back();
        continue;
      }
      // Other control characters, such as tabs, would show as boxes. Replacing them one for one
      // keeps `spanIndices` in step with the text.
      paragraphs.back().text += unit < u' ' ? ZeroWidthSpace : unit;
      paragraphs.back().spanIndices.push_back(index);
    }
  }
  return paragraphs;
}

bool IsInvisible(UChar32 character) {
  return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool IsMark(UChar32 character) {
  return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

// Shapes one paragraph. It keeps references to the paragraph, the spans and the options, so all
// three must outlive it.
class ParagraphShaper final {
 public:
  // The direction is resolved before the digits change: east-Arabic digits would turn "6 × 7" around.
  ParagraphShaper(const Paragraph& paragraph, const std::vector<TextSpan>& spans,
                  const ShapingOptions& options)
      : spanIndices_(paragraph.spanIndices),
        spans_(spans),
        options_(options),
        direction_(ResolveDirection(paragraph.text, options.rightToLeft)),
        text_(AsDrawn(paragraph.text, options)),
        breaks_(options.wrap ? FindLineBreaks(text_, options.locale) : std::vector<bool>(text_.size())) {}

  ShapedParagraph Shape() {
    ShapedParagraph shaped{direction_.rightToLeft};
    for (const Run& run : SplitRuns()) AppendGlyphs(run, shaped.glyphs);
    return shaped;
  }

 private:
  /// A stretch of one face and one direction.
  struct Run {
    FontLibrary::Face face;
    BidiLevel level;
    unsigned begin;
    unsigned end;
  };

  // Extends the last run for as long as face and level stay the same, and otherwise starts a new
  // one. Faces compare by pointer, which works because `FontLibrary` hands out the same one for
  // the same file.
  std::vector<Run> SplitRuns() const {
    std::vector<Run> runs;
    for (unsigned end = 0; end < text_.size();) {
      const unsigned begin = end;
      UChar32 character = 0;
      // Moves `end` past a whole character, by two units for a surrogate pair, so that no run
      // begins inside one.
      U16_NEXT(text_, end, text_.size(), character);
      const auto face = FaceFor(character, begin, runs.empty() ? nullptr : runs.back().face);
      const BidiLevel level = direction_.levels[begin];
      if (runs.empty() || runs.back().face != face || runs.back().level != level) {
        runs.push_back({face, level, begin});
      }
      runs.back().end = end;
    }
    return runs;
  }

  /// Accents and joiners stay with the letter that they act on.
  FontLibrary::Face FaceFor(UChar32 character, unsigned at, const FontLibrary::Face& previous) const {
    // A change of face would start a new run and part an accent from its letter. An accent that
    // the previous face lacks still has to go elsewhere.
    if (previous && (IsInvisible(character) || (IsMark(character) && previous->Has(character)))) {
      return previous;
    }
    const bool bold = options_.bold || spans_[spanIndices_[at]].bold;
    // An invisible character at the start has no face to follow. Asking for a blank instead keeps
    // it from searching the fallback fonts for something that is not drawn.
    return Slot<FontLibrary>().FaceFor(IsInvisible(character) ? U' ' : character, options_.font, bold,
                                       options_.locale);
  }

  /// Without kerning, a number that is set in pieces lies exactly over the same number set whole.
  std::vector<hb_feature_t> UnkernedDigits(const Run& run) const {
    std::vector<hb_feature_t> features;
    for (unsigned at = run.begin; at < run.end; ++at) {
      // HarfBuzz applies a feature to a range of clusters, here a single digit; the value 0 turns
      // it off. East-Arabic digits count as digits too.
      if (u_isdigit(text_[at])) features.push_back({HB_TAG('k', 'e', 'r', 'n'), 0, at, at + 1});
    }
    return features;
  }

  std::shared_ptr<hb_buffer_t> ShapeRun(const Run& run) const {
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz gets the whole paragraph with the run as a range in it. It can then see the letters
    // beside the run, which decide how Arabic letters join, and clusters count from the start of
    // the paragraph.
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(text_.data()),
                        static_cast<int>(text_.size()), run.begin, static_cast<int>(run.end - run.begin));
    hb_buffer_set_direction(buffer.get(), RunsFromRight(run.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(options_.locale.code.c_str(), -1));
    // Fills in just what is still unset, here the script, so direction and language must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    const std::vector<hb_feature_t> features = UnkernedDigits(run);
    hb_shape(run.face->Shaper(), buffer.get(), features.data(), features.size());
    // HarfBuzz returns a right-to-left run from left to right as seen. Reversing it restores the
    // logical order.
    if (RunsFromRight(run.level)) hb_buffer_reverse(buffer.get());
    return buffer;
  }

  void AppendGlyphs(const Run& run, std::vector<Glyph>& glyphs) const {
    const auto buffer = ShapeRun(run);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = run.face->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
      // The index of the unit that the glyph came from. Several glyphs can share one, and a
      // ligature has that of its first letter.
      const unsigned at = infos[i].cluster;
      // Among glyphs of one cluster just the first may begin a line, or an accent could be torn
      // from its letter. With clusters 4, 4, 5 and a break at 4, the second glyph gets false.
      glyphs.push_back({.face = run.face,
                        .id = infos[i].codepoint,
                        .advance = static_cast<float>(positions[i].x_advance) / em,
                        .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                        .level = run.level,
                        .span = spanIndices_[at],
                        .blank = u_isWhitespace(text_[at]) != 0,
                        .mayBeginLine = breaks_[at] && (i == 0 || infos[i - 1].cluster != at)});
    }
  }

  const std::vector<std::size_t>& spanIndices_;
  const std::vector<TextSpan>& spans_;
  const ShapingOptions& options_;
  ParagraphDirection direction_;
  // Must stay between its neighbours: members are initialised in the order of declaration, and
  // `breaks_` is found in this text. The change of digits swaps unit for unit, so the levels still
  // fit.
  std::u16string text_;
  std::vector<bool> breaks_;
};

}  // namespace

ShapedText Shape(std::string_view text, const ShapingOptions& options) {
  ShapedText shaped{options.markup ? ParseMarkup(text) : std::vector<TextSpan>{{std::string(text)}}};
  // Built from the spans and not from the paragraphs, so it keeps the newlines and has none of the
  // added marks.
  for (const TextSpan& span : shaped.spans) shaped.plainText += ToUtf8(AsDrawn(ToUtf16(span.text), options));
  for (const Paragraph& paragraph : SplitParagraphs(shaped.spans, options.rightToLeft)) {
    shaped.paragraphs.push_back(ParagraphShaper(paragraph, shaped.spans, options).Shape());
  }
  // Text without any glyphs counts as complete.
  shaped.hasEveryGlyph = std::ranges::all_of(shaped.paragraphs, [](const ShapedParagraph& paragraph) {
    return std::ranges::all_of(paragraph.glyphs, [](const Glyph& glyph) { return glyph.id != 0; });
  });
  return shaped;
}

}  // namespace Engine
