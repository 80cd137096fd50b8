/// The player's nickname in the profile window, which is also where a new one is typed.
#pragma once

#include "toolkit/view.h"

namespace brambek {
class TextField;
enum class EditPhase;
}  // namespace brambek

namespace brambek::account {

/// Its origin is the left end of the name.
class Nickname : public View {
public:
    static constexpr float maxWidth = 270;
    static constexpr std::size_t maxLength = 30;

    explicit Nickname(Game& game);

    /// Blanks the name and takes the keyboard. What stands there when the typing ends is stored and sent.
    void edit();

private:
    void onEdit(EditPhase phase);
    void show(const std::string& name);
    void finishEditing();

    GoldText& shown_;
    TextField& field_;
    /// There while the player types.
    Handle<Shape> caret_;
    std::string typed_;
};

}  // namespace brambek::account
