// libFuzzer entry for the definition files of the application registry.
#include "annex_readers_fuzz.h"

#include "vexowin_curob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Annex_Registry_Fuzz_One(data, size, CurOb_Application_Number()) != 0) std::abort();
    return 0;
}
