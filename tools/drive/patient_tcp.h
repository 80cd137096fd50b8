#pragma once
/// Real sockets for a virtual clock, which would otherwise run through a time limit before the relay could answer.

#include "platform/desktop/posix_tcp.h"

namespace brambek::drive {

/// Its sockets wait a moment of real time for the connection, and for the answer to what they have sent.
class PatientTcp final : public Tcp {
public:
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;

private:
    PosixTcp tcp_;
};

}  // namespace brambek::drive
