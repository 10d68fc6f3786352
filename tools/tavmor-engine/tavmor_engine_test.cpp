#include "tools/tavmor-engine/host_commands.h"
