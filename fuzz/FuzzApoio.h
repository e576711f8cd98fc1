#pragma once

#include <cstdio>
#include <cstdlib>

// A property the code under test broke: libFuzzer records the input that made it so.
#define MVF_FUZZ_EXIGIR(condicao)                                                                            \
    do {                                                                                                     \
        if (!(condicao)) {                                                                                   \
            std::fprintf(stderr, "%s:%d: falhou: %s\n", __FILE__, __LINE__, #condicao);                      \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
