/*
 * Lists the harnesses by name; the list is static, so the returned span stays valid after the
 * call.
 */
#include "tests/fuzz/harnesses.h"

#include <array>

namespace brambek::fuzz {

std::span<const Harness> harnesses() {
    static constexpr std::array list{
        Harness{"relay_frames", relayFrames},         Harness{"table_messages", tableMessages},
        Harness{"gateway_replies", gatewayReplies},   Harness{"chat_markup", chatMarkup},
        Harness{"standin_requests", standinRequests},
    };
    return list;
}

}  // namespace brambek::fuzz
