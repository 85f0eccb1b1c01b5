/*
 * Keeps preferences in memory and writes each change through to a SQLite table. Open loads the
 * table into values_, which then answers the getters without touching the disk. A failed write
 * leaves its key in unsaved_, or sets unsavedClear_ when the whole table must be replaced, and
 * Save tries again from the values in memory. A file found to be damaged, on opening or while
 * writing, is moved aside and a fresh one is started. With no open database the setters still
 * work, but only for the session.
 */
#include "engine/io/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

// Owns the connection and the statements prepared on it, so resetting db_ releases them together.
struct PreferenceStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;

    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Null pointers are harmless to these calls, so a half-finished TryOpen can
    // be destroyed too.
    ~Db() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(clear);
        sqlite3_close(handle);
    }
    std::string message() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
};

namespace {

// Errors that mean the file's content cannot be read as our database, as opposed to the file being
// busy, read-only or on a full disk.
bool MeansDamaged(int code) {
    // The low byte is the primary code. TryOpen turns on extended codes, so a read error may
    // arrive as 266, which is 10 + 256 and masks to SQLITE_IOERR, not damage; 267 masks to 11,
    // SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed statements fail like this only when the schema is not ours
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Appends to the file name itself, where operator/ would start a new path component; SQLite names
// its side files this way, with -wal and -shm.
std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += suffix;
    return out;
}

// Runs one statement; fills `firstColumn` with the text of the first row's first column, if any.
int Exec(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    // Steps through to the end even when only the first row is wanted, so that an error on a later
    // row is still returned.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            *firstColumn = t ? reinterpret_cast<const char*>(t) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Get() {
    static PreferenceStore store;
    return store;
}

bool PreferenceStore::Open(const std::filesystem::path& folder) {
    // Values set with no database open exist only in memory, and the Close below discards them.
    if (!db_ && !values_.empty())
        Debug::LogWarning(
            "Preferences: {} values set before the store was opened were not saved and are dropped",
            values_.size());
    Close();
    folder_ = folder;
    path_ = folder / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Debug::LogError(
            "Preferences: cannot create the data folder {} ({}); values are kept for this session only",
            folder.string(), ec.message());
        return false;
    }
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Damaged) {
        // The connection must let go of the files before they are renamed. Rows may already have
        // been loaded before the damage was met, so the map is emptied as well.
        CloseDb();
        values_.clear();
        const std::string damagedError = error;
        const std::filesystem::path aside = [&] {
            const std::filesystem::path base = WithSuffix(path_, ".damaged-" + Timestamp());
            std::filesystem::path candidate = base;
            // Two files set aside within the same second would share a name, so -1, -2 and so on
            // are tried. The -wal name is checked too, as it may exist without its main file.
            for (int n = 1;
                 std::filesystem::exists(candidate) || std::filesystem::exists(WithSuffix(candidate, "-wal"));
                 ++n)
                candidate = WithSuffix(base, "-" + std::to_string(n));
            return candidate;
        }();
        bool moved = true;
        // The write-ahead log can hold commits that are not yet in the main file, so the parts
        // move under one common name. A leftover log must not stay beside the fresh database. Side
        // files that do not exist are skipped.
        for (const char* part : {"", "-wal", "-shm"}) {
            const std::filesystem::path from = WithSuffix(path_, part);
            if (!std::filesystem::exists(from, ec)) continue;
            std::filesystem::rename(from, WithSuffix(aside, part), ec);
            if (ec) {
                moved = false;
                Debug::LogError("Preferences: cannot move the damaged {} aside ({})", from.string(),
                                ec.message());
            }
        }
        if (!moved) {
            Debug::LogError(
                "Preferences: {} is damaged ({}) and stays untouched; values are kept for this session only",
                path_.string(), damagedError);
            return false;
        }
        Debug::LogError(
            "Preferences: {} was damaged ({}); it is kept as {} and the game starts with defaults",
            path_.string(), damagedError, aside.string());
        // The old name is free now, so this second attempt creates an empty database. It is made
        // once: if it fails in either way, the code below falls back to session-only values.
        result = TryOpen(error);
    }
    if (result != OpenResult::Ok) {
        CloseDb();
        values_.clear();
        Debug::LogError("Preferences: cannot use {} ({}); values are kept for this session only",
                        path_.string(), error);
        return false;
    }
    return true;
}

