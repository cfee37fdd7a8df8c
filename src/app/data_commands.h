#pragma once

namespace tv::app {

// Whether the command line asks for one of the data commands (--import-schedule,
// --import-results, --export-csv, --backup, --restore), which run without a window.
bool asksForDataCommand(int argc, char** argv);

// Runs the data command the command line asks for on the data in the working directory,
// with a core application only (no display needed), and gives the exit code.
int runDataCommandLine(int argc, char** argv);

} // namespace tv::app
