// animals.json: any bytes give the tunings or nothing, with a reason.
#include "FuzzInput.h"
#include "platform/animal/AnimalTuning.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::InputFile("animals.json", data, size);
    (void)engine::LoadAnimalTunings(file);
    return 0;
}
