/*
 * Assembles the GLSL for an effect by joining text: the shared helpers, then any gold functions,
 * then the effect itself. An effect either writes `fill` whole, or writes a `recolour` of straight
 * colour that `recolouringFill` wraps, taking the alpha out before and putting it back after. GLSL
 * wants a function declared before it is called, so the order of the pieces matters.
 */
#include "engine/render/effect_shaders.h"

namespace brambek {
namespace {

namespace glsl {

// `fade` is 1 at offset 0 and reaches 0 at `width`. `saturated` gives grey at intensity 0 and the
// colour itself at 1. `wiped` stretches its line by the softness so that progress 0 gives 0 and
// progress 1 gives 1 across the node: with softness 0.2 and progress 0.5 the line is 0.6, the edge
// runs from 0.4 to 0.6, and position 0.5 gives 0.5.
constexpr const char* helpers = R"(
const float tau = 6.28318530718;

float fade(float width, float offset) { return 1.0 - smoothstep(0.0, width, offset); }
float wave(float phase) { return 0.5 + 0.5 * sin(phase); }
vec3 saturated(vec3 rgb, float intensity) { return mix(vec3(dot(rgb, vec3(0.2126, 0.7152, 0.0722))), rgb, intensity); }

// 1 well before the progress line and 0 well past it. The soft edge starts and ends outside the node.
float wiped(float position, float progress, float smoothness) {
    float softness = max(smoothness, 1e-4);
    float line = progress * (1.0 + softness);
    return 1.0 - smoothstep(line - softness, line, clamp(position, 0.0, 1.0));
}
)";

/// Follows a `recolour`, which works on straight alpha.
constexpr const char* recolouringFill = R"(
vec4 fill() {
    vec4 texel = source();
    return vec4(clamp(recolour(texel.rgb / max(texel.a, 1e-4), texel.a), 0.0, 1.0) * texel.a, texel.a);
}
)";

// Turns the hue by `params.x` degrees and keeps the highest and lowest channel values. Red (1, 0,
// 0) has sextant 0; 120 degrees make it 2, the offsets and `mod` give (2, 0, 4), and `pure` clamps
// to (0, 1, 0), green. The floor under `chroma` avoids dividing by zero for greys, which come out
// practically unchanged.
constexpr const char* hue = R"(
vec3 recolour(vec3 rgb, float alpha) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float chroma = max(high - low, 1e-5);
    float sextant = high == rgb.r ? (rgb.g - rgb.b) / chroma
                  : high == rgb.g ? (rgb.b - rgb.r) / chroma + 2.0
                                  : (rgb.r - rgb.g) / chroma + 4.0;
    vec3 pure = abs(mod(sextant + params.x / 60.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0;
    return low + chroma * clamp(pure, 0.0, 1.0);
}
)";

// Shows more of the node as progress grows. Dividing the direction by the sum of its absolute
// parts makes the node's far corners land on 0 and 1: direction (1, 1) becomes (0.5, 0.5), and
// corner (1, 1) gets 0.5 + 0.5 = 1. With a zero direction the position is 0.5 everywhere, so the
// whole node fades at once.
constexpr const char* linearWipe = R"(
vec4 fill() {
    vec2 direction = params.zw / max(abs(params.z) + abs(params.w), 1e-4);
    return source() * wiped(dot(local - 0.5, direction) + 0.5, params.x, params.y);
}
)";

// Hides more of the node as progress grows, the reverse of `linearWipe`. `turn` is the angle about
// the centre as a share of a full turn, shifted by `params.z`. `pixel` is the share that one pixel
// covers at this radius, so the edge is at least that soft: 100 pixels across, at radius 0.5, it
// is 0.01 / 3.14, about 0.003. The floor of 0.01 keeps it finite at the centre.
constexpr const char* radialWipe = R"(
vec4 fill() {
    vec2 ray = local - 0.5;
    float turn = fract(atan(ray.y, ray.x) / tau + params.z);
    float pixel = length(dFdx(local)) / (tau * max(length(ray), 0.01));
    return source() * (1.0 - wiped(turn, params.x, max(params.y, pixel)));
}
)";

