// The saved state's file: any bytes open as a store (moved aside when they are none), and the
// store that opens takes a write and a save.
#include <filesystem>

#include "FuzzInput.h"
#include "platform/store/SavedState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::WorkDir() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / engine::kSavedStateFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto state = engine::SavedState::Open(file);
    (void)state->All();
    state->SetInt("Coins", state->GetInt("Coins") + 1);
    state->Save();
    return 0;
}
