#pragma once
/// The record of the player with which the server ends user initialisation.

namespace brambek {

class Json;
struct Shell;

/// Every field is optional; one that is missing or empty changes nothing.
void applyPlayerInfo(Shell& shell, const Json& info);

}  // namespace brambek
