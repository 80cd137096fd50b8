/*
 * Turns the stage's system events into breadcrumbs, session changes and a wish to exit. Nothing is
 * ended here: `wantsToExit_` is set, and the frame loop reads it through `App`. A memory warning
 * goes to the handler, which is consulted when the game is next suspended.
 */
#include "app/system_events.h"

#include "engine/stage.h"
#include "platform/device.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/memory_warning_handler.h"
#include "shell/session.h"
#include "shell/shell.h"

namespace brambek {

SystemEvents::SystemEvents(Shell& shell) : shell_(shell) {
    shell.stage.systemEvent.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
}

void SystemEvents::onSystemEvent(SystemEvent event) {
    switch (event) {
        case SystemEvent::suspend:
            shell_.bugsnag.leaveBreadcrumb("applicationSuspend");
            onSuspend();
            break;
        case SystemEvent::resume:
            shell_.bugsnag.leaveBreadcrumb("applicationResume");
            // Cleared on return, so that the exemption covers one suspension and the next is
            // judged afresh.
            shell_.session.suspendedByAdView = false;
            break;
        case SystemEvent::memoryWarning: handleLowMemory(); break;
        case SystemEvent::exit:
            shell_.bugsnag.leaveBreadcrumb("applicationExit");
            wantsToExit_ = true;
            break;
    }
}

/// Short of memory, the system would kill the game in the background anyway; ending it is the cleaner way.
void SystemEvents::onSuspend() {
    // The game stays alive unless the memory handler calls for an exit and no ad view caused the
    // suspension.
    if (!shell_.memoryWarningHandler.shouldExitOnSuspend() || shell_.session.suspendedByAdView) return;
    const std::string& scene = shell_.stage.scenes.currentName();
    shell_.bugsnag.leaveBreadcrumb("Should exit on suspend event");
    shell_.bugsnag.leaveBreadcrumb("Scene: " + (scene.empty() ? "main" : scene));
    wantsToExit_ = true;
}

void SystemEvents::handleLowMemory() {
    // Both figures are taken before the handler is told, so they show the memory as it stood when
    // the warning came.
    const auto heapKb = static_cast<double>(shell_.platform.device.heapBytes()) / 1024;
    const auto textureBytes = static_cast<double>(shell_.stage.pictures.memoryUsed());
    shell_.memoryWarningHandler.onMemoryWarning();
    shell_.bugsnag.leaveBreadcrumb("Memory warning received!");
    shell_.bugsnag.leaveBreadcrumb(fmt::format("Memory Used: {:.3f}Mb", heapKb / 1000));
    shell_.bugsnag.leaveBreadcrumb(fmt::format("Tex Memory Used: {:.3f}Mb", textureBytes / 1'000'000));
}

}  // namespace brambek