/// params: the reach in texture coordinates, and the taps to each side, across and down.
constexpr const char* blur = R"(
vec4 fill() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float y = -params.w; y <= params.w; ++y) {
        for (float x = -params.z; x <= params.z; ++x) {
            vec2 share = vec2(x, y) / max(params.zw, 1.0);
            float weight = exp(-2.0 * dot(share, share));
            sum += weight * sourceAt(uv + share * params.xy);
            total += weight;
        }
    }
    return sum / total;
}
)";

// The band's centre moves between -0.4 and 2.4, while `local.x + 0.85 * local.y` spans 0 to 1.85,
// so the light leaves the node before it starts over. It is scaled by alpha, which dims it on soft
// edges.
constexpr const char* premiumShine = R"(
vec3 recolour(vec3 rgb, float alpha) {
    if (alpha <= 0.01) return rgb;
    float band = mod(mod(0.35 * seconds, tau), 2.8) - 0.4;
    float light = fade(0.5, abs(local.x + 0.85 * local.y - band)) * alpha;
    rgb += vec3(1.0, 0.86, 0.35) * 0.45 * light;
    return mix(rgb, rgb * vec3(1.08, 1.03, 0.92), 0.5 * light);
}
)";

/// params: amount, speed, dirX, dirY. The digits of dirX past the third decimal carry a phase.
constexpr const char* depthParallax = R"(
vec4 fill() {
    float phase = tau * fract(1000.0 * abs(params.z));
    float depth = texture(depthMap, uv).r;
    float sway = sin(mod(1.25 * (seconds * params.y + phase), tau));
    vec2 direction = vec2(clamp(params.z, -1.0, 1.0), params.w);
    direction /= max(length(direction), 0.0001);
    float nearness = smoothstep(0.1, 0.8, depth);
    float slope = abs(texture(depthMap, uv + vec2(0.002, 0.0)).r - depth) +
                  abs(texture(depthMap, uv + vec2(0.0, 0.002)).r - depth);
    float evenness = 1.0 - smoothstep(0.035, 0.12, slope);
    return sourceAt(uv + direction * params.x * (depth - 0.5) * sway * nearness * evenness);
}
)";

/// params: amount, speed, dirX, edge.
constexpr const char* depthParallax2 = R"(
vec4 fill() {
    float edge = params.w;
    vec2 inset = edge + (1.0 - 2.0 * edge) * uv;
    float depth = texture(depthMap, inset).r;
    float sway = sin(mod(seconds * params.y * 1.25, tau));
    float motion = (depth - 0.5) * (depth < 0.5 ? 0.7 : 2.0);
    return sourceAt(clamp(inset + vec2(params.z, -0.45) * params.x * motion * sway, edge, 1.0 - edge));
}
)";

// Shared by the gold effects, and so placed before their own code. `lightMask` is 0 up to alpha
// 0.05 and 1 from 0.25. Cubing the crest in `ripple` narrows the bright stripes. In `liquid`, each
// time term is wrapped at `tau` to keep the sine's argument small; the sine repeats there, so no
// jump shows.
constexpr const char* gold = R"(
const vec3 topHighlight = vec3(1.0, 0.82, 0.28);
const float TOP_HIGHLIGHT_ALPHA = 0.2;
const float GRADIENT_SPLIT = 0.51;
const vec3 shineColour = vec3(1.0, 0.96, 0.52);
const vec3 hotBlue = vec3(0.25, 0.75, 1.0);

vec3 goldBase(vec3 base) { return min(base + topHighlight * TOP_HIGHLIGHT_ALPHA * float(local.y < GRADIENT_SPLIT), 1.0); }
// Moving light fades out on the soft edges of glyphs.
float lightMask(float alpha) { return clamp((alpha - 0.05) * 5.0, 0.0, 1.0); }
vec3 lit(vec3 gold, float strength) { return min(gold + shineColour * strength, 1.0); }

