/*
 * Reads the command line, then configures the platform, opens the window and runs the app in it. A
 * flag that ends the run, such as help, returns before any of that starts. An exception thrown
 * during set-up or play becomes one line on stderr and exit status 1.
 */
#include "app/app.h"
#include "app/command_line.h"
#include "engine/render/display.h"
#include "platform/product.h"

#include <csignal>
#include <random>

using namespace chirpo;

int main(int argc, char** argv) {
    PlatformDef platform{.configFile = Platform::UsualConfigFile(), .language = Platform::UsualLanguage()};
    bool fullscreen = false;
    std::string scene;
    CLI::App cli("A pet to touch, feed, bathe and talk to.", "chirpo");
    AddPlatformFlags(cli, platform);
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen instead of opening a window");
    cli.add_option("--scene", scene, "Go straight to this scene, such as a developer's \"RunnerDesk\"")
        ->type_name("NAME");
    if (const auto status = Parse(cli, argc, argv)) return *status;

    // By default a write to a pipe or socket whose reader has gone ends the process; ignored, the
    // write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    int status = 0;
    try {
        Platform::Configure(platform);
        std::vector<SceneDef> scenes = Catalogue();
        // Checked before the window opens, so a mistyped name gives its message without one.
        if (!scene.empty() && std::ranges::none_of(scenes, [&](const SceneDef& each) { return each.name == scene; }))
            throw std::runtime_error("there is no scene " + scene);
        Display::OpenWindow(Product::Name(), fullscreen);
        App app(platform, {.scenes = std::move(scenes), .seed = std::random_device()()});
        // The first scene makes what lasts through every scene; then on, as the driver goes.
        if (!scene.empty()) {
            app.Tick();
            Scenes::Load(scene);
        }
        app.RunInWindow();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "chirpo: %s\n", fault.what());
        status = 1;
    }
    // The app lives inside the try block, so it is destroyed before this line, after a fault too.
    Display::Close();
    return status;
}
