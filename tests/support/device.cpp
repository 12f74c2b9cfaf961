/*
 * Runs the whole game inside a test process, on one shared offscreen window and a clock that moves
 * only with the steps. Launching builds the ad kit, then the director, then the application;
 * quitting checks for missed assets and drops the director, and a restart is one after the other
 * on the same data folder. Time, sounds heard and screenshots are all counted in steps or calls,
 * so a run does not depend on the speed of the machine.
 */
#include "support/device.h"

#include "app/ad_network.h"
#include "catalog.h"
#include "engine/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

void noteLevelOf(Screen screen) {
    using enum Screen;
    static const std::map<Screen, std::pair<int, int>> kLevelAndEntry{
        {Classroom, {6, 0}}, {PuzzleRoom, {7, 0}}, {DrawingRoom, {8, 0}}, {MusicRoom, {9, 0}},     {FoodHub, {10, 0}},
        {Burger, {10, 1}},   {Popcorn, {10, 2}},   {ScienceHub, {11, 0}}, {LemonBattery, {11, 1}}, {Lava, {11, 2}}};
    // Screens outside the table leave both numbers as they were, while the two flags below are set
    // anew for every screen.
    if (const auto found = kLevelAndEntry.find(screen); found != kLevelAndEntry.end()) {
        std::tie(state.WhichLevel, state.WhichSubLevelOpn) = found->second;
    }
    state.IsSubLevelFoodView = screen == Burger || screen == Popcorn;
    state.IsSublevelScienceView = screen == LemonBattery || screen == Lava;
}

std::string nameOfRunningTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "untitled";
    // Parameterised tests have slashes in their names, which would otherwise split the screenshot
    // folder into nested ones.
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

} // namespace

// The variables have to be set before the window is first made, because SDL and the GL driver read
// them while starting up. The window is made on the first call and shared by every later one.
Window& offscreenWindow() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never closed: a leak check at exit cannot see into a driver that has been unloaded.
    static Window* const window =
        std::make_unique<Window>(Window::kUsualSize, false, GameApplication::kGlContext).release();
    return *window;
}

Device::Device(DeviceSetup setup) : setup_(std::move(setup)) {
    // The chosen path is stored in the setup, so that a restart finds the same saved game.
    if (setup_.dataFolder.empty()) {
        setup_.dataFolder = scratch_.path();
    }
    // The shift is below 100 ms, and the same seed gives the same one.
    host.clock += std::chrono::nanoseconds{std::mt19937{setup_.seed}() % 100'000'000};
    launch();
}

Device::~Device() {
    quit();
}

void Device::launch() {
    const Size pixels = offscreenWindow().pixels();
    adKit_.emplace(setup_.allAds);
    director_.emplace(Director::Setup{host, setup_.assetFolder, setup_.dataFolder, pixels, setup_.seed,
                                      setup_.withMixer ? Mixer::open() : nullptr});
    // The listener goes in before the application launches, so that sounds played during the
    // launch are noted too.
    audio().setListener([this](std::string_view name) { sounds_.emplace_back(name); });
    application_.emplace(host, *adKit_, createScene);
    application_->launch();
    step();
}

void Device::quit() {
    if (!setup_.assetsMayBeMissed) {
        // This has to be asked while the director still exists.
        EXPECT_THAT(assets().missed(), testing::IsEmpty()) << "the game asked for assets that do not exist";
    }
    director_.reset();
}

void Device::restart() {
    quit();
    launch();
}

void Device::jumpTo(Screen screen) {
    prepareFor(screen);
    step();
}

void Device::prepareFor(Screen screen) {
    AdNetwork::getInstance()->initAdKit();
    AdNetwork::getInstance()->loadAdKit();
    noteLevelOf(screen);
    state.IsWellDone = false;
    goTo(screen);
}

void Device::step() {
    ++steps_;
    host.clock += std::chrono::nanoseconds{16'666'667};
    stepper ? stepper() : director().step();
}

void Device::wait(Seconds duration) {
    for (long i = std::lround(duration / Director::kStep); i > 0; --i) {
        step();
    }
}

bool Device::waitUntil(const std::function<bool()>& happened, Seconds patience) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // taking a step, even with no patience.
    for (const Seconds deadline = elapsed() + patience; !happened(); step()) {
        if (elapsed() >= deadline) {
            return false;
        }
    }
    return true;
}

int Device::heard(std::string_view sound) const {
    return static_cast<int>(std::count(sounds_.begin(), sounds_.end(), sound));
}

int Device::heardPraise() const {
    return heard("amzing.mp3") + heard("GOOD_JOB.mp3") + heard("owsome.mp3") + heard("perfect.mp3") +
           heard("Well_Done.mp3");
}

Image Device::frame() {
    director().draw();
    return Renderer::read({director().windowPixels()});
}

void Device::shot(std::string_view label) {
    // The count is kept per test rather than per device, so a second device in the same test goes
    // on numbering instead of overwriting the first one's files.
    static std::map<std::string, int> taken;
    if (const char* folder = std::getenv("BRINDLEWICK_SHOTS")) {
        const std::string test = nameOfRunningTest();
        const auto file =
            fmt::format("{}/{}/{:03}{}{}.png", folder, test, ++taken[test], label.empty() ? "" : "-", label);
        EXPECT_TRUE(replaceFile(file, frame().encodePng())) << "cannot write " << file;
    }
}

} // namespace game
