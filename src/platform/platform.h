/// Everything outside the game, as it is handed in.
#pragma once

namespace brambek {

class Audio;
class Clock;
class Device;
class Files;
class Http;
class Tcp;

struct Platform {
    Clock& clock;
    Files& files;
    Http& http;
    Tcp& tcp;
    Device& device;
    Audio& audio;
};

}  // namespace brambek
