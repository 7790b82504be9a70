// SPDX-License-Identifier: Apache-2.0
// Whether every string must have a heap block of its own. Under AddressSanitizer it must, so
// that a pointer kept past its string's end is still caught: no string then shares one of the
// library's constant blocks, and no freed block is kept to be handed out again.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUOR_EVERY_STRING_OWN_BLOCK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOR_EVERY_STRING_OWN_BLOCK 1
#endif
#endif
#ifndef QUOR_EVERY_STRING_OWN_BLOCK
#define QUOR_EVERY_STRING_OWN_BLOCK 0
#endif
