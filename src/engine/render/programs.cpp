/*
 * Builds a shader program for each combination of material traits and stencil count that drawing
 * asks for, and keeps it for reuse. `find` packs the combination into a key and calls `build` on a
 * miss; `build` puts the same head of macros before both stages, which cuts the shared texts down
 * to what that combination uses. The fragment text is joined as sources, effect, then main, since
 * GLSL needs functions declared before they are called. A failure goes to `Problems` and leaves an
 * id of 0, which the renderer tests before drawing.
 */
#include "engine/render/programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "base/problems.h"
#include "engine/render/effect_shaders.h"

namespace brambek {
namespace {

// With a window 800 wide, `projection.x` is 2/800 and `projection.z` is -1, so x = 0 goes to -1
// and x = 800 to 1. Under SMOOTH_EDGES the corner's weight in `vertexPlace.z` becomes the w of the
// position: it cancels out of the place itself but makes `uv` and `local` interpolate in
// perspective.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 vertexPlace;
layout(location = 1) in vec4 vertexCoordinates;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexDetail;
uniform vec4 projection;
out vec2 uv;
out vec2 local;
flat out vec4 tint;
flat out vec4 detail;

void main() {
    uv = vertexCoordinates.xy;
    local = vertexCoordinates.zw;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    detail = vertexDetail;
#if SMOOTH_EDGES
    gl_Position = vec4(vertexPlace.xy * projection.xy + projection.zw, 0.0, 1.0) * vertexPlace.z;
#else
    gl_Position = vec4(vertexPlace.xy * projection.xy + projection.zw, 0.0, 1.0);
#endif
}
)";

// `detail` depends on the source: for a picture, the box that sampling is clamped to; for a shape,
// its width, height, corner radius and stroke. A stroke of 2 on a 100 by 40 shape takes a 96 by 36
// box from a 104 by 44 one, leaving a ring 4 wide centred on the edge. `inBox` also subtracts what
// lies past the far side, so a box half a pixel wide, centred on the pixel, covers 0.75 - 0.25 =
// 0.5.
constexpr const char* fragmentSources = R"(
in vec2 uv;
in vec2 local;
flat in vec4 tint;
flat in vec4 detail;
uniform sampler2D picture;
uniform sampler2D depthMap;
uniform vec4 params;
uniform float seconds;
out vec4 color;

// How much of the node one pixel spans, across and down.
vec2 pixelSpan() {
    vec2 across = dFdx(local);
    vec2 down = dFdy(local);
    return max(sqrt(across * across + down * down), 1e-7);
}

#if defined(SOURCE_PICTURE)
vec4 sourceAt(vec2 at) { return texture(picture, clamp(at, detail.xy, detail.zw), -0.5); }
#elif defined(SOURCE_GLYPH)
vec4 sourceAt(vec2 at) { return texture(picture, at).rrrr; }
#elif defined(SOURCE_SHAPE)
// The share of a pixel within a rounded box.
float inBox(vec2 point, vec2 halfSize, float radius, vec2 unitsPerPixel) {
    vec2 past = point - halfSize + radius;
    if (min(past.x, past.y) > 0.0) {
        float reach = length(past);
        return clamp(0.5 - (reach - radius) * reach / length(past * unitsPerPixel), 0.0, 1.0);
    }
    vec2 cover = clamp(0.5 + (halfSize - point) / unitsPerPixel, 0.0, 1.0) -
                 clamp(0.5 - (halfSize + point) / unitsPerPixel, 0.0, 1.0);
    return max(cover.x, 0.0) * max(cover.y, 0.0);
}

vec4 sourceAt(vec2 at) {
    vec2 point = abs(local - 0.5) * detail.xy;
    vec2 unitsPerPixel = pixelSpan() * detail.xy;
    float radius = detail.z;
    float stroke = detail.w;
    float cover = inBox(point, detail.xy / 2.0 + stroke, radius > 0.0 ? radius + stroke : 0.0, unitsPerPixel);
    if (stroke > 0.0) cover -= inBox(point, detail.xy / 2.0 - stroke, max(radius - stroke, 0.0), unitsPerPixel);
    return vec4(max(cover, 0.0));
}
#else
vec4 sourceAt(vec2 at) { return vec4(1.0); }
#endif

vec4 source() { return sourceAt(uv); }
)";

// Edges fade over one pixel: along an axis `inSquare` gives 0.5 on the side itself, 1 from half a
// pixel inside and 0 from half a pixel outside. `main` is left open for `fragmentShader` to
// finish.
constexpr const char* fragmentMain = R"(
// The share of a pixel within the unit square, whose sides are `pixels` long.
float inSquare(vec2 at, vec2 pixels) {
    vec2 cover = clamp(min(at, 1.0 - at) * pixels + 0.5, 0.0, 1.0);
    return cover.x * cover.y;
}

