/*
 * Dispatches `ElapsedSec` on every frame, counted from this object's construction and turned from
 * milliseconds into seconds.
 */
#include "toolkit/custom_effects.h"

#include "engine/stage.h"
#include "shell/event_dispatcher.h"
#include "shell/shell.h"

namespace brambek {

CustomEffects::CustomEffects(Shell& shell) {
    shell.stage.enterFrame.connect(*this, [&shell, start = shell.stage.now()] {
        shell.eventDispatcher.dispatch(ElapsedSec{.value = (shell.stage.now() - start) / 1000});
    });
}

}  // namespace brambek
