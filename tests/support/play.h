#pragma once

#include "platform/prefs.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {

/// Passes if an error holding this text has been logged, and forgives it. Any other logged error fails the test.
void ExpectLoggedError(const std::string& text);

} // namespace chirpo
