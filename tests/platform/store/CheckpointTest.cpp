// Flushes only append to the store's log; once the log has grown, a worker folds it back into
// the file while the game goes on, and nothing written is lost on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/SavedState.h"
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
