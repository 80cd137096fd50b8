/// One game's engine: its display tree, its logical clock, and its input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/errors.h"
#include "engine/group.h"
#include "engine/network.h"
#include "engine/pictures.h"
#include "engine/ready_ahead.h"
#include "engine/scenes.h"
#include "engine/text/fonts.h"
#include "engine/timers.h"
#include "engine/touches.h"
#include "engine/transitions.h"

namespace brambek {

class Problems;
class TextField;
struct InputEvent;
struct Platform;

enum class SystemEvent { suspend, resume, memoryWarning, exit };

class Stage {
public:
    static constexpr float contentHeight = 768;
    static constexpr int framesPerSecond = 60;
    static constexpr double frameMs = 1000.0 / framesPerSecond;

    /// The surface's size in pixels at launch settles the content's width and which picture files are used.
    Stage(Platform& platform, Problems& problems, Vec2 surfacePixels);
    ~Stage();

    /// In content units.
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vec2 size() const { return size_; }
    Vec2 center() const { return size_ / 2; }
    /// Whether the "@2x" pictures are in use.
    bool isDoubled() const { return doubled_; }

    /// The scenes lie at its back. What is added to it stands above them, and outlives them.
    Group& root() const { return *root_; }

    /// Milliseconds of logical time, which moves by `frameMs` with each frame and stands still while suspended.
    double now() const { return now_; }
    /// One logical frame: network replies, timers, transitions, frame listeners.
    void frame();
    /// The pointer's place is in content units here.
    void input(const InputEvent& event);
    bool isSuspended() const { return suspended_; }

    /// Offers the back key until one listener returns true: first to that of the node drawn on top, and among those of
    /// one node to the newest. The listener lives as long as the node.
    void onBackKey(const Node& owner, std::function<bool()> listener);
    TextField* keyboardFocus() const;
    /// Null takes the keyboard from the field that has it.
    void setKeyboardFocus(TextField* field);

    /// Drops every node and callback without telling anyone. For the end of the run, while what they refer to lives.
    void shutDown();

    Problems& problems;
    Errors errors;
    Pictures pictures;
    ReadyAhead readyAhead{pictures};
    Fonts fonts;
    Timers timers;
    Transitions transitions;
    Network network;

    Signal<> enterFrame;
    Signal<SystemEvent> systemEvent;
    /// With each node that is about to be removed, but not with its descendants.
    Signal<const Node&> removing;
    /// The screen as a JPEG file's content; empty when it cannot be drawn. Set by whoever has the renderer.
    std::function<std::string()> captureScreen;

private:
    friend class Node;
    friend class Group;

    struct BackListener {
        Handle<const Node> owner;
        std::function<bool()> listener;
    };

    void pressBack();
    void announce(SystemEvent event);

    Platform& platform_;
    Vec2 size_;
    bool doubled_;
    std::uint64_t frames_ = 0;
    double now_ = 0;
    bool suspended_ = false;
    std::unique_ptr<Group> root_;
    /// Removed nodes, kept until no callback can still be running in them.
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<BackListener> backListeners_;
    Handle<Node> keyboardFocus_;

public:
    Touches touches;
    Scenes scenes;
};

}  // namespace brambek
