#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/posix_tcp.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/scratch_folder.h"

namespace brambek {
namespace {

using namespace std::string_literals;

class Loopback : public testing::Test {
protected:
    Loopback() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 418;
            response.body = request.get_header_value("Tag") + request.body;
        });
        server.Get("/huge",
                   [](const auto&, httplib::Response& response) { response.body.resize(Http::maxBodyBytes + 1); });
        server.Get("/astray",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.set_keep_alive_max_count(1);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Loopback() override {
        server.stop();
        listener.join();
    }

    void settle() {
        for (; http.busy(); http.wait(1)) http.poll();
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.start(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call";
        settle();
        return answer.value();
    }

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener;
    std::string base = "http://127.0.0.1:" + std::to_string(port);
    CurlHttp http;
};

TEST_F(Loopback, HttpCarriesHeadersBinaryBodiesAndAnyStatus) {
    const HttpResponse response = fetch({"POST", base + "/echo", {{"Tag", "t:"}}, "a\0b"s});
    EXPECT_FALSE(response.isError);
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, "t:a\0b"s);
}

TEST_F(Loopback, HttpRefusesWhatIsUnsafeOrUnreachable) {
    const HttpRequest requests[] = {
        {.url = "file:///etc/passwd"},
        {.url = base + "/astray"},
        {.url = base + "/huge"},
        {.url = "http://127.0.0.1:1/"},
        {"POST", base + "/echo", {{"Tag", "x\r\nOther: y"}}},
    };
    for (const HttpRequest& request : requests) EXPECT_TRUE(fetch(request).isError) << request.url;
}

TEST_F(Loopback, ACallbackMayCancelAndStartRequests) {
    std::string log;
    RequestId second = 0;
    http.start({.url = "\n"}, [&](const auto&) {
        http.cancel(second);
        http.start({.url = base}, [&](const auto&) { log += "third"; });
    });
    second = http.start({.url = "\n"}, [&](const auto&) { log += "second"; });
    settle();
    EXPECT_EQ(log, "third");
}

TEST_F(Loopback, TcpConnectsByNameAndDeliversEverythingBeforeItCloses) {
    const auto socket = PosixTcp().connect("localhost", port);
    while (socket->state() == TcpSocket::State::connecting) std::this_thread::yield();
    const std::string request = "POST /echo HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    ASSERT_EQ(socket->send(request), request.size());
    std::string reply;
    while (socket->state() == TcpSocket::State::open) ASSERT_LE(socket->receive(reply, 7), 7u);
    EXPECT_TRUE(reply.ends_with("hello")) << reply;
    EXPECT_EQ(socket->error(), "closed");
    EXPECT_EQ(socket->send("more"), 0u);
}

TEST(Tcp, AFailedConnectionSaysWhy) {
    for (const int port : {1, 0, 70000}) {
        const auto socket = PosixTcp().connect("127.0.0.1", port);
        while (socket->state() == TcpSocket::State::connecting) std::this_thread::yield();
        EXPECT_EQ(socket->state(), TcpSocket::State::closed) << port;
        EXPECT_NE(socket->error(), "");
    }
}

TEST(Audio, WithoutACardSoundsStillLoadAndDamagedOnesDoNot) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ScratchFolder folder;
    const std::string wave =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
        "data\x04\0\0\0\0\0\0\0"s;
    writeFileAtomically(folder.path() + "/good.wav", wave);
    writeFileAtomically(folder.path() + "/bad.wav", wave.substr(0, 20));
    writeFileAtomically(folder.path() + "/bad.mp3", std::string(500, 'x'));
    MixerAudio mixer;
    SilentAudio silent;
    for (Audio* audio : std::initializer_list<Audio*>{&mixer, &silent}) {
        const auto sound = audio->load(folder.path() + "/good.wav");
        ASSERT_TRUE(sound);
        audio->play(*sound);
        for (const char* name : {"/bad.wav", "/bad.mp3", "/none.wav"}) {
            EXPECT_FALSE(audio->load(folder.path() + name)) << name;
        }
    }
}

}  // namespace
}  // namespace brambek
