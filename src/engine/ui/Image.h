// Shows a sprite, stretched or nine-sliced over its rectangle. Without a sprite it draws nothing but still takes
// taps; "ui/white" gives a plain colour.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vexa {

/// The side from which `fillAmount` uncovers the image; a radial fill starts at the top.
enum class ImageFill { left, right, bottom, top, clockwise, anticlockwise };
VEXA_ENUM_NAMES(ImageFill, left, right, bottom, top, clockwise, anticlockwise)

class Image final : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    bool grey = false;
    ImageFill fill = ImageFill::left;
    float fillAmount = 1;

    void setSprite(std::string_view path) { sprite = Sprite(path); }

    void paint(Painter& painter, const Area& area) const override;
    bool opaque() const override;
};

}  // namespace vexa
