#pragma once

#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"

#include <QList>

namespace mvf::test {

// For a test's lifetime notices stay on screen, where the test reads them; afterwards they are
// closed and the program's own timings come back. A fixture declares it before what it ends in
// its TearDown, so the notices go after the program.
class AlertasRetidos {
public:
    AlertasRetidos() { GerenciadorAlertas::Instancia()->DefinirTempos(TemposAlerta{1, 60000, 1}); }
    ~AlertasRetidos() {
        Fechar();
        GerenciadorAlertas::Instancia()->DefinirTempos(TemposAlerta{});
    }
    AlertasRetidos(const AlertasRetidos&) = delete;
    AlertasRetidos& operator=(const AlertasRetidos&) = delete;

    static void Fechar() {
        const QList<JanelaAlerta*> abertas = GerenciadorAlertas::Instancia()->Janelas();
        for (JanelaAlerta* j : abertas)
            delete j;
    }
};

} // namespace mvf::test
