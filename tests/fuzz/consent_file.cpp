// consent.json: any bytes read as a consent record or refused with a reason.
#include "FuzzInput.h"
#include "platform/sdk/LocalConsent.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("consent.json", data, size);
    engine::sdk::ConsentRecord record;
    std::string error;
    (void)engine::sdk::LocalConsent::ReadRecord(file, record, error);
    return 0;
}