#if STENCILS > 0
uniform sampler2D stencils[STENCILS];
// Two rows of the map from the fragment to the unit square, each ending with a side's length in pixels.
uniform vec4 stencilRows[2 * STENCILS];

float stencilled(sampler2D mask, vec4 across, vec4 down) {
    vec3 fragment = vec3(gl_FragCoord.xy, 1.0);
    vec2 at = vec2(dot(across.xyz, fragment), dot(down.xyz, fragment));
    return inSquare(at, vec2(across.w, down.w)) * dot(texture(mask, at).rgb, vec3(1.0 / 3.0));
}
#endif

void main() {
    color = fill() * tint;
#if SMOOTH_EDGES
    color *= inSquare(local, 1.0 / pixelSpan());
#endif
)";

const char* macroOf(Source source) {
    switch (source) {
        case Source::shape: return "SOURCE_SHAPE";
        case Source::picture: return "SOURCE_PICTURE";
        case Source::glyph: return "SOURCE_GLYPH";
        // No `#if` tests SOURCE_SOLID, so it falls to the `#else` branch, whose white takes on the
        // tint.
        case Source::solid: break;
    }
    return "SOURCE_SOLID";
}

std::string fragmentShader(EffectKind effect, int stencilCount) {
    std::string text = fragmentSources + effectShader(effect) + fragmentMain;
    // Samplers may be indexed by constants only, so the loop is written out.
    for (int i = 0; i < stencilCount; ++i) {
        // For i = 1 this reads stencils[1] with rows 2 and 3, the layout that `Renderer::useClip`
        // uploads.
        text +=
            fmt::format("color *= stencilled(stencils[{}], stencilRows[{}], stencilRows[{}]);\n", i, 2 * i, 2 * i + 1);
    }
    return text + "}\n";
}

void attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here: it lives on while attached, so `logOf` can still read it,
    // and goes with the program.
    glDeleteShader(shader);
}

// Must run before the program is deleted. Compile status is not checked apart, so a stage that
// fails shows up as a failed link, and its own log is added here.
std::string logOf(GLuint program) {
    std::array<char, 1024> text{};
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string log = text.data();
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        log += text.data();
    }
    return log;
}

Program build(const Material& material, int stencilCount, Problems& problems) {
    // The version line must come first in the text, so the head precedes everything else. `{:d}`
    // writes the bool as 0 or 1, which `#if` can test.
    const std::string head = fmt::format(
        "#version 300 es\n#define {}\n#define SMOOTH_EDGES {:d}\n#define STENCILS {}\n"
        "precision highp float;\nprecision highp sampler2D;\n",
        macroOf(material.source), material.smoothEdges, stencilCount);
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, head + vertexShader);
    attach(id, GL_FRAGMENT_SHADER, head + fragmentShader(material.effect, stencilCount));
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        problems.report("a shader does not compile: " + logOf(id));
        glDeleteProgram(id);
        return {};
    }

    std::array<GLint, Scissor::maxStencils> stencilUnits{};
    for (int i = 0; i < Scissor::maxStencils; ++i) stencilUnits[i] = firstStencilUnit + i;
    const auto place = [id](const char* name) { return glGetUniformLocation(id, name); };
    // Uniforms go to the program in use and stay with it, so the sampler units are set just once.
    // A name this variant lacks gives location -1, which GL ignores.
    glUseProgram(id);
    glUniform1i(place("picture"), pictureUnit);
    glUniform1i(place("depthMap"), depthMapUnit);
    glUniform1iv(place("stencils"), stencilCount, stencilUnits.data());
    return {id, place("projection"), place("params"), place("seconds"), place("stencilRows")};
}

}  // namespace

Programs::~Programs() {
    for (const auto& entry : programs_) glDeleteProgram(entry.second.id);
}

std::uint32_t Programs::keyOf(const Material& material, int stencilCount) {
    // Two stencils with smooth edges make a low byte of 2 << 1 | 1 = 5. The count must stay below
    // 128 to keep clear of the source's bits. Blend, filter and textures are left out because they
    // do not change the shader text.
    return static_cast<std::uint32_t>(material.effect) << 16 | static_cast<std::uint32_t>(material.source) << 8 |
           stencilCount << 1 | material.smoothEdges;
}

const Program& Programs::find(const Material& material, int stencilCount) {
    // A failed build keeps its entry too, so it is reported once and not tried again in every
    // frame. References stay valid as the map grows, which `Renderer::runPass` needs when it
    // compares addresses.
    const auto [entry, isNew] = programs_.try_emplace(keyOf(material, stencilCount));
    if (isNew) entry->second = build(material, stencilCount, problems_);
    return entry->second;
}

}  // namespace brambek
