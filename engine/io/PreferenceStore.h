#pragma once
// The key-value store of saved preferences: typed int, float and string values under text keys, kept in
// an SQLite database in the user's data folder.
//
// Reads come from an in-memory copy and cost a hash lookup. Every write is one SQLite transaction that
// is on disk (WAL, synchronous=FULL) before Set returns. A damaged database is renamed aside with a
// timestamp, the error is logged and the store starts empty; when the disk cannot be used at all, the
// store keeps values in memory for the session and says so. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

class PreferenceStore {
  public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process-wide store the game uses; the app opens it on the data folder at start-up.
    static PreferenceStore& Get();

    static constexpr const char* kFileName = "preferences.db";

    // Opens (or creates) `folder`/preferences.db, closing any database open before, and loads every
    // value. Returns false when no database could be used; the store then works in memory only.
    bool Open(const std::filesystem::path& folder);
    void Close();
    bool isOnDisk() const { return db_ != nullptr; }
    const std::filesystem::path& filePath() const { return path_; }

    // A value stored under another type reads as the default, as does a missing key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // NaN is refused with an error (SQLite cannot keep it)
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes are saved as they happen; Save writes again any change whose write failed earlier (a full
    // disk, a locked file) and returns true when everything the store holds is on disk.
    bool Save();

  private:
    using Value = std::variant<int, float, std::string>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    enum class OpenResult { Ok, Damaged, Unusable };
    OpenResult TryOpen(std::string& error);
    bool LoadAll(std::string& error);
    void MoveAside();
    void CloseDb();
    void Set(std::string_view key, Value value);
    bool WriteValue(const std::string& key, const Value& value);
    bool EraseValue(std::string_view key);
    void OnWriteFailed(std::string_view key, int code, std::string_view what);
    bool Rewrite();

    Map values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> unsaved_;  // keys whose last write failed
    bool unsavedClear_ = false;                                       // a DeleteAll that did not reach disk
    std::filesystem::path folder_;
    std::filesystem::path path_;
    struct Db;
    std::unique_ptr<Db> db_;
};

}  // namespace engine
