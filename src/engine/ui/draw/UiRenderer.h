// Draws the shown rectangles over the bound target, with one vertex buffer and a call for each batch.
#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/draw/Painter.h"

namespace vexa {

class UiRenderer {
public:
    void draw(const std::vector<ShownRect>& rects);

private:
    void paint(const std::vector<ShownRect>& rects);
    void prepare();
    void submit();

    Painter painter_;
    gl::Program colored_, grey_, plain_;  // Three, because a software rasteriser pays for every instruction.
    gl::VertexArray layout_;
    gl::Buffer vertices_;
};

}  // namespace vexa
