/*
 * Drives the preference store against real SQLite files, giving each test its own temporary
 * folder. Persistence is checked by writing through one store, letting it go out of scope, and
 * reading through a second store on the same folder, so the answer has to come from disk. The
 * parameterised tests first put an unusable database in place, then look at the folder listing as
 * well as the store's answers. The last test uses the process-wide instance, which outlives the
 * test and so has to be closed by hand.
 */
#include "engine/io/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>

#include "engine/log/LogCapture.h"
#include "tests/engine/io/support/TestSupport.h"

namespace engine {
namespace {

using test::TempFolder;

// GoogleTest builds a new fixture object for each test, so `folder` starts empty every time and is
// removed when the fixture is destroyed. Console output is switched off during a test and back on
// afterwards.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    std::filesystem::path DbPath() const { return folder.path() / PreferenceStore::kFileName; }
    // The prefix is spelled out here rather than built from kFileName, so it has to change along
    // with the store's naming. SQLite's -wal and -shm companions are skipped, which makes the
    // count one per database set aside.
    std::vector<std::filesystem::path> DamagedCopies() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().starts_with("preferences.db.damaged-") &&
                !e.path().filename().string().ends_with("-wal") &&
                !e.path().filename().string().ends_with("-shm"))
                out.push_back(e.path());
        return out;
    }

    TempFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        // This store is destroyed at the end of the block with no call to Save or Close, so the
        // values must reach the disk without either.
        PreferenceStore store;
        ASSERT_TRUE(store.Open(folder.path()));
        store.SetInt("MaxScore", 42);
        // Stored as -1 but read back below with a default of 10, so a lost key cannot pass for the
        // stored value.
        store.SetInt("Language", -1);
        store.SetFloat("LookSense", 0.3f);
        store.SetString("Name", "Zoë \"quoted\"\n");
        store.SetString("Gone", "x");
        store.DeleteKey("Gone");
        store.SetInt("Twice", 1);
        store.SetInt("Twice", 2);
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder.path()));
    EXPECT_EQ(store.GetInt("MaxScore"), 42);
    EXPECT_EQ(store.GetInt("Language", 10), -1);
    EXPECT_EQ(store.GetFloat("LookSense", 1.0f), 0.3f);  // float survives the double column exactly
    EXPECT_EQ(store.GetString("Name"), "Zoë \"quoted\"\n");
    EXPECT_EQ(store.GetInt("Twice"), 2);
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(store.GetString("Gone", "default"), "default");
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder.path()));
    // A value is readable only as the type it was written with: 2.5 is not cut down to 2, and the
    // text "7" is not parsed as a number.
    store.SetFloat("f", 2.5f);
    store.SetString("s", "7");
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", 1.0f), 1.0f);
    EXPECT_TRUE(store.HasKey("f"));
}

TEST_F(PreferenceStoreTest, NanIsRefusedAndTheOldValueKept) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder.path()));
    store.SetFloat("LookSense", 2.0f);
    // Capturing starts after the good write, so the error looked for must come from the refused
    // one.
    LogCapture log;
    store.SetFloat("LookSense", std::nanf(""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "LookSense"));
    EXPECT_EQ(store.GetFloat("LookSense"), 2.0f);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFileToo) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(folder.path()));
        store.SetInt("a", 1);
        store.SetString("b", "2");
        // The key set afterwards shows the store is still usable once emptied; the second store
        // then shows that the old rows are gone from the file and not just from memory.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("c", 3);
        EXPECT_TRUE(store.Save());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder.path()));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// Ways a database file can be unusable; each is set aside byte for byte and the store starts empty.
struct Damage {
    const char* name;
    void (*make)(const std::filesystem::path& db);
};

void NotADatabase(const std::filesystem::path& db) {
    // A SQLite file begins with a fixed header text, which a run of 'x' does not match.
    test::WriteText(db, std::string(8192, 'x') + "this was never a database");
}

