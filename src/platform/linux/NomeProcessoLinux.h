#pragma once

#include <string>
#include <sys/types.h>

namespace mvf {

// The program file name of a running process: the file name of /proc/PID/exe, or, for a program
// run by Wine (whose exe is Wine's loader), the file name of the Windows path in its first
// command-line word. "" when the process cannot be read.
std::string NomeProgramaDoProcesso(pid_t pid);

// The rule itself: `executavel` is the target of /proc/PID/exe, `primeiraPalavra` the first word
// of /proc/PID/cmdline. Wine gives its loader as exe and the program's path as the first word
// ("C:\\caixa\\Marivelta.FrenteCaixa.exe" or "./Marivelta.FrenteCaixa.exe").
std::string NomeProgramaDe(const std::string& executavel, const std::string& primeiraPalavra);

} // namespace mvf
