// SPDX-License-Identifier: Apache-2.0
// The library's own version: the values of the headers it was built with, compiled in, so
// that an application can compare them with the headers it was built with.
#include <quor/version.h>

const char* QuorVersionString() { return QUOR_VERSION_STRING; }

int QuorVersionNumber() { return QUOR_VERSION_NUMBER; }
