// SPDX-License-Identifier: Apache-2.0
// Everything an application needs: the four classes, their free operators, the platform
// types in their signatures, the trace and assertion sinks, and the version.
#pragma once

/// @file
/// @brief Everything an application needs: include this one header.

#include <quor/drom/drom.h>
#include <quor/mfc/afx.h>
#include <quor/quordate.h>
#include <quor/quormsgdlg.h>
#include <quor/quorsplitstring.h>
#include <quor/quorstring.h>
#include <quor/version.h>