vec3 shine(vec3 gold, float band, float mask) {
    return mix(gold, shineColour, 0.55 * fade(0.11, abs(local.x + 0.35 * local.y - band)) * mask);
}

vec3 ripple(vec3 gold, float phase, float mask) {
    float crest = wave(8.0 * local.x - phase);
    return lit(gold, 0.30 * crest * crest * crest * mask);
}

vec3 liquid(vec3 gold, float time, float mask) {
    float field = sin(12.0 * local.x + mod(2.7 * time, tau)) + sin(18.0 * local.y - mod(3.5 * time, tau)) +
                  sin(10.0 * (local.x + local.y) + mod(2.2 * time, tau));
    float heat = smoothstep(0.35, 1.0, wave(field)) * mask;
    return lit(mix(gold, hotBlue, 0.45 * heat), 0.18 * heat);
}
)";

// Ignores the source's own colour and keeps its alpha: the base colour is in `params.rgb`, and the
// phase comes in `params.w` instead of from `seconds`. `top` may exceed 1 until `lit` caps it.
constexpr const char* goldWave = R"(
vec3 recolour(vec3 rgb, float alpha) {
    vec3 top = params.rgb + topHighlight * 0.42;
    vec3 bottom = params.rgb * vec3(0.86, 0.62, 0.34);
    return ripple(mix(top, bottom, smoothstep(0.35, 0.78, local.y)), params.w, lightMask(alpha));
}
)";

/// params: the animation mode, then the base colour.
constexpr const char* goldGradient = R"(
float hash(vec2 cell) {
    vec2 p = fract(cell * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

vec3 sparkle(vec3 gold, float mask) {
    vec2 grid = local * vec2(34.0, 10.0);
    float luck = hash(floor(grid));
    float blink = smoothstep(0.82, 1.0, sin(8.0 * seconds + 20.0 * luck));
    float spot = 1.0 - smoothstep(0.02, 0.32, length(fract(grid) - 0.5));
    return mix(gold, shineColour, 0.85 * blink * spot * step(0.78, luck) * mask);
}

vec3 scan(vec3 gold, float mask) {
    float band = mod(0.75 * seconds, 1.4) - 0.2;
    return mix(gold, shineColour, 0.55 * fade(0.10, abs(local.y - band)) * mask);
}

vec3 rainbow(vec3 gold, float mask) {
    float sextant = 6.0 * fract(0.85 * local.x + 0.35 * local.y + 0.22 * seconds);
    vec3 pure = clamp(vec3(abs(sextant - 3.0) - 1.0, 2.0 - abs(sextant - 2.0), 2.0 - abs(sextant - 4.0)), 0.0, 1.0);
    float strength = 0.65 + 0.35 * sin(4.0 * seconds + 9.0 * local.x);
    return min(mix(gold, pure, 0.65 * strength * mask) + 0.18 * pure * mask, 1.0);
}

vec3 flicker(vec3 gold, float mask) {
    float slow = step(0.42, hash(vec2(floor(18.0 * seconds), 1.0)));
    float quick = step(0.78, hash(vec2(floor(31.0 * seconds), 4.0)));
    float patchy = step(0.7, hash(floor(local * vec2(18.0, 5.0)) + floor(12.0 * seconds)));
    return lit(gold, (0.28 * slow + 0.48 * quick + 0.16 * patchy) * mask);
}

vec3 comet(vec3 gold, float mask) {
    float ahead = local.x + 0.18 * local.y - (mod(0.95 * seconds, 1.8) - 0.4);
    float tail = fade(0.38, ahead) * step(0.0, ahead);
    return mix(gold, shineColour, 0.9 * max(fade(0.045, abs(ahead)), 0.42 * tail) * mask);
}

vec3 flash(vec3 gold, float mask) {
    float beat = fract(1.25 * seconds);
    float echo = (1.0 - smoothstep(0.13, 0.21, beat)) * step(0.13, beat);
    float light = max(fade(0.08, beat), 0.65 * echo) * (0.75 + 0.25 * sin(30.0 * local.y + 12.0 * seconds));
    return mix(gold, shineColour, 0.95 * light * mask);
}

bool isMode(float mode) { return abs(params.x - mode) < 0.5; }

vec3 recolour(vec3 rgb, float alpha) {
    vec3 gold = goldBase(params.yzw);
    float mask = lightMask(alpha);
    if (isMode(1.0)) return shine(gold, mod(0.65 * seconds, 1.8) - 0.4, mask);
    if (isMode(2.0)) return lit(gold, 0.22 * smoothstep(0.15, 1.0, wave(3.2 * seconds)) * mask);
    if (isMode(3.0)) return ripple(gold, mod(5.0 * seconds, tau), mask);
    if (isMode(4.0)) return sparkle(gold, mask);
    if (isMode(5.0)) return scan(gold, mask);
    if (isMode(6.0)) return lit(gold, 0.34 * smoothstep(0.05, 1.0, wave(2.4 * seconds)) * mask);
    if (isMode(7.0)) return rainbow(gold, mask);
    if (isMode(8.0)) return flicker(gold, mask);
    if (isMode(9.0)) return comet(gold, mask);
    if (isMode(10.0)) return liquid(gold, seconds, mask);
    if (isMode(11.0)) return flash(gold, mask);
    return gold;
}
)";

}  // namespace glsl

