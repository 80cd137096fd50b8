/// HTTP and HTTPS over libcurl, with certificates verified.
#pragma once

#include <map>
#include <memory>

#include "platform/http.h"

namespace brambek {

class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId start(HttpRequest request, Callback done) override;
    void cancel(RequestId id) override;
    void poll() override;
    bool busy() const override { return !transfers_.empty(); }

    /// Sleeps until `poll` may have something to do, at most `ms`.
    void wait(int ms);

private:
    class Transfer;

    void* multi_;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId lastId_ = 0;
};

}  // namespace brambek
