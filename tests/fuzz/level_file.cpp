// A career level file: any bytes load as a level or fail with a DataError, nothing else.
#include "FuzzInput.h"
#include "career/CareerLevelData.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("level-0.json", data, size);
    try {
        (void)LoadCareerLevel(file);
    } catch (const engine::DataError&) {
    }
    return 0;
}
