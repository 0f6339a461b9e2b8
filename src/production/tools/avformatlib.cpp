/*
 * Loads the shared libavformat by its major-version file name with dlopen and resolves each
 * function VISTROLA_AVFORMAT_FUNCTIONS lists into one AvFormatLib table. It then checks the major
 * version the library itself reports against the headers'. AvFormat runs this once through a
 * function-local static and hands the table, or the reason it failed, to every caller.
 */
#include "production/tools/avformatlib.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace vistrola {

namespace {

// The outcome of one load: the table, whether it may be used, and the reason when it may not.
struct Loaded {
    AvFormatLib lib;
    bool ok = false;
    QString error;
};

Loaded load()
{
    Loaded r;
    // The library's file name carries its major version (the ABI): the one of the headers used.
    const char *file = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
    void *handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        r.error = QCoreApplication::translate("Tools", "cannot load %1: %2").arg(QString::fromLatin1(file), QString::fromLocal8Bit(why ? why : ""));
        return r;
    }
    // Kept loaded for the rest of the process: its functions stay in use.
    bool complete = true;
// Every listed name is still looked up after a miss, but only the first missing one sets the
// error.
#define VISTROLA_AVFORMAT_RESOLVE(name)                                                                                \
    r.lib.name = reinterpret_cast<decltype(r.lib.name)>(dlsym(handle, #name));                                        \
    if (!r.lib.name && complete) {                                                                                     \
        complete = false;                                                                                              \
        r.error = QCoreApplication::translate("Tools", "%1 lacks %2").arg(QString::fromLatin1(file), QStringLiteral(#name)); \
    }
    VISTROLA_AVFORMAT_FUNCTIONS(VISTROLA_AVFORMAT_RESOLVE)
#undef VISTROLA_AVFORMAT_RESOLVE
    if (!complete)
        return r;
    // Asked only once every symbol resolved, since avformat_version is itself one of them.
    if (AV_VERSION_MAJOR(r.lib.avformat_version()) != LIBAVFORMAT_VERSION_MAJOR) {
        r.error = QCoreApplication::translate("Tools", "%1 is version %2, this program needs %3")
                      .arg(QString::fromLatin1(file))
                      .arg(AV_VERSION_MAJOR(r.lib.avformat_version()))
                      .arg(LIBAVFORMAT_VERSION_MAJOR);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace

const AvFormatLib *AvFormat(QString *error)
{
    // A failed load is never retried: every later call gets the same error and null.
    static const Loaded loaded = load(); // once, whichever thread comes first
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.lib;
}

} // namespace vistrola
