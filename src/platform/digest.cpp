#include "platform/digest.h"

#include <md5.h>

namespace chirpo {

std::string Md5(const std::string& bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace chirpo