// The expression may use `rgb`, `alpha` and `params`, and may leave the range 0 to 1, since `fill`
// clamps it: brightness 0.3 on a channel of 0.9 gives 1.2, drawn as 1.
std::string recolourTo(const std::string& expression) {
    return "vec3 recolour(vec3 rgb, float alpha) { return " + expression + "; }" + glsl::recolouringFill;
}

// With no default case, a kind that has no case of its own falls through to the plain `fill` at
// the end.
std::string fillOf(EffectKind kind) {
    using enum EffectKind;
    switch (kind) {
        case none: break;
        // `glsl::` is needed, since a bare `hue` means the enumerator here. The `std::string` is
        // needed too, as two character pointers cannot be added.
        case hue: return std::string(glsl::hue) + glsl::recolouringFill;
        case saturation: return recolourTo("saturated(rgb, params.x)");
        case brightness: return recolourTo("rgb + params.x");
        case greyscale: return recolourTo("saturated(rgb, 0.0)");
        case linearWipe: return glsl::linearWipe;
        case radialWipe: return glsl::radialWipe;
        case blur: return glsl::blur;
        case inactive: return recolourTo("saturated(rgb, params.x) + params.y");
        case premiumShine: return std::string(glsl::premiumShine) + glsl::recolouringFill;
        case depthParallax: return glsl::depthParallax;
        case depthParallax2: return glsl::depthParallax2;
        case goldGradientLiquid:
            // The colour sits in `params.rgb` and the time in `params.w`, while `goldGradient`
            // keeps its mode in `params.x`, the colour in `params.yzw`, and reads `seconds`.
            return glsl::gold + recolourTo("liquid(goldBase(params.rgb), params.w, lightMask(alpha))");
        case goldWave: return std::string(glsl::gold) + glsl::goldWave + glsl::recolouringFill;
        case goldShine: return glsl::gold + recolourTo("shine(goldBase(params.rgb), params.w, lightMask(alpha))");
        case goldGradient: return std::string(glsl::gold) + glsl::goldGradient + glsl::recolouringFill;
    }
    return "vec4 fill() { return source(); }";
}

}  // namespace

std::string effectShader(EffectKind kind) {
    return glsl::helpers + fillOf(kind);
}

}  // namespace brambek
