/*
 * Sets the current locale from the system, then runs the arguments.
 */
#include "cli/Mvf.h"
#include "core/Locale.h"

int main(int argc, char** argv) {
    mvf::Locale::setCurrent(mvf::Locale::fromSystem());
    return mvf::cli::executarMvf(std::vector<std::string>(argv + 1, argv + argc));
}
