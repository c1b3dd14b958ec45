/* Preloaded into a test run (LD_PRELOAD) to pause the thread that starts a QProcess right after
 * the start returns, as a loaded machine does at random: whatever a test reads of the process
 * then must not depend on how soon it looks. The pause is BREVANE_PAUSE_AFTER_START_MS
 * milliseconds (300 when unset). It holds no Qt of its own, so that every other program the
 * suite starts runs unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <time.h>

static __thread int depth;

static void pause_after_start(void)
{
    const char* text = getenv("BREVANE_PAUSE_AFTER_START_MS");
    const long ms = text && *text ? strtol(text, NULL, 10) : 300;
    struct timespec left = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) { }
}

static void* real(const char* name)
{
    void* function = dlvsym(RTLD_NEXT, name, "Qt_6");
    if (!function)
        abort();
    return function;
}

/* Nested starts (one overload calling another through the dynamic linker) pause once. */
#define BEFORE ++depth
#define AFTER                                                                                      \
    if (--depth == 0)                                                                              \
    pause_after_start()

/* QProcess::start(QIODevice::OpenMode) */
void _ZN8QProcess5startE6QFlagsIN13QIODeviceBase12OpenModeFlagEE(void* self, int mode)
{
    static void (*start)(void*, int);
    if (!start)
        *(void**)&start = real(__func__);
    BEFORE;
    start(self, mode);
    AFTER;
}

/* QProcess::start(const QString &, const QStringList &, QIODevice::OpenMode) */
void _ZN8QProcess5startERK7QStringRK5QListIS0_E6QFlagsIN13QIODeviceBase12OpenModeFlagEE(
    void* self, const void* program, const void* arguments, int mode)
{
    static void (*start)(void*, const void*, const void*, int);
    if (!start)
        *(void**)&start = real(__func__);
    BEFORE;
    start(self, program, arguments, mode);
    AFTER;
}

/* QProcess::startCommand(const QString &, QIODevice::OpenMode) */
void _ZN8QProcess12startCommandERK7QString6QFlagsIN13QIODeviceBase12OpenModeFlagEE(
    void* self, const void* command, int mode)
{
    static void (*start)(void*, const void*, int);
    if (!start)
        *(void**)&start = real(__func__);
    BEFORE;
    start(self, command, mode);
    AFTER;
}
