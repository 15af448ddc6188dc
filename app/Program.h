#pragma once
// The program from its settings to its exit code: takes the data folder, opens the window, loads
// the first scene and runs the frame loop.
#include "app/AppSettings.h"

namespace curbstorm {

class Program {
public:
    static int Run(const AppSettings& settings);
    // One line on standard error, after the program's name.
    static void ReportError(const std::string& message);
};

} // namespace curbstorm
