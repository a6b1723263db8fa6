#pragma once

#include "engine/base/signal.h"

#include <string>

/// Hands things to the desktop, never through a shell. Where it has no handler, a toast says what was meant.
namespace chirpo::Desktop {

/// Only http and https addresses are opened.
void OpenLink(const std::string& address);
/// Shows a file of ours in the desktop's viewer, from where a parent can send it on.
void Share(const std::string& path);
/// A desktop has no share sheet, so the text opens as a file named after its subject.
void ShareText(const std::string& subject, const std::string& text);

/// A short message for the child's screen, and a picture that says the same to a child who cannot read. It never
/// holds an address or a path. The kit draws it.
struct Toast {
    std::string text;
    /// A colour icon such as "📷", or a baked picture.
    std::string picture;
};
inline Signal<const Toast&> Toasted;
/// Each address or path asked for, whether or not anything opened it.
inline Signal<const std::string&> Requested;

/// Off under the driver, which must open nothing on the desktop it runs on.
void SetAvailable(bool available);

} // namespace chirpo::Desktop
