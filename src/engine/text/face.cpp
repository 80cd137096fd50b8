/*
 * Opens one font file in two libraries, FreeType for drawing and HarfBuzz for shaping. Shaping
 * gives font units, which unit_ turns into ems, while rasterise() is told its size in pixels with
 * each call. Both reuse state inside the face, so calls on one face must not overlap.
 */
#include "engine/text/face.h"

#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H

namespace brambek {

std::unique_ptr<Face> Face::open(const std::string& path) {
    std::unique_ptr<Face> face(new Face);
    // Returning early leaves the HarfBuzz pointers null, which their destroy functions accept.
    if (FT_Init_FreeType(&face->library_) != 0 || FT_New_Face(face->library_, path.c_str(), 0, &face->outlines_) != 0 ||
        !FT_IS_SCALABLE(face->outlines_)) {
        return nullptr;
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    face->shaper_ = hb_font_create(tables);
    face->buffer_ = hb_buffer_create();
    face->unit_ = 1.0f / static_cast<float>(hb_face_get_upem(tables));
    // The font holds on to the tables and they to the file, so only the local references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);

    // The gap between lines is shared out above and below, so that a centred line sits in the middle of its box.
    const FT_FaceRec& metrics = *face->outlines_;
    // The descender is negative. With 1000 units to the em, ascender 800, descender -200 and
    // height 1200, the gap is 200, the ascent 0.9 and the line height 1.2.
    const float gap = static_cast<float>(metrics.height - (metrics.ascender - metrics.descender));
    face->ascent_ = (metrics.ascender + gap / 2) * face->unit_;
    face->lineHeight_ = metrics.height * face->unit_;
    return face;
}

Face::~Face() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(shaper_);
    // This also frees outlines_, which belongs to the library.
    FT_Done_FreeType(library_);
}

bool Face::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, character, &glyph) != 0;
}

void Face::shape(std::u32string_view run, std::uint32_t id, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_clear_contents(buffer_);
    hb_buffer_set_content_type(buffer_, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Each character's index is its cluster, by which a shaped glyph finds its way back to `run`.
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer_, run[i], i);
    // Left open, the language would be the locale's, and the same text could measure differently on two machines.
    hb_buffer_set_language(buffer_, hb_language_from_string("und", -1));
    // Fills in direction and script from the characters; the language set above stays.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(shaper_, buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // A ligature carries the cluster of its first character. HarfBuzz counts y upwards, so the
        // offset is turned over.
        glyphs.push_back({.face = id,
                          .glyph = info[i].codepoint,
                          .character = run[info[i].cluster],
                          .advance = static_cast<float>(position[i].x_advance) * unit_,
                          .offset = Vec2{position[i].x_offset, -position[i].y_offset} * unit_});
    }
}

void Face::rasterise(std::uint32_t glyph, Vec2 em, GlyphImage& image) {
    constexpr float stepsPerPixel = 64;
    // Any failure below leaves this empty size, which callers must check, as `coverage` keeps its
    // old content.
    image.width = image.height = 0;
    // A size of the face's own would be rounded to whole pixels by some fonts; a transform is exact.
    const auto fixed = [](float value) { return static_cast<FT_Fixed>(value * 0x10000); };
    constexpr float baseEm = 256;
    // An em of 32 pixels gives 32 / 256 = 0.125. The two directions may differ.
    FT_Matrix scale{fixed(em.x / baseEm), 0, 0, fixed(em.y / baseEm)};
    FT_Set_Transform(outlines_, &scale, nullptr);
    if (outlines_->size->metrics.y_ppem == 0 &&
        FT_Set_Char_Size(outlines_, 0, static_cast<FT_F26Dot6>(baseEm * stepsPerPixel), 0, 0) != 0) {
        return;
    }
    // Hinting would fit the outline to the base size, and an embedded bitmap would not follow the
    // transform.
    if (FT_Load_Glyph(outlines_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;

    const FT_Bitmap& bitmap = outlines_->glyph->bitmap;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = outlines_->glyph->bitmap_left;
    image.top = -outlines_->glyph->bitmap_top;
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int row = 0; row < image.height; ++row) {
        // Row by row, because FreeType's rows may be padded beyond the width.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width, image.coverage.begin() + row * image.width);
    }
}

}  // namespace brambek
