// Where the GUI thread is while it stalls: a watch thread interrupts it with a signal whenever
// its 1 ms ticker has not run for a few milliseconds, and the signal handler takes a backtrace.
// The stacks are written afterwards, each with its time, so that a stall the monitor lists can
// be matched to the code that caused it. Linux only (glibc's backtrace); symbols of the
// executable need it linked with exported symbols.
#pragma once

#include <QByteArray>
#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cxxabi.h>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <time.h>

namespace benchwindow {

inline std::int64_t monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

class StackSampler
{
public:
    // The GUI thread is the one that constructs the sampler.
    StackSampler() : gui(pthread_self())
    {
        instance = this;
        void* warm[4];
        backtrace(warm, 4); // loads the unwinder now, not inside the handler
        struct sigaction action = {};
        action.sa_handler = &StackSampler::onSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber(), &action, nullptr);
        watcher = std::thread([this] { watch(); });
    }
    ~StackSampler()
    {
        running = false;
        watcher.join();
        signal(signalNumber(), SIG_IGN);
        instance = nullptr;
    }
    StackSampler(const StackSampler&) = delete;
    StackSampler& operator=(const StackSampler&) = delete;

    // Called by the GUI thread's ticker.
    void beat() { lastBeat = monotonicNs(); }
    void setActive(bool on)
    {
        beat();
        active = on;
    }

    // Every stack taken, oldest first, with its time in ms since `originNs`.
    void write(const QString& path, std::int64_t originNs) const
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const int n = std::min(taken.load(), kSamples);
        for (int i = 0; i < n; ++i) {
            const Sample& s = samples[i];
            out.write("sample " + QByteArray::number(double(s.at - originNs) / 1e6, 'f', 2) +
                      " blocked " + QByteArray::number(double(s.at - s.since) / 1e6, 'f', 2) +
                      '\n');
            char** names = backtrace_symbols(s.frames, s.depth);
            for (int f = 2; f < s.depth; ++f) // leave out the handler and the signal frame
                out.write("  " + demangled(names ? names[f] : "?") + '\n');
            free(names);
        }
    }

private:
    static constexpr int kSamples = 4000;
    static constexpr int kDepth = 64;
    static constexpr std::int64_t kBlockedNs = 1500000;
    struct Sample
    {
        std::int64_t at;
        std::int64_t since;
        int depth;
        void* frames[kDepth];
    };

    static int signalNumber() { return SIGRTMIN + 5; }

    static void onSignal(int)
    {
        StackSampler* self = instance;
        if (!self)
            return;
        const int slot = self->taken.load();
        if (slot >= kSamples)
            return;
        Sample& s = self->samples[slot];
        s.at = monotonicNs();
        s.since = self->lastBeat.load();
        s.depth = backtrace(s.frames, kDepth);
        self->taken.store(slot + 1);
        self->pending = false;
    }

    void watch()
    {
        while (running) {
            std::this_thread::sleep_for(std::chrono::microseconds(1000));
            if (!active || pending)
                continue;
            if (monotonicNs() - lastBeat.load() > kBlockedNs) {
                pending = true;
                pthread_kill(gui, signalNumber());
            }
        }
    }

    static QByteArray demangled(const char* line)
    {
        // "module(symbol+0x12) [0x...]"
        QByteArray text(line);
        const int open = text.indexOf('(');
        const int plus = text.indexOf('+', open);
        if (open < 0 || plus <= open + 1)
            return text;
        const QByteArray mangled = text.mid(open + 1, plus - open - 1);
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
        if (status != 0 || !plain)
            return text;
        const QByteArray module = text.left(open);
        QByteArray out = QByteArray(plain) + "   [" + module.mid(module.lastIndexOf('/') + 1) + ']';
        free(plain);
        return out;
    }

    static inline StackSampler* instance = nullptr;
    pthread_t gui;
    std::thread watcher;
    std::atomic<bool> running {true};
    std::atomic<bool> active {false};
    std::atomic<bool> pending {false};
    std::atomic<std::int64_t> lastBeat {0};
    std::atomic<int> taken {0};
    Sample samples[kSamples];
};

} // namespace benchwindow
