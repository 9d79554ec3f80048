/*
 * Opens an SDL window with an OpenGL ES 3 context, passes its events to the engine's input and
 * shows or captures the engine's picture. `Native` owns the SDL objects. The engine's screen size
 * links the parts: on screen it follows the window, and offscreen the render target follows it.
 * Drawing and capturing share `drawFrame`, which draws into whichever framebuffer is bound, so a
 * target must be bound first.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/platform/InputTranslator.h"
#include "engine/render/Gl.h"

namespace vexa {
namespace {

constexpr int smallestWidth = 320, smallestHeight = 240;
constexpr int gpuSamples = 4;

/// A software rasteriser allocates and frees megabytes every frame. Handing them back to the system each time makes
/// it two to three times slower.
void keepFreedMemory() {
#ifdef __GLIBC__
    // The heap's free end goes back to the system only beyond 512 MiB, and blocks below 32 MiB
    // come from the heap instead of mappings of their own, which would be unmapped when freed.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

struct VideoDriver {
    explicit VideoDriver(bool offscreen) {
        // The hints must be set before SDL's video starts. This one leaves SIGINT and SIGTERM to
        // the main loop's handlers.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise SDL would add a made-up mouse event to each touch, and the engine would see it
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, which the translator
        // handles.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offscreen) {
            // The override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
            const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
        }
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started)
            throw FatalError(fmt::format("no display to open a window on ({}); --headless needs none", SDL_GetError()));
    }
    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

[[noreturn]] void failWithoutGl() {
    throw FatalError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
}

void drawFrame() {
    // `glClear` obeys the scissor test and the depth mask, so leftovers of the last frame could
    // keep parts of the screen from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    engine().draw();
}

Bitmap readFrame() {
    Bitmap picture = gl::readPixels(int(engine().screenSize.x), int(engine().screenSize.y));
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace

struct Window::Native {
    explicit Native(const Options& options) : driver(options.offscreen), offscreen(options.offscreen) {}
    ~Native() { gl::closeContext(); }

    // May be called again with another sample count: SDL fixes the pixel format when it creates
    // the window, so a new count needs a new window. The attributes must be set before that.
    bool open(const std::string& title, int samples) {
        context.reset();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        const Vec2 size = engine().screenSize;
        window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }

    Vec2 measure(void (*getSize)(SDL_Window*, int*, int*)) const {
        int width = 0, height = 0;
        getSize(window.get(), &width, &height);
        // At least 1 each way, because callers divide by these sizes.
        return glm::max(Vec2(width, height), Vec2(1));
    }

    void followTextRequest() {
        const Input::TextRequest& request = input().textRequest;
        if (request.active) {
            const Vec2 screen = engine().screenSize, toPoints = measure(SDL_GetWindowSize) / screen;
            // Turns the bottom left corner into SDL's top left one. On 1600 x 1200 pixels shown in
            // 800 x 600 points, a field at (200, 100) of size (400, 60) gets the corner (200,
            // 1040) / 2 = (100, 520).
            const Vec2 corner = Vec2(request.position.x, screen.y - request.position.y - request.size.y) * toPoints;
            const Vec2 size = request.size * toPoints;
            const SDL_Rect area{int(corner.x), int(corner.y), int(size.x), int(size.y)};
            // This runs at every poll, so SDL hears only of changes.
            if (!SDL_RectEquals(&area, &textArea)) SDL_SetTextInputRect(&(textArea = area));
        }
        if (request.active == bool(SDL_IsTextInputActive())) return;
        request.active ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Members are destroyed from the last to the first, so the context goes before its window and
    // the window before the video driver.
    VideoDriver driver;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    const bool offscreen;
    gl::RenderTarget offscreenTarget;  // An offscreen surface cannot be resized; this can.
    InputTranslator translator;
    SDL_Rect textArea{};
};

Window::Window(const Options& options) {
    keepFreedMemory();
    native_ = std::make_unique<Native>(options);
    if (!native_->open(options.title, 0)) failWithoutGl();
    // Only an open context can tell whether there is a GPU to afford multisampling.
    if (!options.offscreen && !gl::isSoftware()) {
        // A GPU that refuses multisampling still gets a plain context. The windows stay hidden
        // until the choice is made.
        if (!native_->open(options.title, gpuSamples) && !native_->open(options.title, 0)) failWithoutGl();
    }
    log::info("Drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (options.offscreen) return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(native_->window.get(), smallestWidth, smallestHeight);
    SDL_ShowWindow(native_->window.get());
    // On a dense display the window has more pixels than the points it was opened with.
    engine().screenSize = native_->measure(SDL_GL_GetDrawableSize);
}

Window::~Window() = default;

void Window::pollEvents() {
    if (native_->offscreen) return;
    native_->followTextRequest();
    // Takes in pending resizes first, so that the sizes measured next suit the events translated
    // with them.
    SDL_PumpEvents();
    const Vec2 windowSize = native_->measure(SDL_GetWindowSize);
    const Vec2 screenSize = engine().screenSize = native_->measure(SDL_GL_GetDrawableSize);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) engine().quit();
        if (auto translated = native_->translator.translate(event, windowSize, screenSize))
            input().post(std::move(*translated));
    }
}

void Window::draw() {
    const Vec2 size = engine().screenSize;
    if (native_->offscreen) {
        native_->offscreenTarget.bind(int(size.x), int(size.y));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, int(size.x), int(size.y));
    }
    drawFrame();
}

void Window::present() {
    // Offscreen there is nothing to swap, so this just waits until the drawing is done.
    native_->offscreen ? glFinish() : SDL_GL_SwapWindow(native_->window.get());
}

Bitmap Window::capture() {
    draw();
    return readFrame();
}

Bitmap Window::capture(int width, int height) {
    if (!SDL_GL_GetCurrentContext()) throw Error("a picture needs a window");
    // The engine draws for its screen size, so it borrows the picture's size until the pixels are
    // read.
    const Vec2 screen = std::exchange(engine().screenSize, Vec2(width, height));
    gl::RenderTarget target;
    target.bind(width, height);
    drawFrame();
    Bitmap picture = readFrame();
    engine().screenSize = screen;
    return picture;
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

}  // namespace vexa

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded, or what its globals hold would count as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
