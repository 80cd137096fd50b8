/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into the program's
 * own input events. open() starts the video subsystem before it creates the Window, whose
 * destructor then undoes however much was built. nextEvent() drains the queue through translate(),
 * which remembers the pointer's position and button between events and sets a dropped file aside
 * for takeDroppedFile(). Pointer positions are kept in window points and scaled to drawable pixels
 * as they go out.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace brambek {
namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize smallestWindow{320, 180};
constexpr const char* noDisplay = "there is no display to open a window on";

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL takes a driver that shows nothing when it finds no display.
std::string displayDrivers() {
    // SDL tries the names in the order given, so X11 is preferred where both are offered. An empty
    // result means no display, and startVideo() gives up on it.
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "";
}

bool startVideo(bool offscreen) {
    if (offscreen) {
        // The override priority is needed because a driver named in the environment would beat an
        // ordinary hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning interrupt and terminate signals into quit events, so that they
        // end an offscreen program in the usual way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // Reached only when the environment names no driver. One that is named there is left to
        // SDL without a check for a display.
        const std::string drivers = displayDrivers();
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // The click that brings the window to the front also arrives as a button event, instead of
    // being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A player may sit through a long wait for a table without touching anything.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The hints above must be in place by now, since the choice of driver is made in this call.
    // Success is balanced by SDL_QuitSubSystem in the destructor.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Has to run before the window is created, because SDL picks the window's pixel format by these
// attributes.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // No depth buffer is asked for, so drawing cannot count on depth tests.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

#if defined(__SANITIZE_ADDRESS__)
/// The graphics driver unloads itself when the video subsystem stops, and the few blocks that it keeps for the whole
/// process then look like leaks of an unknown module. Under the sanitizers the libraries stay loaded to the end.
void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads
            // nothing new; it only lets RTLD_NODELETE be applied to a library that is already
            // there.
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero carries on to the next library; another value would end the walk.
            return 0;
        },
        nullptr);
}
#else
void keepLibrariesLoaded() {}
#endif

// Takes over a string that SDL allocated, which must go back through SDL_free once it is copied.
// Null becomes empty text.
std::string takeText(char* owned) {
    std::string text = owned != nullptr ? owned : "";
    SDL_free(owned);
    return text;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (!startVideo(options.offscreen)) {
        error = noDisplay;
        return nullptr;
    }
    // Created only after the video subsystem has started, because its destructor stops that
    // subsystem on every path from here on.
    std::unique_ptr<Window> self(new Window(options.title));
    requestContext();
    self->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->window_ != nullptr) self->context_ = SDL_GL_CreateContext(self->window_);
    // Comes after the context, when the graphics driver has been loaded, and before the failure
    // return, whose cleanup could unload it.
    keepLibrariesLoaded();
    // Covers both failures, since the context stays null when there was no window to make it for.
    if (self->context_ == nullptr) {
        error = std::string("cannot open a window with OpenGL ES 3: ") + SDL_GetError();
        return nullptr;
    }
    if (!options.offscreen) {
        // The minimum never exceeds the size asked for: a window of 200 by 400 gets a minimum of
        // 200 by 180.
        SDL_SetWindowMinimumSize(self->window_, std::min(smallestWindow.width, options.size.width),
                                 std::min(smallestWindow.height, options.size.height));
        // Makes present() keep pace with the display's refresh. An offscreen window is left
        // without this wait.
        SDL_GL_SetSwapInterval(1);
    }
    return self;
}

Window::~Window() {
    // Undone in reverse order of creation; the checks serve an open() that failed halfway.
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Window::displaySize() const {
    SDL_DisplayMode display{};
    // Falls back to the window's own drawing surface when the display's mode cannot be read.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &display) != 0) return size();
    const auto inPixels = [this](int points) {
        return static_cast<int>(static_cast<float>(points) * pixelsPerPoint());
    };
    return {inPixels(display.w), inPixels(display.h)};
}

float Window::pixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 1366 points wide with a surface of 2732 pixels gives 2. The lower bound of 1
    // prevents a division by zero.
    return static_cast<float>(size().width) / static_cast<float>(std::max(1, width));
}

