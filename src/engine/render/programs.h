/// The shader programs, each compiled when it is first needed and only with what its quads use.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace brambek {

class Problems;

/// Texture units.
constexpr int pictureUnit = 0;
constexpr int depthMapUnit = 1;
constexpr int firstStencilUnit = 2;

struct Program {
    /// 0 when it did not compile.
    unsigned id = 0;
    // The places of its uniforms.
    int projection = -1;
    int params = -1;
    int seconds = -1;
    int stencilRows = -1;
};

class Programs {
public:
    explicit Programs(Problems& problems) : problems_(problems) {}
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    const Program& find(const Material& material, int stencilCount);
    /// Tells apart the programs that `find` gives.
    static std::uint32_t keyOf(const Material& material, int stencilCount);

private:
    Problems& problems_;
    std::unordered_map<std::uint32_t, Program> programs_;
};

}  // namespace brambek
