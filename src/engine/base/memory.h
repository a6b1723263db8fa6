#pragma once

namespace chirpo {

/// How much of the app's memory is resident now; 0 where the system does not say.
double ResidentMegabytes();

} // namespace chirpo
