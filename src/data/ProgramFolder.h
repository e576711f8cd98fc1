#pragma once

// The program's folder is found in core now (the command line and the weighing module need it
// without the data layer); this name stays for code written against the old place.
#include "core/ProgramFolder.h"
