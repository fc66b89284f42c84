/*
 * Stores the view size and the output size separately, raising any side below 1 to 1.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void Screen::SetOutputSize(int width, int height) {
    outputWidth_ = width > 0 ? width : 1;
    outputHeight_ = height > 0 ? height : 1;
}

}  // namespace engine
