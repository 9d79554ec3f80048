// The window and its OpenGL ES 3 context. It feeds the player's input to the engine and shows what the engine draws.
// An offscreen window needs no display. Make it after the engine, and at most one in an engine's life.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Bitmap.h"

namespace vexa {

class Window {
public:
    struct Options {
        std::string title = "Vexa";
        bool offscreen = false;
    };

    /// Opens at the engine's screen size. Throws a FatalError if there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// Posts what the player did to `input()`, and keeps `Engine::screenSize` up to date. An offscreen window follows
    /// the screen size instead.
    void pollEvents();
    /// Draws the engine's current frame, with the whole screen bound as the target.
    void draw();
    void present();
    /// Draws, and reads the picture back.
    Bitmap capture();
    /// The same at any size, leaving the screen as it is. Some window must be open.
    static Bitmap capture(int width, int height);
    void savePng(const std::string& file) { capture().savePng(file); }
    /// False while minimised, when drawing is wasted.
    bool visible() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace vexa
