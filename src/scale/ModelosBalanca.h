#pragma once

// Every scale model with its driver class, in the order whose ordinals balanca.ini stores. The
// enumeration, the model names and the driver factory are all expanded from this one list, so
// a model is added (at the end) in one line here and one driver file.
// Models without a protocol of their own read with the generic driver, TBalancaClass.
#define MVF_MODELOS_BALANCA(X)                                                                               \
    X(balNenhum, TBalancaClass)                                                                              \
    X(balFilizola, TBalancaFilizola)                                                                         \
    X(balToledo, TBalancaToledo)                                                                             \
    X(balToledo2090, TBalancaToledo2090)                                                                     \
    X(balToledo2180, TBalancaToledo2180)                                                                     \
    X(balUrano, TBalancaUrano)                                                                               \
    X(balLucasTec, TBalancaLucasTec)                                                                         \
    X(balMagna, TBalancaMagna)                                                                               \
    X(balDigitron, TBalancaDigitron)                                                                         \
    X(balMagellan, TBalancaMagellan)                                                                         \
    X(balUranoPOP, TBalancaUranoPOP)                                                                         \
    X(balLider, TBalancaLider)                                                                               \
    X(balRinnert, TBalancaRinnert)                                                                           \
    X(balMuller, TBalancaMuller)                                                                             \
    X(balSaturno, TBalancaSaturno)                                                                           \
    X(balAFTS, TBalancaAFTS)                                                                                 \
    X(balGenerica, TBalancaClass)                                                                            \
    X(balLibratek, TBalancaLibratek)                                                                         \
    X(balMicheletti, TBalancaMicheletti)                                                                     \
    X(balAlfa, TBalancaAlfa)                                                                                 \
    X(balToledo9091_8530_8540, TBalancaToledo9091_8530_8540)                                                 \
    X(balWeightechWT1000, TBalancaWeightechWT1000)                                                           \
    X(balMarelCG62XL, TBalancaMarelCG62XL)                                                                   \
    X(balWeightechWT3000_ABS, TBalancaWeightechWT3000_ABS)                                                   \
    X(balToledo2090N, TBalancaToledo2090N)                                                                   \
    X(balToledoBCS21, TBalancaToledoBCS21)                                                                   \
    X(balPrecision, TBalancaPrecision)                                                                       \
    X(balDigitron_UL, TBalancaDigitron_UL)                                                                   \
    X(balLibratekWT3000IR, TBalancaLibratekWT3000IR)                                                         \
    X(balToledoTi420, TBalancaToledoTi420)                                                                   \
    X(balWeightechWT27R_ETH, TBalancaWeightechWT27R_ETH)                                                     \
    X(balCapital, TBalancaCapital)                                                                           \
    X(balMarte, TBalancaMarte)                                                                               \
    X(balLenkeLK2500, TBalancaLenkeLK2500)                                                                   \
    X(balWeighTRUTest, TBalancaWeighTRUTest)                                                                 \
    X(balUranoUDC, TBalancaUranoUDC)                                                                         \
    X(balSiciliano, TBalancaSiciliano)                                                                       \
    X(balTrentin, TBalancaTrentin)                                                                           \
    X(balWeightechWT3000IR_ABS, TBalancaWeightechWT3000IR_ABS)