// Opens path_, checks it, prepares the statements and loads the rows. On failure the connection
// stays open and the map may be partly filled, so the caller has to close and clear. Damaged tells
// Open to set the file aside; Unusable tells it to leave the file alone.
PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& error) {
    CloseDb();
    values_.clear();
    unsaved_.clear();
    unsavedClear_ = false;
    db_ = std::make_unique<Db>();
    Db& d = *db_;
    auto fail = [&](int rc) {
        error = d.message();
        return MeansDamaged(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    };
    // NOMUTEX removes SQLite's own lock on the connection, so two threads must not use the store's
    // connection at once.
    int rc = sqlite3_open_v2(path_.c_str(), &d.handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(d.handle, 1);
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(d.handle, 2000);
    // Read-only checks first, so a file that turns out not to be ours is set aside exactly as it was.
    std::string check;
    if ((rc = Exec(d.handle, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        error = "integrity check: " + check;
        return OpenResult::Damaged;
    }
    std::string tables;
    rc = Exec(d.handle, "SELECT count(*) FROM sqlite_schema WHERE name = 'preferences'", &tables);
    if (rc != SQLITE_OK) return fail(rc);
    // A new file has no table yet and skips this. LIMIT 0 reads no rows; preparing the statement
    // is enough to fail when either column is absent.
    if (tables != "0" && (rc = Exec(d.handle, "SELECT key, value FROM preferences LIMIT 0")) != SQLITE_OK)
        return fail(rc);
    std::string mode;
    if ((rc = Exec(d.handle, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal") {
        error = "the database refused write-ahead logging (journal mode " + mode + ")";
        return OpenResult::Unusable;
    }
    // In WAL mode, FULL syncs the log at each commit, so a committed preference is meant to
    // survive a power cut and not just a crash of the program.
    if ((rc = Exec(d.handle, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
    // The value column has no declared type, so SQLite stores what is bound without converting it.
    // That keeps int 1, float 1.0 and string "1" distinct, which LoadAll relies on to pick the
    // type.
    rc = Exec(d.handle,
              "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (rc != SQLITE_OK) return fail(rc);
    const char* upsert =
        "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value";
    if ((rc = sqlite3_prepare_v2(d.handle, upsert, -1, &d.upsert, nullptr)) != SQLITE_OK) return fail(rc);
    if ((rc = sqlite3_prepare_v2(d.handle, "DELETE FROM preferences WHERE key = ?1", -1, &d.erase,
                                 nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = sqlite3_prepare_v2(d.handle, "DELETE FROM preferences", -1, &d.clear, nullptr)) != SQLITE_OK)
        return fail(rc);
    if (!LoadAll(error))
        return MeansDamaged(sqlite3_errcode(d.handle)) ? OpenResult::Damaged : OpenResult::Unusable;
    return OpenResult::Ok;
}

// Fills values_ from the table, choosing the type from how each value was stored. Rows that fit
// none of the three types are logged and left out of memory, so HasKey is false for them although
// the row remains on disk.
bool PreferenceStore::LoadAll(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3* db = db_->handle;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(stmt, 0);
        std::string key = k ? reinterpret_cast<const char*>(k) : "";
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                if (v < INT_MIN || v > INT_MAX)
                    Debug::LogWarning(
                        "Preferences: '{}' holds {}, outside the int range; it reads as its default", key, v);
                else
                    values_.insert_or_assign(std::move(key), Value(int(v)));
                break;
            }
            case SQLITE_FLOAT:
                values_.insert_or_assign(std::move(key), Value(float(sqlite3_column_double(stmt, 1))));
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                // The byte count is passed explicitly so that a string with zero bytes inside
                // comes back whole.
                values_.insert_or_assign(std::move(key),
                                         Value(std::string(t, size_t(sqlite3_column_bytes(stmt, 1)))));
                break;
            }
            default:
                Debug::LogWarning("Preferences: '{}' holds no int, float or string; it reads as its default",
                                  key);
                break;
        }
    }
    // The loop ends on SQLITE_DONE or on an error; the message is taken before finalizing, while
    // it still belongs to this failure.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void PreferenceStore::CloseDb() {
    db_.reset();
}

// Does not retry failed writes, so Save has to be called first if they matter.
void PreferenceStore::Close() {
    if (db_ && !unsaved_.empty())
        Debug::LogError("Preferences: {} changes could not be saved before closing", unsaved_.size());
    CloseDb();
    values_.clear();
    unsaved_.clear();
    unsavedClear_ = false;
}

// A key holding another type gives the default, with no conversion: after SetFloat("a", 2),
// GetInt("a", 7) returns 7 while HasKey("a") is true.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite stores a bound NaN as NULL, which LoadAll would skip, so the value would be lost on
    // the next start.
    if (std::isnan(value)) {
        Debug::LogError("Preferences: '{}' cannot be set to NaN; it keeps its value", key);
        return;
    }
    Set(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

// Memory is updated first and keeps the new value even if the write fails, so the getters see it
// at once and Save can write it later.
void PreferenceStore::Set(std::string_view key, Value value) {
    auto [it, inserted] = values_.insert_or_assign(std::string(key), std::move(value));
    if (!db_) return;
    if (!WriteValue(it->first, it->second)) OnWriteFailed(key, sqlite3_errcode(db_->handle), db_->message());
}

bool PreferenceStore::WriteValue(const std::string& key, const Value& value) {
    sqlite3_stmt* s = db_->upsert;
    // Values cannot be bound to a statement that is still mid-run, so it is reset before use. The
    // reset afterwards ends the run, including a failed one.
    sqlite3_reset(s);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the bindings do not depend on the
    // caller's buffers.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int64(s, 2, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(s, 2, *f);
    else {
        const std::string& str = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, str.data(), int(str.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}

// Deleting a key that has no row also ends in SQLITE_DONE and counts as success.
bool PreferenceStore::EraseValue(std::string_view key) {
    sqlite3_stmt* s = db_->erase;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // The row is deleted even when the key was not in memory, which also removes rows that LoadAll
    // skipped.
    if (!db_) return;
    if (!EraseValue(key)) OnWriteFailed(key, sqlite3_errcode(db_->handle), db_->message());
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    unsaved_.clear();
    if (!db_) return;
    sqlite3_reset(db_->clear);
    const int rc = sqlite3_step(db_->clear);
    sqlite3_reset(db_->clear);
    if (rc != SQLITE_DONE) {
        // From here on the disk may hold rows that memory no longer has. Retrying single keys
        // could not find them, so the flag makes Save replace the whole table, including values
        // set in the meantime.
        unsavedClear_ = true;
        Debug::LogError("Preferences: could not delete all values on disk ({}); tried again on the next Save",
                        db_->message());
    }
}

void PreferenceStore::OnWriteFailed(std::string_view key, int code, std::string_view what) {
    // Just the name is remembered: Save looks up the value of that moment, so several failed
    // writes to one key need one retry.
    unsaved_.insert(std::string(key));
    if (!MeansDamaged(code)) {
        Debug::LogError(
            "Preferences: could not save '{}' ({}); it is kept for this session and saved again on the "
            "next Save",
            key, what);
        return;
    }
    // The file went bad under us: set it aside and write everything we hold into a fresh database.
    Debug::LogError("Preferences: {} became unreadable while saving '{}' ({})", path_.string(), key, what);
    // Open would clear the map, so the values are held here. Emptying values_ and closing first
    // also keeps Open from warning about dropped values or unsaved changes.
    Map keep = std::move(values_);
    values_.clear();
    unsaved_.clear();
    CloseDb();
    const bool reopened = Open(folder_);
    // Restored even when reopening failed, so the session goes on with its values. This also
    // replaces whatever Open loaded, as memory is the newer state.
    values_ = std::move(keep);
    if (!reopened) return;
    // Open reset the retry state, so a failed rewrite has to be recorded again for the next Save.
    if (!Rewrite()) unsavedClear_ = true;
}

// Replaces the table with values_ in one transaction, so the disk ends with either the old rows or
// the complete new set. It calls WriteValue directly rather than Set, so a failure here does not
// start OnWriteFailed again.
bool PreferenceStore::Rewrite() {
    sqlite3* db = db_->handle;
    // IMMEDIATE takes the write lock now, so a busy database fails here before anything is
    // deleted.
    if (Exec(db, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    bool ok = Exec(db, "DELETE FROM preferences") == SQLITE_OK;
    for (auto it = values_.begin(); ok && it != values_.end(); ++it)
        ok = WriteValue(it->first, it->second);
    if (ok && Exec(db, "COMMIT") == SQLITE_OK) return true;
    Debug::LogError("Preferences: could not rewrite {} ({})", path_.string(), db_->message());
    // Comes after the log line because it would replace the error message being reported. A failed
    // COMMIT reaches this point too.
    Exec(db, "ROLLBACK");
    return false;
}

bool PreferenceStore::Save() {
    if (!db_) return false;
    if (unsavedClear_) {
        // The rewrite covers the pending single keys as well, so both records are cleared on
        // success; on failure both stay for the next call.
        if (!Rewrite()) return false;
        unsaved_.clear();
        unsavedClear_ = false;
        return true;
    }
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        auto v = values_.find(*it);
        // A key still in memory is written, and one deleted since is erased from disk. If "a"
        // failed to save and was then deleted, its row is removed.
        const bool ok = v != values_.end() ? WriteValue(v->first, v->second) : EraseValue(*it);
        if (!ok) {
            Debug::LogError("Preferences: '{}' still cannot be saved ({})", *it, db_->message());
            // Stops at the first failure. Keys already written have left unsaved_, while this one
            // and the rest remain for the next Save.
            return false;
        }
        it = unsaved_.erase(it);
    }
    return true;
}

}  // namespace engine
