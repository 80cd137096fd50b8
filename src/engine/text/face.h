/// One font file: HarfBuzz shapes with it and FreeType draws its glyphs. All measures are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace brambek {

struct ShapedGlyph {
    std::uint32_t face = 0;
    std::uint32_t glyph = 0;
    /// The first of the characters that it stands for.
    char32_t character = 0;
    float advance = 0;
    Vec2 offset;
};

/// Coverage, in rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, y downwards.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Face {
public:
    /// Null for a missing or damaged file.
    static std::unique_ptr<Face> open(const std::string& path);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    bool has(char32_t character) const;

    /// Appends the glyphs of `run`, marked as belonging to face number `id`.
    void shape(std::u32string_view run, std::uint32_t id, std::vector<ShapedGlyph>& glyphs);
    void rasterise(std::uint32_t glyph, Vec2 em, GlyphImage& image);

private:
    Face() = default;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* outlines_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    float unit_ = 0;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

}  // namespace brambek
