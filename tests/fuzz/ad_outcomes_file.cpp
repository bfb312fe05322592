// ad-outcomes.json: any bytes give outcomes or leave the defaults, with a reason.
#include "FuzzInput.h"
#include "platform/sdk/StandInOutcomes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("ad-outcomes.json", data, size);
    engine::sdk::StandInOutcomes outcomes;
    std::string error;
    (void)engine::sdk::ReadOutcomeFile(file, outcomes, error);
    return 0;
}
