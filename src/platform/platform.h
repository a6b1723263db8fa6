#pragma once

#include "engine/base/ref.h"

#include <string>

namespace chirpo {

struct PlatformDef {
    std::string pet = "Labrador";
    /// By default, the pet's own folder under the user's data home.
    std::string dataDir;
    /// Empty means no settings.
    std::string configFile;
    std::string language = "en";
    bool ads = true;
    /// No person sits at this run: it opens nothing on the desktop.
    bool unattended = false;
};

/// Opens everything that belongs to the device, for one run. It outlives the engine.
class Platform : public Object {
public:
    /// Throws with a line for the user at bad input, having changed nothing.
    explicit Platform(const PlatformDef& def);
    ~Platform() override;

    /// Checks the pet and reads the settings, which touches nothing on disk.
    static void Configure(const PlatformDef& def);
    /// The user's own settings file, or empty if there is none.
    static std::string UsualConfigFile();
    static std::string UsualLanguage();
};

} // namespace chirpo
