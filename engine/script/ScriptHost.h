#pragma once

#include <chrono>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

class Engine;
class PointerFeed;
struct Bitmap;
struct IdPass;

// What a host lends the script runner: its engine, its screen, its pointer and its frames.
// The headless host and the window both play the same script through this, so a tap or a
// drag goes through the same pointer and picking in either.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    virtual Engine& engine() = 0;
    virtual glm::vec2 ScreenDp() const = 0;
    virtual PointerFeed& Pointer() = 0;

    // One frame of dt seconds: the pointer's taps, the frame, and, with a window, its drawing.
    virtual void RunFrame(double dt) = 0;
    // Ends the app as if killed after its last commit and starts it again on the same scene.
    virtual bool Restart(std::string& error) = 0;
    // Renders the current view to a PNG file.
    virtual bool Capture(const std::string& file, std::string& error) = 0;
    // The sound cues played since the last call, as "PATH:CUE".
    virtual std::vector<std::string> TakePlayedSounds() = 0;
    // The window's own: the player resizes its content to `dp` (false with the reason when it
    // cannot be, or there is no window), presses F11 (full screen and back), and how it stands
    // ("WxH windowed" or "WxH full screen", in dp; nullopt with no window).
    virtual bool ResizeWindow(glm::ivec2 dp, std::string& error) {
        (void)dp;
        error = "window runs with a window only";
        return false;
    }
    virtual bool ToggleFullScreen(std::string& error) {
        error = "f11 is the window's full-screen key; there is no window here";
        return false;
    }
    virtual std::optional<std::string> WindowState() const { return std::nullopt; }
    // Whether the app has quit under the script (a window the player left by the back
    // gesture); the script stops there.
    virtual bool Ended() const { return false; }

    // The viewer's answer to the advertisement on screen ("watch" or "close"), false when none
    // is on screen, and the app's lifecycle ("background", "foreground"); unset until the ad
    // network is linked in.
    std::function<bool(const std::string&)> adViewer;
    std::function<void(const std::string&)> appEvent;
    // Moves the calendar clock forward (the app-open advertisement's age reads it); unset in a
    // host whose clock is the system's alone.
    std::function<void(std::chrono::system_clock::duration)> advanceClock;
    // The back gesture found nothing open: the player leaves (a window closes, or leaves full
    // screen first). Unset where leaving is only said (headless).
    std::function<void()> leave;
    // Draws an id pass of the current view offscreen, one pixel per dp; unset in a host that
    // cannot.
    std::function<bool(const IdPass& ids, Bitmap& out, std::string& error)> drawIds;
};
