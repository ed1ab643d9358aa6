#pragma once
// A file of another tool that cannot become a map: its message names the line
// or the field at fault, in one line a user can act on.
#include "platform/exception.h"

VARNOCK_EXCEPTION(EMapFormatError, Exception);
