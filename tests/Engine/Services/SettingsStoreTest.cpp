/*
 * Checks when settings reach storage and what becomes of failed, damaged and wiped values. The
 * tests write through StoredSettings and then compare storage->flushed, the record of what was
 * written out, after a wait, pause, flush or restart.
 */
#include "Engine/Async/FrameLoop.h"
#include "Engine/Services/SettingsStore.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using SettingsStoreTest = EngineTest;

TEST_F(SettingsStoreTest, WritesReachStorageWithinASecondOnPauseAndOnQuit) {
  // Game time stands still here, so the write seen after Wait(1) cannot depend on it.
  Frames().timeScale = 0;
  StoredSettings().SetInt("a", 1);
  EXPECT_THAT(storage->flushed, IsEmpty());
  Wait(1);
  EXPECT_EQ(storage->flushed["a"], "1");

  StoredSettings().SetInt("a", 2);
  Application::Current().SetPaused(true);
  EXPECT_EQ(storage->flushed["a"], "2");

  StoredSettings().SetInt("a", 3);
  Restart();
  EXPECT_EQ(StoredSettings().GetInt("a"), 3);
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndTriedAgain) {
  storage->diskIsFull = true;
  StoredSettings().SetString("a", "kept");
  Wait(5);
  EXPECT_EQ(TakeErrors().size(), 1U);
  storage->diskIsFull = false;
  StoredSettings().Flush();
  EXPECT_EQ(storage->flushed["a"], "kept");
}

TEST_F(SettingsStoreTest, ADamagedValueIsSetAsideAndReadsAsMissing) {
  StoredSettings().SetString("number", "12x");
  StoredSettings().SetString("secret", "forged");
  EXPECT_EQ(StoredSettings().GetInt("number", 4), 4);
  EXPECT_EQ(StoredSettings().GetEncryptedString("secret", "none"), "none");
  Restart();
  // Reading moved each bad value to its key plus ".Damaged" and removed the original key, with one
  // logged error apiece.
  EXPECT_THAT(storage->flushed, ElementsAre(Pair("number.Damaged", "12x"), Pair("secret.Damaged", "forged")));
  EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(SettingsStoreTest, NothingIsWrittenBackAfterAWipe) {
  StoredSettings().SetInt("old", 1);
  StoredSettings().Flush();
  StoredSettings().Wipe();
  // A write after the wipe is dropped as well, even across the restart.
  StoredSettings().SetInt("new", 1);
  Restart();
  EXPECT_THAT(storage->flushed, IsEmpty());
}

}  // namespace
}  // namespace Engine
