/*
 * Checks the names, short codes and sorting of languages.
 */
#include <gtest/gtest.h>

#include "Engine/Locale/Culture.h"

using namespace Engine;

TEST(CultureTest, NamesAndOrdersLanguages) {
  EXPECT_EQ(Culture::NativeName({"ru"}), "Русский");
  EXPECT_EQ(Culture::NativeName({"vi"}), "Tiếng Việt");
  // The native name leaves out the script, which the English name below tells.
  EXPECT_EQ(Culture::NativeName({"zh-Hant"}), "中文");
  EXPECT_EQ(Culture::EnglishName({"de"}), "German");
  EXPECT_EQ(Culture::EnglishName({"zh-Hans"}), "Chinese (Simplified)");
  EXPECT_EQ(Culture::TwoLetterCode({"zh-Hans"}), "zh");
  // By bytes, "Č" would come after "D", so sorting must heed the letter beneath the accent.
  EXPECT_TRUE(Culture::SortsBefore("Čeština", "Deutsch"));
  EXPECT_FALSE(Culture::SortsBefore("Русский", "Svenska"));
}
