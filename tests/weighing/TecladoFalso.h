#pragma once

#include "weighing/DecisaoF4.h"
#include "weighing/T_dmLePeso.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace mvf::test {

// The keyboard side of the hot key, played by the test: it presses keys through the watch's
// callback, chooses the focused program's name and records the keys the module types.
struct TecladoFalso {
    std::mutex mutex;
    std::condition_variable mudou;
    VigiaTeclado::AoTeclar aoTeclar;
    bool recusarVigia = false;
    std::string nomeEmFoco = kProgramaCaixa;
    std::vector<std::vector<AcaoTecla>> planos;
    std::vector<std::string> avisos;
    std::vector<LeituraTeclado> leituras;

    void teclar(unsigned mensagem, unsigned tecla = kTeclaF4, int codigo = 0) {
        VigiaTeclado::AoTeclar cb;
        {
            std::lock_guard<std::mutex> trava(mutex);
            cb = aoTeclar;
        }
        if (cb)
            cb({codigo, mensagem, tecla});
    }
    void f4() { teclar(kMensagemTeclaPressionada); }

    // Waits (bounded) until `n` F4 readings have finished.
    bool esperarLeituras(std::size_t n, std::chrono::seconds limite = std::chrono::seconds(15)) {
        std::unique_lock<std::mutex> trava(mutex);
        return mudou.wait_for(trava, limite, [&] { return leituras.size() >= n; });
    }

    ServicosTeclado servicos();
    T_dmLePeso::AoAvisar aoAvisar() {
        return [this](const std::string& m) {
            std::lock_guard<std::mutex> trava(mutex);
            avisos.push_back(m);
        };
    }
    T_dmLePeso::AoLerTeclado aoLer() {
        return [this](const LeituraTeclado& l) {
            {
                std::lock_guard<std::mutex> trava(mutex);
                leituras.push_back(l);
            }
            mudou.notify_all();
        };
    }
};

// The virtual keys typed by a plan, without pauses and key-ups: "1,250" gives 1 , 2 5 0 Enter.
std::string teclasDigitadas(const std::vector<AcaoTecla>& plano);

} // namespace mvf::test
