/// What meets a player who enters the lobby: fresh news of their account, and the windows that are due.
#pragma once

namespace brambek {
class Screen;
}

namespace brambek::lobby {

/// The windows that depend on the server's answers open only while `scene` lasts.
void greetPlayer(Screen& scene);

}  // namespace brambek::lobby
