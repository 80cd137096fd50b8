/// The net under every call from the engine into the game.
#pragma once

#include <exception>
#include <string>

#include "base/signal.h"

namespace brambek {

class Problems;

class Errors {
public:
    explicit Errors(Problems& problems) : problems_(problems) {}

    /// Runs game code. An exception abandons that step and is reported; the game goes on.
    template <class Step>
    void guard(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

    Signal<const std::string&> unhandledError;

private:
    void report(const std::string& message);

    Problems& problems_;
    bool reporting_ = false;
};

}  // namespace brambek
