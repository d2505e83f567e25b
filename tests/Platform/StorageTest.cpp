/*
 * Tests what the game relies on to keep its data: a settings file in SQLite, a cipher for text,
 * and a lock that keeps a second copy out of the data folder. The SQLite tests damage or block the
 * file from outside and then look at what the storage makes of it.
 */
#include <sqlite3.h>

#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/SodiumCipher.h"
#include "Platform/Storage/SqliteSettingsStorage.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

namespace Platform {
namespace {

using namespace testing;
using namespace std::string_literals;

struct SqliteStorageTest : EngineTest {
  TemporaryFolder folder;
  // Members are built in the order they are declared, so the folder has to come before the path
  // and the path before the storage.
  std::filesystem::path file = folder.path / "settings";
  SqliteSettingsStorage sqlite{file};

  // Uses a connection of its own, so it changes the file behind the storage's back.
  void Execute(const char* sql) const {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }
};

TEST_F(SqliteStorageTest, KeepsAnyTextForTheNextRun) {
  EXPECT_THAT(sqlite.Load(), IsEmpty());
  sqlite.Commit({{"empty", ""}, {"gone", "1"}, {"it's", "old"}});
  // A missing value removes the key, whereas the empty text above is kept as a value. The s suffix
  // keeps the zero byte inside the text, which has four bytes.
  sqlite.Commit({{"gone", std::nullopt}, {"it's", "a\0b\xff"s}});
  EXPECT_THAT(SqliteSettingsStorage(file).Load(), ElementsAre(Pair("empty", ""), Pair("it's", "a\0b\xff"s)));
}

TEST_F(SqliteStorageTest, ACommitThatFailsHalfWayStoresNothingAndCanBeRepeated) {
  sqlite.Commit({{"a", "old"}});
  // In SQLite, FAIL stops the statement but does not undo earlier changes. The old value of a
  // survives only if Commit itself rolls back.
  Execute(
      "CREATE TRIGGER full BEFORE INSERT ON settings WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); "
      "END");
  EXPECT_THROW(sqlite.Commit({{"a", "new"}, {"b", "new"}}), std::runtime_error);
  EXPECT_THAT(sqlite.Load(), ElementsAre(Pair("a", "old")));

  Execute("DROP TRIGGER full");
  sqlite.Commit({{"a", "new"}, {"b", "new"}});
  EXPECT_THAT(sqlite.Load(), SizeIs(2));
}

TEST_F(SqliteStorageTest, EachUnreadableFileIsKeptAndTheSettingsStartAfresh) {
  sqlite.Commit({{"long", std::string(30'000, 'x')}});
  // Cut to a third or less, the file still begins like a real database but has lost part of its
  // content.
  const std::string truncated = folder.Read("settings").substr(0, 10'000);
  for (const std::string& damaged : {"not a database"s, truncated}) {
    folder.Write("settings", damaged);
    EXPECT_THAT(sqlite.Load(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot read")));
    sqlite.Commit({{"a", "1"}});
    EXPECT_THAT(sqlite.Load(), SizeIs(1));
  }
  // The second damaged file gets a number, so it does not overwrite the first.
  EXPECT_EQ(folder.Read("settings.damaged"), "not a database");
  EXPECT_EQ(folder.Read("settings.damaged2"), truncated);
}

TEST(SodiumCipherTest, OpensOnlyWhatItSealedItself) {
  const SodiumCipher cipher("key");
  std::string sealed = cipher.Encrypt("Gold: 12");
  // The same text sealed twice has to look different each time.
  EXPECT_NE(sealed, cipher.Encrypt("Gold: 12"));
  EXPECT_EQ(SodiumCipher("key").Decrypt(sealed), "Gold: 12");
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");
  EXPECT_EQ(SodiumCipher("other key").Decrypt(sealed), std::nullopt);

  // Swaps one character for another that is certain to differ, so the altered text has to be
  // rejected and not opened as something else.
  sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
  for (const std::string& bad : {sealed, ""s, "AAAA"s, "{}"s}) {
    EXPECT_EQ(cipher.Decrypt(bad), std::nullopt) << bad;
  }
}

TEST(DataFolderLockTest, LetsInOneCopyAtATime) {
  const TemporaryFolder parent;
  // Neither folder exists yet, so the lock has to make both.
  const auto folder = parent.path / "not" / "made yet";
  std::optional<DataFolderLock> first(folder);
  EXPECT_THAT([&] { DataFolderLock{folder}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // Destroying the lock releases the folder for the next copy.
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace Platform
