// An automation script: any bytes load as a script or fail with "script:LINE: ...".
#include "FuzzInput.h"
#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("fuzz.script", data, size);
    std::string error;
    (void)app::ScriptRunner::Load(file, error);
    return 0;
}
