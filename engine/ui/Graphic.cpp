/*
 * Works out the colour an element is drawn with; greying comes after the tint, so a tint's hue
 * vanishes too.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    if (greyscale()) {
        const float l = c.Luminance();
        c = Color(l, l, l, c.a);
    }
    return c;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

}  // namespace engine
