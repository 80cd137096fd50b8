/*
 * Turns a text and its style into placed glyphs. layOut() chooses a face, decodes the text and
 * splits it at line feeds; each paragraph is then shaped in runs of one face and wrapped into
 * lines, and alignment comes last, when the full width is known. Shaping and wrapping work in ems,
 * and placeLines() multiplies by the text's size. The faces and the working vectors in State are
 * shared by all calls, so calls on one Fonts must not overlap.
 */
#include "engine/text/fonts.h"

#include <utf8cpp/utf8.h>

#include <array>
#include <iterator>
#include <limits>

#include "base/problems.h"
#include "engine/text/face.h"
#include "engine/text/line_breaker.h"
#include "platform/files.h"

namespace brambek {
namespace {

struct FaceFile {
    std::string_view name;
    std::string_view file;
};

// A face's position here is its number, which defaultFace, fallbackFaces and the glyphs of a
// layout use, so a change of order must be carried over to those constants.
constexpr std::array faceFiles{
    FaceFile{"PTSansRegular", "fonts/PTS55F.ttf"},
    FaceFile{"PTSansCaptionBold", "fonts/PTC75F.ttf"},
    FaceFile{"PTSerifBold", "fonts/PTF75F.ttf"},
    FaceFile{"BebasNeueBold", "fonts/BebasNeue-Bold.otf"},
    FaceFile{"DejaVuSans", "fonts/DejaVuSans.ttf"},
    FaceFile{"DroidSansFallback", "fonts/DroidSansFallbackFull.ttf"},
    FaceFile{"Loma", "fonts/Loma.otf"},
    FaceFile{"NanumSquare", "fonts/NanumSquareB.ttf"},
};
constexpr std::uint32_t defaultFace = 0;
/// Tried in this order for a character that the text's own face lacks.
constexpr std::array<std::uint32_t, 6> fallbackFaces{1, 0, 4, 6, 5, 7};

/// With no usable font at all, each character is a box of these proportions.
constexpr std::uint32_t boxFace = faceFiles.size();
constexpr float boxAdvance = 0.6f;
constexpr float boxAscent = 0.9f;
constexpr float boxLineHeight = 1.2f;

// The box stands on the baseline at about half coverage: an em of 20 gives 10 by 14 pixels. At
// least one pixel each way keeps it from vanishing.
void rasteriseBox(Vec2 em, GlyphImage& image) {
    image.width = std::max(1, static_cast<int>(em.x * 0.5f));
    image.height = std::max(1, static_cast<int>(em.y * 0.7f));
    image.left = 0;
    image.top = -image.height;
    image.coverage.assign(static_cast<std::size_t>(image.width) * image.height, 128);
}

/// Accents and joiners stay in the face of the letter that they belong to.
bool joinsPrevious(char32_t character) {
    return (character >= 0x300 && character <= 0x36f) || character == 0x200d ||
           (character >= 0xfe00 && character <= 0xfe0f);
}

// The part of a line's free width that goes to its left.
float alignmentShare(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5f : 1;
}

}  // namespace

struct Fonts::State {
    // `end` is one past the line's last glyph in the layout; `width` is already multiplied by the
    // text's size.
    struct PlacedLine {
        std::size_t end;
        float width;
    };

    Face* face(std::uint32_t id) {
        if (id == boxFace) return nullptr;
        // Each file is tried once, so a missing or damaged one is reported from here once and
        // stays null.
        if (!std::exchange(tried[id], true)) {
            const std::string file(faceFiles[id].file);
            faces[id] = Face::open(files.path(file, Folder::resource));
            if (!faces[id])
                problems.report((files.exists(file, Folder::resource) ? "damaged font: " : "missing font: ") + file);
        }
        return faces[id].get();
    }

    // Gives either boxFace or a number for which face() is not null; faceFor() relies on that. An
    // empty name takes the default face without a report.
    std::uint32_t usableFace(std::string_view name) {
        const auto named = std::ranges::find(faceFiles, name, &FaceFile::name);
        if (named == faceFiles.end() && !name.empty()) problems.report("missing font: " + std::string(name));
        const auto id = named != faceFiles.end() ? static_cast<std::uint32_t>(named - faceFiles.begin()) : defaultFace;
        if (face(id)) return id;
        const auto fallback = std::ranges::find_if(fallbackFaces, [&](std::uint32_t other) { return face(other); });
        return fallback != fallbackFaces.end() ? *fallback : boxFace;
    }

    std::uint32_t faceFor(char32_t character, std::uint32_t own) {
        if (own == boxFace || face(own)->has(character)) return own;
        for (const std::uint32_t id : fallbackFaces) {
            if (face(id) && face(id)->has(character)) return id;
        }
        // No face has it, so it stays with the text's own.
        return own;
    }

    void decode(std::string_view text) {
        if (!utf8::is_valid(text.begin(), text.end())) {
            // The line feed gives a sequence that is cut short at the very end something to be cut short by.
            const std::string terminated = std::string(text) + '\n';
            std::string mended;
            utf8::replace_invalid(terminated.begin(), terminated.end(), std::back_inserter(mended));
            mended.pop_back();
            // The mended text is valid, so this goes one level deep.
            return decode(mended);
        }
        characters.clear();
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
        // Tabs must become spaces before control characters are dropped, or they would go too.
        // "a\tb\r\nc" ends up as "a b\nc".
        std::ranges::replace(characters, U'\t', U' ');
        std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    }

