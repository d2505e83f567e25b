/*
 * Loads and saves the settings through a Database connection that lives for one call. Load answers
 * a missing file with an empty map, and a damaged one by logging it, moving it aside and starting
 * empty. Commit makes its changes in one transaction, so they are kept together or not at all, and
 * lets a failure reach the caller as an exception.
 */
#include "Platform/Storage/SqliteSettingsStorage.h"

#include <memory>
#include <vector>

#include <sqlite3.h>

#include "Engine/Core/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// Closing it rolls back a transaction that was not committed.
class Database final {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails. It has to be owned before the
    // check, which reads the message from it and may throw.
    connection_.reset(opened);
    Expect(SQLITE_OK, status);
    // EXTRA also syncs the folder after the journal is deleted, so that a committed change
    // survives a power cut.
    Run("PRAGMA synchronous = EXTRA");
    Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  }

  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* prepared = nullptr;
    Expect(SQLITE_OK, sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    // Finalises the statement even when a later check throws; sqlite3_close refuses to close a
    // connection that still has statements.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    for (int position = 1; const std::string_view text : arguments) {
      // SQLITE_STATIC means that SQLite makes no copy: the texts must outlive the steps below, as
      // the caller's arguments do. Positions count from 1.
      Expect(SQLITE_OK,
             sqlite3_bind_text64(prepared, position++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(CurrentRow(prepared));
    Expect(SQLITE_DONE, status);
    return rows;
  }

 private:
  static Row CurrentRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // Null for an empty value, which with a length of 0 gives an empty string.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
  }

  void Expect(int wanted, int status) const {
    if (status != wanted) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

std::map<std::string, std::string> ReadAll(const fs::path& file) {
  Database database(file);
  // Some damage lets every row be read, and would only show when each later write fails.
  const std::string verdict = database.Run("PRAGMA quick_check(1)").at(0).at(0);
  if (verdict != "ok") throw std::runtime_error(verdict);
  std::map<std::string, std::string> values;
  for (const auto& row : database.Run("SELECT key, value FROM settings")) values[row[0]] = row[1];
  return values;
}

bool Exists(const fs::path& file) {
  std::error_code unreadable;
  return fs::exists(file, unreadable);
}

}  // namespace

std::map<std::string, std::string> SqliteSettingsStorage::Load() {
  // Opening would create the missing file.
  if (!Exists(file_)) return {};
  try {
    return ReadAll(file_);
  } catch (const std::exception& error) {
    Log::Error("[Settings]: cannot read {}: {}", file_.string(), error.what());
    // ReadAll has unwound by now, so the connection is closed before its file is renamed.
    MoveAside();
    return {};
  }
}

void SqliteSettingsStorage::Commit(const Changes& changes) {
  Database database(file_);
  // Takes the write lock at the start, so a database that is locked by another writer fails before
  // any change is made.
  database.Run("BEGIN IMMEDIATE");
  for (const auto& [key, value] : changes) {
    // A key without a value is one to delete.
    if (value) {
      database.Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, *value});
    } else {
      database.Run("DELETE FROM settings WHERE key = ?", {key});
    }
  }
  database.Run("COMMIT");
}

void SqliteSettingsStorage::MoveAside() const {
  const std::string file = file_.string();
  std::string backup = file + ".damaged";
  // Earlier backups are never overwritten: after "x.damaged" come "x.damaged2" and "x.damaged3".
  for (int number = 2; Exists(backup); ++number) backup = fmt::format("{}.damaged{}", file, number);
  try {
    fs::rename(file, backup);
    // SQLite finds a journal by the name of its database. Left behind, it could be applied to the
    // new file, and the backup would lack what it needs for recovery.
    if (Exists(file + "-journal")) fs::rename(file + "-journal", backup + "-journal");
    Log::Warning("[Settings]: starting afresh; the old file is kept as {}.", backup);
  } catch (const fs::filesystem_error& error) {
    Log::Error("[Settings]: {}", error.what());
  }
}

}  // namespace Platform
