#include "engine/ui/Fonts.h"

#include "engine/ui/MetricsFont.h"

namespace engine {

Font& Fonts::Current() {
    static MetricsFont standIn;
    return current_ ? *current_ : standIn;
}

void Fonts::Set(Font* font) {
    current_ = font;
    ++generation_;
}

}  // namespace engine
