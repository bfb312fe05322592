// remote-config.json: any bytes read as values or as a failed fetch.
#include "FuzzInput.h"
#include "platform/sdk/LocalRemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("remote-config.json", data, size);
    engine::sdk::LocalRemoteConfig::Values values;
    std::string error;
    (void)engine::sdk::LocalRemoteConfig::ReadValues(file, values, error);
    return 0;
}