bool Window::isShowing() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

std::optional<InputEvent> Window::nextEvent() {
    // Events that translate to nothing are dropped and the loop goes on, so an empty result means
    // that the queue has run dry.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto input = translate(event)) return input;
    }
    return std::nullopt;
}

std::optional<InputEvent> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Kind::quit};
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::suspend};
        case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::resume};
        case SDL_APP_LOWMEMORY: return InputEvent{Kind::lowMemory};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::text, .text = event.text.text};
        case SDL_KEYDOWN: return translateKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return translateButton(event);
        case SDL_MOUSEMOTION:
            // Recorded even while the button is up, because a wheel event carries no position of
            // its own here and takes this one.
            pointerX_ = event.motion.x;
            pointerY_ = event.motion.y;
            if (pointerDown_) return atPointer(Kind::pointerMove);
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = atPointer(Kind::wheel);
            wheel.wheelX = event.wheel.preciseX;
            wheel.wheelY = event.wheel.preciseY;
            return wheel;
        }
        // SDL hands over the string with the event. A newer drop replaces a path that has not been
        // taken yet.
        case SDL_DROPFILE: droppedFile_ = takeText(event.drop.file); break;
        // Dropped text is not used, but its string still has to be freed.
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so a press in progress is cancelled here.
            // Clearing the flag also makes translateButton() ignore a release that arrives later.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(pointerDown_, false)) {
                return atPointer(Kind::pointerCancel);
            }
            break;
        default: break;
    }
    return std::nullopt;
}

std::optional<InputEvent> Window::translateKey(const SDL_Event& event) const {
    const SDL_Keysym key = event.key.keysym;
    // Stands before the check for repeats so that holding the key goes on deleting; the keys below
    // act once per press.
    if (key.sym == SDLK_BACKSPACE) return InputEvent{Kind::backspace};
    if (event.key.repeat != 0) return std::nullopt;
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return InputEvent{Kind::enter};
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return InputEvent{Kind::back};

    // In a Cyrillic layout no key is called V, so its place counts too.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    // V's place counts only for keys beyond SDLK_DELETE, which is 127. On a Dvorak layout that
    // place yields k, which is 107, so Ctrl with it does not paste.
    const bool paste = (isV && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
    if (paste) return InputEvent{.kind = Kind::text, .text = clipboard()};
    return std::nullopt;
}

std::optional<InputEvent> Window::translateButton(const SDL_Event& event) {
    const bool down = event.button.state == SDL_PRESSED;
    // A button already in the reported state is ignored, so each pointerDown is followed by one
    // pointerUp or pointerCancel before the next.
    if (event.button.button != SDL_BUTTON_LEFT || down == pointerDown_) return std::nullopt;
    pointerDown_ = down;
    pointerX_ = event.button.x;
    pointerY_ = event.button.y;
    return atPointer(down ? Kind::pointerDown : Kind::pointerUp);
}

InputEvent Window::atPointer(Kind kind) const {
    // At 2 pixels per point, a pointer at (100, 50) is reported at (200, 100), which matches
    // size().
    return {kind, static_cast<float>(pointerX_) * pixelsPerPoint(), static_cast<float>(pointerY_) * pixelsPerPoint()};
}

std::optional<std::string> Window::takeDroppedFile() {
    return std::exchange(droppedFile_, std::nullopt);
}

std::string Window::clipboard() const {
    return takeText(SDL_GetClipboardText());
}

void Window::showHint(const std::string& hint) {
    // Built from the stored title each time, so hints replace one another and do not pile up.
    SDL_SetWindowTitle(window_, (hint.empty() ? title_ : title_ + " — " + hint).c_str());
}

void Window::askForAttention() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

void Window::setIcon(const Bitmap& icon) {
    // The surface borrows the icon's pixels, in tightly packed rows of four bytes per pixel. SDL
    // only reads them and keeps its own copy for the window, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace brambek

#if defined(__SANITIZE_ADDRESS__)
// The video subsystem talks to the session bus, whose library keeps its global state until a shutdown call that a
// library may not make for the whole process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name, hence the C linkage.
    return "leak:libdbus-1.so\n";
}
#endif
