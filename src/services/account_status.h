#pragma once
/// Applying what the server says of the account: its status reply, and the fields that other replies share with it.

#include "base/json.h"
#include "services/server_events.h"

namespace brambek {

struct Services;
struct Shell;

void applyStatusReply(Services& services, const Json& status);

/// Hands the relay hosts and proxies that `reply` names to the connection managers.
void announceRelayAddresses(Shell& shell, const Json& reply);
/// Takes `score` as the player's experience, with its level. False, with nothing stored, when it is no number.
bool storeExperience(Shell& shell, const Json& score);

Present readPresent(const Json& json);

}  // namespace brambek
