/*
 * Runs a private Xvfb server and an openbox window manager, starts the game against them, then
 * inspects and drives windows through Xlib. Window manager state is read as root and window
 * properties through cardinals, pointer input is sent through XTest, and screenshots come from the
 * root window. The constructor starts the server in a new temporary folder and connects to it;
 * startWindowManager, addTopPanel and startProgram follow, and each returns false without a
 * display. Waits poll with waitUntil instead of reading X events. The destructor stops the
 * program, closes the connection, stops the window manager and then the server, and deletes the
 * folder with its logs and trace.
 */
#include "VirtualDesktop.h"
#include "ScreenImage.h"
#include "support/FileText.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace desktop {

namespace {

// How long the server, the window manager or the program may take to come up; generous, for loaded
// machines and sanitized builds.
constexpr double startSeconds = 20;

// A window that went away between a look-up and a query is no reason to end the tests, which Xlib's
// default handler would do.
int ignoreError(Display*, XErrorEvent*) {
    // Returning 0 lets the program go on; the failed call's own result then shows the error.
    return 0;
}

// The display number the server writes to `fd` once it accepts connections; empty when it does not
// within the bound.
std::string readDisplayNumber(int fd) {
    // Xvfb's -displayfd makes it write the number and a newline; polling 100 ms at a time rechecks
    // the deadline even when nothing arrives.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(startSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char c = 0;
        // End of file, when the server exits without writing, or a read error gives "".
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
    return "";
}

} // namespace

// done is tried before the deadline is checked, so it runs at least once even for a bound of 0; it
// is then polled every 20 ms.
bool waitUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

VirtualDesktop::VirtualDesktop(int width, int height) {
    // Set before any connection is opened, so that every request made through it is covered.
    XSetErrorHandler(ignoreError);
    // mkdtemp fills in the X's in place, so pattern then holds the folder's name.
    char pattern[] = "/tmp/zeltrin-desktop-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
    int fds[2];
    // Both ends are close-on-exec so that no child inherits them; the write end reaches the server
    // only as passedFd.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = ChildProcess(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", screen},
        {environmentWith({}, {}), folder_ + "/server.log", fds[1]});
    // Closed here right after the spawn so that only the server holds the write end, and a read
    // sees end of file if the server dies.
    close(fds[1]);
    const std::string number = server_.started() ? readDisplayNumber(fds[0]) : "";
    close(fds[0]);
    // Without a number display_ stays null, and the methods that check it then fail.
    if (number.empty()) return;
    displayName_ = ":" + number;
    display_ = XOpenDisplay(displayName_.c_str());
}

VirtualDesktop::~VirtualDesktop() {
    program_.stop();
    if (display_) XCloseDisplay(display_);
    windowManager_.stop();
    server_.stop();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

bool VirtualDesktop::startWindowManager() {
    if (!display_) return false;
    // Its own settings folders, so that a user's configuration does not change the frame it draws.
    windowManager_ = ChildProcess(
        {"openbox"}, {environmentWith({"DISPLAY", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"},
                                      {"DISPLAY=" + displayName_, "XDG_CONFIG_HOME=" + folder_,
                                       "XDG_CACHE_HOME=" + folder_, "XDG_DATA_HOME=" + folder_}),
                      folder_ + "/wm.log"});
    const Window root = DefaultRootWindow(display_);
    const bool announced =
        windowManager_.started() && waitUntil(
                                        [&] {
                                            auto check = cardinals(root, "_NET_SUPPORTING_WM_CHECK");
                                            return !windowManager_.running() ||
                                                   (check && !check->empty() && workArea());
                                        },
                                        startSeconds);
    if (!announced || !windowManager_.running()) return false;
    // Only a window it has taken into its list shows that it manages the screen.
    const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    const bool managing = mapManaged(probe);
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    // Waiting for the probe to leave the client list keeps it out of the look-ups that follow.
    return managing && waitUntil([&] { return !listed(probe); }, startSeconds);
}

bool VirtualDesktop::listed(Window window) {
    // False while the root has no client list yet.
    auto clients = cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
    return clients && std::find(clients->begin(), clients->end(), long(window)) != clients->end();
}

// A window mapped while the window manager is still starting may be left unmanaged, so it is mapped
// anew until the window manager lists it.
bool VirtualDesktop::mapManaged(Window window) {
    // Each attempt maps the window again and waits up to 1 s for it to be listed.
    return waitUntil(
        [&] {
            XUnmapWindow(display_, window);
            XMapWindow(display_, window);
            XSync(display_, False);
            return waitUntil([&] { return listed(window); }, 1);
        },
        startSeconds);
}

bool VirtualDesktop::addTopPanel(int height) {
    if (!display_) return false;
    const Window root = DefaultRootWindow(display_);
    const int width = DisplayWidth(display_, DefaultScreen(display_));
    XSetWindowAttributes attributes = {};
    attributes.background_pixel = 0x404040;
    const Window panel = XCreateWindow(display_, root, 0, 0, width, height, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWBackPixel, &attributes);
    // Asked for as a user's position, so that the window manager does not place it elsewhere.
    XSizeHints hints = {};
    hints.flags = USPosition | PPosition;
    XSetWMNormalHints(display_, panel, &hints);
    Atom dock = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dock), 1);
    // Left, right, top, bottom, then where along each edge the reserved strip lies.
    long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    // Both forms of the strut are set: the partial one with all 12 values and the older one with
    // only the first four, so a panel of height 30 reserves the top 30 rows.
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 4);
    // Done once the window manager has moved the work area's top edge down to the panel's height.
    return mapManaged(panel) && waitUntil(
                                    [&] {
                                        std::optional<Rect> area = workArea();
                                        return area && area->y == height;
                                    },
                                    startSeconds);
}

