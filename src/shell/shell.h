#pragma once
/// What every layer above the engine may use of one running game. Include the headers of the members you touch.

#include "platform/platform.h"

namespace brambek {

class Analytics;
class Catalogue;
class CrashBreadcrumbs;
class Dictionary;
class ErrorLogVars;
class EventDispatcher;
class MemoryWarningHandler;
class Problems;
class Random;
class Settings;
class Sounds;
class Stage;
class Translation;
struct Config;
struct Player;
struct Session;

struct Shell {
    Stage& stage;
    Platform platform;
    Random& random;
    Problems& problems;
    const Config& config;
    EventDispatcher& eventDispatcher;
    ErrorLogVars& errorLogVars;
    Session& session;
    Player& player;
    const Translation& translation;
    Settings& settings;
    const Dictionary& dictionary;
    Catalogue& catalogue;
    Sounds& sounds;
    MemoryWarningHandler& memoryWarningHandler;
    Analytics& analytics;
    CrashBreadcrumbs& bugsnag;
};

}  // namespace brambek
