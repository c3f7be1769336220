// The libFuzzer entry of one target; M52T_FUZZ_ENTRY names it.
#include "fuzz_targets.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Qt's text codecs and file engines want an application object.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return m52t::fuzz::M52T_FUZZ_ENTRY(data, size);
}
