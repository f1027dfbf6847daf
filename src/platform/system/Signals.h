#pragma once

#include <csignal>

namespace pelmora {

/// Every handler of a signal that the program installs lives here, so that the programs it starts can be
/// given the usual behaviour back in one step.

/// A write beyond the file-size limit then fails with EFBIG like any other write, instead of ending the
/// program with its unsaved book.
void IgnoreFileSizeLimit();

/// Calls `reap` from the handler of SIGCHLD, and then the handler that was there before. `reap` must be
/// safe in a signal handler. The first call installs it; later calls change nothing.
void ListenForChildEndings(void (*reap)());

/// From now on SIGTERM, SIGHUP and SIGINT no longer end the program: each writes its number into a pipe,
/// and the returned descriptor is the pipe's end to read it from, by the event loop, which does the rest.
/// Signals that come before anyone reads wait in the pipe, and those that come once nobody reads any more
/// change nothing. A second call returns the same descriptor.
int ListenForEndRequests();

/// The number of the last signal waiting in the pipe, or 0 when none waits. Does not block.
int TakeEndRequest();

/// The signals that a started program must find with their usual behaviour, which `exec` does not give
/// back by itself: those that are ignored here.
sigset_t IgnoredSignals();

} // namespace pelmora
