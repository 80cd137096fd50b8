/// The sprite sheets: each is a picture with a JSON descriptor of the same name beside it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sheet.h"
#include "engine/sprite.h"

namespace brambek {

struct Shell;

/// A sheet is named by its path without an ending, or by one of the short names "masti", "ranks", "dial", "starter",
/// "smiles", "loader", "brambek", "chest", "chest_light", "lootbox" and, for that box's second half, "lootbox2".
class SheetLoader {
public:
    explicit SheetLoader(Shell& shell) : shell_(shell) {}

    /// Never null: a sheet without a sound descriptor is reported as a problem, and its whole picture is its one frame.
    std::shared_ptr<const Sheet> sheet(std::string_view name);
    /// How a sheet with a short name is played.
    static Sequence animation(std::string_view name);
    /// A frame that the sheet lacks is reported as a problem, and the first one stands in for it.
    int getFrameIndex(const Sheet& sheet, std::string_view frame) const;

private:
    const Sheet& descriptor(std::string_view path);

    Shell& shell_;
    /// Without their textures, which go when no picture shows them.
    std::map<std::string, Sheet, std::less<>> descriptors_;
    std::map<std::string, std::weak_ptr<const Sheet>, std::less<>> inUse_;
};

}  // namespace brambek
