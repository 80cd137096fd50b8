#include "toolkit/screen.h"

#include "base/error_log_vars.h"

namespace brambek {

void Screen::willShow() {
    game.errorLogVars.set("previousScene", game.errorLogVars.get("currentScene"));
    game.errorLogVars.set("currentScene", name());
}

void Screen::didHide() {
    if (whenHidden_ == WhenHidden::removed) remove();
}

}  // namespace brambek