bool VirtualDesktop::startProgram(const std::string& program) {
    if (!display_) return false;
    // Each variable is removed and then some are set again: the display, a dummy audio driver so
    // that no sound device is needed, and DIZ_TRACE in the folder where trace() reads it. The
    // program's output goes to program.log for programOutput().
    program_ = ChildProcess({program},
                            {environmentWith({"DISPLAY", "WAYLAND_DISPLAY", "DIZ_HEADLESS", "SDL_VIDEODRIVER",
                                              "SDL_AUDIODRIVER", "DIZ_SCRIPT", "DIZ_TRACE"},
                                             {"DISPLAY=" + displayName_, "SDL_AUDIODRIVER=dummy",
                                              "DIZ_TRACE=" + folder_ + "/trace"}),
                             folder_ + "/program.log"});
    return program_.started();
}

std::optional<Window> VirtualDesktop::programWindow() {
    if (!display_ || !program_.started()) return std::nullopt;
    auto clients = cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
    if (!clients) return std::nullopt;
    for (long client : *clients) {
        auto pid = cardinals(client, "_NET_WM_PID");
        // The program's window is the listed client whose _NET_WM_PID equals the child's pid;
        // until then there is none.
        if (pid && !pid->empty() && pid->front() == program_.pid()) return static_cast<Window>(client);
    }
    return std::nullopt;
}

std::optional<Rect> VirtualDesktop::clientRect(Window window) {
    XWindowAttributes attributes;
    if (!display_ || !XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
    int x = 0, y = 0;
    Window child;
    // The client's top left corner in root coordinates, without the frame; its size comes from the
    // attributes.
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Rect{x, y, attributes.width, attributes.height};
}

std::optional<FrameExtents> VirtualDesktop::frameExtents(Window window) {
    auto sides = cardinals(window, "_NET_FRAME_EXTENTS");
    if (!sides || sides->size() < 4) return std::nullopt;
    // Taken in the property's order: left, right, top, bottom.
    return FrameExtents{int((*sides)[0]), int((*sides)[1]), int((*sides)[2]), int((*sides)[3])};
}

std::optional<Rect> VirtualDesktop::workArea() {
    if (!display_) return std::nullopt;
    auto area = cardinals(DefaultRootWindow(display_), "_NET_WORKAREA");
    if (!area || area->size() < 4) return std::nullopt;
    // Only the first four values are used, as x, y, width and height.
    return Rect{int((*area)[0]), int((*area)[1]), int((*area)[2]), int((*area)[3])};
}

void VirtualDesktop::resize(Window window, int width, int height) {
    // Nothing waits for the window manager here; the caller polls for the new size.
    XResizeWindow(display_, window, width, height);
    XSync(display_, False);
}

bool VirtualDesktop::minimise(Window window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XSync(display_, False);
    return waitUntil([&] { return !viewable(window); }, startSeconds);
}

std::optional<Window> VirtualDesktop::openOtherWindow() {
    if (!display_) return std::nullopt;
    // A 120x90 window at the origin, mapped until the window manager lists it.
    const Window other = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 120, 90, 0, 0, 0);
    if (!mapManaged(other)) return std::nullopt;
    return other;
}

bool VirtualDesktop::activate(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Sent for a pager or task bar, which the window manager obeys at once.
    event.xclient.data.l[0] = 2;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
    // Done only when the window is viewable, is the active window, and is the window found under
    // its own centre.
    return waitUntil(
        [&] {
            auto active = cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
            return viewable(window) && active && !active->empty() && Window(active->front()) == window &&
                   showsItself(window);
        },
        startSeconds);
}

// The window manager may still draw over a window it has just given back (it animates the restore);
// a press there would go to its drawing, not to the window.
bool VirtualDesktop::showsItself(Window window) {
    std::optional<Rect> client = clientRect(window);
    if (!client) return false;
    const int x = client->x + client->width / 2, y = client->y + client->height / 2;
    Window under = DefaultRootWindow(display_), deeper = under;
    int localX = 0, localY = 0;
    // Walks from the root down through the child found at the point until none is deeper; the
    // deepest window is the one a press there would reach.
    while (deeper != None) {
        under = deeper;
        if (!XTranslateCoordinates(display_, DefaultRootWindow(display_), under, x, y, &localX, &localY,
                                   &deeper))
            return false;
    }
    return under == window;
}

bool VirtualDesktop::viewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

void VirtualDesktop::movePointer(int x, int y) {
    // A screen number of -1 sends the motion to the current screen.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void VirtualDesktop::pressPointer() {
    // Button 1, pressed and then released by releasePointer.
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
}

void VirtualDesktop::releasePointer() {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void VirtualDesktop::click(int x, int y) {
    // Moving first makes the press land at the point.
    movePointer(x, y);
    pressPointer();
    releasePointer();
}

std::vector<std::string> VirtualDesktop::trace() const {
    std::vector<std::string> lines;
    std::istringstream in(support::fileText(folder_ + "/trace"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string VirtualDesktop::programOutput() const {
    return support::fileText(folder_ + "/program.log");
}

bool VirtualDesktop::screenshot(const std::string& path) {
    return display_ && writeScreenPng(display_, path);
}

std::optional<std::vector<long>> VirtualDesktop::cardinals(Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display_, property, False);
    // Reads at most 1024 32-bit items; items beyond that are cut off.
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success)
        return std::nullopt;
    std::optional<std::vector<long>> values;
    // Xlib hands 32-bit items over as longs.
    if (type != None && format == 32) {
        const long* items = reinterpret_cast<const long*>(data);
        values.emplace(items, items + count);
    }
    // Freed whatever the outcome, because the values have been copied into the vector.
    if (data) XFree(data);
    return values;
}

} // namespace desktop
