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
    CLI::App cli("A pet to touch, feed, bathe and talk to.", "chirpo");
    AddPlatformFlags(cli, platform);
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen instead of opening a window");
    if (const auto status = Parse(cli, argc, argv)) return *status;

    std::signal(SIGPIPE, SIG_IGN);
    int status = 0;
    try {
        Platform::Configure(platform);
        Display::OpenWindow(Product::Name(), fullscreen);
        App(platform, {.scenes = Catalogue(), .seed = std::random_device()()}).RunInWindow();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "chirpo: %s\n", fault.what());
        status = 1;
    }
    Display::Close();
    return status;
}
