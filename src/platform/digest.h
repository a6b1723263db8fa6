#pragma once

#include <string>

namespace chirpo {

/// In lower-case hexadecimal. Only for services that prescribe it: MD5 protects nothing.
std::string Md5(const std::string& bytes);

} // namespace chirpo
