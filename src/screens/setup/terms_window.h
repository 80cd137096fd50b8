/// The terms that a player must accept before playing online.
#pragma once

namespace brambek {
class Dialog;
struct Game;
}  // namespace brambek

namespace brambek::setup {

/// The only way out of it sets `terms_accepted`.
Dialog& showAcceptToTerms(Game& game);

}  // namespace brambek::setup
