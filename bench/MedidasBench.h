#pragma once

// Time and peak memory for the benchmark programs.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace mvf::bench {

using Relogio = std::chrono::steady_clock;

inline double segundosDesde(Relogio::time_point inicio) {
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

// Peak resident memory of the process in MB, after resetting the peak where the system allows.
#ifdef __linux__
inline void zerarPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
inline double picoMb() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::atof(linha.c_str() + 6) / 1024.0;
    return -1;
}
#else
inline void zerarPico() {}
inline double picoMb() {
    return -1;
}
#endif

} // namespace mvf::bench
