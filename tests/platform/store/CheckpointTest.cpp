// Flushes only append to the store's log; once the log has grown, a worker folds it back into
// the file at a pause between flushes, and nothing written is lost on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/SavedState.h"
#include "platform/store/StoreDatabase.h"
#include "support/FaultyVfs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(StoreCheckpoint, AGrownLogIsFoldedIntoTheFileWithoutLosingAWrite) {
    test::TempDir dir;
    const fs::path file = dir / engine::kSavedStateFileName;
    const std::string page(4000, 'x');  // about one page of the file a flush
    {
        auto store = engine::SavedState::Open(file);
        const auto fresh = fs::file_size(file);
        for (int i = 0; i < 1200; ++i) {
            store->SetString(engine::IndexedKey("Key", i % 300), page + std::to_string(i));
            store->SetInt("Flushes", i + 1);
            store->Save();
        }
        ASSERT_FALSE(store->HasUnsavedChanges());
        // The worker's checkpoint lands in the file while the store is still open.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fs::file_size(file) <= fresh && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GT(fs::file_size(file), fresh);
    }
    auto reopened = engine::SavedState::Open(file);
    EXPECT_EQ(reopened->GetInt("Flushes"), 1200);
    EXPECT_EQ(reopened->GetString(engine::IndexedKey("Key", 299)), page + "1199");
}

// The commit after a complete checkpoint would start the log over and sync its new header on
// the main thread (a wait for the disk in the middle of a frame). The worker starts it over
// itself, so the game's next flush syncs nothing.
TEST(StoreCheckpoint, TheFlushAfterACheckpointWaitsForNoDisk) {
    test::FaultyVfs vfs;
    test::TempDir dir;
    auto opened = engine::StoreDatabase::Open(dir / engine::kSavedStateFileName);
    ASSERT_TRUE(opened.db);
    engine::StoreDatabase& db = *opened.db;
    const std::string key = "Key";
    std::string error;
    auto commit = [&](int i) {
        const engine::SavedState::Value value = std::string(4000, 'x') + std::to_string(i);
        const engine::StoreDatabase::Change change{&key, &value};
        return db.Commit({&change, 1}, error);
    };
    for (int i = 0; i < engine::StoreDatabase::kCheckpointPages; ++i) ASSERT_TRUE(commit(i));
    db.WaitForCheckpoints();

    vfs.FailFrom(test::FaultKind::Sync, 1);
    EXPECT_TRUE(commit(-1)) << error;
    EXPECT_EQ(vfs.callsSeen(), 0);
}
