// The state of a format run: what the readers, the writers and the text
// driver share (TFormatRunCore) and each format's own state beside it. It
// lives as long as its context; a run sets what it uses at its start.
#pragma once

#include "module/interface/font_choice.h"
#include "module/interface/format_core.h"
#include "module/interface/rtf_driver.h"
#include "module/interface/rtf_reader.h"
#include "module/interface/rtf_writer.h"

namespace mireld {

struct FormatRun : TFormatRunCore {
};

// The format run of the calling thread's context (context.h).
FormatRun& Formats();

}  // namespace mireld