    void shape(std::u32string_view paragraph, std::uint32_t own) {
        shaped.clear();
        while (!paragraph.empty()) {
            // If only the middle one of three letters is missing from the text's own face, this
            // makes three runs. An accent never starts a new run, even where the face lacks it.
            const std::uint32_t id = faceFor(paragraph[0], own);
            std::size_t length = 1;
            while (length < paragraph.size() &&
                   (joinsPrevious(paragraph[length]) || faceFor(paragraph[length], own) == id)) {
                ++length;
            }
            if (id != boxFace) {
                face(id)->shape(paragraph.substr(0, length), id, shaped);
            } else {
                // Going through the whole paragraph is right here: boxFace comes up only when it
                // is the text's own face, and then the run reaches the end.
                for (const char32_t character : paragraph) shaped.push_back({boxFace, 0, character, boxAdvance});
            }
            paragraph.remove_prefix(length);
        }
    }

    /// Appends the lines of the shaped paragraph, each still at the left edge.
    void placeLines(const TextStyle& style, float ascent, float lineHeight, TextLayout& layout) {
        // A width of 300 at size 20 is 15 ems.
        const float maxWidth = style.width > 0 ? style.width / style.size : std::numeric_limits<float>::infinity();
        std::span<const ShapedGlyph> rest = shaped;
        // The body runs at least once, so an empty paragraph still makes a line.
        do {
            const Line line = firstLine(rest, maxWidth);
            // `lines` goes on across paragraphs, so its size is the number of lines above this
            // one.
            Vec2 pen{0, ascent + lineHeight * static_cast<float>(lines.size())};
            for (const ShapedGlyph& glyph : rest.first(line.shown)) {
                if (glyph.character != U' ')
                    layout.glyphs.push_back({glyph.face, glyph.glyph, (pen + glyph.offset) * style.size});
                pen.x += glyph.advance;
            }
            lines.push_back({layout.glyphs.size(), line.width * style.size});
            // `consumed` takes in the spaces at the break, while `shown` leaves them out: "ab cd"
            // broken at its space shows 2 and consumes 3.
            rest = rest.subspan(line.consumed);
        } while (!rest.empty());
    }

    void alignLines(Align align, TextLayout& layout) const {
        std::size_t next = 0;
        for (const PlacedLine& line : lines) {
            // Needs layout.size to be set. A line of 140 in a width of 200 moves by 30 when
            // centred and by 60 when right-aligned.
            const float shift = (layout.size.x - line.width) * alignmentShare(align);
            for (; next < line.end; ++next) layout.glyphs[next].at.x += shift;
        }
    }

    // The constructor fills State by position, so these two must stay first and in this order.
    Files& files;
    Problems& problems;
    std::array<std::unique_ptr<Face>, faceFiles.size()> faces{};
    std::array<bool, faceFiles.size()> tried{};
    // Kept between calls, so that a text that changes every frame allocates nothing.
    std::u32string characters{};
    std::vector<ShapedGlyph> shaped{};
    std::vector<PlacedLine> lines{};
};

Fonts::Fonts(Files& files, Problems& problems) : state_(new State{files, problems}) {}

// Defined here because State is complete only in this file.
Fonts::~Fonts() = default;

void Fonts::layOut(std::string_view text, const TextStyle& style, TextLayout& layout) {
    State& state = *state_;
    const std::uint32_t own = state.usableFace(style.font);
    const Face* face = state.face(own);
    // Every line takes its height from the text's own face, so glyphs from fallback faces do not
    // make the spacing uneven.
    const float lineHeight = face ? face->lineHeight() : boxLineHeight;

    layout.glyphs.clear();
    state.lines.clear();
    // A size of zero or less is laid out as an empty text, with no height.
    state.decode(style.size > 0 ? text : "");
    for (std::u32string_view rest = state.characters;;) {
        const std::size_t end = rest.find(U'\n');
        state.shape(rest.substr(0, end), own);
        state.placeLines(style, face ? face->ascent() : boxAscent, lineHeight, layout);
        if (end == std::u32string_view::npos) break;
        rest.remove_prefix(end + 1);
    }

    // There is at least one line by now, which max() requires.
    const float widest = std::ranges::max(state.lines, {}, &State::PlacedLine::width).width;
    layout.lines = static_cast<int>(state.lines.size());
    layout.size = {style.width > 0 ? style.width : widest, layout.lines * lineHeight * std::max(style.size, 0.0f)};
    state.alignLines(style.align, layout);
}

void Fonts::rasterise(std::uint32_t face, std::uint32_t glyph, Vec2 em, GlyphImage& image) {
    if (face == boxFace) return rasteriseBox(em, image);
    // `face` must come from a layout: such a face has been opened, so the pointer is not null.
    state_->face(face)->rasterise(glyph, em, image);
}

}  // namespace brambek
