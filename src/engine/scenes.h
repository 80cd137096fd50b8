/// The screens of the game, of which one is shown at a time.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/group.h"

namespace brambek {

/// Its constructor only takes what it needs; `create` builds it, once it stands in the tree and has its parameters.
/// A scene that calls `remove()` in `didHide` is made anew on each visit; any other is kept, hidden.
class Scene : public Group {
public:
    using Group::Group;

    const std::string& name() const { return name_; }

protected:
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    /// What `gotoScene` was given, or a default `Params` when it was given none.
    template <class Params>
    Params params() const {
        const auto* given = std::any_cast<Params>(&params_);
        return given ? *given : Params{};
    }

private:
    friend class Scenes;
    std::string name_;
    std::any params_;
};

class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// The scenes stand in `layer`.
    explicit Scenes(Group& layer) : layer_(layer) {}

    void add(std::string name, Factory factory);
    bool has(std::string_view name) const { return entries_.contains(name); }

    /// Hides the present scene, then creates and shows the other, all inside this call. When it is called from one of
    /// those steps, the change under way is finished first.
    void gotoScene(std::string_view name, std::any params = {});

    /// Empty when there is none.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    Scene* current() const { return current_.get(); }

    /// With the present scene's name, before it is hidden; and with the next one's, after it is shown.
    Signal<const std::string&> leaving;
    Signal<const std::string&> entered;

private:
    struct Entry {
        Factory factory;
        Handle<Scene> scene;
    };
    struct Request {
        std::string name;
        std::any params;
    };

    void hideCurrent();
    void show(Request request);
    void run(const Handle<Scene>& scene, void (Scene::*phase)());

    Group& layer_;
    std::map<std::string, Entry, std::less<>> entries_;
    Handle<Scene> current_;
    std::string currentName_;
    std::string previousName_;
    std::optional<Request> next_;
    bool changing_ = false;
};

}  // namespace brambek
