#pragma once

namespace engine {

class Font;

/// The font the UI measures and draws text with: the back-end's when it installed one, else the
/// measuring stand-in.
class Fonts {
public:
    static Font& Current();
    /// Installs a font (not owned; it must outlive its use); nullptr puts the stand-in back.
    static void Set(Font* font);
    /// Changes with every Set, so text laid out with an older font knows to lay out again.
    static unsigned generation() { return generation_; }

private:
    static inline Font* current_ = nullptr;
    static inline unsigned generation_ = 0;
};

}  // namespace engine