void CorruptPages(const std::filesystem::path& db) {
    {
        // Opening and closing a store creates the table that the INSERT below fills. It has to be
        // closed before the raw handle is used.
        PreferenceStore store;  // our own schema and settings
        ASSERT_TRUE(store.Open(db.parent_path()));
    }
    sqlite3* h = nullptr;
    sqlite3_open(db.c_str(), &h);
    sqlite3_exec(h,
                 "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO preferences SELECT 'key' || i, printf('%.100c', 'v') FROM n; COMMIT",
                 nullptr, nullptr, nullptr);
    // Closing the last connection folds any write-ahead log into the main file, so the rows are in
    // the file that gets overwritten next.
    sqlite3_close(h);
    // Overwrite the middle of the file: b-tree pages the integrity check walks.
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    // 2000 rows of 100 characters and a key come to over 200 KB, so 16 KB written from the
    // midpoint stays inside the file and leaves the header at the start intact.
    f.seekp(std::streamoff(std::filesystem::file_size(db) / 2));
    const std::string junk(16384, '\xA5');
    f.write(junk.data(), std::streamsize(junk.size()));
}

// A healthy SQLite file whose table has the expected name but other columns: an integrity check
// passes, and only a look at the schema tells it apart.
void ForeignSchema(const std::filesystem::path& db) {
    sqlite3* h = nullptr;
    sqlite3_open(db.c_str(), &h);
    sqlite3_exec(h,
                 "CREATE TABLE preferences(name TEXT, amount REAL); INSERT INTO preferences VALUES('a', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedPreferenceStoreTest : public PreferenceStoreTest,
                                   public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferenceStoreTest, IsSetAsideAndTheStoreStartsEmptyAndWorks) {
    GetParam().make(DbPath());
    // Read before Open, because Open moves the damaged file away and creates a new one under the
    // same name.
    const std::string original = test::ReadText(DbPath());
    {
        LogCapture log;
        PreferenceStore store;
        EXPECT_TRUE(store.Open(folder.path()));
        EXPECT_TRUE(store.isOnDisk());
        EXPECT_TRUE(log.Has(LogLevel::Error, "damaged"));
        // "key1" is a row from CorruptPages and "a" one from ForeignSchema; neither may show
        // through in the new store.
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("MaxScore", 7);
    }
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // Compared with == inside EXPECT_TRUE so that a mismatch does not print the whole binary
    // content.
    EXPECT_TRUE(test::ReadText(copies[0]) == original) << "the copy set aside differs from the damaged file";

    // The replacement must itself be a good database: opening it again keeps the 7 and sets
    // nothing more aside.
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.Open(folder.path()));
    EXPECT_EQ(reopened.GetInt("MaxScore"), 7);
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferenceStoreTest,
                         ::testing::Values(Damage{"NotADatabase", NotADatabase},
                                           Damage{"CorruptPages", CorruptPages},
                                           Damage{"ForeignSchema", ForeignSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    for (int round = 0; round < 2; ++round) {
        // The second round overwrites the healthy database that the first round's Open left
        // behind. Both rounds may run within the same second, so the two copies need names that
        // differ by more than that.
        NotADatabase(DbPath());
        PreferenceStore store;
        EXPECT_TRUE(store.Open(folder.path()));
    }
    EXPECT_EQ(DamagedCopies().size(), 2u);
}

TEST_F(PreferenceStoreTest, WithoutAUsableFolderItKeepsValuesInMemory) {
    // A regular file used as a parent directory makes creating "file/data" fail whatever the
    // user's permissions, even for root.
    const auto blocker = folder.path() / "file";
    test::WriteText(blocker, "a file where the data folder should be");
    LogCapture log;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(blocker / "data"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "this session only"));
    store.SetInt("MaxScore", 3);
    EXPECT_EQ(store.GetInt("MaxScore"), 3);
    // Reads and writes work in memory, yet Save still has to report that nothing reached the disk.
    EXPECT_FALSE(store.Save());
}

TEST_F(PreferenceStoreTest, TheSharedInstanceReopensOnAnotherFolder) {
    TempFolder other;
    PreferenceStore::Get().Open(folder.path());
    PreferenceStore::Get().SetInt("where", 1);
    // Opens a second folder with no Close in between; the value must stay with the first folder
    // and reappear when that one is opened again.
    PreferenceStore::Get().Open(other.path());
    EXPECT_FALSE(PreferenceStore::Get().HasKey("where"));
    PreferenceStore::Get().Open(folder.path());
    EXPECT_EQ(PreferenceStore::Get().GetInt("where"), 1);
    // Both folders are deleted after this, so the shared instance must let go of its file first.
    PreferenceStore::Get().Close();
}

}  // namespace
}  // namespace engine
