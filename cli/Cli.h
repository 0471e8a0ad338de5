#pragma once
// quiral-cli: key names from the command line, a file or standard input,
// fed to one calculator; the output log, the state or the display printed at
// the end.  Kept apart from main() so that it can be driven with streams.
#include <iosfwd>
#include <string>
#include <vector>

// Runs the program with its arguments (without the program name).  `terminal`
// says whether `entrada` is an interactive terminal.  Returns the exit status.
int ExecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
                std::ostream& erro, bool terminal);
