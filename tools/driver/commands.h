#pragma once

#include "tools/driver/driver.h"

#include <iosfwd>

namespace chirpo {

/// Runs one command a line and answers each with a line of JSON, as docs/DRIVER.md describes. True if all succeeded.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

} // namespace chirpo
