/// TCP over the system's sockets.
#pragma once

#include "platform/tcp.h"

namespace brambek {

class PosixTcp final : public Tcp {
public:
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;
};

}  // namespace brambek
