// SPDX-License-Identifier: Apache-2.0
// The last byte-wise occurrence of a needle in a range, found from the range's end backwards,
// for the backward searches of QuorString.
#pragma once

#include <string_view>

// The start of the last occurrence of needle (one or more bytes) that lies wholly within
// [from, to), or null when there is none. The time taken grows with the bytes between the
// occurrence and `to`, not with those before it, and no call it makes reads more than a
// window near the occurrence, so checked builds stay linear too.
const char* QuorLastBytes(const char* from, const char* to, std::string_view needle);
