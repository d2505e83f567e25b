/*
 * Checks the list of shipped files from both sides: small made-up lists show which entry is
 * complained about, and the build's own list has to match the assets folder exactly.
 */
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/AssetsFolder.h"
#include "Platform/ShippedFiles.h"
#include "playtest/TemporaryFolder.h"

namespace Platform {
namespace {

using Engine::AssetError;
using testing::ThrowsMessage;

TEST(ShippedFilesTest, NamesTheFirstListedFileThatIsMissingOrNoFile) {
  const Playtest::TemporaryFolder folder;
  // A folder with the name of a sound, for an entry that exists but is no file.
  std::filesystem::create_directories(folder.path / "sounds/coin.ogg");
  std::ofstream(folder.path / "curriculum.json") << "{}";
  // The list is written at once, replacing the one before, but checked only when the returned
  // function is called, because ThrowsMessage needs something to call.
  const auto check = [&](const std::string& lines) {
    std::ofstream(folder.path / "list.txt") << lines;
    return [&] { CheckShippedFiles(folder.path, folder.path / "list.txt"); };
  };
  // Blank lines are skipped.
  EXPECT_NO_THROW(check("curriculum.json\n\nlist.txt\n")());
  EXPECT_THAT(check("curriculum.json\npictures/far.svg\nsounds/coin.ogg\n"),
              ThrowsMessage<AssetError>(fmt::format("Cannot load the asset pictures/far.svg: it is not in {}",
                                                    folder.path.string())));
  // The same two bad entries as before in the other order, so the one named is the first in the
  // list.
  EXPECT_THAT(check("sounds/coin.ogg\npictures/far.svg\n"),
              ThrowsMessage<AssetError>("Cannot load the asset sounds/coin.ogg: it is not a file"));
  EXPECT_THAT([&] { CheckShippedFiles(folder.path, folder.path / "none.txt"); },
              ThrowsMessage<AssetError>(testing::HasSubstr("none.txt")));
}

TEST(ShippedFilesTest, TheBuildListsEveryFileThatItShipsAndFindsThemAll) {
  // As sets, the two are compared regardless of order. An entry missing on either side makes them
  // unequal.
  std::set<std::string> listed;
  std::ifstream list(ShippedFilesList());
  for (std::string name; std::getline(list, name);) listed.insert(name);
  std::set<std::string> shipped;
  const std::filesystem::path assets = AssetsFolder();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    // Folders are passed over, and names are taken relative to the assets folder, as the list has
    // them.
    if (entry.is_regular_file()) shipped.insert(entry.path().lexically_relative(assets).string());
  }
  EXPECT_EQ(listed, shipped);
  EXPECT_NO_THROW(CheckShippedFiles(assets, ShippedFilesList()));
}

}  // namespace
}  // namespace Platform
