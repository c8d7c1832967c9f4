/*
 * Turns SIGINT and SIGTERM into a flag that stays set, however often it is read, until Reset
 * clears it.
 */
#include "app/window/StopSignal.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t isStopRaised = 0;

extern "C" void OnStopSignal(int) {
    isStopRaised = 1;
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be resumed carry on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::IsRaised() {
    return isStopRaised != 0;
}

void StopSignal::Reset() {
    isStopRaised = 0;
}

}  // namespace app
