#pragma once
// The component calls the engine makes, in one include.

#include "platform/com/apartment.h"
#include "platform/com/bstr.h"
#include "platform/com/class_objects.h"
#include "platform/com/com_types.h"
#include "platform/com/guid.h"
#include "platform/com/interface_handover.h"
#include "platform/com/unknown.h"
