/*
 * Turns a sheet name into a picture with its table of frames, reading the JSON descriptor beside
 * the image. Short names go through a fixed table, which also gives their animation times; other
 * names are taken as paths. Descriptors stay cached by path, while finished sheets are held weakly
 * and shared between their users.
 */
#include "toolkit/sheet_loader.h"

#include "base/json.h"
#include "base/problems.h"
#include "engine/stage.h"
#include "shell/shell.h"

namespace brambek {
namespace {

struct KnownSheet {
    std::string_view name;
    std::string_view path;
    int time = 0;
    int loopCount = endless;
};

constexpr KnownSheet knownSheets[] = {
    {"masti", "images/netplay/masti"},
    {"ranks", "images/netplay/ranks"},
    {"dial", "images/netplay/dial"},
    {"starter", "images/starterpack/num"},
    {"smiles", "modules/chat/smiles"},
    {"loader", "images/loader", 2000},
    {"brambek", "images/search/brambek", 3000},
    {"chest", "images/results/chest", 700, 1},
    {"chest_light", "images/results/chest-light-add", 3000},
    {"lootbox", "images/level_gifts/chest-0", 1600, 1},
    {"lootbox2", "images/level_gifts/chest-1", 1333, 1},
};

// An unknown name serves as its own path, with time 0 and endless loops. The result only views
// `name`, so it must not outlive that string.
KnownSheet lookUp(std::string_view name) {
    const auto* known = std::ranges::find(knownSheets, name, &KnownSheet::name);
    return known == std::end(knownSheets) ? KnownSheet{name, name} : *known;
}

Vec2 readPair(const Json& json, std::string_view x, std::string_view y, Vec2 fallback = {}) {
    return {json[x].asNumber().value_or(fallback.x), json[y].asNumber().value_or(fallback.y)};
}

Sheet readDescriptor(const Json& json) {
    Sheet sheet{.contentSize = readPair(json, "sheetContentWidth", "sheetContentHeight")};
    for (const Json& frame : json["frames"]) {
        // The frame's own size is read first because it is the fallback for the source size: a
        // frame of 40 by 30 without source fields gets a source of 40 by 30 at offset 0, 0.
        const Vec2 size = readPair(frame, "width", "height");
        sheet.frames.push_back({.area = Rect::at(readPair(frame, "x", "y"), size),
                                .sourceSize = readPair(frame, "sourceWidth", "sourceHeight", size),
                                .sourceOffset = readPair(frame, "sourceX", "sourceY")});
    }
    // Frame numbers count from 1, and the frames must be read before this, since their number is
    // the upper limit. A name whose number is not accepted is left out, and getFrameIndex later
    // reports it.
    for (const auto& [name, number] : json["frameIndex"].members()) {
        if (const auto index = number.asInt(1, static_cast<int>(sheet.frames.size()))) {
            sheet.frameIndex.emplace(name, *index);
        }
    }
    return sheet;
}

}  // namespace

const Sheet& SheetLoader::descriptor(std::string_view path) {
    const auto [entry, isNew] = descriptors_.try_emplace(std::string(path));
    // An unreadable file is decoded as empty text and its result is cached too, so it is not read
    // again. References to entries stay valid, as a map does not move them.
    if (isNew) {
        const auto text = shell_.platform.files.read(entry->first + ".json", Folder::resource);
        entry->second = readDescriptor(Json::decode(text.value_or("")));
    }
    return entry->second;
}

std::shared_ptr<const Sheet> SheetLoader::sheet(std::string_view name) {
    const std::string path(lookUp(name).path);
    if (auto shared = inUse_[path].lock()) return shared;

    auto made = std::make_shared<Sheet>(descriptor(path));
    made->texture = shell_.stage.pictures.load(path + ".png");
    if (made->frames.empty() || Rect::at({}, made->contentSize).empty()) {
        shell_.problems.report("missing sheet descriptor: " + path + ".json");
        made->contentSize = made->texture->size;
        made->frames = {{.area = Rect::at({}, made->contentSize), .sourceSize = made->contentSize}};
    }
    // Stored weakly, so the sheet goes with its last user, and the next request builds it again
    // from the cached descriptor.
    inUse_[path] = made;
    return made;
}

// "chest" gives 700 and one loop; "chest_light" gives 3000 and loops endlessly.
Sequence SheetLoader::animation(std::string_view name) {
    const KnownSheet known = lookUp(name);
    return {.time = known.time, .loopCount = known.loopCount};
}

int SheetLoader::getFrameIndex(const Sheet& sheet, std::string_view frame) const {
    if (const auto found = sheet.frameIndex.find(frame); found != sheet.frameIndex.end()) return found->second;
    shell_.problems.report("missing frame: " + std::string(frame) + " of " + sheet.texture->path);
    return 1;
}

}  // namespace brambek
