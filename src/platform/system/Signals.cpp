#include "platform/system/Signals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace pelmora {

namespace {

constexpr std::array kEndRequests = {SIGTERM, SIGHUP, SIGINT};

std::atomic<void (*)()> reapChildren{nullptr};
struct sigaction formerChildAction {};

/// Read end, write end; -1 until the pipe is made.
std::array<int, 2> endPipe{-1, -1};

void OnChildEnded(int signal, siginfo_t* information, void* context)
{
    const int savedError = errno;
    if (void (*const reap)() = reapChildren.load())
        reap();
    errno = savedError;
    // A handler that was there before ours still hears of its children.
    if (formerChildAction.sa_flags & SA_SIGINFO)
        formerChildAction.sa_sigaction(signal, information, context);
    else if (formerChildAction.sa_handler != SIG_DFL && formerChildAction.sa_handler != SIG_IGN)
        formerChildAction.sa_handler(signal);
}

void OnEndRequest(int signal)
{
    const int savedError = errno;
    // A full pipe holds enough requests already; the loop reads them all as one.
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &number, 1);
    errno = savedError;
}

void SetAction(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void IgnoreFileSizeLimit()
{
    SetAction(SIGXFSZ, SIG_IGN);
}

sigset_t IgnoredSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGXFSZ);
    return signals;
}

void ListenForChildEndings(void (*reap)())
{
    static const bool installed = [reap] {
        reapChildren.store(reap);
        struct sigaction action {};
        action.sa_sigaction = OnChildEnded;
        action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGCHLD, &action, &formerChildAction) == 0;
    }();
    (void)installed;
}

int ListenForEndRequests()
{
    // Started programs must not inherit the pipe, and a full one must not stop a handler.
    if (endPipe[0] < 0 && ::pipe2(endPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    for (const int signal : kEndRequests)
        SetAction(signal, OnEndRequest);
    return endPipe[0];
}

int TakeEndRequest()
{
    int last = 0;
    unsigned char numbers[64];
    ssize_t count = 0;
    while (endPipe[0] >= 0 && (count = ::read(endPipe[0], numbers, sizeof numbers)) > 0)
        last = numbers[count - 1];
    return last;
}

} // namespace pelmora
