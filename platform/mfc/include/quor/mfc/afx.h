// SPDX-License-Identifier: Apache-2.0
// The part of MFC the library is written against, for an ANSI build on Linux.
#pragma once

#include <quor/mfc/archive.h>
#include <quor/mfc/bstr.h>
#include <quor/mfc/cstring.h>
#include <quor/mfc/ctime.h>
#include <quor/mfc/exception.h>
#include <quor/mfc/file.h>
#include <quor/mfc/map.h>
#include <quor/mfc/memfile.h>
#include <quor/mfc/msgbox.h>
#include <quor/mfc/object.h>
#include <quor/mfc/oledatetime.h>
#include <quor/mfc/string_resource.h>
#include <quor/mfc/types.h>
