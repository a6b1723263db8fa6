/*
 * Sets up the device side of a run in order of need: the pet and settings first, since the pet
 * names the default data folder, then that folder, then the saved game inside it. Frame events
 * then step the ads and commit changes.
 */
#include "platform/platform.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/product.h"
#include "platform/settings.h"

namespace chirpo {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An unset or relative variable gives way to HOME: with HOME=/home/me, the data folder begins
// /home/me/.local/share/chirpo/.
std::string OurFolderIn(const char* xdgVariable, const char* underHome) {
    const std::string home = Variable(xdgVariable);
    return (home.starts_with('/') ? home : Variable("HOME") + underHome) + "/chirpo/";
}

} // namespace

void Platform::Configure(const PlatformDef& def) {
    Product::Choose(def.pet, def.language);
    Settings::Load(def.configFile);
}

Platform::Platform(const PlatformDef& def) {
    Configure(def);
    Files::Open(def.dataDir.empty() ? OurFolderIn("XDG_DATA_HOME", "/.local/share") + ToLower(Product::Pet())
                                    : def.dataDir);
    try {
        Prefs::Open(Files::PathOf("prefs.db"));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the files are closed here.
        Files::Close();
        throw;
    }
    Desktop::SetAvailable(!def.unattended);
    AdStage::SetFill(def.ads);
    Lifecycle::FrameBegan.Add(this, AdStage::Step);
    Lifecycle::FrameEnded.Add(this, Prefs::Commit);
}

Platform::~Platform() {
    // Closing commits the last changes, so it comes before the files are closed.
    Prefs::Close();
    Files::Close();
}

std::string Platform::UsualConfigFile() {
    const std::string path = OurFolderIn("XDG_CONFIG_HOME", "/.config") + "config.toml";
    return Files::Exists(path) ? path : "";
}

std::string Platform::UsualLanguage() {
    // An underscore at index 2 marks a two-letter language: "pt_BR.UTF-8" gives "pt", while "C"
    // passes to the next variable.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string locale = Variable(name); locale.find('_') == 2) return locale.substr(0, 2);
    return "en";
}

} // namespace chirpo
