/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking the caller. Each
 * request is a `Transfer` kept in a map under its id. `poll` lets libcurl move data, marks the
 * transfers that ended, then takes them out of the map and calls their callbacks. A request that
 * fails at the start waits in the map like the others, so its callback also comes from `poll` and
 * never from inside `start`.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

namespace brambek {
namespace {

constexpr long maxRedirects = 5;

bool breaksLine(std::string_view text) {
    // The length of 3 keeps the zero byte in the set; without it the text would end before that
    // byte.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<std::string> faultOf(const HttpRequest& request) {
    if (request.body.size() > Http::maxBodyBytes) return "the request is too large";
    const bool broken = std::ranges::any_of(
        request.headers, [](const auto& header) { return breaksLine(header.first) || breaksLine(header.second); });
    // A line break inside a header would begin another header, and a zero byte would cut the text
    // short where libcurl reads it as a C string.
    if (broken || breaksLine(request.method) || breaksLine(request.url)) return "the request holds a line break";
    return std::nullopt;
}

}  // namespace

// Owns one easy handle and everything that libcurl reads or writes through it. libcurl holds this
// object's address and pointers into its request, so it must neither move nor be copied while it
// runs.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback done)
        : multi_(multi), easy_(curl_easy_init()), request_(std::move(request)), done_(std::move(done)) {
        if (const auto fault = faultOf(request_)) {
            // With a response already set, the transfer counts as finished and the next `poll`
            // delivers the failure.
            response_ = HttpResponse::failure(*fault);
            return;
        }
        configure();
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
            response_ = HttpResponse::failure("cannot start a request");
    }

    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is cleaned up, and the
        // header list is freed once nothing uses it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Only a transfer that broke down is a failure here. A 404 that arrived whole is
        // `CURLE_OK` and keeps its status and body.
        response_ = result == CURLE_OK ? HttpResponse{.status = static_cast<int>(status), .body = std::move(received_)}
                                       : HttpResponse::failure(curl_easy_strerror(result));
    }

    bool finished() const { return response_.has_value(); }

    void deliver() const {
        if (done_) done_(*response_);
    }

private:
    void configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts with https cannot be redirected to plain http.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request_.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a request waits for its name lookup, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // libcurl takes 0 as no time limit at all, so the least is 1 ms.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request_.timeout)));
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // Keeps requests to this machine away from a proxy named in the environment.
        if (request_.url.starts_with("http://127.0.0.1")) curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1");

        if (request_.method != "GET") {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            // libcurl does not copy the body, so `request_` must stay unchanged until the transfer
            // ends. The size set above lets the body hold zero bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            // The body options make it a POST; this replaces only the method's name, so a PUT
            // still sends its body.
            if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        // A request carries only the headers that it was given, and none of the library's own.
        for (const char* unwanted : {"Expect:", "Accept:", "Accept-Encoding:"}) {
            headers_ = curl_slist_append(headers_, unwanted);
        }
        for (const auto& [name, value] : request_.headers) {
            // To libcurl "Name:" with nothing after it means leave the header out, and "Name;"
            // means send it empty.
            headers_ = curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // Taking fewer bytes than offered makes libcurl abort with a write error, which `finish`
        // turns into a failure.
        if (received.size() + count > maxBodyBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    Callback done_;
    std::string received_;
    std::optional<HttpResponse> response_;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from the multi handle, so they must go while it still exists.
    // Their callbacks are not called.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

RequestId CurlHttp::start(HttpRequest request, Callback done) {
    transfers_.emplace(++lastId_, std::make_unique<Transfer>(multi_, std::move(request), std::move(done)));
    return lastId_;
}

void CurlHttp::cancel(RequestId id) {
    // The callback is dropped uncalled. An id that is unknown or already delivered changes
    // nothing.
    transfers_.erase(id);
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->finish(message->data.result);
    }

    // Callbacks change the map, so the walk goes by id; what they start waits for the next poll.
    const RequestId newest = lastId_;
    for (auto next = transfers_.begin(); next != transfers_.end() && next->first <= newest;) {
        const RequestId id = next->first;
        // The transfer leaves the map before its callback runs, so a callback that cancels its own
        // id does not destroy the object it is running in.
        if (next->second->finished()) transfers_.extract(next).mapped()->deliver();
        // Looks the place up afresh: with 4, 5 and 7 in the map, if the callback of 4 cancels 5,
        // the walk goes on at 7.
        next = transfers_.upper_bound(id);
    }
}

void CurlHttp::wait(int ms) {
    // Moves no data itself; it returns early on socket activity, and `poll` does the work.
    curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
}

}  // namespace brambek
