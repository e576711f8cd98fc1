/*
 * Builds the driver object for a configured scale model. The switch is generated from the model
 * list, so each entry becomes a case that constructs its driver class with the owner, and the
 * enumeration and the factory cannot fall out of step. Entries that name TBalancaClass, and any
 * value the switch does not match, get the generic driver.
 */
#include "scale/TBalanca.h"
#include "scale/modelos/BalancaAFTS.h"
#include "scale/modelos/BalancaAlfa.h"
#include "scale/modelos/BalancaCapital.h"
#include "scale/modelos/BalancaDigitron.h"
#include "scale/modelos/BalancaFilizola.h"
#include "scale/modelos/BalancaLibratek.h"
#include "scale/modelos/BalancaLider.h"
#include "scale/modelos/BalancaLucasTec.h"
#include "scale/modelos/BalancaMagellan.h"
#include "scale/modelos/BalancaMagna.h"
#include "scale/modelos/BalancaMarel.h"
#include "scale/modelos/BalancaMarte.h"
#include "scale/modelos/BalancaMicheletti.h"
#include "scale/modelos/BalancaPrecision.h"
#include "scale/modelos/BalancaRinnert.h"
#include "scale/modelos/BalancaSaturno.h"
#include "scale/modelos/BalancaSiciliano.h"
#include "scale/modelos/BalancaToledo.h"
#include "scale/modelos/BalancaTrentin.h"
#include "scale/modelos/BalancaUrano.h"
#include "scale/modelos/BalancaWeighTRUTest.h"
#include "scale/modelos/BalancaWeightech.h"

namespace mvf {

std::unique_ptr<TBalancaClass> CriarDriverBalanca(TBalancaModelo modelo, TBalanca* owner) {
    switch (modelo) {
// Each list entry expands to one case that returns its own driver class.
#define MVF_MODELO(nome, driver)                                                                             \
    case TBalancaModelo::nome:                                                                               \
        return std::make_unique<driver>(owner);
        MVF_MODELOS_BALANCA(MVF_MODELO)
#undef MVF_MODELO
    }
    // Reached only when modelo holds a value outside the list, since every listed model returns
    // inside the switch.
    return std::make_unique<TBalancaClass>(owner);
}

} // namespace mvf
