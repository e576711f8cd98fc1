# Sourced by sanitize.sh and fuzz.sh (which set $root): the clang build with the sanitizers and
# the fuzz targets, and the options every sanitized program runs with.
# The label engine is in (Qt Core/Gui/PrintSupport; Debian's Qt itself is not instrumented); the
# Widgets program is left out.
asan_configurar() { # build folder
  cmake -S "$root" -B "$1" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    -DMVF_QT=ON -DMVF_APP=OFF -DMVF_BENCH=OFF -DMVF_SANITIZE=ON -DMVF_FUZZ=ON >/dev/null
}

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# A finding stops the program with an error; leaks count as findings too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# clang 14's leak checker crashes reading the thread-local storage of libraries loaded at run time
# (Qt's platform plugin and what it pulls in), so it does not take thread-local storage as roots:
# that can only report more, never hide a leak. The file names the libraries whose
# process-lifetime allocations are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-use_tls=0:print_suppressions=0:suppressions=$root/fuzz/lsan-qt.supp}"
