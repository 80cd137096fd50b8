/// A node that holds others, back to front.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/text/text_layout.h"
#include "platform/files.h"

namespace brambek {

class Picture;
class Shape;
class Text;
struct Sheet;

/// It is placed by its origin, and its size is the box of its children.
class Group : public Node {
public:
    explicit Group(Stage& stage) : Group(stage, NodeKind::group) {}
    ~Group() override;

    /// Makes a node on top of the others. The stage is passed first to a constructor that wants it.
    template <std::derived_from<Node> T, class... Arguments>
    T& add(Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<T, Stage&, Arguments...>) {
            return static_cast<T&>(adopt(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...)));
        } else {
            return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
        }
    }
    /// Takes a new node on top of the others. What is given to a removed group is removed at once.
    Node& adopt(std::unique_ptr<Node> node);

    Group& newGroup(Vec2 at = {});
    Shape& newRect(Vec2 at, Vec2 size, Color fill = {});
    Shape& newRoundedRect(Vec2 at, Vec2 size, float cornerRadius, Color fill = {});
    Shape& newCircle(Vec2 at, float radius, Color fill = {});
    /// Without a size, at its natural one.
    Picture& newImage(std::string_view path, Vec2 at = {}, std::optional<Vec2> size = {},
                      Folder folder = Folder::resource);
    Picture& newImage(std::shared_ptr<const Sheet> sheet, int frame, Vec2 at = {}, std::optional<Vec2> size = {});
    Text& newText(std::string_view text, Vec2 at, TextStyle style, Color fill = {});

    /// Takes `node` from its parent and puts it on top, or at `index` from the back. It keeps its local position.
    void insert(Node& node);
    void insert(std::size_t index, Node& node);
    void removeChildren();

    /// Not to be walked while children are added or removed; `childHandles` is for that.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::vector<Handle<Node>> childHandles() const;
    std::size_t numChildren() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_.at(index); }
    /// The place of one of its children, from the back.
    std::size_t indexOf(const Node& child) const;

    Rect localBounds() const override;

protected:
    Group(Stage& stage, NodeKind kind) : Node(stage, kind) {}

private:
    friend class Node;
    friend class Stage;
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace brambek
